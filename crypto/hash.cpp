/*
 * Feeds streams and narrow or UTF-16 strings to the concrete Update as bytes, and wipes the base's
 * flag on destruction.
 */
#include "crypto/hash.h"

#include "crypto/bytes.h"

namespace velsor {

Hash::~Hash() { SecureWipe(&fInitialized, sizeof fInitialized); }

void Hash::UpdateStream(Stream& stream, uint32_t Size) {
  constexpr uint32_t kPiece = 8192;
  SecretArray<uint8_t, kPiece> buffer;
  // Size 20000 gives two 8192-byte pieces here and a 3616-byte remainder below; each Update takes
  // only the count Read returns.
  for (uint32_t i = 0; i < Size / kPiece; ++i) {
    const std::size_t n = stream.Read(buffer.data(), kPiece);
    Update(buffer.data(), static_cast<uint32_t>(n));
  }
  if (Size % kPiece != 0) {
    const std::size_t n = stream.Read(buffer.data(), Size % kPiece);
    Update(buffer.data(), static_cast<uint32_t>(n));
  }
}

void Hash::UpdateStr(const std::string& Str) { Update(Str.data(), static_cast<uint32_t>(Str.size())); }

void Hash::UpdateUnicodeStr(const std::u16string& Str) {
  const SecretBytes bytes = Utf16LeBytes(Str);
  Update(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

}  // namespace velsor
