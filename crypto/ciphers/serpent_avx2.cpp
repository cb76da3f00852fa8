#include "crypto/ciphers/serpent_avx2.h"

#ifdef VELSOR_X86_EXTENSIONS

#include "crypto/ciphers/cbc_lanes_avx2.h"
#include "crypto/ciphers/serpent_rounds.h"

// The rounds are always inlined, so they take the AVX2 instruction set inside
// these functions.

namespace velsor::serpent_avx2 {

namespace {

using cbc_lanes_avx2::Lanes8;

// Sixteen lanes: two vectors per word, two independent halves that the
// processor runs side by side while one waits on a dependency. The operators
// are the lane-wise ones the rounds use, applied to both halves. (A 64-byte
// vector type would do the same on paper, but without AVX-512 GCC splits it
// through memory.)
struct Lanes16 {
  Lanes8 low, high;
};
VELSOR_ALWAYS_INLINE Lanes16 operator~(const Lanes16& x) { return {~x.low, ~x.high}; }
VELSOR_ALWAYS_INLINE Lanes16 operator^(const Lanes16& x, const Lanes16& y) { return {x.low ^ y.low, x.high ^ y.high}; }
VELSOR_ALWAYS_INLINE Lanes16 operator|(const Lanes16& x, const Lanes16& y) { return {x.low | y.low, x.high | y.high}; }
VELSOR_ALWAYS_INLINE Lanes16 operator<<(const Lanes16& x, int n) { return {x.low << n, x.high << n}; }
VELSOR_ALWAYS_INLINE Lanes16 operator>>(const Lanes16& x, int n) { return {x.low >> n, x.high >> n}; }
VELSOR_ALWAYS_INLINE Lanes16& operator^=(Lanes16& x, const Lanes16& y) {
  x.low ^= y.low;
  x.high ^= y.high;
  return x;
}
VELSOR_ALWAYS_INLINE Lanes16& operator&=(Lanes16& x, const Lanes16& y) {
  x.low &= y.low;
  x.high &= y.high;
  return x;
}
VELSOR_ALWAYS_INLINE Lanes16& operator|=(Lanes16& x, const Lanes16& y) {
  x.low |= y.low;
  x.high |= y.high;
  return x;
}
VELSOR_ALWAYS_INLINE Lanes16& operator^=(Lanes16& x, uint32_t k) {
  x.low ^= k;
  x.high ^= k;
  return x;
}

// The bitslice rounds on a group of sixteen blocks (as Lanes16) or of eight.
struct Rounds {
  const uint32_t* keys;  // K0..K32, four words each

  VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void operator()(Lanes8 (&x)[4][2]) const {
    Lanes16 y[4];
    for (int i = 0; i < 4; ++i) y[i] = {x[i][0], x[i][1]};
    serpent_rounds::DecryptWords(y, keys);
    for (int i = 0; i < 4; ++i) {
      x[i][0] = y[i].low;
      x[i][1] = y[i].high;
    }
  }
  VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void operator()(Lanes8 (&x)[4][1]) const {
    Lanes8 y[4];
    for (int i = 0; i < 4; ++i) y[i] = x[i][0];
    serpent_rounds::DecryptWords(y, keys);
    for (int i = 0; i < 4; ++i) x[i][0] = y[i];
  }
};

}  // namespace

VELSOR_TARGET_AVX2 void DecryptCbc(const uint32_t* keys, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) {
  cbc_lanes_avx2::DecryptCbc(Rounds{keys}, in, out, n, cv);
}

}  // namespace velsor::serpent_avx2

#endif  // VELSOR_X86_EXTENSIONS
