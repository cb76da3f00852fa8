// The rules every component keeps, run on each type of the library's
// component lists (crypto/component_list.h): a new cipher or hash is checked
// by all of them as soon as it is listed. The per-algorithm test files hold
// the published vectors and what is special to one algorithm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "support/block_cipher_checks.h"
#include "support/component_types.h"
#include "support/hash_checks.h"
#include "support/hex.h"

namespace velsor {
namespace {

// ---------------------------------------------------------------------------
// What each component states about itself: the message format's catalogue
// numbers, the names the lists show and the sizes, as the README's algorithm
// table gives them. A component without a line here fails its identity test.

struct CipherFacts {
  int32_t id = 0;
  std::u16string_view name;
  int32_t max_key_bits = 0;
  int32_t block_bits = 0;  // 0 for a stream cipher
};
struct HashFacts {
  int32_t id = 0;
  std::u16string_view name;
  int32_t hash_bits = 0;
};

// One line per component.
// clang-format off
template <class T>
constexpr CipherFacts kCipherFacts{};
template <> constexpr CipherFacts kCipherFacts<Blowfish>{5, u"Blowfish", 448, 64};
template <> constexpr CipherFacts kCipherFacts<Cast128>{7, u"Cast128", 128, 64};
template <> constexpr CipherFacts kCipherFacts<Des>{23, u"DES", 64, 64};
template <> constexpr CipherFacts kCipherFacts<TripleDes>{24, u"3DES", 192, 64};
template <> constexpr CipherFacts kCipherFacts<Ice>{20, u"Ice", 64, 64};
template <> constexpr CipherFacts kCipherFacts<ThinIce>{21, u"Thin Ice", 64, 64};
template <> constexpr CipherFacts kCipherFacts<Ice2>{22, u"Ice2", 128, 64};
template <> constexpr CipherFacts kCipherFacts<Rc2>{1, u"RC2", 1024, 64};
template <> constexpr CipherFacts kCipherFacts<Rc4>{19, u"RC4", 2048, 0};
template <> constexpr CipherFacts kCipherFacts<Rijndael>{9, u"Rijndael", 256, 128};
template <> constexpr CipherFacts kCipherFacts<Serpent>{26, u"Serpent", 256, 128};
template <> constexpr CipherFacts kCipherFacts<Tea>{25, u"Tea", 128, 64};
template <> constexpr CipherFacts kCipherFacts<Twofish>{6, u"Twofish", 256, 128};

template <class T>
constexpr HashFacts kHashFacts{};
template <> constexpr HashFacts kHashFacts<Haval>{14, u"Haval (256bit, 5 passes)", 256};
template <> constexpr HashFacts kHashFacts<Md4>{17, u"MD4", 128};
template <> constexpr HashFacts kHashFacts<Md5>{16, u"MD5", 128};
template <> constexpr HashFacts kHashFacts<Ripemd128>{27, u"RipeMD-128", 128};
template <> constexpr HashFacts kHashFacts<Ripemd160>{10, u"RipeMD-160", 160};
template <> constexpr HashFacts kHashFacts<Sha1>{2, u"SHA1", 160};
template <> constexpr HashFacts kHashFacts<Sha256>{28, u"SHA256", 256};
template <> constexpr HashFacts kHashFacts<Sha384>{29, u"SHA384", 384};
template <> constexpr HashFacts kHashFacts<Sha512>{30, u"SHA512", 512};
template <> constexpr HashFacts kHashFacts<Tiger>{18, u"Tiger", 192};
// clang-format on

// ---------------------------------------------------------------------------
// Workloads

// What a component's base class is: Cipher or Hash.
template <class T>
using BaseOf = std::conditional_t<std::is_base_of_v<Cipher, T>, Cipher, Hash>;

template <class T>
constexpr int32_t kPublishedId = std::is_base_of_v<Cipher, T> ? kCipherFacts<T>.id : kHashFacts<T>.id;
template <class T>
constexpr std::u16string_view kPublishedName = std::is_base_of_v<Cipher, T> ? kCipherFacts<T>.name : kHashFacts<T>.name;

// Key bytes 0x11, 0x22, ...
std::vector<uint8_t> KeyOfBits(uint32_t bits) {
  std::vector<uint8_t> key(bits / 8);
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0x11 * (i + 1));
  return key;
}

// For a cipher, key sizes that give different schedules and round counts
// where it has them (CAST-128 below 80 bits, Rijndael and Serpent padding,
// 3DES with two keys), up to the largest; for a hash, message lengths that
// leave different fill counts and bit lengths behind.
template <class T>
std::vector<uint32_t> WorkloadsOf() {
  if constexpr (std::is_base_of_v<Hash, T>) {
    return {3, 200};
  } else {
    const auto max = static_cast<uint32_t>(T::GetMaxKeySize());
    std::vector<uint32_t> sizes;
    for (uint32_t bits : {40U, 64U, 128U, 160U, 192U}) {
      if (bits < max) sizes.push_back(bits);
    }
    sizes.push_back(max);
    return sizes;
  }
}

// A key in place and a message that is not a block multiple encrypted.
void Use(Cipher& cipher, uint32_t key_bits) {
  const std::vector<uint8_t> key = KeyOfBits(key_bits);
  cipher.Init(key.data(), key_bits, nullptr);
  std::vector<uint8_t> message(37, 0x5A);
  cipher.Encrypt(message.data(), message.data(), static_cast<uint32_t>(message.size()));
}

// Init and a part of a message, no Final.
void Use(Hash& hash, uint32_t message_bytes) {
  hash.Init();
  const std::vector<uint8_t> message(message_bytes, 0xA7);
  hash.Update(message.data(), static_cast<uint32_t>(message.size()));
}

// Storage for one component, filled with a pattern before it is built in it,
// so that two instances built alike compare byte for byte. It lives on the
// heap, where the compiler keeps every store to it.
template <class T>
class Storage {
 public:
  Storage() : fBytes(sizeof(T) + alignof(std::max_align_t), std::byte{kFill}) {}
  T& Build() { return *new (fBytes.data()) T(); }
  const std::byte* Bytes() const { return fBytes.data(); }

 private:
  static constexpr uint8_t kFill = 0xC3;
  std::vector<std::byte> fBytes;
};

// The index of the first byte where two instances differ; sizeof(T) if none.
template <class T>
std::size_t FirstDifference(const Storage<T>& a, const Storage<T>& b) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    if (a.Bytes()[i] != b.Bytes()[i]) return i;
  }
  return sizeof(T);
}

template <class Call>
void ExpectNotInitialized(Call&& call) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const CipherError& e) {
    EXPECT_STREQ(e.what(), "Cipher not initialized");
  }
}

// ---------------------------------------------------------------------------
// Every component

template <class T>
class ComponentRules : public ::testing::Test {};
TYPED_TEST_SUITE(ComponentRules, test::GTestTypes<test::AllComponentTypes>::type);

TYPED_TEST(ComponentRules, IdAndNameAsPublished) {
  TypeParam component;
  const BaseOf<TypeParam>& base = component;
  EXPECT_EQ(TypeParam::GetId(), kPublishedId<TypeParam>);
  EXPECT_EQ(TypeParam::GetAlgorithm(), kPublishedName<TypeParam>);
  EXPECT_EQ(base.Id(), kPublishedId<TypeParam>);
  EXPECT_EQ(base.Algorithm(), kPublishedName<TypeParam>);
  EXPECT_FALSE(base.Initialized());
}

TYPED_TEST(ComponentRules, SelfTestPasses) {
  TypeParam component;
  EXPECT_TRUE(TypeParam::SelfTest());
  EXPECT_TRUE(static_cast<const BaseOf<TypeParam>&>(component).RunSelfTest());
}

// Destroying an instance that did the work leaves the same bytes as
// destroying one that was only built: any byte that differs depends on the
// key, the data or the state.
TYPED_TEST(ComponentRules, DestructionLeavesNoKeyMessageOrStateBehind) {
  Storage<TypeParam> untouched;
  untouched.Build().~TypeParam();
  for (const uint32_t workload : WorkloadsOf<TypeParam>()) {
    SCOPED_TRACE("workload " + std::to_string(workload));
    Storage<TypeParam> used;
    TypeParam& component = used.Build();
    Use(component, workload);
    if constexpr (std::is_base_of_v<Cipher, TypeParam>) component.SetCancelByCallingThread(true);
    component.~TypeParam();
    const std::size_t at = FirstDifference(untouched, used);
    EXPECT_EQ(at, sizeof(TypeParam)) << "byte " << at << " of " << sizeof(TypeParam) << " differs after destruction";
  }
}

// Burn returns an instance that did the work to the bytes of a fresh one. The
// settings a caller makes (chaining mode, progress handler, cancel flag) are
// not part of the work and stay; everything the key and data touched goes.
TYPED_TEST(ComponentRules, BurnRestoresTheFreshState) {
  Storage<TypeParam> fresh_storage;
  TypeParam& fresh = fresh_storage.Build();
  for (const uint32_t workload : WorkloadsOf<TypeParam>()) {
    SCOPED_TRACE("workload " + std::to_string(workload));
    Storage<TypeParam> used_storage;
    TypeParam& used = used_storage.Build();
    Use(used, workload);
    used.Burn();
    const std::size_t at = FirstDifference(fresh_storage, used_storage);
    EXPECT_EQ(at, sizeof(TypeParam)) << "byte " << at << " of " << sizeof(TypeParam)
                                     << " differs from a fresh instance after Burn";
    EXPECT_FALSE(used.Initialized());
    used.~TypeParam();
  }
  fresh.~TypeParam();
}

// ---------------------------------------------------------------------------
// Every cipher

template <class C>
class CipherRules : public ::testing::Test {};
TYPED_TEST_SUITE(CipherRules, test::GTestTypes<CipherTypes>::type);

TYPED_TEST(CipherRules, SizesAsPublished) {
  constexpr CipherFacts facts = kCipherFacts<TypeParam>;
  TypeParam cipher;
  const Cipher& base = cipher;
  EXPECT_EQ(TypeParam::GetMaxKeySize(), facts.max_key_bits);
  EXPECT_EQ(base.MaxKeySize(), facts.max_key_bits);
  EXPECT_EQ(base.MinKeySize(), 8);
  const auto* block = dynamic_cast<const BlockCipher*>(&base);
  EXPECT_EQ(block != nullptr, facts.block_bits != 0);
  if constexpr (std::is_base_of_v<BlockCipher, TypeParam>) {
    EXPECT_EQ(TypeParam::GetBlockSize(), facts.block_bits);
    EXPECT_EQ(block->BlockSize(), facts.block_bits);
  }
}

// Refused with "Invalid key size": 4 bits (no whole key byte), 0, 6 (not a
// multiple of 4) and MaxKeySize + 4. Each failed Init leaves the cipher
// uninitialised, the previous key burnt; MaxKeySize itself is accepted.
TYPED_TEST(CipherRules, RefusesKeySizesOutsideTheRule) {
  TypeParam cipher;
  const auto max = static_cast<uint32_t>(cipher.MaxKeySize());
  const std::vector<uint8_t> key(max / 8 + 1, 0x5A);
  for (uint32_t bits : {4U, 0U, 6U, max + 4}) {
    SCOPED_TRACE("key bits " + std::to_string(bits));
    cipher.Init(key.data(), 64, nullptr);
    try {
      cipher.Init(key.data(), bits, nullptr);
      ADD_FAILURE() << "accepted";
    } catch (const CipherError& e) {
      EXPECT_STREQ(e.what(), "Invalid key size");
    }
    EXPECT_FALSE(cipher.Initialized());
    uint8_t data[16] = {};
    ExpectNotInitialized([&] { cipher.Encrypt(data, data, sizeof data); });
  }
  cipher.Init(key.data(), max, nullptr);
  EXPECT_TRUE(cipher.Initialized());
}

// Without a key, new or burnt, Encrypt and Decrypt raise and leave the data alone.
TYPED_TEST(CipherRules, RefusesWithoutKey) {
  TypeParam cipher;
  uint8_t data[16] = {1, 2, 3, 4};
  const std::vector<uint8_t> before(data, data + sizeof data);
  ExpectNotInitialized([&] { cipher.Encrypt(data, data, sizeof data); });
  Use(cipher, 64);
  cipher.Burn();
  ExpectNotInitialized([&] { cipher.Decrypt(data, data, sizeof data); });
  EXPECT_EQ(std::vector<uint8_t>(data, data + sizeof data), before);
}

// ---------------------------------------------------------------------------
// Every block cipher

template <class C>
class BlockCipherRules : public ::testing::Test {};
TYPED_TEST_SUITE(BlockCipherRules, test::GTestTypes<test::BlockCipherTypes>::type);

TYPED_TEST(BlockCipherRules, ModesKeepTheirChainingRules) {
  TypeParam cipher;
  for (const uint32_t bits : WorkloadsOf<TypeParam>()) {
    SCOPED_TRACE("key bits " + std::to_string(bits));
    test::ExpectChainingRules(cipher, test::Hex(KeyOfBits(bits)));
  }
}

TYPED_TEST(BlockCipherRules, EveryOperationRefusesWithoutKey) {
  TypeParam cipher;
  test::ExpectRefusesWithoutKey(cipher);
  Use(cipher, 64);
  test::ExpectRefusesWithoutKey(cipher);
}

// ---------------------------------------------------------------------------
// Every hash

template <class H>
class HashRules : public ::testing::Test {};
TYPED_TEST_SUITE(HashRules, test::GTestTypes<HashTypes>::type);

TYPED_TEST(HashRules, SizeAndClassAsPublished) {
  constexpr HashFacts facts = kHashFacts<TypeParam>;
  TypeParam hash;
  EXPECT_EQ(TypeParam::GetHashSize(), facts.hash_bits);
  EXPECT_EQ(static_cast<const Hash&>(hash).HashSize(), facts.hash_bits);
  const HashClass type = HashClass::Of<TypeParam>();
  EXPECT_EQ(type.GetId(), facts.id);
  EXPECT_EQ(type.GetAlgorithm(), facts.name);
  EXPECT_EQ(type.GetHashSize(), facts.hash_bits);
  EXPECT_TRUE(type.SelfTest());
  EXPECT_NE(dynamic_cast<TypeParam*>(type.Create().get()), nullptr);
}

TYPED_TEST(HashRules, AnySplitGivesTheSameDigest) {
  TypeParam hash;
  test::ExpectSplitsAgree(hash);
}

TYPED_TEST(HashRules, UseAfterFinalRaises) {
  TypeParam hash;
  test::ExpectUseAfterFinalRaises(hash);
}

// ---------------------------------------------------------------------------
// The lists as a whole

TEST(ComponentList, IdsAndNamesAreUnique) {
  std::set<int32_t> ids;
  std::set<std::u16string> names;
  auto add = [&]<class T>() {
    EXPECT_TRUE(ids.insert(T::GetId()).second) << T::GetId();
    EXPECT_TRUE(names.insert(T::GetAlgorithm()).second);
  };
  ForEachType(test::AllComponentTypes{}, add);
  EXPECT_EQ(ids.size(), 23U);
}

}  // namespace
}  // namespace velsor
