#pragma once
// The abstract block cipher and its chaining modes. The block-size bases
// BlockCipher64 and BlockCipher128 (block_modes.h) hold IV and CV and
// implement the modes once; a concrete cipher supplies ScheduleKey,
// EncryptECB, DecryptECB and Burn.

#include <cstdint>
#include <string>

#include "crypto/cipher.h"

namespace velsor {

enum ChainMode : uint8_t { cmCBC = 0, cmCFB8bit = 1, cmCFBblock = 2, cmOFB = 3, cmCTR = 4 };

class BlockCipher : public Cipher {
 public:
  explicit BlockCipher(Component* owner = nullptr) : Cipher(owner) {}
  ~BlockCipher() override;

  static int32_t GetBlockSize() { return -1; }
  virtual int32_t BlockSize() const = 0;

  ChainMode CipherMode() const { return fCipherMode; }
  void SetCipherMode(ChainMode mode) { fCipherMode = mode; }

  // Dispatch on CipherMode, read at every call.
  void Encrypt(const void* Indata, void* Outdata, uint32_t Size) override;
  void Decrypt(const void* Indata, void* Outdata, uint32_t Size) override;
  // Always CFB with 8-bit feedback, whatever CipherMode says.
  std::string EncryptString(const std::string& Str) override;
  std::string DecryptString(const std::string& Str) override;
  std::u16string EncryptUnicodeString(const std::u16string& Str) override;
  std::u16string DecryptUnicodeString(const std::u16string& Str) override;

  virtual void SetIV(const void* Value) = 0;
  virtual void GetIV(void* Value) = 0;
  virtual void EncryptECB(const void* Indata, void* Outdata) = 0;
  virtual void DecryptECB(const void* Indata, void* Outdata) = 0;
  virtual void EncryptCBC(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void DecryptCBC(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void EncryptCFB8bit(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void DecryptCFB8bit(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void EncryptCFBblock(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void DecryptCFBblock(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void EncryptOFB(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void DecryptOFB(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void EncryptCTR(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void DecryptCTR(const void* Indata, void* Outdata, uint32_t Size) = 0;

 protected:
  // Raises "Cipher not initialized" unless a key is in place; every concrete
  // EncryptECB / DecryptECB starts with it.
  void CheckInitialized() const;

 private:
  ChainMode fCipherMode = cmCBC;
};

}  // namespace velsor
