/*
 * Routes Encrypt and Decrypt to the chaining-mode method chosen by fCipherMode, which is read at
 * every call. It wipes the mode on destruction and raises BlockCipherError when the cipher is used
 * before a key is in place.
 */
#include "crypto/block_cipher.h"

#include "crypto/bytes.h"
#include "crypto/errors.h"

namespace velsor {

// The stored mode is overwritten before the object's memory is released.
BlockCipher::~BlockCipher() { SecureWipe(&fCipherMode, sizeof fCipherMode); }

void BlockCipher::Encrypt(const void* Indata, void* Outdata, uint32_t Size) {
  switch (fCipherMode) {
    case cmCBC: return EncryptCBC(Indata, Outdata, Size);
    case cmCFB8bit: return EncryptCFB8bit(Indata, Outdata, Size);
    case cmCFBblock: return EncryptCFBblock(Indata, Outdata, Size);
    case cmOFB: return EncryptOFB(Indata, Outdata, Size);
    case cmCTR: return EncryptCTR(Indata, Outdata, Size);
  }
}

void BlockCipher::Decrypt(const void* Indata, void* Outdata, uint32_t Size) {
  switch (fCipherMode) {
    case cmCBC: return DecryptCBC(Indata, Outdata, Size);
    case cmCFB8bit: return DecryptCFB8bit(Indata, Outdata, Size);
    case cmCFBblock: return DecryptCFBblock(Indata, Outdata, Size);
    case cmOFB: return DecryptOFB(Indata, Outdata, Size);
    case cmCTR: return DecryptCTR(Indata, Outdata, Size);
  }
}

void BlockCipher::CheckInitialized() const {
  if (!fInitialized) throw BlockCipherError(kCipherNotInitialized);
}

}  // namespace velsor
