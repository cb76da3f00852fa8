/*
 * Keys a message's cipher and runs it over the payload. KeyCipher hashes the salt and the
 * passphrase's Windows-1252 bytes, then keys the cipher with that digest and, for a block cipher,
 * with the IV stored after the salt. CryptInChunks then encrypts or decrypts chunk by chunk and
 * reports progress. CheckPassphraseForEncryption rejects passphrases with characters the code page
 * lacks, and CheckEnvelopeSize rejects envelopes too short for salt, IV and one code unit.
 */
#include "message/message_key.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "crypto/bytes.h"
#include "message/ansi_codepage.h"
#include "message/hex_reader.h"
#include "message/message_codec.h"
#include "message/message_error.h"

namespace velsor {

namespace {

// Digest length in bytes; a negative HashSize counts as 0, and 256 bits give 32.
std::size_t DigestBytes(const Hash& hash) { return static_cast<std::size_t>(std::max(hash.HashSize(), 0) / 8); }

}  // namespace

void CheckPassphraseForEncryption(std::u16string_view passphrase) {
  const auto bad = FirstUnrepresentable(passphrase);
  if (!bad) return;
  // A lone surrogate or a C1 control character cannot be shown as itself.
  const bool printable = bad->character >= 0xA0 && !(bad->character >= 0xD800 && bad->character <= 0xDFFF);
  MessageErrorValues values;
  values.character =
      printable ? ShownCharacter{ShownCharacter::Form::kQuoted, bad->character} : DescribeCharacter(bad->character);
  values.position = bad->position;
  throw MessageError(MessageErrorKind::kUnrepresentablePassphrase, values);
}

// The digest is the hash of the header's first kSaltBytes followed by the passphrase bytes; the
// key uses EffectiveKeySize bits of it.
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

void CryptInChunks(Cipher& cipher, uint8_t* data, std::size_t size, bool encrypt, std::size_t chunk_bytes,
                   bool report_progress) {
  CryptInChunks(cipher, data, data, size, encrypt, chunk_bytes, report_progress);
}

void CryptInChunks(Cipher& cipher, const uint8_t* in, uint8_t* out, std::size_t size, bool encrypt,
                   std::size_t chunk_bytes, bool report_progress) {
  // An empty payload means a message without a single character.
  if (size == 0) throw MessageError(MessageErrorKind::kNoCharacters, {});
  const std::size_t chunk = std::min(size, chunk_bytes);
  // Only full chunks are counted, and each one reports progress; a shorter tail is crypted
  // afterwards without a report. Three chunks report 33, 67 and 100, and 20 MiB in 8 MiB chunks
  // reports 50 and 100 before the last 4 MiB.
  const std::size_t chunks = size / chunk;
  auto crypt = [&](std::size_t at, std::size_t n) {
    if (encrypt) {
      cipher.Encrypt(in + at, out + at, static_cast<uint32_t>(n));
    } else {
      cipher.Decrypt(in + at, out + at, static_cast<uint32_t>(n));
    }
  };
  for (std::size_t i = 1; i <= chunks; ++i) {
    crypt((i - 1) * chunk, chunk);
    if (report_progress && cipher.OnProgressEvent()) {
      // The same report as the stream operations: i x 100 / N, half to even.
      const uint32_t percent_times_n = static_cast<uint32_t>(i) * 100U;
      const double progress = std::nearbyint(static_cast<double>(percent_times_n) / static_cast<double>(chunks));
      cipher.OnProgressEvent()(&cipher, static_cast<int32_t>(progress));
    }
  }
  if (size % chunk != 0) crypt(chunks * chunk, size % chunk);
}

void CheckEnvelopeSize(const Cipher& cipher, uint64_t bytes) {
  // The minimum is salt, IV and one UTF-16 code unit: 26 bytes for a cipher with 16-byte blocks,
  // 10 for a stream cipher.
  const uint64_t minimum = kSaltBytes + IvBytes(cipher) + 2;
  if (bytes >= minimum) return;
  MessageErrorValues values;
  values.name = cipher.Algorithm();
  values.count = bytes;
  values.needed = minimum;
  throw MessageError(MessageErrorKind::kTooShort, values);
}

}  // namespace velsor
