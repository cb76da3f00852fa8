#include "crypto/ciphers/twofish_avx2.h"

#ifdef VELSOR_X86_EXTENSIONS

#include "crypto/ciphers/cbc_lanes_avx2.h"
#include "crypto/ciphers/twofish_rounds.h"

// The rounds are always inlined, so they take the AVX2 instruction set inside
// these functions.

namespace velsor::twofish_avx2 {

namespace {

using cbc_lanes_avx2::Lanes8;

// The g function on eight lanes: each look-up is one gather of eight words.
struct GatherG {
  const uint32_t* tables;  // four tables of 256 words, one after the other

  VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE Lanes8 Look(int table, const Lanes8& index) const {
    return Lanes8(_mm256_i32gather_epi32(reinterpret_cast<const int*>(tables + 256 * table), __m256i(index), 4));
  }

  // t0 = g(a) and t1 = g(b <<< 8); the rotation only moves b's bytes to other
  // tables, so it is folded into the byte each table takes. Not forced inline:
  // the round template, baseline code on its own, may not take an AVX2
  // function by force; once the rounds are inlined into DecryptCbc, GCC and
  // Clang inline this too (no call is left in DecryptCbc).
  VELSOR_TARGET_AVX2 void operator()(Lanes8& t0, Lanes8& t1, const Lanes8& a, const Lanes8& b) const {
    t0 = Look(0, a & 0xFF) ^ Look(1, (a >> 8) & 0xFF) ^ Look(2, (a >> 16) & 0xFF) ^ Look(3, a >> 24);
    t1 = Look(0, b >> 24) ^ Look(1, b & 0xFF) ^ Look(2, (b >> 8) & 0xFF) ^ Look(3, (b >> 16) & 0xFF);
  }
};

// The rounds on a group of sixteen blocks or of eight.
struct Rounds {
  const uint32_t* subkeys;
  const uint32_t* tables;

  template <std::size_t M>
  VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void operator()(Lanes8 (&x)[4][M]) const {
    twofish_rounds::Decrypt(x, subkeys, GatherG{tables});
  }
};

}  // namespace

VELSOR_TARGET_AVX2 void DecryptCbc(const uint32_t* subkeys, const uint32_t* tables, const uint8_t* in, uint8_t* out,
                                   std::size_t n, uint8_t* cv) {
  cbc_lanes_avx2::DecryptCbc(Rounds{subkeys, tables}, in, out, n, cv);
}

}  // namespace velsor::twofish_avx2

#endif  // VELSOR_X86_EXTENSIONS
