#pragma once
// The cipher: the abstract Cipher, with key set-up from a string's digest and
// the stream operations, and the identity a concrete cipher states once.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "crypto/bytes.h"
#include "crypto/component.h"
#include "crypto/hash.h"
#include "crypto/stream.h"

namespace velsor {

// The same descriptor as HashIdentity for a cipher class; the key-size rule of
// Cipher::Init reads the limits.
struct CipherIdentity {
  int32_t id;
  std::u16string_view algorithm;
  int32_t max_key_bits;
  int32_t min_key_bits = 8;  // at least one whole key byte
};

using ProgressEvent = std::function<void(Component* sender, int32_t progress)>;

class Cipher : public Component {
 public:
  explicit Cipher(Component* owner = nullptr) : Component(owner) {}
  // Clears the base's own state; key schedules wipe themselves.
  ~Cipher() override;

  // Class-level identity of the abstract class; CipherMetadata hides these
  // with the values of a concrete cipher.
  static int32_t GetId() { return -1; }
  static std::u16string GetAlgorithm() { return u""; }
  static int32_t GetMaxKeySize() { return -1; }
  static bool SelfTest() { return false; }

  virtual int32_t Id() const = 0;
  virtual std::u16string Algorithm() const = 0;
  virtual int32_t MaxKeySize() const = 0;
  // The smallest key size in bits that Init accepts.
  virtual int32_t MinKeySize() const = 0;
  // The class's SelfTest, reached through an instance.
  virtual bool RunSelfTest() const = 0;

  // Every code path of the cipher, best first (code_paths.h); key set-up
  // chooses one. A cipher without hardware paths has the portable code alone.
  static constexpr std::span<const CodePath> kPaths = kPortableOnly;
  virtual std::span<const CodePath> Paths() const { return kPaths; }
  // The path this instance runs: the one chosen at key set-up; without a key,
  // the one key set-up would choose now.
  std::string_view Path() const { return PathName(Paths(), fInitialized, fPath); }

  // Burns a key still in place, checks Size (bits: a multiple of 4 between
  // MinKeySize and MaxKeySize), marks the component initialised, chooses the
  // code path and calls ScheduleKey. A refused size leaves the component
  // uninitialised.
  virtual void Init(const void* Key, uint32_t Size, const void* InitVector);
  // Every concrete cipher wipes its key schedule, then calls the base, which
  // clears fInitialized.
  virtual void Burn() = 0;
  virtual void Reset() {}
  virtual void Encrypt(const void* Indata, void* Outdata, uint32_t Size) = 0;
  virtual void Decrypt(const void* Indata, void* Outdata, uint32_t Size) = 0;
  // The bytes of Str through Encrypt (Decrypt), the ciphertext as Base64
  // (string_encryption.h).
  virtual std::string EncryptString(const std::string& Str);
  virtual std::string DecryptString(const std::string& Str);
  virtual std::u16string EncryptUnicodeString(const std::u16string& Str);
  virtual std::u16string DecryptUnicodeString(const std::u16string& Str);

  // Key set-up from the digest of a string; any failure inside becomes
  // CipherError "Unable to allocate sufficient memory for hash digest".
  void InitStr(const std::string& Key, const HashClass& HashType);
  void InitUnicodeStr(const std::u16string& Key, const HashClass& HashType);

  // Size bytes from InStream through Encrypt (Decrypt) into OutStream, in
  // chunks of at most 8 MiB (chunks.h) with a progress report after each whole
  // chunk. Returns the number of bytes read. Size 0 raises before anything is
  // read.
  uint32_t EncryptStream(Stream& InStream, Stream& OutStream, int64_t Size);
  uint32_t DecryptStream(Stream& InStream, Stream& OutStream, int64_t Size);
  // Transforms the first min(Size, 16384) bytes of the stream's memory in place.
  uint32_t PartialEncryptStream(MemoryStream& AStream, uint32_t Size);
  uint32_t PartialDecryptStream(MemoryStream& AStream, uint32_t Size);

  bool Initialized() const { return fInitialized; }
  const ProgressEvent& OnProgressEvent() const { return fOnProgressEvent; }
  void SetOnProgressEvent(ProgressEvent handler) { fOnProgressEvent = std::move(handler); }
  bool CancelByCallingThread() const { return fCancelByCallingThread; }
  void SetCancelByCallingThread(bool value) { fCancelByCallingThread = value; }

  static constexpr uint32_t kStreamChunk = 8388608;  // 8 MiB
  static constexpr uint32_t kPartialStreamLimit = 16384;

 protected:
  // Builds the key schedule from Key (Size bits, already checked); the
  // component is initialised while it runs. If it throws, Init burns.
  virtual void ScheduleKey(const void* Key, uint32_t Size) = 0;

  bool fInitialized = false;
  SecretValue<uint8_t> fPath;  // the index in Paths() of the path the key runs

 private:
  void InitFromDigest(const HashClass& hash_type, const std::function<void(Hash&)>& feed);
  uint32_t ProcessStream(Stream& in, Stream& out, int64_t size, bool encrypt);

  bool fCancelByCallingThread = false;
  ProgressEvent fOnProgressEvent;
};

// The identity of a concrete cipher, written once:
//   class Rc4 final : public CipherMetadata<Rc4, Cipher> {
//     static constexpr CipherIdentity kIdentity{kIdRc4, u"RC4", 2048};
//     static bool SelfTest();
template <class Derived, class Base>
class CipherMetadata : public ComponentMetadata<Derived, Base> {
 public:
  using ComponentMetadata<Derived, Base>::ComponentMetadata;
  static int32_t GetMaxKeySize() { return Derived::kIdentity.max_key_bits; }
  int32_t MaxKeySize() const override { return GetMaxKeySize(); }
  int32_t MinKeySize() const override { return Derived::kIdentity.min_key_bits; }
};

}  // namespace velsor
