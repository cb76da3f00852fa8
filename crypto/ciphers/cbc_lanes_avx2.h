#pragma once
// CBC decryption with AVX2 for a cipher whose 128-bit block is four
// little-endian 32-bit words: blocks go into the lanes of 256-bit vectors,
// eight per vector, word i of every block in vector i, and the cipher's
// rounds run on all lanes at once. Groups of sixteen blocks (two vectors per
// word, two independent chains that the processor runs side by side while one
// waits on a dependency), then eight, then the last one to seven blocks in a
// group of eight filled up with zero blocks. The avx2 paths of Serpent and
// Twofish use it; everything is inlined into their AVX2 functions.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "crypto/bytes.h"
#include "crypto/ciphers/lanes_avx2.h"
#include "crypto/cpu_target.h"

#ifdef VELSOR_X86_EXTENSIONS

namespace velsor::cbc_lanes_avx2 {

using lanes_avx2::Lanes8;
using lanes_avx2::Load;
using lanes_avx2::Load128;
using lanes_avx2::Store;
using lanes_avx2::Store128;

// A 4x4 transpose of 32-bit words within each 128-bit half. Four vectors of
// two blocks each become the four words of the state: word i of blocks 0, 2,
// 4, 6 in the low half of vector i and of blocks 1, 3, 5, 7 in the high half.
// Every lane goes through the same rounds, so the order of the blocks in the
// lanes does not matter as long as the same transpose (its own inverse) puts
// them back.
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void Transpose(__m256i* v) {
  const __m256i t0 = _mm256_unpacklo_epi32(v[0], v[1]);
  const __m256i t1 = _mm256_unpackhi_epi32(v[0], v[1]);
  const __m256i t2 = _mm256_unpacklo_epi32(v[2], v[3]);
  const __m256i t3 = _mm256_unpackhi_epi32(v[2], v[3]);
  v[0] = _mm256_unpacklo_epi64(t0, t2);
  v[1] = _mm256_unpackhi_epi64(t0, t2);
  v[2] = _mm256_unpacklo_epi64(t1, t3);
  v[3] = _mm256_unpackhi_epi64(t1, t3);
}

// Transposes the decrypted words back into blocks (vector k holding blocks
// 2k and 2k + 1), XORs each block with the ciphertext block before it (before
// the first: previous) and stores them. Every read of in comes before the
// first write of out, so in and out may be the same memory.
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void FinishCbc(__m256i* v, const uint8_t* in, __m128i previous, uint8_t* out) {
  Transpose(v);
  __m256i before[4];
  before[0] = _mm256_inserti128_si256(_mm256_castsi128_si256(previous), Load128(in), 1);
  for (int k = 1; k < 4; ++k) before[k] = Load(in + 32 * k - 16);
  for (int k = 0; k < 4; ++k) Store(out + 32 * k, _mm256_xor_si256(v[k], before[k]));
}

// CBC over 8 * M blocks (M = 1 or 2) from the chaining value chain, which
// receives the last ciphertext block. rounds(x) decrypts in place the words
// x[i][m]: word i of the eight blocks of group m.
template <std::size_t M, class Rounds>
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void DecryptCbcGroups(const Rounds& rounds, const uint8_t* in, uint8_t* out,
                                                              __m128i& chain) {
  __m256i v[M][4];
  Lanes8 x[4][M];
  for (std::size_t m = 0; m < M; ++m) {
    for (int k = 0; k < 4; ++k) v[m][k] = Load(in + 128 * m + 32 * k);
    Transpose(v[m]);
    for (int i = 0; i < 4; ++i) x[i][m] = Lanes8(v[m][i]);
  }
  rounds(x);
  // The last block of each group is read before an earlier group overwrites
  // it in place.
  __m128i last[M];
  for (std::size_t m = 0; m < M; ++m) {
    for (int i = 0; i < 4; ++i) v[m][i] = __m256i(x[i][m]);
    last[m] = Load128(in + 128 * m + 16 * 7);
  }
  for (std::size_t m = 0; m < M; ++m) FinishCbc(v[m], in + 128 * m, m == 0 ? chain : last[m - 1], out + 128 * m);
  chain = last[M - 1];
}

// CBC decryption of the n blocks at in (16 bytes each) into out, chained from
// cv, which receives the last ciphertext block. in and out may be the same
// memory. rounds is called on groups of sixteen and of eight blocks.
template <class Rounds>
VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void DecryptCbc(const Rounds& rounds, const uint8_t* in, uint8_t* out,
                                                        std::size_t n, uint8_t* cv) {
  __m128i chain = Load128(cv);
  std::size_t done = 0;
  for (; n - done >= 16; done += 16) DecryptCbcGroups<2>(rounds, in + 16 * done, out + 16 * done, chain);
  if (n - done >= 8) {
    DecryptCbcGroups<1>(rounds, in + 16 * done, out + 16 * done, chain);
    done += 8;
  }
  if (done < n) {
    // Only the real blocks reach out, and the copy holding plaintext is wiped.
    const std::size_t rest = n - done;
    uint8_t group[16 * 8] = {};
    std::memcpy(group, in + 16 * done, 16 * rest);
    const __m128i last = Load128(in + 16 * (n - 1));
    DecryptCbcGroups<1>(rounds, group, group, chain);
    std::memcpy(out + 16 * done, group, 16 * rest);
    SecureWipe(group, sizeof group);
    chain = last;
  }
  Store128(cv, chain);
}

}  // namespace velsor::cbc_lanes_avx2

#endif  // VELSOR_X86_EXTENSIONS
