#pragma once
// String encryption: the bytes of a string go through a cipher in place and
// the ciphertext travels as Base64. Cipher's EncryptString family passes its
// Encrypt and Decrypt; BlockCipher's passes CFB with 8-bit feedback.

#include <cstdint>
#include <string>

#include "crypto/cipher.h"

namespace velsor {

// Transforms size bytes at data in place with the cipher.
using InPlaceCrypt = void (*)(Cipher& cipher, void* data, uint32_t size);

// The 8-bit string's bytes, transformed, as Base64 text; and back.
std::string EncryptToBase64(Cipher& cipher, const std::string& plain, InPlaceCrypt crypt);
std::string DecryptFromBase64(Cipher& cipher, const std::string& text, InPlaceCrypt crypt);
// The UTF-16 string's UTF-16LE bytes, transformed, as Base64 text; and back.
std::u16string EncryptUnicodeToBase64(Cipher& cipher, const std::u16string& plain, InPlaceCrypt crypt);
std::u16string DecryptUnicodeFromBase64(Cipher& cipher, const std::u16string& text, InPlaceCrypt crypt);

}  // namespace velsor
