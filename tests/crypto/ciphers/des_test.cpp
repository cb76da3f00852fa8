// DES and Triple DES: published known answers, the key-length rules of Triple
// DES checked against pycryptodome with the equivalent 24-byte key, and the
// modes over an independent ECB.

#include "crypto/ciphers/des.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/block_cipher_checks.h"
#include "support/hex.h"

namespace velsor {
namespace {

using test::Bytes;
using test::Hex;

TEST(Des, BothShareABaseThatIsNoAlgorithm) {
  Des des;
  TripleDes des3;
  const BlockCipher& a = des;
  const BlockCipher& b = des3;
  EXPECT_NE(dynamic_cast<const DesBase*>(&a), nullptr);
  EXPECT_NE(dynamic_cast<const DesBase*>(&b), nullptr);
  // The shared base reports the defaults of the base classes.
  EXPECT_EQ(DesBase::GetId(), -1);
  EXPECT_EQ(DesBase::GetAlgorithm(), u"");
  EXPECT_EQ(DesBase::GetMaxKeySize(), -1);
}

TEST(Des, MatchesPublishedKnownAnswers) {
  Des des;
  test::ExpectEcbVectors(des, {
                                  // The classic worked example (key 133457799BBCDFF1); pycryptodome agrees.
                                  {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
                                  // FIPS 81, appendix B, ECB: "Now is t".
                                  {"0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},
                                  // NIST SP 800-17, variable plaintext and variable key tests, first rows.
                                  {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
                                  {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
                                  // A 32-bit key is followed by four zero bytes (pycryptodome, key a1b2c3d400000000).
                                  {"a1b2c3d4", "0123456789abcdef", "e3a316e4557dfc29"},
                              });
}

TEST(Des, ParityBitsAreIgnored) {
  // 133457799BBCDFF1 with the low bit of every byte cleared or flipped.
  Des des;
  test::ExpectEcbVectors(des, {
                                  {"123456789abcdef0", "0123456789abcdef", "85e813540f0ab405"},
                                  {"123556789bbcdef0", "0123456789abcdef", "85e813540f0ab405"},
                              });
}

TEST(TripleDes, KeyLengthRules) {
  // Expected values: pycryptodome DES3 with the 24-byte key K1 | K2 | K3 that each size stands for.
  TripleDes des3;
  test::ExpectEcbVectors(
      des3, {
                // 192 bits: three keys. NIST SP 800-67, the Triple DES example, first block.
                {"0123456789abcdef23456789abcdef01456789abcdef0123", "5468652071756663", "a826fd8ce53b855f"},
                // 160 bits: K3 = bytes 16..19 and four zero bytes (key ...89abcdef00000000).
                {"0123456789abcdeffedcba987654321089abcdef", "0123456789abcdef", "f9ce7ee8ab5c5078"},
                // 136 bits: over 128, so K3 = byte 16 and seven zero bytes, not K1.
                {"0123456789abcdeffedcba987654321089", "0123456789abcdef", "47a8bc01ef3c5fd4"},
                // 128 bits: two-key Triple DES, K3 = K1.
                {"0123456789abcdeffedcba9876543210", "0123456789abcdef", "1a4d672dca6cb335"},
                // 64 bits: K2 is the all-zero key and K3 = K1.
                {"0123456789abcdef", "0123456789abcdef", "562a50c3046a38a5"},
                // Three equal keys are single DES (the DES worked example above).
                {"133457799bbcdff1133457799bbcdff1133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
            });
}

TEST(Des, ModesOverAnIndependentEcb) {
  Des des;
  test::ExpectModeVectors(
      des, "133457799bbcdff1", "0011223344556677",
      {
          // des, key 133457799bbcdff1, IV 0011223344556677: composed by tests/oracles/mode_vectors.py
          {cmCBC, 0, ""},
          {cmCBC, 1, "b3"},
          {cmCBC, 7, "b368f6ce5eb12c"},
          {cmCBC, 8, "3f54682678c354b1"},
          {cmCBC, 9, "3f54682678c354b1e9"},
          {cmCBC, 20, "3f54682678c354b1d1dbbea2e66e44e623f91c8d"},
          {cmCBC, 21, "3f54682678c354b1d1dbbea2e66e44e623f91c8d6d"},
          // Twenty-five whole blocks: CBC decryption takes several blocks at a time.
          {cmCBC, 203,
           "3f54682678c354b1d1dbbea2e66e44e6be010e16dbd7ba748a19e0b334d869e490da04329d340cee5a5fa928056ac5f20571b8f2bb4"
           "c81bb60d6c47f5032b3dd39b07562c01b2aab08ee42988532465670d082157d3298616c2440e096c781d8c1f05459671cbab31f989e"
           "869fc09e80533f2c7959fda356357cc1e0e06e6e07baa5b691927e2fefac435c926957eb2a39655d4a13bea68f09ca7a82af82e0b2d"
           "61a6772e308ef53f5f53875d1b545d141c9c4b85200a99b7fa6fc099e7c8bd11c210736ba5f20efd162f5"},
          // 83 whole blocks and 3 bytes: a chunk of 64 blocks in groups of four,
          // then four groups and three single blocks, then the partial block.
          {cmCBC, 667,
           "3f54682678c354b1d1dbbea2e66e44e6be010e16dbd7ba748a19e0b334d869e490da04329d340cee5a5fa928056ac5f20571b8f2bb4"
           "c81bb60d6c47f5032b3dd39b07562c01b2aab08ee42988532465670d082157d3298616c2440e096c781d8c1f05459671cbab31f989e"
           "869fc09e80533f2c7959fda356357cc1e0e06e6e07baa5b691927e2fefac435c926957eb2a39655d4a13bea68f09ca7a82af82e0b2d"
           "61a6772e308ef53f5f53875d1b545d141c9c4b85200a99b7fa6fc099e7c8bd11c210736ba5f20ef19d48d4464f0d8389654266b5703"
           "ec310e6eae68056afd2a95cb9d90a314704bc1d3b0c111f7316c5f5786518e96317768d75be2dae00fb674bb90b3ff01e849f5376c1"
           "1dbafe36cd84594769f8b08c4b75700c2e605a76d093fc0d51e2a1b9aeb75f1be881e56166bb6884d69dc28fb6d692a741ab410b62c"
           "ab0b80ab6942e3cacb61125254e48856ebe2fc18c533882d987c88e602f5769f9e28ebb4a280daf5c3cab176aae7b69fece144f70b8"
           "396c4888961f4d686552bd62c284e44b6ba327155873de69434c3abd39cb5c7f865cd21ddd97c1bd20ee6e92f3170f6fb8f71b02ffc"
           "5e00557c727899808c91a458937751e9543e52da492e05b4f782de778a2ba8863748ff5a643cc089fe6b9a23b8ad33d0d69815af83f"
           "c8df27eb4a4df5283da6f94b8aff86fafcbd2e263d252af03189ed31135b63e7e641099aedf2bee27f2aaf704a393325d1c70385060"
           "860cf5e246f5ba98cf132f51fb56e0d1baac902f25c37bf19a3e354a262957886ba9e1cb28326eb8a2816b5ceac07d01a3c0a252018"
           "ee96afcf40bf204ff8b29e84f3be1bb945893dc7115d667332f7d3db8e3d0cc62cae41b791c266dfca59d476154e789f741b96e4cb2"
           "017a5fdfe80e9c7e341db80b79519cfc70ffd9b37ce57be400"},
          {cmCFB8bit, 0, ""},
          {cmCFB8bit, 1, "b3"},
          {cmCFB8bit, 7, "b3501df9556162"},
          {cmCFB8bit, 8, "b3501df9556162f5"},
          {cmCFB8bit, 9, "b3501df9556162f58f"},
          {cmCFB8bit, 20, "b3501df9556162f58f9c29b30c197ad72cccd71d"},
          {cmCFB8bit, 21, "b3501df9556162f58f9c29b30c197ad72cccd71d52"},
          {cmCFBblock, 0, ""},
          {cmCFBblock, 1, "b3"},
          {cmCFBblock, 7, "b368f6ce5eb12c"},
          {cmCFBblock, 8, "b368f6ce5eb12ca1"},
          {cmCFBblock, 9, "b368f6ce5eb12ca1e3"},
          {cmCFBblock, 20, "b368f6ce5eb12ca1e3d719e112ea229c3628c50b"},
          {cmCFBblock, 21, "b368f6ce5eb12ca1e3d719e112ea229c3628c50b70"},
          {cmOFB, 0, ""},
          {cmOFB, 1, "b3"},
          {cmOFB, 7, "b368f6ce5eb12c"},
          {cmOFB, 8, "b368f6ce5eb12ca1"},
          {cmOFB, 9, "b368f6ce5eb12ca1a1"},
          {cmOFB, 20, "b368f6ce5eb12ca1a1c76a22099329d7a992bbf5"},
          {cmOFB, 21, "b368f6ce5eb12ca1a1c76a22099329d7a992bbf5c7"},
          {cmCTR, 0, ""},
          {cmCTR, 1, "b3"},
          {cmCTR, 7, "b368f6ce5eb12c"},
          {cmCTR, 8, "b368f6ce5eb12ca1"},
          {cmCTR, 9, "b368f6ce5eb12ca1c4"},
          {cmCTR, 20, "b368f6ce5eb12ca1c4065948b0934896fe596621"},
          {cmCTR, 21, "b368f6ce5eb12ca1c4065948b0934896fe596621bd"},
      });
}

TEST(TripleDes, ModesOverAnIndependentEcb) {
  TripleDes des3;
  test::ExpectModeVectors(
      des3, "0123456789abcdef23456789abcdef01456789abcdef0123", "f0e1d2c3b4a59687",
      {
          // des3, key 0123456789abcdef23456789abcdef01456789abcdef0123, IV f0e1d2c3b4a59687:
          // composed by tests/oracles/mode_vectors.py
          {cmCBC, 0, ""},
          {cmCBC, 1, "0a"},
          {cmCBC, 7, "0abe8b978f4fee"},
          {cmCBC, 8, "790d6652ff590a8c"},
          {cmCBC, 9, "790d6652ff590a8cac"},
          {cmCBC, 20, "790d6652ff590a8c5d6dd6a308e6af29f8e5c8c2"},
          {cmCBC, 21, "790d6652ff590a8c5d6dd6a308e6af29f8e5c8c2e0"},
          // Twenty-five whole blocks: CBC decryption takes several blocks at a time.
          {cmCBC, 203,
           "790d6652ff590a8c5d6dd6a308e6af29781d61ad81827835e2026fbb63df9185fd34f517882746bbddfe78736538afb6fec4dc8f77f"
           "830d4cfa20f1cb538f10b6b647caf148bab9653b08e267758d06d1f4592fb57490cf55f748b3cb3c21149a19b263a1a922d4c80be48"
           "2f66ddaca37f79bb54c9e61e02cba77907784ae755f5a7ff375ad2458ea849d31500555b309f9588c1f69a1017e1de8111da5dbb229"
           "22c7254d0aeecc5257195915bc9a408dd0770c6763f7a30e6b0b0eb9ee1b622a0310a519464958081dd1d"},
          // 83 whole blocks and 3 bytes: a chunk of 64 blocks in groups of four,
          // then four groups and three single blocks, then the partial block.
          {cmCBC, 667,
           "790d6652ff590a8c5d6dd6a308e6af29781d61ad81827835e2026fbb63df9185fd34f517882746bbddfe78736538afb6fec4dc8f77f"
           "830d4cfa20f1cb538f10b6b647caf148bab9653b08e267758d06d1f4592fb57490cf55f748b3cb3c21149a19b263a1a922d4c80be48"
           "2f66ddaca37f79bb54c9e61e02cba77907784ae755f5a7ff375ad2458ea849d31500555b309f9588c1f69a1017e1de8111da5dbb229"
           "22c7254d0aeecc5257195915bc9a408dd0770c6763f7a30e6b0b0eb9ee1b622a0310a51946495804accc3ed4d16a28f4cfef4d7431a"
           "d4aea04f98007d500649383d30f3a5f0f376b8018b05b0e000839fe0a7640597e10f16a7fad00f29154dd4dbcf0604d9308bfbf1d6a"
           "1e0b7abcaf5dda6dbf77a03e132b3369592a6d689a2b438e74825d2a0654759e8f1753238609770ab0188a123a2890c4da525d950c8"
           "6df5dc6a0fe895b1f6f1cff536b11d33d27daea52afd10e1c8b5ffaee65ac7cc9edb678c18856219e3bd67b84170da5a72c7417dcc7"
           "6fbef31bbcb11bdc1fed07f9bfb1284f65413dc050d9850346d3c8d613a9d56fe7e435ac2f6856c87bfad3858750df692273ffebdc9"
           "5bb6604d9cb79200fad54903ebdfb83acb618d1014ce2c0536767658d7456f82b54a60e86d6427ca420974b34825597b61673457a4c"
           "62df9921e60e5d82a9a13eb8a6c614587454addb24f9a903e3463e3af374e09e1b7fa8dd5e1b68620e21d083b3892af0b686ba55a00"
           "9bc228d656e8c213cea9525d03a6715e107a1b7703f779bfe6828fbf4be8ab2671c0718f80d8ca229f245ada4446cd6db7724b2628b"
           "bd0aa2ac7fd276e1bc9dbbc5e6959b85f2bfdb025725dc9ee716a0d648bb5c26446a133eb915eeeacd8c2905945ce36fa4e706f1c4d"
           "90f28f2d5634fc8a22fcfb2775c0f541de434a90d1cfb67837"},
          {cmCFB8bit, 0, ""},
          {cmCFB8bit, 1, "0a"},
          {cmCFB8bit, 7, "0a32cdd6af8dc7"},
          {cmCFB8bit, 8, "0a32cdd6af8dc7e1"},
          {cmCFB8bit, 9, "0a32cdd6af8dc7e1cb"},
          {cmCFB8bit, 20, "0a32cdd6af8dc7e1cb3203c194ebeefb155dc244"},
          {cmCFB8bit, 21, "0a32cdd6af8dc7e1cb3203c194ebeefb155dc2448b"},
          {cmCFBblock, 0, ""},
          {cmCFBblock, 1, "0a"},
          {cmCFBblock, 7, "0abe8b978f4fee"},
          {cmCFBblock, 8, "0abe8b978f4fee94"},
          {cmCFBblock, 9, "0abe8b978f4fee94d8"},
          {cmCFBblock, 20, "0abe8b978f4fee94d82dc97cd7b7239051680e8c"},
          {cmCFBblock, 21, "0abe8b978f4fee94d82dc97cd7b7239051680e8c65"},
          {cmOFB, 0, ""},
          {cmOFB, 1, "0a"},
          {cmOFB, 7, "0abe8b978f4fee"},
          {cmOFB, 8, "0abe8b978f4fee94"},
          {cmOFB, 9, "0abe8b978f4fee94c9"},
          {cmOFB, 20, "0abe8b978f4fee94c9e674d711f7d727e462e691"},
          {cmOFB, 21, "0abe8b978f4fee94c9e674d711f7d727e462e691d8"},
          {cmCTR, 0, ""},
          {cmCTR, 1, "0a"},
          {cmCTR, 7, "0abe8b978f4fee"},
          {cmCTR, 8, "0abe8b978f4fee94"},
          {cmCTR, 9, "0abe8b978f4fee9437"},
          {cmCTR, 20, "0abe8b978f4fee94374a07d2df03d5d482b531e0"},
          {cmCTR, 21, "0abe8b978f4fee94374a07d2df03d5d482b531e0f0"},
      });
}

}  // namespace
}  // namespace velsor
