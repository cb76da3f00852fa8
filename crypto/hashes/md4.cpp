/*
 * Implements MD4's compression for the BlockHash life cycle: each 64-byte block is read as 16
 * little-endian words and run through three rounds of 16 steps on four working words, whose
 * results are added into CurrentHash; Finish pads with 0x80 and the 64-bit length.
 */
#include "crypto/hashes/md4.h"

#include <bit>

#include "crypto/hashes/md_common.h"
#include "crypto/self_test.h"
#include "crypto/settle.h"

namespace velsor {

namespace {

// F takes y's bit where x's bit is 1 and z's where it is 0.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }

inline void R1(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, unsigned s) {
  a = std::rotl(a + F(b, c, d) + x, s);
}
// G(b, c, d), the majority, is (c & d) | (b & (c ^ d)): the two terms share no
// bit, so they add, and c & d joins the sum before b arrives.
inline void R2(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, unsigned s) {
  // At one bit: c = d = 1 sets c & d and clears c ^ d, so only the early term can carry it; where
  // c and d differ only the later term can, so the sum equals adding G.
  uint32_t early = a + x + 0x5a827999U + (c & d);
  Settle(early);
  a = std::rotl(early + (b & (c ^ d)), s);
}
inline void R3(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, unsigned s) {
  a = std::rotl(a + H(b, c, d) + x + 0x6ed9eba1U, s);
}

}  // namespace

void Md4::LoadInitialValues() { md_common::LoadInitialValues(CurrentHash.data()); }

void Md4::CompressBlock(const uint8_t* block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = LoadLe32(block + 4 * i);
  uint32_t a = CurrentHash[0], b = CurrentHash[1], c = CurrentHash[2], d = CurrentHash[3];

  // The steps four to a line, one line per column of the RFC's table.
  // clang-format off
  // Round 1 (RFC 1320, 3.4)
  R1(a, b, c, d, x[0], 3);   R1(d, a, b, c, x[1], 7);   R1(c, d, a, b, x[2], 11);  R1(b, c, d, a, x[3], 19);
  R1(a, b, c, d, x[4], 3);   R1(d, a, b, c, x[5], 7);   R1(c, d, a, b, x[6], 11);  R1(b, c, d, a, x[7], 19);
  R1(a, b, c, d, x[8], 3);   R1(d, a, b, c, x[9], 7);   R1(c, d, a, b, x[10], 11); R1(b, c, d, a, x[11], 19);
  R1(a, b, c, d, x[12], 3);  R1(d, a, b, c, x[13], 7);  R1(c, d, a, b, x[14], 11); R1(b, c, d, a, x[15], 19);
  // Round 2
  R2(a, b, c, d, x[0], 3);   R2(d, a, b, c, x[4], 5);   R2(c, d, a, b, x[8], 9);   R2(b, c, d, a, x[12], 13);
  R2(a, b, c, d, x[1], 3);   R2(d, a, b, c, x[5], 5);   R2(c, d, a, b, x[9], 9);   R2(b, c, d, a, x[13], 13);
  R2(a, b, c, d, x[2], 3);   R2(d, a, b, c, x[6], 5);   R2(c, d, a, b, x[10], 9);  R2(b, c, d, a, x[14], 13);
  R2(a, b, c, d, x[3], 3);   R2(d, a, b, c, x[7], 5);   R2(c, d, a, b, x[11], 9);  R2(b, c, d, a, x[15], 13);
  // Round 3
  R3(a, b, c, d, x[0], 3);   R3(d, a, b, c, x[8], 9);   R3(c, d, a, b, x[4], 11);  R3(b, c, d, a, x[12], 15);
  // Round 3 takes the words in bit-reversed index order: 0, 8, 4, 12, then 2, 10, 6, 14 here, then
  // 1, 9, 5, 13 and 3, 11, 7, 15.
  R3(a, b, c, d, x[2], 3);   R3(d, a, b, c, x[10], 9);  R3(c, d, a, b, x[6], 11);  R3(b, c, d, a, x[14], 15);
  R3(a, b, c, d, x[1], 3);   R3(d, a, b, c, x[9], 9);   R3(c, d, a, b, x[5], 11);  R3(b, c, d, a, x[13], 15);
  R3(a, b, c, d, x[3], 3);   R3(d, a, b, c, x[11], 9);  R3(c, d, a, b, x[7], 11);  R3(b, c, d, a, x[15], 15);
  // clang-format on

  CurrentHash[0] += a;
  CurrentHash[1] += b;
  CurrentHash[2] += c;
  CurrentHash[3] += d;
  SecureWipe(x, sizeof x);
}

void Md4::Finish(uint8_t* digest) {
  // For "abc" Index is 3: the marker goes to byte 3 and the length 24 to bytes 56 to 63, in one
  // compression; a 56-byte remainder leaves no room, so Pad compresses an extra block first.
  PadWithLength(0x80, Endian::kLittle, 8);
  md_common::StoreDigest(CurrentHash.data(), digest);
}

bool Md4::SelfTest() {
  // RFC 1320, A.5
  return self_test::HashKnownAnswers<Md4>({
      {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
      {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
  });
}

}  // namespace velsor
