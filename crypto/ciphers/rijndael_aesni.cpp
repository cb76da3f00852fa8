#include "crypto/ciphers/rijndael_aesni.h"

#ifdef VELSOR_X86_EXTENSIONS

namespace velsor::aesni {

namespace {

VELSOR_TARGET_AESNI inline __m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
VELSOR_TARGET_AESNI inline void Store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
VELSOR_TARGET_AESNI inline __m128i Row(const uint32_t* keys, int r) { return Load(keys + kRowWords * r); }

// The number of rounds is a template argument so that the rounds unroll and
// the round keys stay in registers across the blocks of a call.
template <int Rounds>
VELSOR_TARGET_AESNI inline __m128i Encrypt(const uint32_t* rk, __m128i b) {
  b = _mm_xor_si128(b, Row(rk, 0));
  for (int r = 1; r < Rounds; ++r) b = _mm_aesenc_si128(b, Row(rk, r));
  return _mm_aesenclast_si128(b, Row(rk, Rounds));
}

// The equivalent inverse cipher: rows from the last down to the first.
template <int Rounds>
VELSOR_TARGET_AESNI inline __m128i Decrypt(const uint32_t* drk, __m128i b) {
  b = _mm_xor_si128(b, Row(drk, Rounds));
  for (int r = Rounds - 1; r > 0; --r) b = _mm_aesdec_si128(b, Row(drk, r));
  return _mm_aesdeclast_si128(b, Row(drk, 0));
}

// Eight independent blocks through one decryption round.
struct Eight {
  __m128i b0, b1, b2, b3, b4, b5, b6, b7;
};

VELSOR_TARGET_AESNI inline void XorAll(Eight& e, __m128i k) {
  e.b0 = _mm_xor_si128(e.b0, k);
  e.b1 = _mm_xor_si128(e.b1, k);
  e.b2 = _mm_xor_si128(e.b2, k);
  e.b3 = _mm_xor_si128(e.b3, k);
  e.b4 = _mm_xor_si128(e.b4, k);
  e.b5 = _mm_xor_si128(e.b5, k);
  e.b6 = _mm_xor_si128(e.b6, k);
  e.b7 = _mm_xor_si128(e.b7, k);
}

VELSOR_TARGET_AESNI inline void DecAll(Eight& e, __m128i k) {
  e.b0 = _mm_aesdec_si128(e.b0, k);
  e.b1 = _mm_aesdec_si128(e.b1, k);
  e.b2 = _mm_aesdec_si128(e.b2, k);
  e.b3 = _mm_aesdec_si128(e.b3, k);
  e.b4 = _mm_aesdec_si128(e.b4, k);
  e.b5 = _mm_aesdec_si128(e.b5, k);
  e.b6 = _mm_aesdec_si128(e.b6, k);
  e.b7 = _mm_aesdec_si128(e.b7, k);
}

VELSOR_TARGET_AESNI inline void DecLastAll(Eight& e, __m128i k) {
  e.b0 = _mm_aesdeclast_si128(e.b0, k);
  e.b1 = _mm_aesdeclast_si128(e.b1, k);
  e.b2 = _mm_aesdeclast_si128(e.b2, k);
  e.b3 = _mm_aesdeclast_si128(e.b3, k);
  e.b4 = _mm_aesdeclast_si128(e.b4, k);
  e.b5 = _mm_aesdeclast_si128(e.b5, k);
  e.b6 = _mm_aesdeclast_si128(e.b6, k);
  e.b7 = _mm_aesdeclast_si128(e.b7, k);
}

// The chain from block to block is the rounds alone. AESENCLAST ends with the
// XOR of its round key, so the last round of block i takes the last round key
// XORed with plaintext i + 1 and the first round key: its result is already
// the state of block i + 1 after its first round key, and ciphertext i is that
// result XORed with plaintext i + 1 and the first round key, beside the chain.
// Each plaintext block is read before the ciphertext before it is written, so
// in-place encryption works.
template <int Rounds>
VELSOR_TARGET_AESNI void EncryptCbcRounds(const uint32_t* rk, const uint8_t* in, uint8_t* out, std::size_t n,
                                          uint8_t* cv) {
  if (n == 0) return;
  __m128i keys[Rounds + 1];
  for (int r = 0; r <= Rounds; ++r) keys[r] = Row(rk, r);
  __m128i state = _mm_xor_si128(_mm_xor_si128(Load(in), keys[0]), Load(cv));
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const __m128i next = _mm_xor_si128(Load(in + 16 * (i + 1)), keys[0]);
    for (int r = 1; r < Rounds; ++r) state = _mm_aesenc_si128(state, keys[r]);
    state = _mm_aesenclast_si128(state, _mm_xor_si128(keys[Rounds], next));
    Store(out + 16 * i, _mm_xor_si128(state, next));
  }
  for (int r = 1; r < Rounds; ++r) state = _mm_aesenc_si128(state, keys[r]);
  state = _mm_aesenclast_si128(state, keys[Rounds]);
  Store(out + 16 * (n - 1), state);
  Store(cv, state);
}

// All eight blocks are loaded before any output is stored, and the ciphertext
// that the next block needs stays in a register, so in-place decryption works.
template <int Rounds>
VELSOR_TARGET_AESNI void DecryptCbcRounds(const uint32_t* drk, const uint8_t* in, uint8_t* out, std::size_t n,
                                          uint8_t* cv) {
  __m128i chain = Load(cv);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint8_t* c = in + 16 * i;
    Eight e{Load(c), Load(c + 16), Load(c + 32), Load(c + 48), Load(c + 64), Load(c + 80), Load(c + 96), Load(c + 112)};
    const Eight saved = e;
    XorAll(e, Row(drk, Rounds));
    for (int r = Rounds - 1; r > 0; --r) DecAll(e, Row(drk, r));
    DecLastAll(e, Row(drk, 0));
    uint8_t* o = out + 16 * i;
    Store(o, _mm_xor_si128(e.b0, chain));
    Store(o + 16, _mm_xor_si128(e.b1, saved.b0));
    Store(o + 32, _mm_xor_si128(e.b2, saved.b1));
    Store(o + 48, _mm_xor_si128(e.b3, saved.b2));
    Store(o + 64, _mm_xor_si128(e.b4, saved.b3));
    Store(o + 80, _mm_xor_si128(e.b5, saved.b4));
    Store(o + 96, _mm_xor_si128(e.b6, saved.b5));
    Store(o + 112, _mm_xor_si128(e.b7, saved.b6));
    chain = saved.b7;
  }
  for (; i < n; ++i) {
    const __m128i c = Load(in + 16 * i);
    Store(out + 16 * i, _mm_xor_si128(Decrypt<Rounds>(drk, c), chain));
    chain = c;
  }
  Store(cv, chain);
}

// Two blocks per 256-bit vector, eight vectors: sixteen blocks per pass. The
// previous ciphertexts are loaded (one block behind) before any output is
// stored, so in-place decryption works.
template <int Rounds>
VELSOR_TARGET_AESNI_VAES void DecryptCbcWideRounds(const uint32_t* drk, const uint8_t* in, uint8_t* out, std::size_t n,
                                                   uint8_t* cv) {
  constexpr int kVectors = 8;
  __m128i chain = Load(cv);
  std::size_t i = 0;
  for (; i + 2 * kVectors <= n; i += 2 * kVectors) {
    const uint8_t* c = in + 16 * i;
    __m256i b[kVectors];
    const __m256i last = _mm256_broadcastsi128_si256(Row(drk, Rounds));
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      b[v] = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + 32 * v)), last);
    }
    for (int r = Rounds - 1; r > 0; --r) {
      const __m256i key = _mm256_broadcastsi128_si256(Row(drk, r));
#pragma GCC unroll 8
      for (int v = 0; v < kVectors; ++v) b[v] = _mm256_aesdec_epi128(b[v], key);
    }
    const __m256i first = _mm256_broadcastsi128_si256(Row(drk, 0));
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) b[v] = _mm256_aesdeclast_epi128(b[v], first);

    __m256i previous[kVectors];
    previous[0] = _mm256_inserti128_si256(_mm256_castsi128_si256(chain), Load(c), 1);
#pragma GCC unroll 8
    for (int v = 1; v < kVectors; ++v) {
      previous[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + 32 * v - 16));
    }
    chain = Load(c + 16 * (2 * kVectors - 1));
    uint8_t* o = out + 16 * i;
#pragma GCC unroll 8
    for (int v = 0; v < kVectors; ++v) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 32 * v), _mm256_xor_si256(b[v], previous[v]));
    }
  }
  Store(cv, chain);
  // The rest, fewer than sixteen blocks, eight at a time and then one by one.
  DecryptCbcRounds<Rounds>(drk, in + 16 * i, out + 16 * i, n - i, cv);
}

// Helpers for 512-bit vectors. The all-lanes masks keep GCC 12 from warning
// about the undefined inputs of the unmasked intrinsics.
VELSOR_TARGET_AESNI_VAES512 VELSOR_ALWAYS_INLINE __m512i Broadcast(__m128i block) {
  return _mm512_maskz_broadcast_i32x4(0xFFFF, block);
}

// Vector v of a pass of `Vectors`, the last one under the mask `last`.
template <int Vectors>
VELSOR_TARGET_AESNI_VAES512 VELSOR_ALWAYS_INLINE __m512i Load512(int v, const uint8_t* p, __mmask8 last) {
  return v == Vectors - 1 ? _mm512_maskz_loadu_epi64(last, p) : _mm512_loadu_si512(p);
}

// Four blocks per 512-bit vector, up to eight vectors in one pass. A pass of
// fewer than thirty-two blocks takes as many vectors as it needs, the last one
// loaded and stored under a mask of its blocks (the mask depends on the length
// alone). The 32 vector registers hold the eight vectors and up to fifteen
// round keys, so the keys are broadcast once per call. The outputs are stored
// from the last vector to the first, and each vector's previous ciphertexts
// (one block behind) are loaded just before its store (vector 0's come from
// its register): what a store overwrites in place has been read already,
// since the vectors after it cover only later bytes. Returns the chaining
// value for the next pass, the last ciphertext block.
template <int Rounds, int Vectors>
VELSOR_TARGET_AESNI_VAES512 VELSOR_ALWAYS_INLINE __m128i DecryptPass512(const __m512i* keys, const uint8_t* c,
                                                                        uint8_t* o, std::size_t blocks, __m128i chain) {
  // Blocks in the last vector: 1 to 4; the mask has two bits (64-bit lanes) per block.
  const auto in_last = static_cast<unsigned>(blocks - 4 * (Vectors - 1));
  const auto last = static_cast<__mmask8>((1U << (2 * in_last)) - 1);
  __m512i b[Vectors];
#pragma GCC unroll 8
  for (int v = 0; v < Vectors; ++v) b[v] = Load512<Vectors>(v, c + 64 * v, last);
  // Vector 0's previous blocks are the chaining value and blocks 0..2: the
  // lanes shift by six 64-bit words, bringing the chain in from the top of the
  // broadcast. Taken from the register, before any store.
  const __m512i previous0 = _mm512_maskz_alignr_epi64(0xFF, b[0], Broadcast(chain), 6);
#pragma GCC unroll 8
  for (int v = 0; v < Vectors; ++v) b[v] = _mm512_xor_si512(b[v], keys[Rounds]);
  for (int r = Rounds - 1; r > 0; --r) {
#pragma GCC unroll 8
    for (int v = 0; v < Vectors; ++v) b[v] = _mm512_aesdec_epi128(b[v], keys[r]);
  }
#pragma GCC unroll 8
  for (int v = 0; v < Vectors; ++v) b[v] = _mm512_aesdeclast_epi128(b[v], keys[0]);

  const __m128i next_chain = Load(c + 16 * (blocks - 1));
#pragma GCC unroll 8
  for (int v = Vectors - 1; v >= 0; --v) {
    const __m512i previous = v == 0 ? previous0 : Load512<Vectors>(v, c + 64 * v - 16, last);
    const __m512i plain = _mm512_xor_si512(b[v], previous);
    if (v == Vectors - 1) {
      _mm512_mask_storeu_epi64(o + 64 * v, last, plain);
    } else {
      _mm512_storeu_si512(o + 64 * v, plain);
    }
  }
  return next_chain;
}

template <int Rounds>
VELSOR_TARGET_AESNI_VAES512 void DecryptCbcWide512Rounds(const uint32_t* drk, const uint8_t* in, uint8_t* out,
                                                         std::size_t n, uint8_t* cv) {
  __m512i keys[Rounds + 1];
  for (int r = 0; r <= Rounds; ++r) keys[r] = Broadcast(Row(drk, r));
  __m128i chain = Load(cv);
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) chain = DecryptPass512<Rounds, 8>(keys, in + 16 * i, out + 16 * i, 32, chain);
  const std::size_t rest = n - i;
  const uint8_t* c = in + 16 * i;
  uint8_t* o = out + 16 * i;
  switch ((rest + 3) / 4) {
    case 1: chain = DecryptPass512<Rounds, 1>(keys, c, o, rest, chain); break;
    case 2: chain = DecryptPass512<Rounds, 2>(keys, c, o, rest, chain); break;
    case 3: chain = DecryptPass512<Rounds, 3>(keys, c, o, rest, chain); break;
    case 4: chain = DecryptPass512<Rounds, 4>(keys, c, o, rest, chain); break;
    case 5: chain = DecryptPass512<Rounds, 5>(keys, c, o, rest, chain); break;
    case 6: chain = DecryptPass512<Rounds, 6>(keys, c, o, rest, chain); break;
    case 7: chain = DecryptPass512<Rounds, 7>(keys, c, o, rest, chain); break;
    case 8: chain = DecryptPass512<Rounds, 8>(keys, c, o, rest, chain); break;
    default: break;  // no block left
  }
  Store(cv, chain);
}

}  // namespace

// AESENCLAST with a zero round key is ShiftRows and SubBytes; with the word in
// all four columns, ShiftRows moves nothing.
VELSOR_TARGET_AESNI uint32_t SubWord(uint32_t word) {
  const __m128i columns = _mm_set1_epi32(static_cast<int>(word));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_aesenclast_si128(columns, _mm_setzero_si128())));
}

VELSOR_TARGET_AESNI void InvMixColumns(uint32_t* round_key) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(round_key), _mm_aesimc_si128(Load(round_key)));
}

// Rijndael's key schedule gives 10, 12 or 14 rounds and nothing else.
VELSOR_TARGET_AESNI void EncryptBlock(const uint32_t* rk, int rounds, const uint8_t* in, uint8_t* out) {
  const __m128i b = Load(in);
  Store(out, rounds == 10 ? Encrypt<10>(rk, b) : rounds == 12 ? Encrypt<12>(rk, b) : Encrypt<14>(rk, b));
}

VELSOR_TARGET_AESNI void DecryptBlock(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out) {
  const __m128i b = Load(in);
  Store(out, rounds == 10 ? Decrypt<10>(drk, b) : rounds == 12 ? Decrypt<12>(drk, b) : Decrypt<14>(drk, b));
}

void EncryptCbc(const uint32_t* rk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) {
  if (rounds == 10) {
    EncryptCbcRounds<10>(rk, in, out, n, cv);
  } else if (rounds == 12) {
    EncryptCbcRounds<12>(rk, in, out, n, cv);
  } else {
    EncryptCbcRounds<14>(rk, in, out, n, cv);
  }
}

void DecryptCbc(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) {
  if (rounds == 10) {
    DecryptCbcRounds<10>(drk, in, out, n, cv);
  } else if (rounds == 12) {
    DecryptCbcRounds<12>(drk, in, out, n, cv);
  } else {
    DecryptCbcRounds<14>(drk, in, out, n, cv);
  }
}

void DecryptCbcWide(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) {
  if (rounds == 10) {
    DecryptCbcWideRounds<10>(drk, in, out, n, cv);
  } else if (rounds == 12) {
    DecryptCbcWideRounds<12>(drk, in, out, n, cv);
  } else {
    DecryptCbcWideRounds<14>(drk, in, out, n, cv);
  }
}

void DecryptCbcWide512(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) {
  if (rounds == 10) {
    DecryptCbcWide512Rounds<10>(drk, in, out, n, cv);
  } else if (rounds == 12) {
    DecryptCbcWide512Rounds<12>(drk, in, out, n, cv);
  } else {
    DecryptCbcWide512Rounds<14>(drk, in, out, n, cv);
  }
}

}  // namespace velsor::aesni

#endif
