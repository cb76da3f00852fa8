#include "crypto/ciphers/tea.h"

#include <cstring>

#include "crypto/ciphers/tea_avx2.h"
#include "crypto/ciphers/tea_rounds.h"
#include "crypto/self_test.h"

namespace velsor {

void Tea::ScheduleKey(const void* Key, uint32_t Size) {
  SecretArray<uint8_t, 16> key;
  std::memcpy(key.data(), Key, Size / 8);
  for (std::size_t i = 0; i < 4; ++i) KeyData[i] = LoadBe32(&key[4 * i]);
}

void Tea::Burn() {
  KeyData.Wipe();
  BlockCipher64::Burn();
}

void Tea::EncryptWords(Words& block) const {
  uint32_t x[1] = {block.w[0]};
  uint32_t y[1] = {block.w[1]};
  tea_rounds::Encrypt(x, y, KeyData.data());
  block.w[0] = x[0];
  block.w[1] = y[0];
}

void Tea::DecryptECB(const void* Indata, void* Outdata) {
  CheckInitialized();
  DecryptLanes<1>(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata));
}

// N independent blocks side by side, so that their steps interleave; every
// block is read before any is written.
template <std::size_t N>
void Tea::DecryptLanes(const uint8_t* in, uint8_t* out) const {
  uint32_t x[N];
  uint32_t y[N];
  for (std::size_t j = 0; j < N; ++j) {
    x[j] = LoadBe32(in + 8 * j);
    y[j] = LoadBe32(in + 8 * j + 4);
  }
  tea_rounds::Decrypt(x, y, KeyData.data());
  for (std::size_t j = 0; j < N; ++j) {
    StoreBe32(out + 8 * j, x[j]);
    StoreBe32(out + 8 * j + 4, y[j]);
  }
}

void Tea::DecryptBlocks(const uint8_t* in, uint8_t* out, std::size_t n) {
#ifdef VELSOR_X86_EXTENSIONS
  if (fPath == kAvx2) return tea_avx2::DecryptBlocks(KeyData.data(), in, out, n);
#endif
  constexpr std::size_t kLanes = 4;
  for (; n >= kLanes; n -= kLanes, in += 8 * kLanes, out += 8 * kLanes) DecryptLanes<kLanes>(in, out);
  for (; n > 0; --n, in += 8, out += 8) DecryptLanes<1>(in, out);
}

bool Tea::SelfTest() {
  // The values this variant's definition gives (tests/oracles/tea_variant.py
  // computes them apart from this code); the published TEA differs on both.
  return self_test::BlockCipherKnownAnswers<Tea>({
      {"00000000000000000000000000000000", "0000000000000000", "f88b1c2d0684458e"},
      {"000102030405060708090a0b0c0d0e0f", "0123456789abcdef", "7e1af625ea9bd0e9"},
  });
}

}  // namespace velsor
