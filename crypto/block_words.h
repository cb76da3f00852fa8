#pragma once
// A block held as 32-bit words in registers, in the byte order its cipher
// reads it, and the encryption of a cipher whose rounds work on such words:
// one block, and CBC with its chain kept in the words. CBC encryption is one
// long chain from block to block; with the words in registers that chain is
// the cipher's rounds and one XOR, with no trip through memory and no virtual
// one-block call between blocks.

#include <cstddef>
#include <cstdint>

#include "crypto/block_modes.h"
#include "crypto/bytes.h"

namespace velsor {

enum class WordOrder { kBigEndian, kLittleEndian };

template <std::size_t K, WordOrder Order>
struct BlockWords {
  static constexpr std::size_t kCount = K;
  static constexpr std::size_t kBytes = 4 * K;
  uint32_t w[K];

  static BlockWords Load(const uint8_t* p) {
    BlockWords b;
    for (std::size_t i = 0; i < K; ++i)
      b.w[i] = Order == WordOrder::kBigEndian ? LoadBe32(p + 4 * i) : LoadLe32(p + 4 * i);
    return b;
  }
  void Store(uint8_t* p) const {
    for (std::size_t i = 0; i < K; ++i) {
      if constexpr (Order == WordOrder::kBigEndian) {
        StoreBe32(p + 4 * i, w[i]);
      } else {
        StoreLe32(p + 4 * i, w[i]);
      }
    }
  }
};

// Between a block-size base (BlockCipher64, BlockCipher128) and a concrete
// cipher that supplies `void EncryptWords(Words& block) const`, its rounds on
// one block (a friend of the cipher may call it):
//
//   class Tea final : public CipherMetadata<Tea, EncryptsWords<Tea, BlockCipher64,
//                                                              BlockWords<2, WordOrder::kBigEndian>>> {
//     friend EncryptsWords;
//     void EncryptWords(Words& block) const;
//     ...
template <class Derived, class Base, class W>
class EncryptsWords : public Base {
 public:
  using Base::Base;
  using Words = W;

  // The whole block is read before the output is written: the buffers may coincide.
  void EncryptECB(const void* Indata, void* Outdata) override {
    this->CheckInitialized();
    Words block = Words::Load(static_cast<const uint8_t*>(Indata));
    Self().EncryptWords(block);
    block.Store(static_cast<uint8_t*>(Outdata));
  }

 protected:
  // Each block is read before its ciphertext is written: in and out may be the
  // same memory. Flattened: the rounds are inlined into the loop however long they are.
  [[gnu::flatten]] void EncryptCbcBlocks(const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) override {
    Words chain = Words::Load(cv);
    for (; n > 0; --n, in += Words::kBytes, out += Words::kBytes) {
      Words block = Words::Load(in);
      for (std::size_t i = 0; i < Words::kCount; ++i) block.w[i] ^= chain.w[i];
      Self().EncryptWords(block);
      block.Store(out);
      chain = block;
    }
    chain.Store(cv);
  }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace velsor
