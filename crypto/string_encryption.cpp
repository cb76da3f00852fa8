/*
 * Each string helper turns text into bytes, runs the given InPlaceCrypt over them with input and
 * output at one address, and carries the result as Base64; decryption decodes the Base64 first and
 * runs the transform after. The Cipher and BlockCipher string methods differ only in the transform
 * they pass, so a string encrypted by one class's method decrypts only through the same class's
 * matching method.
 */
#include "crypto/string_encryption.h"

#include "crypto/base64.h"
#include "crypto/block_cipher.h"
#include "crypto/bytes.h"

namespace velsor {

std::string EncryptToBase64(Cipher& cipher, const std::string& plain, InPlaceCrypt crypt) {
  SecretBytes bytes(plain.begin(), plain.end());
  crypt(cipher, bytes.data(), static_cast<uint32_t>(bytes.size()));
  return Base64EncodeText(bytes.data(), bytes.size());
}

std::string DecryptFromBase64(Cipher& cipher, const std::string& text, InPlaceCrypt crypt) {
  std::string bytes = Base64DecodeAnsi(text);
  crypt(cipher, bytes.data(), static_cast<uint32_t>(bytes.size()));
  return bytes;
}

std::u16string EncryptUnicodeToBase64(Cipher& cipher, const std::u16string& plain, InPlaceCrypt crypt) {
  SecretBytes bytes = Utf16LeBytes(plain);
  crypt(cipher, bytes.data(), static_cast<uint32_t>(bytes.size()));
  const std::string text = Base64EncodeText(bytes.data(), bytes.size());
  // Base64 text is ASCII, so each char widens to one char16_t unit.
  return std::u16string(text.begin(), text.end());
}

std::u16string DecryptUnicodeFromBase64(Cipher& cipher, const std::u16string& text, InPlaceCrypt crypt) {
  // The decoded text is taken back to UTF-16LE bytes, the byte form EncryptUnicodeToBase64 built,
  // before the transform runs over them.
  SecretBytes bytes = Utf16LeBytes(Base64DecodeUnicode(text));
  crypt(cipher, bytes.data(), static_cast<uint32_t>(bytes.size()));
  return Utf16LeText(bytes.data(), bytes.size());
}

namespace {

void CipherEncrypt(Cipher& c, void* p, uint32_t n) { c.Encrypt(p, p, n); }
void CipherDecrypt(Cipher& c, void* p, uint32_t n) { c.Decrypt(p, p, n); }
// The cast holds only when c is a BlockCipher; only the BlockCipher string methods below pass
// these two functions.
void BlockEncryptCFB8(Cipher& c, void* p, uint32_t n) { static_cast<BlockCipher&>(c).EncryptCFB8bit(p, p, n); }
void BlockDecryptCFB8(Cipher& c, void* p, uint32_t n) { static_cast<BlockCipher&>(c).DecryptCFB8bit(p, p, n); }

}  // namespace

std::string Cipher::EncryptString(const std::string& Str) { return EncryptToBase64(*this, Str, CipherEncrypt); }
std::string Cipher::DecryptString(const std::string& Str) { return DecryptFromBase64(*this, Str, CipherDecrypt); }
std::u16string Cipher::EncryptUnicodeString(const std::u16string& Str) {
  return EncryptUnicodeToBase64(*this, Str, CipherEncrypt);
}
std::u16string Cipher::DecryptUnicodeString(const std::u16string& Str) {
  return DecryptUnicodeFromBase64(*this, Str, CipherDecrypt);
}

std::string BlockCipher::EncryptString(const std::string& Str) { return EncryptToBase64(*this, Str, BlockEncryptCFB8); }
std::string BlockCipher::DecryptString(const std::string& Str) {
  return DecryptFromBase64(*this, Str, BlockDecryptCFB8);
}
std::u16string BlockCipher::EncryptUnicodeString(const std::u16string& Str) {
  return EncryptUnicodeToBase64(*this, Str, BlockEncryptCFB8);
}
std::u16string BlockCipher::DecryptUnicodeString(const std::u16string& Str) {
  return DecryptUnicodeFromBase64(*this, Str, BlockDecryptCFB8);
}

}  // namespace velsor
