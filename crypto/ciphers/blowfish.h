#pragma once
// Blowfish as its designer published it in 1993: 64-bit blocks, 16 rounds,
// keys of 8 to 448 bits, an 18-word P-array and four key-dependent S-boxes
// that the key schedule derives by encrypting with the cipher itself.
//
// Two paths give the same bytes (kPaths, chosen when the key is set): "avx2"
// decrypts sixteen blocks at a time in the lanes of 256-bit vectors, its
// look-ups by gather instructions (blowfish_avx2.h), "portable" four at a time
// with their rounds interleaved; CBC encryption runs one block after the
// other on both.
//
// Constant time: no. On both paths the F function indexes the key-dependent
// S-boxes with data bytes (a gather reads the same entries as the scalar
// look-ups), so cache timing can leak; on a local desktop tool that only an
// attacker already running code beside it could measure, this is accepted.

#include <array>
#include <cstdint>

#include "crypto/algorithm_ids.h"
#include "crypto/block_modes.h"
#include "crypto/block_words.h"
#include "crypto/bytes.h"

namespace velsor {

class Blowfish final
    : public CipherMetadata<Blowfish, EncryptsWords<Blowfish, BlockCipher64, BlockWords<2, WordOrder::kBigEndian>>> {
 public:
  explicit Blowfish(Component* owner = nullptr);

  static constexpr CipherIdentity kIdentity{kIdBlowfish, u"Blowfish", 448};
  static bool SelfTest();

  enum : uint8_t { kAvx2, kPortable };
  static constexpr CodePath kPaths[] = {
      {kAvx2, "avx2", {CpuFeature::kAvx2}},
      {kPortable, "portable", {}},
  };

  void Burn() override;
  // Both halves are read before anything is written: Indata may equal Outdata.
  void DecryptECB(const void* Indata, void* Outdata) override;

 protected:
  // Uses the Size / 8 whole key bytes; bits beyond the last whole byte are
  // ignored, and a 4-bit key (no whole byte) is refused.
  void ScheduleKey(const void* Key, uint32_t Size) override;
  // Sixteen blocks at a time on the avx2 path, four on the portable one.
  void DecryptBlocks(const uint8_t* in, uint8_t* out, std::size_t n) override;

 private:
  uint32_t F(uint32_t x) const;
  // The rounds on one block, for EncryptECB and CBC encryption.
  friend EncryptsWords;
  void EncryptWords(Words& block) const;
  template <std::size_t N>
  void DecryptLanes(const uint8_t* in, uint8_t* out) const;

  SecretArray<std::array<uint32_t, 256>, 4> fSBox;
  SecretArray<uint32_t, 18> fPBox;
};

// The initial P-array and S-boxes, digits of pi (blowfish_tables.cpp).
extern const std::array<uint32_t, 18> kBlowfishP;
extern const std::array<std::array<uint32_t, 256>, 4> kBlowfishS;

}  // namespace velsor
