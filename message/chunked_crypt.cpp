/*
 * Feeds a byte range through the cipher piece by piece as ForEachChunk cuts it, encrypting or
 * decrypting by a flag. The in-place form passes data as both source and target.
 */
#include "message/chunked_crypt.h"

#include "crypto/chunks.h"
#include "message/message_error.h"

namespace velsor {

void CryptInChunks(Cipher& cipher, uint8_t* data, std::size_t size, bool encrypt, std::size_t chunk_bytes,
                   bool report_progress) {
  CryptInChunks(cipher, data, data, size, encrypt, chunk_bytes, report_progress);
}

void CryptInChunks(Cipher& cipher, const uint8_t* in, uint8_t* out, std::size_t size, bool encrypt,
                   std::size_t chunk_bytes, bool report_progress) {
  // An empty range raises before any cipher call.
  if (size == 0) throw MessageError(MessageErrorKind::kNoCharacters, {});
  auto piece = [&](uint64_t at, uint64_t n) {
    if (encrypt) {
      cipher.Encrypt(in + at, out + at, static_cast<uint32_t>(n));
    } else {
      cipher.Decrypt(in + at, out + at, static_cast<uint32_t>(n));
    }
  };
  auto after_whole = [&](uint64_t i, uint64_t count) {
    // The handler is checked before it is called, and the callback returns true every time.
    if (report_progress && cipher.OnProgressEvent()) cipher.OnProgressEvent()(&cipher, ChunkProgress(i, count));
    return true;
  };
  ForEachChunk(size, chunk_bytes, piece, after_whole);
}

}  // namespace velsor
