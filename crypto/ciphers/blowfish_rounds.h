#pragma once
// Blowfish decryption on any word type W whose lanes are 32-bit words: a
// plain uint32_t for one block, or a vector of them for several independent
// blocks at once (lane j holding block j). The F function, look-ups in the
// key-dependent S-boxes, comes from the caller; the rest of the rounds is this
// one copy, inlined into its caller so that a caller compiled for a wider
// instruction set runs it on its vectors.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::blowfish_rounds {

// N independent blocks (left[j], right[j]) through the sixteen rounds with
// the P-array p from its end to its start; they leave as the output block
// left | right. f(t, x) sets t to F(x), in place: a vector never travels by
// value through a call, whose convention would depend on the instruction set
// the caller is built for.
template <class W, std::size_t N, class F>
VELSOR_ALWAYS_INLINE void Decrypt(W (&left)[N], W (&right)[N], const uint32_t* p, const F& f) {
  for (std::size_t i = 17; i > 1; i -= 2) {
    for (std::size_t j = 0; j < N; ++j) {
      left[j] ^= p[i];
      W t;
      f(t, left[j]);
      right[j] ^= t ^ p[i - 1];
    }
    for (std::size_t j = 0; j < N; ++j) {
      W t;
      f(t, right[j]);
      left[j] ^= t;
    }
  }
  // The halves swap after every round but the last.
  for (std::size_t j = 0; j < N; ++j) {
    const W first = right[j] ^ p[0];
    right[j] = left[j] ^ p[1];
    left[j] = first;
  }
}

}  // namespace velsor::blowfish_rounds
