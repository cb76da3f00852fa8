#pragma once
// SHA-1 and SHA-256 compression with the SHA extensions of x86 processors.
// The sha-ni path of Sha1 and Sha256 calls them; other builds lack them.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::shani {

#ifdef VELSOR_X86_EXTENSIONS
// count consecutive 64-byte blocks into the chaining values H0..H4.
void Sha1Compress(uint32_t* state, const uint8_t* blocks, std::size_t count);
// count consecutive 64-byte blocks into H0..H7; k holds the 64 round constants.
void Sha256Compress(uint32_t* state, const uint8_t* blocks, std::size_t count, const uint32_t* k);
#endif

}  // namespace velsor::shani
