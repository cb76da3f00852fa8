/*
 * Prepares a cipher for one message. The passphrase check raises MessageError naming the first
 * character Windows-1252 lacks, quoted when printable. Keying hashes the 8 salt bytes and then the
 * passphrase's code-page bytes, keys the cipher with EffectiveKeySize bits of the digest, takes
 * the IV from after the salt and switches block ciphers to CBC.
 */
#include "message/passphrase_key.h"

#include <algorithm>
#include <string>

#include "crypto/bytes.h"
#include "message/ansi_codepage.h"
#include "message/hex_reader.h"
#include "message/message_codec.h"
#include "message/message_error.h"
#include "message/utf8.h"

namespace velsor {

namespace {

// Digest length in bytes: HashSize in bits divided by 8, with a negative size taken as 0.
std::size_t DigestBytes(const Hash& hash) { return static_cast<std::size_t>(std::max(hash.HashSize(), 0) / 8); }

}  // namespace

void CheckPassphraseForEncryption(std::u16string_view passphrase) {
  const auto bad = FirstUnrepresentable(passphrase);
  if (!bad) return;
  // A lone surrogate or a C1 control character cannot be shown as itself.
  const bool printable = bad->character >= 0xA0 && !IsSurrogate(bad->character);
  MessageErrorValues values;
  values.character =
      printable ? ShownCharacter{ShownCharacter::Form::kQuoted, bad->character} : DescribeCharacter(bad->character);
  values.position = bad->position;
  throw MessageError(MessageErrorKind::kUnrepresentablePassphrase, values);
}

void KeyCipher(Hash& hash, Cipher& cipher, const uint8_t* header, std::u16string_view passphrase) {
  SecretBytes digest(DigestBytes(hash));
  const SecretNarrow passphrase_bytes = ToAnsiCodePage(passphrase);
  hash.Init();
  hash.Update(header, static_cast<uint32_t>(kSaltBytes));
  hash.Update(passphrase_bytes.data(), static_cast<uint32_t>(passphrase_bytes.size()));
  hash.Final(digest.data());
  const std::size_t iv_bytes = IvBytes(cipher);
  cipher.Init(digest.data(), static_cast<uint32_t>(EffectiveKeySize(cipher, hash)),
              iv_bytes > 0 ? header + kSaltBytes : nullptr);
  if (auto* block = dynamic_cast<BlockCipher*>(&cipher)) block->SetCipherMode(cmCBC);  // set after Init
}

}  // namespace velsor
