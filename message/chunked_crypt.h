#pragma once
// A message's bytes through the cipher, cut where the stream operations cut
// them (crypto/chunks.h): one cipher call per chunk and one for the rest.

#include <cstddef>
#include <cstdint>

#include "crypto/cipher.h"

namespace velsor {

// Encrypts or decrypts size bytes in place with one cipher call per chunk of
// chunk_bytes and one for the rest; with report_progress, the cipher's
// progress handler hears after each whole chunk. Raises MessageError for size 0.
void CryptInChunks(Cipher& cipher, uint8_t* data, std::size_t size, bool encrypt, std::size_t chunk_bytes,
                   bool report_progress);
// The same from in to out (the same bytes or apart), saving a copy.
void CryptInChunks(Cipher& cipher, const uint8_t* in, uint8_t* out, std::size_t size, bool encrypt,
                   std::size_t chunk_bytes, bool report_progress);

}  // namespace velsor
