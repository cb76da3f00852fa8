#pragma once
// Rotations of 32-bit words for the round templates that run on a plain
// uint32_t or on a vector of them (one block per lane). In place: a vector
// never travels by value through a call, whose convention would depend on the
// instruction set the caller is built for.

#include <bit>
#include <cstdint>
#include <type_traits>

#include "crypto/cpu_target.h"

namespace velsor::lane_rotations {

template <class W>
VELSOR_ALWAYS_INLINE void RotateLeft(W& x, int n) {
  if constexpr (std::is_same_v<W, uint32_t>) {
    x = std::rotl(x, n);
  } else {
    x = (x << n) | (x >> (32 - n));
  }
}

template <class W>
VELSOR_ALWAYS_INLINE void RotateRight(W& x, int n) {
  RotateLeft(x, 32 - n);
}

}  // namespace velsor::lane_rotations
