#include "crypto/ciphers/blowfish_avx2.h"

#ifdef VELSOR_X86_EXTENSIONS

#include "crypto/ciphers/block64_lanes_avx2.h"
#include "crypto/ciphers/blowfish_rounds.h"

// The rounds are always inlined, so they take the AVX2 instruction set inside
// these functions.

namespace velsor::blowfish_avx2 {

namespace {

using block64_lanes_avx2::Lanes8;

// F on eight lanes: each look-up is one gather of eight words. Not forced
// inline: the round template, baseline code on its own, may not take an AVX2
// function by force; once the rounds are inlined into DecryptBlocks, the
// compiler inlines this too.
struct GatherF {
  const uint32_t* const* s;

  VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE Lanes8 Look(int box, const Lanes8& index) const {
    return Lanes8(_mm256_i32gather_epi32(reinterpret_cast<const int*>(s[box]), __m256i(index), 4));
  }

  VELSOR_TARGET_AVX2 void operator()(Lanes8& t, const Lanes8& x) const {
    t = ((Look(0, x >> 24) + Look(1, (x >> 16) & 0xFF)) ^ Look(2, (x >> 8) & 0xFF)) + Look(3, x & 0xFF);
  }
};

struct Rounds {
  const uint32_t* p;
  const uint32_t* const* s;

  template <std::size_t M>
  VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void operator()(Lanes8 (&x)[M], Lanes8 (&y)[M]) const {
    blowfish_rounds::Decrypt(x, y, p, GatherF{s});
  }
};

}  // namespace

VELSOR_TARGET_AVX2 void DecryptBlocks(const uint32_t* p, const uint32_t* const* s, const uint8_t* in, uint8_t* out,
                                      std::size_t n) {
  block64_lanes_avx2::DecryptBlocks(Rounds{p, s}, in, out, n);
}

}  // namespace velsor::blowfish_avx2

#endif  // VELSOR_X86_EXTENSIONS
