#pragma once
// SHA-1 exactly as FIPS 180-2 publishes it: 160-bit digest, 64-byte blocks,
// big-endian words and length.
//
// Constant time: yes. The portable code uses additions, rotations by
// constants and bitwise functions only, the round constants chosen by the
// step; the SHA extensions are instructions without tables or branches.
// Valgrind runs no SHA instruction, so memcheck checks the portable code.

#include "crypto/algorithm_ids.h"
#include "crypto/hashes/block_hash.h"

namespace velsor {

class Sha1 final : public HashMetadata<Sha1, BlockHash<64, uint32_t, 5>> {
 public:
  using HashMetadata::HashMetadata;

  static constexpr HashIdentity kIdentity{kIdSha1, u"SHA1", 160};
  static bool SelfTest();

  enum : uint8_t { kShaNi, kPortable };
  static constexpr CodePath kPaths[] = {
      {kShaNi, "sha-ni", {CpuFeature::kShaNi}},
      {kPortable, "portable", {}},
  };

 protected:
  void LoadInitialValues() override;
  void CompressBlock(const uint8_t* block) override;
  void CompressBlocks(const uint8_t* blocks, std::size_t count) override;
  void Finish(uint8_t* digest) override;

 public:
  // Wipes the message schedule too, then what every block hash wipes: a
  // burnt hash is as a new one.
  void Burn() override {
    fSchedule.Wipe();
    BlockHash::Burn();
  }

 private:
  // The message schedule lives here, so Burn wipes it once instead of every
  // compression wiping its own.
  SecretArray<uint32_t, 80> fSchedule;
};

}  // namespace velsor
