// CAST-128 against RFC 2144 Appendix B and pycryptodome CAST.

#include "crypto/ciphers/cast128.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/block_cipher_checks.h"

namespace velsor {
namespace {

TEST(Cast128, Rfc2144SingleBlocks) {
  Cast128 cipher;
  test::ExpectEcbVectors(cipher, {
                                     // RFC 2144 B.1: 128-bit key (16 rounds), 80 and 40 bits (12 rounds).
                                     {"0123456712345678234567893456789a", "0123456789abcdef", "238b4fe5847e44b2"},
                                     {"01234567123456782345", "0123456789abcdef", "eb6a711a2c02271b"},
                                     {"0123456712", "0123456789abcdef", "7ac816d16e9b302e"},
                                     // pycryptodome CAST: 88 bits already run 16 rounds; the 40-bit key
                                     // padded to 128 bits by hand gives the same subkeys but 16 rounds.
                                     {"0123456712345678234567", "0123456789abcdef", "ec505ba8e49303fe"},
                                     {"01234567120000000000000000000000", "0123456789abcdef", "f00b0530833d7444"},
                                 });
}

TEST(Cast128, ShortAndPartialKeys) {
  struct Case {
    uint32_t bits;
    std::string key;
    std::string cipher;  // of 0123456789abcdef
  };
  const std::vector<Case> cases = {
      // 84 bits: ten whole bytes, the last nibble ignored, still 12 rounds (RFC 2144 B.1, 80 bits).
      {84, "0123456712345678234567", "eb6a711a2c02271b"},
      // Shorter than RFC 2144's 40 bits: zero-padded as any short key (pycryptodome CAST, key
      // a5c3000000 and a500000000 respectively).
      {16, "a5c3", "686828b7dc64b8f9"},
      {12, "a5c3", "d37a9989be13fbe2"},
  };
  Cast128 cipher;
  const auto plain = test::Bytes("0123456789abcdef");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bits);
    const auto key = test::Bytes(c.key);
    cipher.Init(key.data(), c.bits, nullptr);
    auto block = plain;
    cipher.EncryptECB(block.data(), block.data());
    EXPECT_EQ(test::Hex(block), c.cipher);
    cipher.DecryptECB(block.data(), block.data());
    EXPECT_EQ(block, plain);
  }
}

// The maintenance procedure of RFC 2144 B.2: a and b, each in turn the
// 128-bit key for the two halves of the other, over and over. Returns a | b.
std::string Maintenance(int iterations) {
  auto a = test::Bytes("0123456712345678234567893456789a");
  auto b = a;
  Cast128 cipher;
  for (int i = 0; i < iterations; ++i) {
    cipher.Init(b.data(), 128, nullptr);
    cipher.EncryptECB(a.data(), a.data());
    cipher.EncryptECB(a.data() + 8, a.data() + 8);
    cipher.Init(a.data(), 128, nullptr);
    cipher.EncryptECB(b.data(), b.data());
    cipher.EncryptECB(b.data() + 8, b.data() + 8);
  }
  return test::Hex(a) + " " + test::Hex(b);
}

TEST(Cast128, MaintenanceProcedure) {
  // 20,000 key schedules on keys that the cipher itself produced (pycryptodome CAST, same procedure).
  EXPECT_EQ(Maintenance(10000), "fd9f563662cc64d7f2fb6be67d23a0f8 e8c3c8eae136a412228cf7414395373b");
}

// RFC 2144 B.2 in full: a million iterations (under a second optimised, some
// seconds under the sanitizers).
TEST(Cast128, Rfc2144FullMaintenanceTest) {
  EXPECT_EQ(Maintenance(1000000), "eea9d0a249fd3ba6b3436fb89d6dca92 b2c95eb00c31ad7180ac05b8e83d696e");
}

TEST(Cast128, Modes) {
  Cast128 cipher;
  test::ExpectModeVectors(
      cipher, "0123456712345678234567893456789a", "0011223344556677",
      {
          // cast128, key 0123456712345678234567893456789a, IV 0011223344556677: composed by
          // tests/oracles/mode_vectors.py
          {cmCBC, 0, ""},
          {cmCBC, 1, "e9"},
          {cmCBC, 7, "e9b3a3cfafa336"},
          {cmCBC, 8, "14999fb7fcd093cf"},
          {cmCBC, 9, "14999fb7fcd093cfa9"},
          {cmCBC, 20, "14999fb7fcd093cfa0fa671dc038292999dcb4d9"},
          {cmCBC, 21, "14999fb7fcd093cfa0fa671dc038292999dcb4d964"},
          // Twenty-five whole blocks: CBC decryption takes several blocks at a time.
          {cmCBC, 203,
           "14999fb7fcd093cfa0fa671dc0382929a33438ff9d7a7f5e17776aa1fecb19efbc409ca468514e25ba37019e2902b13bf588154f472"
           "14627cbcc28bf5314bb97863703df70b8a4fe39d7419d5ea1ab7f3f72eb953584dd6b50b9ed4bcb2f66da707a3c86baee80a3e05458"
           "9340776223630163722bad1e539b174f6d7f88dc48249d5a4611fbf8f5c21a4a219d1826686b31eab5aaab762c162181a6ffaa2709c"
           "84519649c7d325ec7abfcd743472ae21500da4a96cc0b6e32f6cf7a605472f3cadec37e6718ae3b8368b8"},
          // 84 whole blocks and 3 bytes: a chunk of 64 blocks in groups of eight,
          // then two groups of eight, one of three and a single block.
          {cmCBC, 675,
           "14999fb7fcd093cfa0fa671dc0382929a33438ff9d7a7f5e17776aa1fecb19efbc409ca468514e25ba37019e2902b13bf588154f472"
           "14627cbcc28bf5314bb97863703df70b8a4fe39d7419d5ea1ab7f3f72eb953584dd6b50b9ed4bcb2f66da707a3c86baee80a3e05458"
           "9340776223630163722bad1e539b174f6d7f88dc48249d5a4611fbf8f5c21a4a219d1826686b31eab5aaab762c162181a6ffaa2709c"
           "84519649c7d325ec7abfcd743472ae21500da4a96cc0b6e32f6cf7a605472f3cadec37e6718ae3be157be465cb935c7ede47bdd3d82"
           "869981f8c060874469a2fe95118ec261dc771809920a7ccf3ec26e478942b0b4f43b675a86364b782863f4a0d495315aacf11814976"
           "bf750dee030ccf8d09ccb5b0d10127bf30e587a2553aa50424c2dca44566a6cf50bffa909d03001d1313e6aa9bddc75ae1330415912"
           "696045c7e95a643d59f0d456b0a6407f13f79737ac0a3a2de25cde8519ed435e46e29385a9f45062e9ab81f1d6f2039292bb27ca1a1"
           "17162cd653e18476e1baeaf301e197408de1214cea7b554389fab05929738fced103b3e749351500f3089f219d041cf781f2e5ff150"
           "626a45e1085c8d2c8e4eafbe000fb69392625a70969528c40eac723e85ec725ec5a5190bbd8304a9438cfd5dae9a29c64e5e4aa3bf8"
           "3d78323c08a729089571c0fc2d59c9a8e743e24dee6905a194d3cdbc1ea893baf49b8d2f346f5c9d71a1b026574649ce8a37a481f90"
           "8e194d6d2f64fe048fceae2c8d605b11507e7e5dda3f2e3daa97d4b77b5299a17356a160e405892b3c5d9b03fe4b9746109698c22d6"
           "72ddde29c6140ecf1918d022e2239459913af386f4975ba2de17499d5f1ad5b1c663c8bff9d29135dfef75c55c2b8a1e19506b74844"
           "1975da508795edb27bbf4a2ab097da275bf3dc62549bb5978a0c67ff413f442761"},
          {cmCFB8bit, 0, ""},
          {cmCFB8bit, 1, "e9"},
          {cmCFB8bit, 7, "e9468b9b8ef8a6"},
          {cmCFB8bit, 8, "e9468b9b8ef8a6e6"},
          {cmCFB8bit, 9, "e9468b9b8ef8a6e690"},
          {cmCFB8bit, 20, "e9468b9b8ef8a6e6902439e058ac3de89a621188"},
          {cmCFB8bit, 21, "e9468b9b8ef8a6e6902439e058ac3de89a62118895"},
          {cmCFBblock, 0, ""},
          {cmCFBblock, 1, "e9"},
          {cmCFBblock, 7, "e9b3a3cfafa336"},
          {cmCFBblock, 8, "e9b3a3cfafa33624"},
          {cmCFBblock, 9, "e9b3a3cfafa336241a"},
          {cmCFBblock, 20, "e9b3a3cfafa336241aa95461b15960ad930f71ed"},
          {cmCFBblock, 21, "e9b3a3cfafa336241aa95461b15960ad930f71ed76"},
          {cmOFB, 0, ""},
          {cmOFB, 1, "e9"},
          {cmOFB, 7, "e9b3a3cfafa336"},
          {cmOFB, 8, "e9b3a3cfafa33624"},
          {cmOFB, 9, "e9b3a3cfafa33624e8"},
          {cmOFB, 20, "e9b3a3cfafa33624e8a80d4f30bbfd9bc08ae7c3"},
          {cmOFB, 21, "e9b3a3cfafa33624e8a80d4f30bbfd9bc08ae7c365"},
          {cmCTR, 0, ""},
          {cmCTR, 1, "e9"},
          {cmCTR, 7, "e9b3a3cfafa336"},
          {cmCTR, 8, "e9b3a3cfafa33624"},
          {cmCTR, 9, "e9b3a3cfafa3362470"},
          {cmCTR, 20, "e9b3a3cfafa3362470b4984c652a01cced82a787"},
          {cmCTR, 21, "e9b3a3cfafa3362470b4984c652a01cced82a787e2"},
      });
  // A key of ten bytes has 12 rounds: the same blocks and groups with the
  // shorter decryption (cast128 oracle as above, key 01234567123456782345).
  test::ExpectModeVectors(
      cipher, "01234567123456782345", "0011223344556677",
      {
          {cmCBC, 675,
           "f8ee207d5dea66d57fa601e8813d29b19d84309061d4df90d0c2e68efaf76f69331b21bf85b9cfc924789fe7700c7e506abb7005d81"
           "ecdc60838f75fe4a40230d0cff3942d96f2345784a29007993f243d1c44f03841f583b1e00e998227848441bc301b0d38d43b3692de"
           "5ae19c3411e2412ed4f8380c2179cfceb6da7096cd377b057042569a976cc197585487ff55048cd0aecaadfe02ee03a1bcdd4d92967"
           "7d6b311061709f72c1433785bdbe4b39e68680f24cba507a54415bde8fe59a17d50e8b729992dd085a678473f45681b646365ba85dc"
           "a382785e07a75c25819cd20f33cf4c59c4f1b5269a8191b92a07db4dea14f806b00c0724e3b0ddf71b0228ae6d3627746f924e4d494"
           "40ec13b2cd8b496df23ea65a2f60fab5aa055570e6a911fc24d0bdad2f6a7965100aeb21a53e627c45f858c296ce4977973b60562d6"
           "39c30d5f24260949cac6bd1e7426b64fb7cafe3db6f72bf03c3043f850f74469de37cae42897f898bcb5ff97f0cc6bea790a0ed3887"
           "5f09c3a8eb6b1e62d750167066f5e7a692922420cda1200d1ac2e58a982c95856709e728d4b8a42e5ca3d3ed1c04c3580d99036c91e"
           "a0c92d558e82d586a1579945a11fc8420e35180ddbc8ce956295d719687486b1d79e7327051f270cd32e27853bcae958795bc586602"
           "a39d761f45146e98ad18a9ebfe68d273d9a55e2f85bbb735ddebc7bf1d3c9e6d6cf2e3dccc1555ae5539b0fcb94ab5d7550ad5d37ac"
           "30e25554cbeba101d96384fc55749d51ee9d06265be6877551f8b24ae2276a1c3ba0172d6c15b1b3557fdfe24226b74f9cf38fbf273"
           "2d90d70c2ec33115b58c2be453bb0a56582312103436d567d568f8cb3921c7f74a858878e913e1da56f5c12d169948d14998b08083d"
           "f2d0a7d1a1d915bab3588bb42613e5fb07c5fb4e89eaa59cba28e1aacb419f6bd7"},
      });
}

}  // namespace
}  // namespace velsor
