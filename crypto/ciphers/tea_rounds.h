#pragma once
// Tea's rounds on any word type W whose lanes are 32-bit words: a plain
// uint32_t for one block, or a vector of them for several independent blocks
// at once (lane j holding block j). The single-block code and the multi-block
// code both instantiate these, so there is one copy of the cipher; everything
// is inlined into its caller, which lets a caller compiled for a wider
// instruction set run them on its vectors.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "crypto/cpu_target.h"
#include "crypto/settle.h"

namespace velsor::tea_rounds {

inline constexpr uint32_t kDelta = 0x9E3779B9;  // 2^32 / golden ratio, as in TEA
inline constexpr int kCycles = 32;

// This cipher's step adds (v << 4) + (ka ^ v) + (sum ^ (v >> 5)) + kb to t,
// or subtracts it; the published TEA would take ((v << 4) + ka) ^ (v + sum) ^
// ((v >> 5) + kb). In place: a vector never travels by value through a call,
// whose convention would depend on the instruction set the caller is built for.
template <bool Add, class W>
VELSOR_ALWAYS_INLINE void Step(W& t, const W& v, uint32_t sum, uint32_t ka, uint32_t kb) {
  if constexpr (Add && std::is_integral_v<W>) {
    // One block in CBC encryption waits on each step: t is ready early, v
    // late. t + kb + (v << 4) is one LEA beside the XORs, and the sums are
    // held in this order, so a step costs three additions' latency, not four.
    W u = t + kb + (v << 4);
    Settle(u);
    u += ka ^ v;
    Settle(u);
    t = u + (sum ^ (v >> 5));
  } else if constexpr (Add) {
    t += (v << 4) + (ka ^ v) + (sum ^ (v >> 5)) + kb;
  } else {
    t -= (v << 4) + (ka ^ v) + (sum ^ (v >> 5)) + kb;
  }
}

// M independent blocks (x[m], y[m]) through the 32 cycles, side by side so
// that their steps interleave; k holds k0..k3.
template <class W, std::size_t M>
VELSOR_ALWAYS_INLINE void Encrypt(W (&x)[M], W (&y)[M], const uint32_t* k) {
  uint32_t sum = 0;
  for (int i = 0; i < kCycles; ++i) {
    sum += kDelta;
    for (std::size_t m = 0; m < M; ++m) Step<true>(x[m], y[m], sum, k[0], k[1]);
    for (std::size_t m = 0; m < M; ++m) Step<true>(y[m], x[m], sum, k[2], k[3]);
  }
}

template <class W, std::size_t M>
VELSOR_ALWAYS_INLINE void Decrypt(W (&x)[M], W (&y)[M], const uint32_t* k) {
  uint32_t sum = kDelta * static_cast<uint32_t>(kCycles);  // wraps mod 2^32
  for (int i = 0; i < kCycles; ++i) {
    for (std::size_t m = 0; m < M; ++m) Step<false>(y[m], x[m], sum, k[2], k[3]);
    for (std::size_t m = 0; m < M; ++m) Step<false>(x[m], y[m], sum, k[0], k[1]);
    sum -= kDelta;
  }
}

}  // namespace velsor::tea_rounds
