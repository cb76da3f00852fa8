// Rijndael: FIPS-197 single blocks, the zero padding of other key lengths,
// and the chaining modes over a real AES.

#include "crypto/ciphers/rijndael.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/block_cipher_checks.h"
#include "support/hex.h"

namespace velsor {
namespace {

using test::Bytes;
using test::Hex;

TEST(Rijndael, Fips197AppendixC) {
  Rijndael c;
  // FIPS-197 C.1, C.2, C.3, then C.1 again after the longer keys.
  test::ExpectEcbVectors(
      c,
      {
          {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
          {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
           "dda97ca4864cdfe06eaf70a0ec0d7191"},
          {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
           "8ea2b7ca516745bfeafc49904b496089"},
          {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      });
}

// Other key lengths run the next AES size on the whole key bytes followed by
// zero bytes; the bits of a partial last byte are not read.
TEST(Rijndael, ShortKeysAreZeroPadded) {
  // pycryptodome AES on the zero-padded key: 64 bits = AES-128 on 8 key bytes and
  // 8 zeros; 132 = AES-128 on 16 bytes; 140 = AES-192 on 17 bytes and 7 zeros;
  // 160 = AES-192 on 20 bytes and 4 zeros.
  Rijndael c;
  test::ExpectEcbVectors(
      c, {
             {"2b7e151628aed2a6", "00112233445566778899aabbccddeeff", "35d70f16650bd1516bc1dcc046fe3c26", 64},
             {"2b7e151628aed2a6abf7158809cf4f3c76", "00112233445566778899aabbccddeeff",
              "8df4e9aac5c7573a27d8d055d6e4d64b", 132},
             {"2b7e151628aed2a6abf7158809cf4f3c762e", "00112233445566778899aabbccddeeff",
              "145600fca4b15687a591ca84b8e9cf91", 140},
             {"2b7e151628aed2a6abf7158809cf4f3c762e7160", "00112233445566778899aabbccddeeff",
              "f359a2baa9db75fb54781f59e025f3ef", 160},
         });
}

TEST(Rijndael, Modes) {
  Rijndael c;
  test::ExpectModeVectors(
      c, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "f0e1d2c3b4a5968778695a4b3c2d1e0f",
      {
          // aes, key 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f, IV
          // f0e1d2c3b4a5968778695a4b3c2d1e0f: composed by tests/oracles/mode_vectors.py
          {cmCBC, 0, ""},
          {cmCBC, 1, "0b"},
          {cmCBC, 15, "0bbb7b7bf45afe7b11d96cb93828ed"},
          {cmCBC, 16, "5417b2b059f3ad6525300a36eb0134a3"},
          {cmCBC, 17, "5417b2b059f3ad6525300a36eb0134a302"},
          {cmCBC, 20, "5417b2b059f3ad6525300a36eb0134a3022899f6"},
          {cmCBC, 37, "5417b2b059f3ad6525300a36eb0134a3bf319bea0337832e357af7c98a498241ef6ea9f10e"},
          // Twelve whole blocks: CBC decryption takes several blocks at a time.
          {cmCBC, 203,
           "5417b2b059f3ad6525300a36eb0134a3bf319bea0337832e357af7c98a49824108c51aaab5009c3c395f33ec121f1d94612d7c3a67c"
           "3e2478dcf8391e2e49535984e6f257d49a56b27558631cccce8f41a797db6ab03b19bb2aa91f00a324b833754d1f6894692600d42a4"
           "490971537e7de031d2f5457e6824f7b1581f2d290a8e6ccb4986d51ae95a1f07a35d40e4a97ce378ac03d9a2e6bbd176d775912117b"
           "fb9029694309d3b95ed5d85f4ff14de625f22da3f932ff663af5e566961c9b9d5dbe9018d1ea36a124623"},
          // Forty whole blocks: a pass of thirty-two and a tail on the widest path
          // (openssl enc -aes-256-cbc -nopad, same key, IV and plaintext).
          {cmCBC, 640,
           "5417b2b059f3ad6525300a36eb0134a3bf319bea0337832e357af7c98a49824108c51aaab5009c3c395f33ec121f1d94612d7c3a67c"
           "3e2478dcf8391e2e49535984e6f257d49a56b27558631cccce8f41a797db6ab03b19bb2aa91f00a324b833754d1f6894692600d42a4"
           "490971537e7de031d2f5457e6824f7b1581f2d290a8e6ccb4986d51ae95a1f07a35d40e4a97ce378ac03d9a2e6bbd176d775912117b"
           "fb9029694309d3b95ed5d85f4ff14de625f22da3f932ff663af5e566961c9b95c3775f4054db90bc43f0a50f75c1d7d72309074e525"
           "fce435de1c3820240bd1c63be61bd9b581e9dab98c77925bc2f59c2ff11841b58ea2113db3e3b23785d29d813948f99f5ec8957b308"
           "e82ccf8afac4e4be8f3e7825d511b66c2462ffcb499a4c24c83cd5b5865c02444a27d196d1f2041f2f2b74446253e8a04a0cc8da8af"
           "c0108a0a7276d125167b37d2f1fc0b2efeaf8cbb1fa09bd26d45a5627c0bd99ddf3a07cf828e9982df6b5c720eb5e4f939c2993a11c"
           "c7cb711b5413ac07086f591c563fdd39546972c143ee10080d1966d77d59c7f27c9888907a32c354fcae029f2e15540cba12204fae8"
           "8f542e765998ebff5de05eea1ba5587f101a21e006758ef4701e25e720b9e94ecd81ff0ed24e513c94c900e73b04e740a77bc73945d"
           "4ae9af794b64a659adaff8ee5465a4c2e79d6135bcbfb458a9a5854475a1da4f3515b32fb3a5776dafbefb896868ddb0339b538e27a"
           "b4fe3337ebb2cc531daac850f109289d5cb62c42bf06f7a5f0b594828cf70f43e1a6a8918118814d802dc6e48812e9f30622668e40b"
           "98ec804e22baa765ef5af73ba77a6a08825bfe3f7344d1f204b41a8f08893c33e6c6695ec3f445c286edb3d12bf0830a23ffc2e"},
          {cmCFB8bit, 0, ""},
          {cmCFB8bit, 1, "0b"},
          {cmCFB8bit, 15, "0bd6060d079669df8be60eb6f35127"},
          {cmCFB8bit, 16, "0bd6060d079669df8be60eb6f35127d3"},
          {cmCFB8bit, 17, "0bd6060d079669df8be60eb6f35127d3fb"},
          {cmCFB8bit, 20, "0bd6060d079669df8be60eb6f35127d3fb52fdb2"},
          {cmCFB8bit, 37, "0bd6060d079669df8be60eb6f35127d3fb52fdb2b927a924834ad6ce75fc88c0db22e99a2e"},
          {cmCFBblock, 0, ""},
          {cmCFBblock, 1, "0b"},
          {cmCFBblock, 15, "0bbb7b7bf45afe7b11d96cb93828ed"},
          {cmCFBblock, 16, "0bbb7b7bf45afe7b11d96cb93828eddf"},
          {cmCFBblock, 17, "0bbb7b7bf45afe7b11d96cb93828eddfc8"},
          {cmCFBblock, 20, "0bbb7b7bf45afe7b11d96cb93828eddfc85ec246"},
          {cmCFBblock, 37, "0bbb7b7bf45afe7b11d96cb93828eddfc85ec24622114b7d6a4dc0a0a88d380226a4cc6e14"},
          {cmOFB, 0, ""},
          {cmOFB, 1, "0b"},
          {cmOFB, 15, "0bbb7b7bf45afe7b11d96cb93828ed"},
          {cmOFB, 16, "0bbb7b7bf45afe7b11d96cb93828eddf"},
          {cmOFB, 17, "0bbb7b7bf45afe7b11d96cb93828eddf7f"},
          {cmOFB, 20, "0bbb7b7bf45afe7b11d96cb93828eddf7ff02a1c"},
          {cmOFB, 37, "0bbb7b7bf45afe7b11d96cb93828eddf7ff02a1c65d23a203b294c12e3ffc8352d9bf4ed19"},
          {cmCTR, 0, ""},
          {cmCTR, 1, "0b"},
          {cmCTR, 15, "0bbb7b7bf45afe7b11d96cb93828ed"},
          {cmCTR, 16, "0bbb7b7bf45afe7b11d96cb93828eddf"},
          {cmCTR, 17, "0bbb7b7bf45afe7b11d96cb93828eddf75"},
          {cmCTR, 20, "0bbb7b7bf45afe7b11d96cb93828eddf75030769"},
          {cmCTR, 37, "0bbb7b7bf45afe7b11d96cb93828eddf75030769e62614ce47c5dea7d1b3c0c56ba9618ef3"},
      });
}

}  // namespace
}  // namespace velsor
