#pragma once
// Byte streams: what the stream operations of ciphers and hashes read and write.

#include <cstddef>
#include <cstdint>

#include "crypto/bytes.h"

namespace velsor {

class Stream {
 public:
  virtual ~Stream() = default;
  // Reads up to count bytes and returns how many were delivered (fewer at the end).
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual void Write(const void* buffer, std::size_t count) = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t position) = 0;
  virtual int64_t Size() const = 0;
};

// A stream over one growable buffer. Its content is wiped when it is cleared or
// destroyed, since it carries plaintext.
class MemoryStream final : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(const void* data, std::size_t size);
  ~MemoryStream() override;
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  int64_t Position() const override { return fPosition; }
  void SetPosition(int64_t position) override;
  int64_t Size() const override { return static_cast<int64_t>(fData.size()); }

  uint8_t* Memory() { return fData.data(); }
  const uint8_t* Memory() const { return fData.data(); }
  void Clear();

 private:
  SecretBytes fData;
  int64_t fPosition = 0;
};

}  // namespace velsor
