/*
 * MemoryStream keeps bytes in one SecretBytes buffer with a position that Read and Write share,
 * each moving it past the bytes it handles, so reading back what was written needs SetPosition
 * first.
 */
#include "crypto/stream.h"

#include <algorithm>
#include <cstring>

namespace velsor {

MemoryStream::MemoryStream(const void* data, std::size_t size)
    : fData(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size) {}

MemoryStream::~MemoryStream() { Clear(); }

std::size_t MemoryStream::Read(void* buffer, std::size_t count) {
  // A position at or past the end leaves 0 available, so Read returns 0; with 10 bytes, position 7
  // and count 8, it copies 3 bytes and ends at position 10.
  const int64_t available = std::max<int64_t>(0, Size() - fPosition);
  const std::size_t n = static_cast<std::size_t>(std::min<int64_t>(available, static_cast<int64_t>(count)));
  if (n > 0) std::memcpy(buffer, fData.data() + fPosition, n);
  fPosition += static_cast<int64_t>(n);
  return n;
}

void MemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return;
  const std::size_t end = static_cast<std::size_t>(fPosition) + count;
  if (end > fData.size()) fData.resize(end);  // a buffer it outgrows is wiped by the allocator
  std::memcpy(fData.data() + fPosition, buffer, count);
  fPosition = static_cast<int64_t>(end);
}

void MemoryStream::SetPosition(int64_t position) { fPosition = std::max<int64_t>(0, position); }

void MemoryStream::Clear() {
  SecureWipe(fData.data(), fData.size());
  fData.clear();
  fPosition = 0;
}

}  // namespace velsor
