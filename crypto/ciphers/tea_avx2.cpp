#include "crypto/ciphers/tea_avx2.h"

#ifdef VELSOR_X86_EXTENSIONS

#include "crypto/ciphers/block64_lanes_avx2.h"
#include "crypto/ciphers/tea_rounds.h"

// The rounds are always inlined, so they take the AVX2 instruction set inside
// these functions. The rounds' shifts, additions and XORs with a key word or
// the sum apply lane by lane.

namespace velsor::tea_avx2 {

namespace {

using block64_lanes_avx2::Lanes8;

struct Rounds {
  const uint32_t* key;

  template <std::size_t M>
  VELSOR_TARGET_AVX2 VELSOR_ALWAYS_INLINE void operator()(Lanes8 (&x)[M], Lanes8 (&y)[M]) const {
    tea_rounds::Decrypt(x, y, key);
  }
};

}  // namespace

VELSOR_TARGET_AVX2 void DecryptBlocks(const uint32_t* key, const uint8_t* in, uint8_t* out, std::size_t n) {
  block64_lanes_avx2::DecryptBlocks(Rounds{key}, in, out, n);
}

}  // namespace velsor::tea_avx2

#endif  // VELSOR_X86_EXTENSIONS
