/*
 * Supplies the S-box layer of serpent_rounds. EncryptRound calls Substitute with Inverse false and
 * DecryptRound calls it with Inverse true, each picking the box at compile time from the round's
 * index. Every circuit copies x[0..3] into locals, runs its gate sequence on them with one extra
 * temporary, and stores four of the five temporaries back in an order fixed per box. The functions
 * keep no state of their own, so any lane count of W shares the same code.
 */
#pragma once

// Serpent's S-boxes S0..S7 and their inverses as bitslice circuits of 16 to 19
// gates each (AND, OR, XOR, NOT on whole words). Bit j of the words x[0]..x[3]
// is the 4-bit input of column j, x[0] the least significant bit; the result
// replaces x[0]..x[3] the same way. W is any word type whose operators act
// lane by lane: uint32_t for one block, a vector of them for several blocks.
// Every gate runs on every column, so no data reaches a table or a branch.

#include "crypto/cpu_target.h"

namespace velsor::serpent_sboxes {

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox0(W* x) {
  // The inputs are read into locals before any write, and x is written only by the four stores at
  // the end. Until then no gate can see an output in place of an input, and which temporary ends
  // as which output bit is settled only by those stores.
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x3;
  x3 |= x0;
  x0 ^= x4;
  x4 ^= x2;
  x4 = ~x4;
  x3 ^= x1;
  x1 &= x0;
  x1 ^= x4;
  x2 ^= x0;
  x0 ^= x3;
  x4 |= x0;
  x0 ^= x2;
  x2 &= x1;
  x3 ^= x2;
  x1 = ~x1;
  x2 ^= x4;
  x1 ^= x2;
  // Worked column: all four inputs 0 give x4 = all ones after the NOT, then x1 = 0, x2 = 1, x1 = 1
  // at the end. The stores put x2 = 1 in x[0] and x1 = 1 in x[1], with x3 = 0 and x0 = 0 above
  // them, so input 0 leaves as value 3. Swapping two of these stores yields a different S-box.
  x[0] = x2;
  x[1] = x1;
  x[2] = x3;
  x[3] = x0;
}

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox1(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x1;
  x1 ^= x0;
  x0 ^= x3;
  x3 = ~x3;
  x4 &= x1;
  x0 |= x1;
  x3 ^= x2;
  x0 ^= x3;
  x1 ^= x3;
  x3 ^= x4;
  x1 |= x4;
  x4 ^= x2;
  x2 &= x0;
  x2 ^= x1;
  x1 |= x0;
  x0 = ~x0;
  x0 ^= x2;
  x4 ^= x1;
  x[0] = x4;
  x[1] = x2;
  x[2] = x3;
  x[3] = x0;
}

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox2(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  // Only x0 is still unchanged when x4 copies it below, so x4 starts as input x0 although x1 and
  // x3 have already moved.
  x3 = ~x3;
  x1 ^= x0;
  W x4 = x0;
  x0 &= x2;
  x0 ^= x3;
  x3 |= x4;
  x2 ^= x1;
  x3 ^= x1;
  x1 &= x0;
  x0 ^= x2;
  x2 &= x3;
  x3 |= x1;
  x0 = ~x0;
  x3 ^= x0;
  x4 ^= x0;
  x0 ^= x2;
  x1 |= x2;
  x[0] = x4;
  x[1] = x1;
  x[2] = x0;
  x[3] = x3;
}

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox3(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x1;
  x1 ^= x3;
  x3 |= x0;
  x4 &= x0;
  x0 ^= x2;
  x2 ^= x1;
  x1 &= x3;
  x2 ^= x3;
  x0 |= x4;
  x4 ^= x3;
  x1 ^= x0;
  x0 &= x3;
  x3 &= x4;
  x3 ^= x2;
  x4 |= x1;
  x2 &= x1;
  x4 ^= x3;
  x0 ^= x3;
  x3 ^= x2;
  x[0] = x3;
  x[1] = x4;
  x[2] = x1;
  x[3] = x0;
}

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox4(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x3;
  x3 &= x0;
  x0 ^= x4;
  x3 ^= x2;
  x2 |= x4;
  x0 ^= x1;
  x4 ^= x3;
  x2 |= x0;
  x2 ^= x1;
  x1 &= x0;
  x1 ^= x4;
  x4 &= x2;
  x2 ^= x3;
  x4 ^= x0;
  x3 |= x1;
  x1 = ~x1;
  x3 ^= x0;
  x[0] = x1;
  x[1] = x2;
  x[2] = x3;
  x[3] = x4;
}

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox5(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x1;
  x1 |= x0;
  x2 ^= x1;
  x3 = ~x3;
  x4 ^= x0;
  x0 ^= x2;
  x1 &= x4;
  x4 |= x3;
  x4 ^= x0;
  x0 &= x3;
  x1 ^= x3;
  x3 ^= x2;
  x0 ^= x1;
  x2 &= x4;
  x1 ^= x2;
  x2 &= x0;
  x3 ^= x2;
  x[0] = x4;
  x[1] = x0;
  x[2] = x1;
  x[3] = x3;
}

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox6(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x1;
  x3 ^= x0;
  x1 ^= x2;
  x2 ^= x0;
  x0 &= x3;
  x1 |= x3;
  x4 = ~x4;
  x0 ^= x1;
  x1 ^= x2;
  x3 ^= x4;
  x4 ^= x0;
  x2 &= x0;
  x4 ^= x1;
  x2 ^= x3;
  x3 &= x1;
  x3 ^= x0;
  x1 ^= x2;
  x[0] = x2;
  x[1] = x4;
  x[2] = x1;
  x[3] = x3;
}

template <class W>
VELSOR_ALWAYS_INLINE void ForwardSbox7(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  x1 = ~x1;
  // x4 is copied after the NOT, so it starts as the complement of input x1. Moving the copy above
  // the NOT changes every later gate that uses x4.
  W x4 = x1;
  x0 = ~x0;
  x1 &= x2;
  x1 ^= x3;
  x3 |= x4;
  x4 ^= x2;
  x2 ^= x3;
  x3 ^= x0;
  x0 |= x1;
  x2 &= x0;
  x0 ^= x4;
  x4 ^= x3;
  x3 &= x0;
  x4 ^= x1;
  x2 ^= x4;
  x3 ^= x1;
  x4 |= x0;
  x4 ^= x1;
  x[0] = x4;
  x[1] = x2;
  x[2] = x3;
  x[3] = x0;
}

// Tracing input 3 through this circuit (x[0] = 1, x[1] = 1, x[2] = 0, x[3] = 0) leaves every
// temporary at 0, so the column returns to 0. That is the input the ForwardSbox0 trace started
// from.
template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox0(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x3;
  x1 ^= x0;
  x3 |= x1;
  x4 ^= x1;
  x0 = ~x0;
  x2 ^= x3;
  x3 ^= x0;
  x0 &= x1;
  x0 ^= x2;
  x2 &= x3;
  x3 ^= x4;
  x2 ^= x3;
  x1 ^= x3;
  x3 &= x0;
  x1 ^= x0;
  x0 ^= x2;
  x4 ^= x3;
  x[0] = x2;
  x[1] = x4;
  x[2] = x1;
  x[3] = x0;
}

template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox1(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  // x4 is taken after x1 ^= x3 but copies x0, which is still the input word at that point.
  x1 ^= x3;
  W x4 = x0;
  x0 ^= x2;
  x2 = ~x2;
  x4 |= x1;
  x4 ^= x3;
  x3 &= x1;
  x1 ^= x2;
  x2 &= x4;
  x4 ^= x1;
  x1 |= x3;
  x3 ^= x0;
  x2 ^= x0;
  x0 |= x4;
  x2 ^= x4;
  x1 ^= x0;
  x4 ^= x1;
  x[0] = x4;
  x[1] = x1;
  x[2] = x2;
  x[3] = x3;
}

template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox2(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  x2 ^= x1;
  W x4 = x3;
  x3 = ~x3;
  x3 |= x2;
  x2 ^= x4;
  x4 ^= x0;
  x3 ^= x1;
  x1 |= x2;
  x2 ^= x0;
  x1 ^= x4;
  x4 |= x3;
  x2 ^= x3;
  x4 ^= x2;
  x2 &= x1;
  x2 ^= x3;
  x3 ^= x4;
  x4 ^= x0;
  x[0] = x1;
  x[1] = x4;
  x[2] = x3;
  x[3] = x2;
}

template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox3(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  x2 ^= x1;
  W x4 = x1;
  x1 &= x2;
  x1 ^= x0;
  x0 |= x4;
  x4 ^= x3;
  x0 ^= x3;
  x3 |= x1;
  x1 ^= x2;
  x1 ^= x3;
  x0 ^= x2;
  x2 ^= x3;
  x3 &= x1;
  x1 ^= x0;
  x0 &= x2;
  x4 ^= x3;
  x3 ^= x0;
  x0 ^= x1;
  x[0] = x2;
  x[1] = x0;
  x[2] = x4;
  x[3] = x3;
}

template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox4(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  x2 ^= x3;
  W x4 = x0;
  x0 &= x1;
  x0 ^= x2;
  x2 |= x3;
  x4 = ~x4;
  x1 ^= x0;
  x0 ^= x2;
  x2 &= x4;
  x2 ^= x0;
  x0 |= x4;
  x0 ^= x3;
  x3 &= x2;
  x4 ^= x3;
  x3 ^= x1;
  x1 &= x0;
  x4 ^= x1;
  x0 ^= x3;
  x[0] = x0;
  x[1] = x2;
  x[2] = x4;
  x[3] = x3;
}

template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox5(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x1;
  x1 |= x2;
  x2 ^= x4;
  x1 ^= x3;
  x3 &= x4;
  x2 ^= x3;
  x3 |= x0;
  x0 = ~x0;
  x3 ^= x2;
  x2 |= x0;
  x4 ^= x1;
  x2 ^= x4;
  x4 &= x0;
  x0 ^= x1;
  x1 ^= x3;
  x0 &= x2;
  x2 ^= x3;
  x0 ^= x2;
  x2 ^= x4;
  x4 ^= x3;
  x[0] = x1;
  x[1] = x4;
  x[2] = x0;
  x[3] = x2;
}

template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox6(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  x0 ^= x2;
  // Here the copy follows x0 ^= x2, so x4 starts as input x0 XOR input x2, not as x0 alone.
  W x4 = x0;
  x0 &= x3;
  x2 ^= x3;
  x0 ^= x2;
  x3 ^= x1;
  x2 |= x4;
  x2 ^= x3;
  x3 &= x0;
  x0 = ~x0;
  x3 ^= x1;
  x1 &= x2;
  x4 ^= x0;
  x3 ^= x4;
  x4 ^= x2;
  x0 ^= x1;
  x2 ^= x0;
  x[0] = x2;
  x[1] = x4;
  x[2] = x3;
  x[3] = x0;
}

template <class W>
VELSOR_ALWAYS_INLINE void InverseSbox7(W* x) {
  W x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
  W x4 = x3;
  x3 &= x0;
  x0 ^= x2;
  x2 |= x4;
  x4 ^= x1;
  x0 = ~x0;
  x1 |= x3;
  x4 ^= x0;
  x0 &= x2;
  x0 ^= x1;
  x1 &= x2;
  x3 ^= x2;
  x4 ^= x3;
  x2 &= x3;
  x3 |= x0;
  x1 ^= x4;
  x3 ^= x4;
  x4 &= x0;
  x4 ^= x2;
  x[0] = x1;
  x[1] = x3;
  x[2] = x0;
  x[3] = x4;
}

// S-box Box (0..7), or its inverse when Inverse is set.
template <int Box, bool Inverse, class W>
VELSOR_ALWAYS_INLINE void Substitute(W* x) {
  // A Box outside 0..7 fails to compile rather than falling into the last else branch, which would
  // otherwise silently run S7 or its inverse.
  static_assert(Box >= 0 && Box < 8);
  // if constexpr keeps only the chosen circuit in each instantiation. Every S-box call in a round
  // is therefore one straight gate sequence, with no branch left in the generated code.
  if constexpr (Inverse) {
    if constexpr (Box == 0)
      InverseSbox0(x);
    else if constexpr (Box == 1)
      InverseSbox1(x);
    else if constexpr (Box == 2)
      InverseSbox2(x);
    else if constexpr (Box == 3)
      InverseSbox3(x);
    else if constexpr (Box == 4)
      InverseSbox4(x);
    else if constexpr (Box == 5)
      InverseSbox5(x);
    else if constexpr (Box == 6)
      InverseSbox6(x);
    else
      InverseSbox7(x);
  } else {
    // Box numbers here follow the round index mod 8 as EncryptPass passes them. DecryptPass walks
    // the same numbers from 7 down to 0 through the inverse branch above.
    if constexpr (Box == 0)
      ForwardSbox0(x);
    else if constexpr (Box == 1)
      ForwardSbox1(x);
    else if constexpr (Box == 2)
      ForwardSbox2(x);
    else if constexpr (Box == 3)
      ForwardSbox3(x);
    else if constexpr (Box == 4)
      ForwardSbox4(x);
    else if constexpr (Box == 5)
      ForwardSbox5(x);
    else if constexpr (Box == 6)
      ForwardSbox6(x);
    else
      ForwardSbox7(x);
  }
}

}  // namespace velsor::serpent_sboxes
