#pragma once
// The 256-bit vectors that the AVX2 paths of the block ciphers run their
// rounds on: eight 32-bit lanes, one block each, and the loads and stores
// they use. Everything is inlined into their AVX2 functions.

#include <cstdint>

#include "crypto/cpu_target.h"

#ifdef VELSOR_X86_EXTENSIONS

namespace velsor::lanes_avx2 {

// Eight 32-bit lanes, one block each.
using Lanes8 = uint32_t __attribute__((vector_size(32)));

VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE __m128i Load128(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
// Two 128-bit loads joined: for an unaligned 256-bit load, GCC's generic
// tuning copies the halves through the stack and reads them back whole, which
// defeats store forwarding (about a tenth of the time here).
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE __m256i Load(const uint8_t* p) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(Load128(p)), Load128(p + 16), 1);
}
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void Store(uint8_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void Store128(uint8_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

}  // namespace velsor::lanes_avx2

#endif  // VELSOR_X86_EXTENSIONS
