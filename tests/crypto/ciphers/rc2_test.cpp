// RC2 with the effective key length fixed at 1024 bits: known answers from
// pycryptodome ARC2 (effective_keylen=1024) for every key length the
// application uses, the modes over that ECB, and the common block cipher rules.

#include "crypto/ciphers/rc2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/block_cipher_checks.h"
#include "support/hex.h"

namespace velsor {
namespace {

using test::Bytes;
using test::Hex;

TEST(Rc2, EffectiveKeyLengthIs1024) {
  Rc2 rc2;
  test::ExpectEcbVectors(rc2, {
                                  // pycryptodome ARC2, ekb 1024.
                                  {"00000000000000000000000000000000", "0000000000000000", "1c198a838df028b7"},
                                  {"000102030405060708090a0b0c0d0e0f", "0011223344556677", "ccf53fa303fad8b3"},
                              });
  // With an effective key length of 128 the same key and block give another
  // block (pycryptodome ARC2, ekb 128): 8107714f0d8188a7.
  const auto key = Bytes("00000000000000000000000000000000");
  std::vector<uint8_t> block(8);
  rc2.Init(key.data(), 128, nullptr);
  rc2.EncryptECB(block.data(), block.data());
  EXPECT_NE(Hex(block), "8107714f0d8188a7");
}

TEST(Rc2, EveryKeyLengthExpandsWithEkb1024) {
  // Key byte i is (37 i + 11) mod 256; the sizes of all the application's
  // hashes, a 40-bit key and the full 1024 bits (which skips the expansion).
  // pycryptodome ARC2, ekb 1024, block 0123456789abcdef.
  struct Case {
    std::size_t bytes;
    std::string cipher;
  };
  const Case cases[] = {
      {5, "1e8adc9083e721b9"},  {20, "07c705101e9f77f1"}, {24, "b08f611c60452e6c"},  {32, "d342dcd604138202"},
      {48, "aaa0cc1b7a07e63d"}, {64, "8b89c618b58bf951"}, {128, "0abf046b0be981a4"},
  };
  Rc2 rc2;
  for (const auto& c : cases) {
    std::vector<uint8_t> key(c.bytes);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>((37 * i + 11) % 256);
    test::ExpectEcbVectors(rc2, {{Hex(key), "0123456789abcdef", c.cipher}});
  }
}

TEST(Rc2, KeySizes) {
  Rc2 rc2;
  const auto key = Bytes("a5c3");
  auto encrypt = [&](uint32_t bits) {
    rc2.Init(key.data(), bits, nullptr);
    std::vector<uint8_t> block = Bytes("0123456789abcdef");
    rc2.EncryptECB(block.data(), block.data());
    return block;
  };
  // 12 bits use one whole key byte; the extra nibble is ignored.
  EXPECT_EQ(encrypt(12), encrypt(8));
}

TEST(Rc2, ModesOverAnIndependentEcb) {
  Rc2 rc2;
  test::ExpectModeVectors(
      rc2, "000102030405060708090a0b0c0d0e0f1011121314151617", "a5a4a3a2a1a0afae",
      {
          // rc2, key 000102030405060708090a0b0c0d0e0f1011121314151617, IV a5a4a3a2a1a0afae:
          // composed by tests/oracles/mode_vectors.py
          {cmCBC, 0, ""},
          {cmCBC, 1, "6e"},
          {cmCBC, 7, "6e86db75264d65"},
          {cmCBC, 8, "6ca105f8b32979fa"},
          {cmCBC, 9, "6ca105f8b32979fa4b"},
          {cmCBC, 20, "6ca105f8b32979fa28aa63605b6cd6078c8e1fd6"},
          {cmCBC, 21, "6ca105f8b32979fa28aa63605b6cd6078c8e1fd653"},
          // Twenty-five whole blocks: CBC decryption takes several blocks at a time.
          {cmCBC, 203,
           "6ca105f8b32979fa28aa63605b6cd60761ecc7ebc4965832b01d40675fb699987eef947ec22fc8731ba3ce24a0ca85f2f0d76ffe7da"
           "7d06848bfbb6159c56c787b23405a6066200d3c20d157d8a50527fc30d53bcc012d9444b745a1107b24776efeed85601de3ed2114b5"
           "6c430e66e0f3f0023efb18bea219ee0aa87845342155ff918502a3a6171396f6f9270dff19aa8e8a883b00b9fbffdd9b7ddcfdc911b"
           "523e1ae0237b5bfeb47852d6a5dbb3e952c7c8c93d32c8c4d2fa6b57c029e90b255da028bc1414cdc8fd3"},
          // 83 whole blocks and 3 bytes: a chunk of 64 blocks in groups of 16,
          // then a group of 16 and three single blocks, then the partial block.
          {cmCBC, 667,
           "6ca105f8b32979fa28aa63605b6cd60761ecc7ebc4965832b01d40675fb699987eef947ec22fc8731ba3ce24a0ca85f2f0d76ffe7da"
           "7d06848bfbb6159c56c787b23405a6066200d3c20d157d8a50527fc30d53bcc012d9444b745a1107b24776efeed85601de3ed2114b5"
           "6c430e66e0f3f0023efb18bea219ee0aa87845342155ff918502a3a6171396f6f9270dff19aa8e8a883b00b9fbffdd9b7ddcfdc911b"
           "523e1ae0237b5bfeb47852d6a5dbb3e952c7c8c93d32c8c4d2fa6b57c029e90b255da028bc1414c4ddb717e8e065c4f41956cf2af5d"
           "2686011f401b5f0da6ea8e8b2f35a66a593debb756680619563ecb36e4d027917c098f227284d40d6dc00b57fbd19206419d590b3e4"
           "6b18e55e94296f8964e9d9b7b4efc178cb7bc0377db29785628e60ac2bfb7db3f60ab70c3a5cb12d2bc258f8bdaaa058c6b19d06f88"
           "1a263c0888a2788b23b91908d44cc3eaf4c73e317ba65e4a706dd0aaee74de75507ce624cb92616c10da07d6875738838637091cc1b"
           "b726c153206043b4279b0334aee752469589d7e53dc7d31ac9b7d519f36eeaba661cf149ade7bcda7e08a8edf4b03d6df26aab8262b"
           "3cb1e114018378e0948e4539bb04aa60f1035793838903245e45c2f2d306eaee51c45e6000dffb57b5627c65374706ee34dd69d9db0"
           "ff813befbc821dd19751370d9999eb8ca6dab7385e0f124564cafce5d92181919fa962b69583843f8881ff95e27308db7fe194f72d6"
           "59fbcdfff320214af26f2abe0afc70f4fff1754a788308c434964bbdad72111d8ef47208be7a469fd67229b3fc5dcc2f8111f2db630"
           "cff1b8891f300ac2f1607823e9424441e844e0cc55b20ffa4aaa2e28fc701e49afaaaf812b8d4eebde65653c50f311253d0e922fc40"
           "88c29c48112d93ae340b4c6a30ae72a9a483f0d1c7a5eb7535"},
          {cmCFB8bit, 0, ""},
          {cmCFB8bit, 1, "6e"},
          {cmCFB8bit, 7, "6ec52b8f2256c3"},
          {cmCFB8bit, 8, "6ec52b8f2256c309"},
          {cmCFB8bit, 9, "6ec52b8f2256c30946"},
          {cmCFB8bit, 20, "6ec52b8f2256c30946b2de43395c4777a33b7a4c"},
          {cmCFB8bit, 21, "6ec52b8f2256c30946b2de43395c4777a33b7a4cef"},
          {cmCFBblock, 0, ""},
          {cmCFBblock, 1, "6e"},
          {cmCFBblock, 7, "6e86db75264d65"},
          {cmCFBblock, 8, "6e86db75264d65c3"},
          {cmCFBblock, 9, "6e86db75264d65c3d7"},
          {cmCFBblock, 20, "6e86db75264d65c3d798a33571ea220c083385ab"},
          {cmCFBblock, 21, "6e86db75264d65c3d798a33571ea220c083385ab26"},
          {cmOFB, 0, ""},
          {cmOFB, 1, "6e"},
          {cmOFB, 7, "6e86db75264d65"},
          {cmOFB, 8, "6e86db75264d65c3"},
          {cmOFB, 9, "6e86db75264d65c36b"},
          {cmOFB, 20, "6e86db75264d65c36b9f1cb33e17a4212ca63933"},
          {cmOFB, 21, "6e86db75264d65c36b9f1cb33e17a4212ca6393363"},
          {cmCTR, 0, ""},
          {cmCTR, 1, "6e"},
          {cmCTR, 7, "6e86db75264d65"},
          {cmCTR, 8, "6e86db75264d65c3"},
          {cmCTR, 9, "6e86db75264d65c352"},
          {cmCTR, 20, "6e86db75264d65c3529c0a11cedd9cfe0b98205c"},
          {cmCTR, 21, "6e86db75264d65c3529c0a11cedd9cfe0b98205cc4"},
      });
}

}  // namespace
}  // namespace velsor
