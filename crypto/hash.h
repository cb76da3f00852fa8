#pragma once
// The hash: the abstract Hash, the identity a concrete hash states once, and
// HashClass, a hash class held as a value.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "crypto/bytes.h"
#include "crypto/component.h"
#include "crypto/stream.h"

namespace velsor {

// What a hash class states about itself, once: its class-level accessors
// (GetId, GetAlgorithm, GetHashSize) and its instance accessors (Id,
// Algorithm, HashSize) all read it.
struct HashIdentity {
  int32_t id;
  std::u16string_view algorithm;
  int32_t hash_bits;
};

class Hash : public Component {
 public:
  using Component::Component;
  // Clears the base's own state; the chaining values and buffers of a
  // concrete hash wipe themselves.
  ~Hash() override;

  // Class-level identity of the abstract class; HashMetadata hides these with
  // the values of a concrete hash.
  static int32_t GetId() { return -1; }
  static std::u16string GetAlgorithm() { return u""; }
  static int32_t GetHashSize() { return -1; }
  static bool SelfTest() { return false; }

  // The same values through an instance (HashMetadata implements them).
  virtual int32_t Id() const = 0;
  virtual std::u16string Algorithm() const = 0;
  virtual int32_t HashSize() const = 0;
  // The class's SelfTest, reached through an instance.
  virtual bool RunSelfTest() const = 0;

  // Every code path of the hash, best first (code_paths.h); Init chooses
  // one. A hash without hardware paths has the portable code alone.
  static constexpr std::span<const CodePath> kPaths = kPortableOnly;
  virtual std::span<const CodePath> Paths() const { return kPaths; }
  // The path this instance runs: the one Init chose for the message under
  // way; between messages, the one Init would choose now.
  std::string_view Path() const { return PathName(Paths(), fInitialized, fPath); }

  virtual void Init() = 0;
  // Writes HashSize / 8 bytes, then burns.
  virtual void Final(void* Digest) = 0;
  virtual void Burn() = 0;
  // Size 0 is a no-op whatever Buffer is (null included).
  virtual void Update(const void* Buffer, uint32_t Size) = 0;

  void UpdateStream(Stream& stream, uint32_t Size);
  void UpdateStr(const std::string& Str);
  void UpdateUnicodeStr(const std::u16string& Str);

  bool Initialized() const { return fInitialized; }

 protected:
  bool fInitialized = false;
  SecretValue<uint8_t> fPath;  // the index in Paths() of the path the message runs
};

// The identity of a concrete hash, written once:
//   class Sha1 final : public HashMetadata<Sha1, ...> {
//     static constexpr HashIdentity kIdentity{kIdSha1, u"SHA1", 160};
//     static bool SelfTest();
template <class Derived, class Base>
class HashMetadata : public ComponentMetadata<Derived, Base> {
 public:
  using ComponentMetadata<Derived, Base>::ComponentMetadata;
  static int32_t GetHashSize() { return Derived::kIdentity.hash_bits; }
  int32_t HashSize() const override { return GetHashSize(); }
};

// A hash class as a value: its descriptor, its self-test and its factory.
struct HashClassInfo {
  const HashIdentity* identity;
  bool (*self_test)();
  std::unique_ptr<Hash> (*create)(Component* owner);
};

template <class H>
std::unique_ptr<Hash> CreateHash(Component* owner) {
  return std::make_unique<H>(owner);
}

template <class H>
inline constexpr HashClassInfo kHashClassOf{&H::kIdentity, &H::SelfTest, &CreateHash<H>};

// A reference to a hash class: its class-level operations and a factory.
class HashClass {
 public:
  template <class H>
  static HashClass Of() {
    return HashClass(kHashClassOf<H>);
  }

  int32_t GetId() const { return fClass->identity->id; }
  std::u16string GetAlgorithm() const { return std::u16string(fClass->identity->algorithm); }
  int32_t GetHashSize() const { return fClass->identity->hash_bits; }
  bool SelfTest() const { return fClass->self_test(); }
  // A new instance. With an owner it is also listed among the owner's
  // components, and destroying it first unlinks it; the pointer must not
  // outlive the owner.
  std::unique_ptr<Hash> Create(Component* owner = nullptr) const { return fClass->create(owner); }

 private:
  explicit HashClass(const HashClassInfo& info) : fClass(&info) {}
  const HashClassInfo* fClass;
};

}  // namespace velsor
