#include "crypto/ciphers/blowfish.h"

#include <cstring>

#include "crypto/ciphers/blowfish_avx2.h"
#include "crypto/ciphers/blowfish_rounds.h"
#include "crypto/self_test.h"

namespace velsor {

Blowfish::Blowfish(Component* owner) : CipherMetadata(owner) { Burn(); }

inline uint32_t Blowfish::F(uint32_t x) const {
  const uint32_t a = fSBox[0][x >> 24];
  const uint32_t b = fSBox[1][(x >> 16) & 0xFF];
  const uint32_t c = fSBox[2][(x >> 8) & 0xFF];
  const uint32_t d = fSBox[3][x & 0xFF];
  return ((a + b) ^ c) + d;
}

void Blowfish::ScheduleKey(const void* Key, uint32_t Size) {
  const uint32_t n = Size / 8;
  const uint8_t* key = static_cast<const uint8_t*>(Key);

  // Every key set-up starts again from the digits of pi, so no earlier key leaves a trace.
  for (std::size_t k = 0; k < 4; ++k) std::memcpy(fSBox[k].data(), kBlowfishS[k].data(), sizeof(fSBox[k]));
  std::memcpy(fPBox.data(), kBlowfishP.data(), sizeof(fPBox));

  // The key bytes form one cyclic stream, taken four at a time, big-endian.
  uint32_t j = 0;
  for (std::size_t i = 0; i < fPBox.size(); ++i) {
    uint32_t word = 0;
    for (int b = 0; b < 4; ++b) {
      word = (word << 8) | key[j];
      j = (j + 1) % n;
    }
    fPBox[i] ^= word;
  }

  // The cipher replaces its own tables, two words per encryption, each
  // encryption already using the entries replaced before it.
  uint8_t block[8] = {};
  auto next_pair = [&](uint32_t& left, uint32_t& right) {
    EncryptECB(block, block);
    left = LoadBe32(block);
    right = LoadBe32(block + 4);
  };
  for (std::size_t i = 0; i < fPBox.size(); i += 2) next_pair(fPBox[i], fPBox[i + 1]);
  for (auto& box : fSBox) {
    for (std::size_t i = 0; i < box.size(); i += 2) next_pair(box[i], box[i + 1]);
  }
  SecureWipe(block, sizeof(block));
}

// The halves swap after every round but the last: the output is R, then L.
void Blowfish::EncryptWords(Words& block) const {
  uint32_t left = block.w[0];
  uint32_t right = block.w[1];
  for (std::size_t i = 0; i < 16; i += 2) {
    left ^= fPBox[i];
    right ^= F(left);
    right ^= fPBox[i + 1];
    left ^= F(right);
  }
  block.w[0] = right ^ fPBox[17];
  block.w[1] = left ^ fPBox[16];
}

void Blowfish::DecryptECB(const void* Indata, void* Outdata) {
  CheckInitialized();
  DecryptLanes<1>(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata));
}

// N independent blocks side by side, so that their rounds interleave; every
// block is read before any is written.
template <std::size_t N>
void Blowfish::DecryptLanes(const uint8_t* in, uint8_t* out) const {
  uint32_t left[N];
  uint32_t right[N];
  for (std::size_t j = 0; j < N; ++j) {
    left[j] = LoadBe32(in + 8 * j);
    right[j] = LoadBe32(in + 8 * j + 4);
  }
  blowfish_rounds::Decrypt(left, right, fPBox.data(), [this](uint32_t& t, uint32_t x) { t = F(x); });
  for (std::size_t j = 0; j < N; ++j) {
    StoreBe32(out + 8 * j, left[j]);
    StoreBe32(out + 8 * j + 4, right[j]);
  }
}

void Blowfish::DecryptBlocks(const uint8_t* in, uint8_t* out, std::size_t n) {
#ifdef VELSOR_X86_EXTENSIONS
  if (fPath == kAvx2) {
    const uint32_t* const boxes[4] = {fSBox[0].data(), fSBox[1].data(), fSBox[2].data(), fSBox[3].data()};
    return blowfish_avx2::DecryptBlocks(fPBox.data(), boxes, in, out, n);
  }
#endif
  constexpr std::size_t kLanes = 4;
  for (; n >= kLanes; n -= kLanes, in += 8 * kLanes, out += 8 * kLanes) DecryptLanes<kLanes>(in, out);
  for (; n > 0; --n, in += 8, out += 8) DecryptLanes<1>(in, out);
}

void Blowfish::Burn() {
  fSBox.Wipe(0xFF);
  fPBox.Wipe(0xFF);
  BlockCipher64::Burn();
}

bool Blowfish::SelfTest() {
  // The designer's published ECB vectors for 64-bit keys.
  return self_test::BlockCipherKnownAnswers<Blowfish>({
      {"0000000000000000", "0000000000000000", "4ef997456198dd78"},
      {"fedcba9876543210", "0123456789abcdef", "0aceab0fc6a0a28d"},
  });
}

}  // namespace velsor
