#pragma once
// A TEA-design block cipher (128-bit key, 32 cycles of two Feistel steps,
// delta 9E3779B9) with a round function of its own: the four terms of each
// step are added, and the key words k0 and k2 are XORed with the half. Its
// ciphertexts are therefore not those of the published TEA, and stored
// messages depend on exactly this variant.
//
// Two paths give the same bytes (kPaths, chosen when the key is set): "avx2"
// decrypts sixteen blocks at a time in the lanes of 256-bit vectors
// (tea_avx2.h), "portable" four at a time with their steps interleaved; CBC
// encryption runs one block after the other on both.
//
// Constant time: yes. On both paths additions, XORs and shifts by constants
// only, with no table look-up and no data-dependent branch.

#include <cstdint>

#include "crypto/algorithm_ids.h"
#include "crypto/block_modes.h"
#include "crypto/block_words.h"
#include "crypto/bytes.h"

namespace velsor {

class Tea final : public CipherMetadata<Tea, EncryptsWords<Tea, BlockCipher64, BlockWords<2, WordOrder::kBigEndian>>> {
 public:
  using CipherMetadata::CipherMetadata;

  static constexpr CipherIdentity kIdentity{kIdTea, u"Tea", 128};
  // The variant's own known answers: it has no published vectors.
  static bool SelfTest();

  enum : uint8_t { kAvx2, kPortable };
  static constexpr CodePath kPaths[] = {
      {kAvx2, "avx2", {CpuFeature::kAvx2}},
      {kPortable, "portable", {}},
  };

  void Burn() override;
  // One block as two big-endian halves; both are read before the output is
  // written, so the buffers may coincide.
  void DecryptECB(const void* Indata, void* Outdata) override;

 protected:
  // Key bytes big-endian into k0..k3, zero-padded; below 8 bits there is no
  // key byte and the size is refused.
  void ScheduleKey(const void* Key, uint32_t Size) override;
  // Sixteen blocks at a time on the avx2 path, four on the portable one.
  void DecryptBlocks(const uint8_t* in, uint8_t* out, std::size_t n) override;

 private:
  // The rounds on one block, for EncryptECB and CBC encryption.
  friend EncryptsWords;
  void EncryptWords(Words& block) const;
  template <std::size_t N>
  void DecryptLanes(const uint8_t* in, uint8_t* out) const;

  SecretArray<uint32_t, 4> KeyData;  // k0..k3
};

}  // namespace velsor
