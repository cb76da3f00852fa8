#pragma once
// Twofish as its designers published it (1998): 128-bit blocks, 16 rounds,
// keys of 128, 192 and 256 bits. A key of another length is zero-padded up to
// the next of these, and the length class follows the size in bits: 132 bits
// take 16 key bytes but run Twofish-192. Full keying: the key setup folds the
// four key-dependent S-boxes and the MDS matrix into four 256-word tables, so
// that each g function is four look-ups.
//
// Two paths give the same bytes (kPaths, chosen when the key is set): avx2
// decrypts CBC sixteen blocks at a time in the lanes of 256-bit vectors, its
// look-ups done by gather instructions; the portable code decrypts two blocks
// at a time with their rounds interleaved. Encryption, one block after the
// other in CBC, is the same code on both.
//
// Constant time: no. With full keying each g function is four look-ups in
// key-dependent tables indexed with data bytes, on the portable path and the
// avx2 path alike (a gather reads the same table entries as the four scalar
// look-ups); a cache-timing attacker would have to run on the same machine,
// which a local desktop tool accepts.

#include <array>
#include <cstdint>

#include "crypto/algorithm_ids.h"
#include "crypto/block_modes.h"
#include "crypto/block_words.h"
#include "crypto/bytes.h"

namespace velsor {

class Twofish final
    : public CipherMetadata<Twofish, EncryptsWords<Twofish, BlockCipher128, BlockWords<4, WordOrder::kLittleEndian>>> {
 public:
  // The first construction in the process builds the shared MDS table.
  explicit Twofish(Component* owner = nullptr);

  static constexpr CipherIdentity kIdentity{kIdTwofish, u"Twofish", 256};
  // The designers' iterated known-answer test, 49 steps for each key length.
  static bool SelfTest();

  enum : uint8_t { kAvx2, kPortable };
  static constexpr CodePath kPaths[] = {
      {kAvx2, "avx2", {CpuFeature::kAvx2}},
      {kPortable, "portable", {}},
  };

  void Burn() override;
  // One 16-byte block; the input is read completely first, so the buffers may coincide.
  void DecryptECB(const void* Indata, void* Outdata) override;

 protected:
  // Sizes below 8 bits leave no key byte and are refused.
  void ScheduleKey(const void* Key, uint32_t Size) override;
  // On the avx2 path sixteen or eight blocks at a time, the chaining XOR on
  // the same vectors; on the portable path through DecryptBlocks.
  void DecryptCbcBlocks(const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) override;
  // Two blocks at a time with their rounds interleaved.
  void DecryptBlocks(const uint8_t* in, uint8_t* out, std::size_t n) override;

 private:
  uint32_t G(uint32_t x) const;
  // The rounds on one block, for EncryptECB and CBC encryption.
  friend EncryptsWords;
  void EncryptWords(Words& block) const;
  template <std::size_t N>
  void DecryptLanes(const uint8_t* in, uint8_t* out) const;

  SecretArray<uint32_t, 40> fSubkeys;                    // K0..K3 input, K4..K7 output whitening, K8..K39 round keys
  SecretArray<std::array<uint32_t, 256>, 4> fKeyedSbox;  // key-dependent S-box i times MDS column i
};

}  // namespace velsor
