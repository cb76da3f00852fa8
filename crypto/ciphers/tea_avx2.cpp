#include "crypto/ciphers/tea_avx2.h"

#ifdef VELSOR_X86_EXTENSIONS

#include <cstring>

#include "crypto/bytes.h"
#include "crypto/ciphers/tea_rounds.h"

// The rounds are always inlined, so they take the AVX2 instruction set inside
// these functions.

namespace velsor::tea_avx2 {

namespace {

// Eight 32-bit lanes, one block each; the rounds' shifts, additions and XORs
// with a key word or the sum apply lane by lane.
using Lanes8 = uint32_t __attribute__((vector_size(32)));

VELSOR_TARGET_AVX2 inline __m128i Load128(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
// Two 128-bit loads joined: GCC's generic tuning splits an unaligned 256-bit
// load through the stack otherwise.
VELSOR_TARGET_AVX2 inline __m256i Load(const uint8_t* p) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(Load128(p)), Load128(p + 16), 1);
}
VELSOR_TARGET_AVX2 inline void Store(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Reverses the bytes of each 32-bit word: the halves are big-endian.
VELSOR_TARGET_AVX2 inline __m256i SwapBytes(__m256i v) {
  const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,  //
                                         3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  return _mm256_shuffle_epi8(v, order);
}

// Eight blocks (64 bytes) into their first halves x and second halves y. The
// even words of both vectors go to x and the odd ones to y, within each
// 128-bit half; Join is the inverse, so the blocks' order in the lanes does
// not matter.
VELSOR_TARGET_AVX2 inline void Split(const uint8_t* in, Lanes8& x, Lanes8& y) {
  const __m256 a = _mm256_castsi256_ps(SwapBytes(Load(in)));
  const __m256 b = _mm256_castsi256_ps(SwapBytes(Load(in + 32)));
  x = Lanes8(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))));
  y = Lanes8(_mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))));
}

VELSOR_TARGET_AVX2 inline void Join(const Lanes8& x, const Lanes8& y, uint8_t* out) {
  Store(out, SwapBytes(_mm256_unpacklo_epi32(__m256i(x), __m256i(y))));
  Store(out + 32, SwapBytes(_mm256_unpackhi_epi32(__m256i(x), __m256i(y))));
}

// M groups of eight blocks, whose steps interleave.
template <std::size_t M>
VELSOR_TARGET_AVX2 void DecryptGroups(const uint32_t* key, const uint8_t* in, uint8_t* out) {
  Lanes8 x[M];
  Lanes8 y[M];
  for (std::size_t m = 0; m < M; ++m) Split(in + 64 * m, x[m], y[m]);
  tea_rounds::Decrypt(x, y, key);
  for (std::size_t m = 0; m < M; ++m) Join(x[m], y[m], out + 64 * m);
}

}  // namespace

VELSOR_TARGET_AVX2 void DecryptBlocks(const uint32_t* key, const uint8_t* in, uint8_t* out, std::size_t n) {
  for (; n >= 16; n -= 16, in += 128, out += 128) DecryptGroups<2>(key, in, out);
  for (; n >= 8; n -= 8, in += 64, out += 64) DecryptGroups<1>(key, in, out);
  if (n > 0) {
    // The last one to seven blocks as a group of eight filled up with zero
    // blocks; only theirs reach out, and the copy holding plaintext is wiped.
    uint8_t group[64] = {};
    std::memcpy(group, in, 8 * n);
    DecryptGroups<1>(key, group, group);
    std::memcpy(out, group, 8 * n);
    SecureWipe(group, sizeof group);
  }
}

}  // namespace velsor::tea_avx2

#endif  // VELSOR_X86_EXTENSIONS
