#pragma once
// Tea decryption of many blocks at once with the AVX2 instructions of x86
// processors: sixteen blocks side by side, the halves of eight blocks in the
// lanes of each 256-bit vector, through the same rounds as the portable code.
// The avx2 path of Tea calls it; other builds lack it.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::tea_avx2 {

#ifdef VELSOR_X86_EXTENSIONS
// ECB decryption of the n blocks at in (8 bytes each) into out with the key
// words k0..k3. in and out may be the same memory.
void DecryptBlocks(const uint32_t* key, const uint8_t* in, uint8_t* out, std::size_t n);
#endif

}  // namespace velsor::tea_avx2
