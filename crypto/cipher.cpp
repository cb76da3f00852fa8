/*
 * Implements the cipher steps shared by every concrete cipher: the key-size check around
 * ScheduleKey, key set-up from a hash digest, and stream processing. InitFromDigest hashes the
 * caller's text and hands the digest to Init. ProcessStream cuts the stream with ForEachChunk,
 * transforms each piece in one reused buffer, and reports progress between whole chunks.
 */
#include "crypto/cipher.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "crypto/bytes.h"
#include "crypto/chunks.h"
#include "crypto/errors.h"

namespace velsor {

Cipher::~Cipher() {
  SecureWipe(&fInitialized, sizeof fInitialized);
  SecureWipe(&fCancelByCallingThread, sizeof fCancelByCallingThread);
}

void Cipher::Init(const void* Key, uint32_t Size, const void* InitVector) {
  (void)InitVector;
  if (fInitialized) Burn();
  const auto bits = static_cast<int64_t>(Size);
  // Size is in bits: 130 fails the multiple-of-4 rule, and a value above MaxKeySize fails too,
  // before any state is set.
  if (Size == 0 || Size % 4 != 0 || bits < MinKeySize() || bits > MaxKeySize()) {
    throw CipherError(kInvalidKeySize);
  }
  // ScheduleKey runs with the component initialised; if it throws, Burn clears the flag again
  // before the error propagates.
  fInitialized = true;
  try {
    ScheduleKey(Key, Size);
  } catch (...) {
    Burn();
    throw;
  }
}

void Cipher::Burn() { fInitialized = false; }

void Cipher::InitFromDigest(const HashClass& hash_type, const std::function<void(Hash&)>& feed) {
  if (fInitialized) Burn();
  std::vector<uint8_t> digest;
  try {
    const int32_t hash_bits = hash_type.GetHashSize();
    digest.assign(static_cast<std::size_t>(std::max(hash_bits, 0) / 8), 0);
    {
      // The scope ends the hash's life before Init runs.
      const std::unique_ptr<Hash> hash = hash_type.Create(this);
      hash->Init();
      feed(*hash);
      hash->Final(digest.data());
    }
    // A 256-bit digest with a 128-bit maximum key gives Init a Size of 128.
    const int32_t key_bits = std::min(MaxKeySize(), hash_bits);
    Init(digest.data(), static_cast<uint32_t>(key_bits), nullptr);
    SecureWipe(digest.data(), digest.size(), 0xFF);
  } catch (...) {
    // Every failure, a refused key size included, is reported as the digest-allocation error.
    SecureWipe(digest.data(), digest.size(), 0xFF);
    throw CipherError(kHashDigestAllocation);
  }
}

void Cipher::InitStr(const std::string& Key, const HashClass& HashType) {
  InitFromDigest(HashType, [&Key](Hash& hash) { hash.UpdateStr(Key); });
}

void Cipher::InitUnicodeStr(const std::u16string& Key, const HashClass& HashType) {
  InitFromDigest(HashType, [&Key](Hash& hash) { hash.UpdateUnicodeStr(Key); });
}

uint32_t Cipher::EncryptStream(Stream& InStream, Stream& OutStream, int64_t Size) {
  return ProcessStream(InStream, OutStream, Size, true);
}

uint32_t Cipher::DecryptStream(Stream& InStream, Stream& OutStream, int64_t Size) {
  return ProcessStream(InStream, OutStream, Size, false);
}

uint32_t Cipher::ProcessStream(Stream& in, Stream& out, int64_t size, bool encrypt) {
  // Without a positive size no chunk length can be formed.
  if (size <= 0) throw CipherError(kStreamSizeNotPositive);
  const auto total = static_cast<uint64_t>(size);
  // The buffer is never larger than one chunk, so a 100-byte size takes a 100-byte buffer.
  SecretBytes buffer(static_cast<std::size_t>(std::min<uint64_t>(total, kStreamChunk)));  // plaintext passes here

  uint32_t result = 0;
  auto piece = [&](uint64_t, uint64_t n) {
    // A stream that ends early delivers fewer bytes; those go through.
    const std::size_t got = in.Read(buffer.data(), static_cast<std::size_t>(n));
    result += static_cast<uint32_t>(got);
    if (encrypt) {
      Encrypt(buffer.data(), buffer.data(), static_cast<uint32_t>(got));
    } else {
      Decrypt(buffer.data(), buffer.data(), static_cast<uint32_t>(got));
    }
    out.Write(buffer.data(), got);
  };
  auto after_whole = [&](uint64_t i, uint64_t count) {
    // Cancelling stops after a whole chunk, yet the trailing partial piece is still processed.
    if (fCancelByCallingThread) return false;
    if (fOnProgressEvent) fOnProgressEvent(this, ChunkProgress(i, count));
    return true;
  };
  ForEachChunk(total, kStreamChunk, piece, after_whole);
  return result;
}

uint32_t Cipher::PartialEncryptStream(MemoryStream& AStream, uint32_t Size) {
  // At most 16384 bytes are transformed in place; the stream's memory must hold them.
  const uint32_t n = std::min(Size, kPartialStreamLimit);
  Encrypt(AStream.Memory(), AStream.Memory(), n);
  return n;
}

uint32_t Cipher::PartialDecryptStream(MemoryStream& AStream, uint32_t Size) {
  const uint32_t n = std::min(Size, kPartialStreamLimit);
  Decrypt(AStream.Memory(), AStream.Memory(), n);
  return n;
}

}  // namespace velsor
