#include "crypto/hashes/sha512_avx2.h"

#ifdef VELSOR_X86_EXTENSIONS

#include "crypto/hashes/sha512_rounds.h"

namespace velsor::sha512avx2 {

namespace {

VELSOR_TARGET_BMI2_AVX2 inline __m128i Load128(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

template <int N>
VELSOR_TARGET_BMI2_AVX2 inline __m256i Rotr(__m256i x) {
  return _mm256_or_si256(_mm256_srli_epi64(x, N), _mm256_slli_epi64(x, 64 - N));
}

// sigma0 and sigma1 of FIPS 180-2, 4.1.3, on four words; AVX2 has no 64-bit
// rotate, so each rotate is two shifts, except that a rotate by 8 is a byte
// shuffle.
VELSOR_TARGET_BMI2_AVX2 inline __m256i Sigma0(__m256i x) {
  const __m256i rotate8 =
      _mm256_set_epi64x(0x080f0e0d0c0b0a09LL, 0x0007060504030201LL, 0x080f0e0d0c0b0a09LL, 0x0007060504030201LL);
  return _mm256_xor_si256(_mm256_xor_si256(Rotr<1>(x), _mm256_shuffle_epi8(x, rotate8)), _mm256_srli_epi64(x, 7));
}

VELSOR_TARGET_BMI2_AVX2 inline __m256i Sigma1(__m256i x) {
  return _mm256_xor_si256(_mm256_xor_si256(Rotr<19>(x), Rotr<61>(x)), _mm256_srli_epi64(x, 6));
}

// Two blocks' message schedules side by side: each vector holds two
// consecutive words of the first block in its low half and the same two of
// the second block in its high half, and w[j % 8] holds words 2j and 2j + 1.
// The 128-bit halves never mix, so each step is the one-block arithmetic.
struct Schedules {
  __m256i w[8];
};

// Words t and t + 1 (t = 2J + 16) of both blocks, into the place of t - 16;
// J counts modulo 8.
template <int J>
VELSOR_TARGET_BMI2_AVX2 inline __m256i NextPair(Schedules& s) {
  const __m256i w16 = s.w[J];
  const __m256i w15 = _mm256_alignr_epi8(s.w[(J + 1) & 7], w16, 8);
  const __m256i w7 = _mm256_alignr_epi8(s.w[(J + 5) & 7], s.w[(J + 4) & 7], 8);
  const __m256i w2 = s.w[(J + 7) & 7];
  const __m256i next = _mm256_add_epi64(_mm256_add_epi64(w16, w7), _mm256_add_epi64(Sigma0(w15), Sigma1(w2)));
  s.w[J] = next;
  return next;
}

// K[2J], K[2J + 1] + words 2J, 2J + 1 of both blocks, stored as four words at
// kw + 4J: the first block's pair, then the second block's.
VELSOR_TARGET_BMI2_AVX2 inline void StoreKw(__m256i words, const uint64_t* k, uint64_t* kw, int j) {
  const __m256i constants = _mm256_broadcastsi128_si256(Load128(k + 2 * j));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(kw + 4 * j), _mm256_add_epi64(words, constants));
}

struct Working {
  uint64_t a, b, c, d, e, f, g, h;
  uint64_t b_xor_c;
};

// Eight steps from K + W at kw (step pairs four words apart): the variables
// come back to their names.
VELSOR_ALWAYS_INLINE VELSOR_TARGET_BMI2_AVX2 void EightSteps(Working& s, const uint64_t* kw) {
  sha512::FourSteps<4>(s.a, s.b, s.c, s.d, s.e, s.f, s.g, s.h, s.b_xor_c, kw);
  sha512::FourSteps<4>(s.e, s.f, s.g, s.h, s.a, s.b, s.c, s.d, s.b_xor_c, kw + 8);
}

// Sixteen steps of the first block, 16R..16R+15, and beside them words
// 16R + 16 .. 16R + 31 of both schedules. The loop stays rolled: unrolled, the
// steps of two blocks overflow the processor's decoded-instruction cache.
template <int J>
VELSOR_ALWAYS_INLINE VELSOR_TARGET_BMI2_AVX2 void ScheduleFourSteps(Working& s, Schedules& w, const uint64_t* k,
                                                                    uint64_t* kw) {
  StoreKw(NextPair<J>(w), k, kw, J + 8);
  StoreKw(NextPair<J + 1>(w), k, kw, J + 9);
  // The steps read K + W back from memory, one operand each, instead of
  // taking the words out of the vectors.
  __asm__("" : : : "memory");
  if constexpr ((J & 2) == 0) {
    sha512::FourSteps<4>(s.a, s.b, s.c, s.d, s.e, s.f, s.g, s.h, s.b_xor_c, kw + 4 * J);
  } else {
    sha512::FourSteps<4>(s.e, s.f, s.g, s.h, s.a, s.b, s.c, s.d, s.b_xor_c, kw + 4 * J);
  }
}

VELSOR_TARGET_BMI2_AVX2 inline void AddInto(uint64_t* state, const Working& s) {
  state[0] += s.a;
  state[1] += s.b;
  state[2] += s.c;
  state[3] += s.d;
  state[4] += s.e;
  state[5] += s.f;
  state[6] += s.g;
  state[7] += s.h;
}

VELSOR_TARGET_BMI2_AVX2 inline Working Start(const uint64_t* state) {
  return {state[0], state[1], state[2], state[3], state[4], state[5], state[6], state[7], state[1] ^ state[2]};
}

}  // namespace

VELSOR_TARGET_BMI2_AVX2 void Compress(uint64_t* state, const uint8_t* blocks, std::size_t count, const uint64_t* k,
                                      uint64_t* kw) {
  // Big-endian words: the bytes of each 64-bit lane reversed.
  const __m256i swap =
      _mm256_set_epi64x(0x08090a0b0c0d0e0fLL, 0x0001020304050607LL, 0x08090a0b0c0d0e0fLL, 0x0001020304050607LL);
  for (std::size_t i = 0; i < count; i += 2) {
    const uint8_t* first = blocks + 128 * i;
    // A last block without a partner schedules itself twice and runs once.
    const bool pair = i + 1 < count;
    const uint8_t* second = pair ? first + 128 : first;
    Schedules w;
    for (int j = 0; j < 8; ++j) {
      w.w[j] = _mm256_shuffle_epi8(
          _mm256_inserti128_si256(_mm256_castsi128_si256(Load128(first + 16 * j)), Load128(second + 16 * j), 1), swap);
      StoreKw(w.w[j], k, kw, j);
    }
    Working s = Start(state);
    for (int r = 0; r < 64; r += 16) {
      ScheduleFourSteps<0>(s, w, k + r, kw + 2 * r);
      ScheduleFourSteps<2>(s, w, k + r, kw + 2 * r);
      ScheduleFourSteps<4>(s, w, k + r, kw + 2 * r);
      ScheduleFourSteps<6>(s, w, k + r, kw + 2 * r);
    }
    for (int r = 64; r < 80; r += 8) EightSteps(s, kw + 2 * r);
    AddInto(state, s);
    if (pair) {
      s = Start(state);
      for (int r = 0; r < 80; r += 8) EightSteps(s, kw + 2 * r + 2);
      AddInto(state, s);
    }
  }
}

}  // namespace velsor::sha512avx2

#endif
