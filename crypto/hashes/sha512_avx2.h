#pragma once
// SHA-384 and SHA-512 compression for x86 processors with BMI2 and AVX2: the
// steps run on the general registers (rorx rotates without a copy, andn), and
// the message schedules of two blocks run side by side on 256-bit vectors
// beside the first block's steps. The bmi2-avx2 path of SHA-384 and SHA-512
// calls it; other builds lack it.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::sha512avx2 {

// The words of K[t] + W[t] that Compress keeps for the two blocks it compresses.
inline constexpr std::size_t kScheduleWords = 160;

#ifdef VELSOR_X86_EXTENSIONS
// count consecutive 128-byte blocks into H0..H7; k holds the 80 round
// constants, kw room for kScheduleWords words (left there for the owner to wipe).
void Compress(uint64_t* state, const uint8_t* blocks, std::size_t count, const uint64_t* k, uint64_t* kw);
#endif

}  // namespace velsor::sha512avx2
