#include "crypto/block_modes.h"

#include <cstring>

namespace velsor {

namespace {

// out ^= x for one whole block, eight bytes at a time.
template <std::size_t B>
inline void XorBlock(uint8_t* out, const uint8_t* x) {
  static_assert(B % 8 == 0);
  for (std::size_t i = 0; i < B; i += 8) {
    uint64_t a;
    uint64_t b;
    std::memcpy(&a, out + i, 8);
    std::memcpy(&b, x + i, 8);
    a ^= b;
    std::memcpy(out + i, &a, 8);
  }
}

}  // namespace

template <std::size_t B>
BlockModes<B>::BlockModes(Component* owner) : BlockCipher(owner) {
  IV.Wipe(0xFF);
  CV.Wipe(0xFF);
}

template <std::size_t B>
void BlockModes<B>::Init(const void* Key, uint32_t Size, const void* InitVector) {
  // Burns an old key, checks the size and builds the schedule: the IV
  // derivation below encrypts with the new key.
  Cipher::Init(Key, Size, InitVector);
  if (InitVector == nullptr) {
    IV.Wipe(0);
    EncryptECB(IV.data(), IV.data());
  } else {
    std::memcpy(IV.data(), InitVector, B);
  }
  Reset();
}

template <std::size_t B>
void BlockModes<B>::Burn() {
  IV.Wipe(0xFF);
  CV.Wipe(0xFF);
  BlockCipher::Burn();
}

template <std::size_t B>
void BlockModes<B>::Reset() {
  CheckInitialized();
  CV = IV;
}

template <std::size_t B>
void BlockModes<B>::SetIV(const void* Value) {
  CheckInitialized();
  std::memcpy(IV.data(), Value, B);
  Reset();
}

template <std::size_t B>
void BlockModes<B>::GetIV(void* Value) {
  CheckInitialized();
  std::memcpy(Value, CV.data(), B);
}

// CBC: each block is XORed with CV and encrypted; the ciphertext becomes CV.
// A final partial block is XORed with E(CV), which stays in CV, so the
// ciphertext keeps the length of the plaintext.
template <std::size_t B>
void BlockModes<B>::EncryptCBC(const void* Indata, void* Outdata, uint32_t Size) {
  Cbc(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata), Size, true);
}

template <std::size_t B>
void BlockModes<B>::DecryptCBC(const void* Indata, void* Outdata, uint32_t Size) {
  Cbc(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata), Size, false);
}

template <std::size_t B>
void BlockModes<B>::Cbc(const uint8_t* in, uint8_t* out, uint32_t size, bool encrypt) {
  CheckInitialized();
  const uint32_t n = size / B;
  if (encrypt) {
    EncryptCbcBlocks(in, out, n, CV.data());
  } else {
    DecryptCbcBlocks(in, out, n, CV.data());
  }
  PartialCbcBlock(in + B * n, out + B * n, size % B);
}

template <std::size_t B>
void BlockModes<B>::PartialCbcBlock(const uint8_t* in, uint8_t* out, uint32_t size) {
  if (size == 0) return;
  EncryptECB(CV.data(), CV.data());
  std::memmove(out, in, size);
  XorBuffer(out, CV.data(), size);
}

template <std::size_t B>
void BlockModes<B>::EncryptCbcBlocks(const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) {
  uint8_t block[B];
  for (std::size_t i = 0; i < n; ++i, in += B, out += B) {
    std::memcpy(block, in, B);
    XorBlock<B>(block, cv);
    EncryptECB(block, out);
    std::memcpy(cv, out, B);
  }
  SecureWipe(block, B);
}

// The ciphertext is copied aside a chunk at a time before anything is written,
// so in-place decryption works and the saved blocks give the XOR of the next.
template <std::size_t B>
void BlockModes<B>::DecryptCbcBlocks(const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv) {
  constexpr std::size_t kChunk = 512 / B;
  uint8_t saved[kChunk * B];
  while (n > 0) {
    const std::size_t k = n < kChunk ? n : kChunk;
    std::memcpy(saved, in, k * B);
    DecryptBlocks(saved, out, k);
    XorBlock<B>(out, cv);
    for (std::size_t j = 1; j < k; ++j) XorBlock<B>(out + B * j, saved + B * (j - 1));
    std::memcpy(cv, saved + B * (k - 1), B);
    in += k * B;
    out += k * B;
    n -= k;
  }
}

template <std::size_t B>
void BlockModes<B>::DecryptBlocks(const uint8_t* in, uint8_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) DecryptECB(in + B * i, out + B * i);
}

// CFB with 8-bit feedback: one block encryption per byte; CV shifts left by
// one byte and takes the ciphertext byte at its end.
template <std::size_t B>
void BlockModes<B>::EncryptCFB8bit(const void* Indata, void* Outdata, uint32_t Size) {
  CheckInitialized();
  const uint8_t* in = static_cast<const uint8_t*>(Indata);
  uint8_t* out = static_cast<uint8_t*>(Outdata);
  uint8_t temp[B];
  for (uint32_t k = 0; k < Size; ++k) {
    EncryptECB(CV.data(), temp);
    out[k] = static_cast<uint8_t>(in[k] ^ temp[0]);
    std::memmove(CV.data(), CV.data() + 1, B - 1);
    CV[B - 1] = out[k];
  }
  SecureWipe(temp, B);
}

template <std::size_t B>
void BlockModes<B>::DecryptCFB8bit(const void* Indata, void* Outdata, uint32_t Size) {
  CheckInitialized();
  const uint8_t* in = static_cast<const uint8_t*>(Indata);
  uint8_t* out = static_cast<uint8_t*>(Outdata);
  uint8_t temp[B];
  for (uint32_t k = 0; k < Size; ++k) {
    const uint8_t cipher_byte = in[k];
    EncryptECB(CV.data(), temp);
    out[k] = static_cast<uint8_t>(cipher_byte ^ temp[0]);
    std::memmove(CV.data(), CV.data() + 1, B - 1);
    CV[B - 1] = cipher_byte;
  }
  SecureWipe(temp, B);
}

// CFB with full-block feedback: CV := E(CV), XOR, and the ciphertext block
// becomes CV. A final partial block uses the first bytes of E(CV).
template <std::size_t B>
void BlockModes<B>::CFBblock(const uint8_t* in, uint8_t* out, uint32_t size, bool encrypt) {
  uint8_t block[B];
  for (uint32_t n = size / B; n > 0; --n, in += B, out += B) {
    std::memcpy(block, in, B);  // read whole before out is written: in place works
    EncryptECB(CV.data(), CV.data());
    if (encrypt) {
      XorBlock<B>(block, CV.data());
      std::memcpy(out, block, B);
      std::memcpy(CV.data(), block, B);
    } else {
      std::memcpy(out, CV.data(), B);
      XorBlock<B>(out, block);
      std::memcpy(CV.data(), block, B);
    }
  }
  SecureWipe(block, B);
  if (const uint32_t r = size % B; r > 0) {
    EncryptECB(CV.data(), CV.data());
    std::memmove(out, in, r);
    XorBuffer(out, CV.data(), r);
  }
}

template <std::size_t B>
void BlockModes<B>::EncryptCFBblock(const void* Indata, void* Outdata, uint32_t Size) {
  CheckInitialized();
  CFBblock(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata), Size, true);
}

template <std::size_t B>
void BlockModes<B>::DecryptCFBblock(const void* Indata, void* Outdata, uint32_t Size) {
  CheckInitialized();
  CFBblock(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata), Size, false);
}

// OFB (CV := E(CV)) and CTR (E(CV), then CV + 1) only generate a key stream,
// so encryption and decryption are the same operation.
template <std::size_t B>
void BlockModes<B>::KeystreamMode(const uint8_t* in, uint8_t* out, uint32_t size, bool counter) {
  uint8_t stream[B];
  for (uint32_t done = 0; done < size; done += B) {
    const uint32_t n = size - done < B ? size - done : static_cast<uint32_t>(B);
    if (counter) {
      EncryptECB(CV.data(), stream);
      IncrementCounter();
    } else {
      EncryptECB(CV.data(), CV.data());
      std::memcpy(stream, CV.data(), B);
    }
    if (n == B) {
      XorBlock<B>(stream, in + done);
      std::memcpy(out + done, stream, B);
    } else {
      std::memmove(out + done, in + done, n);
      XorBuffer(out + done, stream, n);
    }
  }
  SecureWipe(stream, B);
}

template <std::size_t B>
void BlockModes<B>::EncryptOFB(const void* Indata, void* Outdata, uint32_t Size) {
  CheckInitialized();
  KeystreamMode(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata), Size, false);
}

template <std::size_t B>
void BlockModes<B>::DecryptOFB(const void* Indata, void* Outdata, uint32_t Size) {
  EncryptOFB(Indata, Outdata, Size);
}

template <std::size_t B>
void BlockModes<B>::EncryptCTR(const void* Indata, void* Outdata, uint32_t Size) {
  CheckInitialized();
  KeystreamMode(static_cast<const uint8_t*>(Indata), static_cast<uint8_t*>(Outdata), Size, true);
}

template <std::size_t B>
void BlockModes<B>::DecryptCTR(const void* Indata, void* Outdata, uint32_t Size) {
  EncryptCTR(Indata, Outdata, Size);
}

// CV as one big-endian counter; all-0xFF wraps to zero.
template <std::size_t B>
void BlockModes<B>::IncrementCounter() {
  for (std::size_t i = B; i-- > 0;) {
    if (++CV[i] != 0) break;
  }
}

template class BlockModes<8>;
template class BlockModes<16>;

}  // namespace velsor
