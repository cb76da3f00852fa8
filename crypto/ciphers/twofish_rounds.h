#pragma once
// Twofish decryption on any word type W whose lanes are 32-bit words: a plain
// uint32_t for one block, or a vector of them for several independent blocks
// at once (lane j holding block j). The g function, look-ups in the
// key-dependent tables, comes from the caller; the rest of the rounds is this
// one copy, inlined into its caller so that a caller compiled for a wider
// instruction set runs it on its vectors.

#include <cstddef>
#include <cstdint>

#include "crypto/ciphers/lane_rotations.h"
#include "crypto/cpu_target.h"

namespace velsor::twofish_rounds {

using lane_rotations::RotateLeft;

// One round of decryption on M blocks: c and d take the round's output from
// a and b. g(t0, t1, a, b) sets t0 = g(a) and t1 = g(b <<< 8).
template <class W, std::size_t M, class G>
VELSOR_ALWAYS_INLINE void Round(const W (&a)[M], const W (&b)[M], W (&c)[M], W (&d)[M], uint32_t kc, uint32_t kd,
                                const G& g) {
  for (std::size_t m = 0; m < M; ++m) {
    W t0;
    W t1;
    g(t0, t1, a[m], b[m]);
    RotateLeft(c[m], 1);
    c[m] ^= t0 + t1 + kc;
    d[m] ^= t0 + 2 * t1 + kd;
    RotateLeft(d[m], 31);
  }
}

// Decrypts M blocks whose words w[0..3][m] hold each block's four
// little-endian words, in place, with the subkeys K0..K39 at k.
template <class W, std::size_t M, class G>
VELSOR_ALWAYS_INLINE void Decrypt(W (&w)[4][M], const uint32_t* k, const G& g) {
  // After the input whitening, words 0..3 are the round words x2, x3, x0, x1.
  for (std::size_t m = 0; m < M; ++m) {
    for (int i = 0; i < 4; ++i) w[i][m] ^= k[4 + i];
  }
  W(&x2)[M] = w[0];
  W(&x3)[M] = w[1];
  W(&x0)[M] = w[2];
  W(&x1)[M] = w[3];
  for (unsigned r = 16; r > 0; r -= 2) {
    const uint32_t* rk = k + 8 + 2 * (r - 2);
    Round(x2, x3, x0, x1, rk[2], rk[3], g);
    Round(x0, x1, x2, x3, rk[0], rk[1], g);
  }
  // The output is x0, x1, x2, x3 after the output whitening.
  for (std::size_t m = 0; m < M; ++m) {
    const W y0 = x0[m] ^ k[0];
    const W y1 = x1[m] ^ k[1];
    w[2][m] = x2[m] ^ k[2];
    w[3][m] = x3[m] ^ k[3];
    w[0][m] = y0;
    w[1][m] = y1;
  }
}

}  // namespace velsor::twofish_rounds
