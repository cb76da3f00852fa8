#pragma once
// Decryption with AVX2 for a cipher whose 64-bit block is two big-endian
// 32-bit halves: the first halves of eight blocks go into the lanes of one
// 256-bit vector and the second halves into another, and the cipher's rounds
// run on all lanes at once. Groups of sixteen blocks (two vectors per half, two
// independent chains that the processor runs side by side while one waits on
// a dependency), then eight, then the last one to seven blocks in a group of
// eight filled up with zero blocks. The avx2 paths of Tea and Blowfish use it;
// everything is inlined into their AVX2 functions.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "crypto/bytes.h"
#include "crypto/ciphers/lanes_avx2.h"
#include "crypto/cpu_target.h"

#ifdef VELSOR_X86_EXTENSIONS

namespace velsor::block64_lanes_avx2 {

using lanes_avx2::Lanes8;
using lanes_avx2::Load;
using lanes_avx2::Store;

// Reverses the bytes of each 32-bit word: the halves are big-endian.
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE __m256i SwapBytes(__m256i v) {
  const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,  //
                                         3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  return _mm256_shuffle_epi8(v, order);
}

// Eight blocks (64 bytes) into their first halves x and second halves y. The
// even words of both vectors go to x and the odd ones to y, within each
// 128-bit half; Join is the inverse, so the blocks' order in the lanes does
// not matter.
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void Split(const uint8_t* in, Lanes8& x, Lanes8& y) {
  const __m256 a = _mm256_castsi256_ps(SwapBytes(Load(in)));
  const __m256 b = _mm256_castsi256_ps(SwapBytes(Load(in + 32)));
  x = Lanes8(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))));
  y = Lanes8(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))));
}

VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void Join(const Lanes8& x, const Lanes8& y, uint8_t* out) {
  Store(out, SwapBytes(_mm256_unpacklo_epi32(__m256i(x), __m256i(y))));
  Store(out + 32, SwapBytes(_mm256_unpackhi_epi32(__m256i(x), __m256i(y))));
}

// M groups of eight blocks; rounds(x, y) decrypts in place the halves x[m],
// y[m] of group m. Every block is read before any is written.
template <std::size_t M, class Rounds>
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void DecryptGroups(const Rounds& rounds, const uint8_t* in, uint8_t* out) {
  Lanes8 x[M];
  Lanes8 y[M];
  for (std::size_t m = 0; m < M; ++m) Split(in + 64 * m, x[m], y[m]);
  rounds(x, y);
  for (std::size_t m = 0; m < M; ++m) Join(x[m], y[m], out + 64 * m);
}

// ECB decryption of the n blocks at in (8 bytes each) into out; in and out
// may be the same memory. rounds is called on groups of sixteen and of eight.
template <class Rounds>
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void DecryptBlocks(const Rounds& rounds, const uint8_t* in, uint8_t* out,
                                                           std::size_t n) {
  for (; n >= 16; n -= 16, in += 128, out += 128) DecryptGroups<2>(rounds, in, out);
  for (; n >= 8; n -= 8, in += 64, out += 64) DecryptGroups<1>(rounds, in, out);
  if (n > 0) {
    // Only the real blocks reach out, and the copy holding plaintext is wiped.
    uint8_t group[64] = {};
    std::memcpy(group, in, 8 * n);
    DecryptGroups<1>(rounds, group, group);
    std::memcpy(out, group, 8 * n);
    SecureWipe(group, sizeof group);
  }
}

}  // namespace velsor::block64_lanes_avx2

#endif  // VELSOR_X86_EXTENSIONS
