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

template <class T>
constexpr CipherFacts kCipherFacts{};
template <>
constexpr CipherFacts kCipherFacts<Blowfish>{5, u"Blowfish", 448, 64};
template <>
constexpr CipherFacts kCipherFacts<Cast128>{7, u"Cast128", 128, 64};
template <>
constexpr CipherFacts kCipherFacts<Des>{23, u"DES", 64, 64};
template <>
constexpr CipherFacts kCipherFacts<TripleDes>{24, u"3DES", 192, 64};
template <>
constexpr CipherFacts kCipherFacts<Ice>{20, u"Ice", 64, 64};
template <>
constexpr CipherFacts kCipherFacts<ThinIce>{21, u"Thin Ice", 64, 64};
template <>
constexpr CipherFacts kCipherFacts<Ice2>{22, u"Ice2", 128, 64};
template <>
constexpr CipherFacts kCipherFacts<Rc2>{1, u"RC2", 1024, 64};
template <>
constexpr CipherFacts kCipherFacts<Rc4>{19, u"RC4", 2048, 0};
template <>
constexpr CipherFacts kCipherFacts<Rijndael>{9, u"Rijndael", 256, 128};
template <>
constexpr CipherFacts kCipherFacts<Serpent>{26, u"Serpent", 256, 128};
template <>
constexpr CipherFacts kCipherFacts<Tea>{25, u"Tea", 128, 64};
template <>
constexpr CipherFacts kCipherFacts<Twofish>{6, u"Twofish", 256, 128};

template <class T>
constexpr HashFacts kHashFacts{};
template <>
constexpr HashFacts kHashFacts<Haval>{14, u"Haval (256bit, 5 passes)", 256};
template <>
constexpr HashFacts kHashFacts<Md4>{17, u"MD4", 128};
template <>
constexpr HashFacts kHashFacts<Md5>{16, u"MD5", 128};
template <>
constexpr HashFacts kHashFacts<Ripemd128>{27, u"RipeMD-128", 128};
template <>
constexpr HashFacts kHashFacts<Ripemd160>{10, u"RipeMD-160", 160};
template <>
constexpr HashFacts kHashFacts<Sha1>{2, u"SHA1", 160};
template <>
constexpr HashFacts kHashFacts<Sha256>{28, u"SHA256", 256};
template <>
constexpr HashFacts kHashFacts<Sha384>{29, u"SHA384", 384};
template <>
constexpr HashFacts kHashFacts<Sha512>{30, u"SHA512", 512};
template <>
constexpr HashFacts kHashFacts<Tiger>{18, u"Tiger", 192};

// ---------------------------------------------------------------------------
// Workloads

// Key bytes 0x11, 0x22, ...
std::vector<uint8_t> KeyOfBits(uint32_t bits) {
  std::vector<uint8_t> key(bits / 8);
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0x11 * (i + 1));
  return key;
}

// Key sizes that give different schedules and round counts where the cipher
// has them (CAST-128 below 80 bits, Rijndael and Serpent padding, 3DES with
// two keys), up to the largest.
template <class C>
std::vector<uint32_t> KeySizesOf() {
  const auto max = static_cast<uint32_t>(C::GetMaxKeySize());
  std::vector<uint32_t> sizes;
  for (uint32_t bits : {40U, 64U, 128U, 160U, 192U}) {
    if (bits < max) sizes.push_back(bits);
  }
  sizes.push_back(max);
  return sizes;
}

// A key in place and a message that is not a block multiple encrypted.
void UseCipher(Cipher& cipher, uint32_t key_bits) {
  const std::vector<uint8_t> key = KeyOfBits(key_bits);
  cipher.Init(key.data(), key_bits, nullptr);
  std::vector<uint8_t> message(37, 0x5A);
  cipher.Encrypt(message.data(), message.data(), static_cast<uint32_t>(message.size()));
}

// Init and a part of a message, no Final: lengths that leave different fill
// counts and bit lengths behind.
constexpr uint32_t kHashWorkloads[] = {3, 200};
void UseHash(Hash& hash, uint32_t message_bytes) {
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

// Destroying an instance that did the work leaves the same bytes as
// destroying one that was only built: any byte that differs depends on the
// key, the data or the state.
template <class T, class Work>
void ExpectDestructionLeavesNothing(Work&& work) {
  Storage<T> untouched;
  untouched.Build().~T();
  Storage<T> used;
  T& component = used.Build();
  work(component);
  component.~T();
  const std::size_t at = FirstDifference(untouched, used);
  EXPECT_EQ(at, sizeof(T)) << "byte " << at << " of " << sizeof(T) << " differs after destruction";
}

// Burn returns an instance that did the work to the bytes of a fresh one.
template <class T, class Work>
void ExpectBurnRestoresTheFreshState(Work&& work) {
  Storage<T> fresh_storage;
  T& fresh = fresh_storage.Build();
  Storage<T> used_storage;
  T& used = used_storage.Build();
  work(used);
  used.Burn();
  const std::size_t at = FirstDifference(fresh_storage, used_storage);
  EXPECT_EQ(at, sizeof(T)) << "byte " << at << " of " << sizeof(T) << " differs from a fresh instance after Burn";
  EXPECT_FALSE(used.Initialized());
  fresh.~T();
  used.~T();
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
// Every cipher

template <class C>
class CipherRules : public ::testing::Test {};
TYPED_TEST_SUITE(CipherRules, test::GTestTypes<CipherTypes>::type);

TYPED_TEST(CipherRules, IdentityAsPublished) {
  constexpr CipherFacts facts = kCipherFacts<TypeParam>;
  TypeParam cipher;
  const Cipher& base = cipher;
  EXPECT_EQ(TypeParam::GetId(), facts.id);
  EXPECT_EQ(TypeParam::GetAlgorithm(), facts.name);
  EXPECT_EQ(TypeParam::GetMaxKeySize(), facts.max_key_bits);
  EXPECT_EQ(base.Id(), facts.id);
  EXPECT_EQ(base.Algorithm(), facts.name);
  EXPECT_EQ(base.MaxKeySize(), facts.max_key_bits);
  EXPECT_EQ(base.MinKeySize(), 8);
  const auto* block = dynamic_cast<const BlockCipher*>(&base);
  EXPECT_EQ(block != nullptr, facts.block_bits != 0);
  if (block != nullptr) {
    EXPECT_EQ(block->BlockSize(), facts.block_bits);
  }
  EXPECT_FALSE(base.Initialized());
}

TYPED_TEST(CipherRules, SelfTestPasses) {
  TypeParam cipher;
  EXPECT_TRUE(TypeParam::SelfTest());
  EXPECT_TRUE(static_cast<const Cipher&>(cipher).RunSelfTest());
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
  UseCipher(cipher, 64);
  cipher.Burn();
  ExpectNotInitialized([&] { cipher.Decrypt(data, data, sizeof data); });
  EXPECT_EQ(std::vector<uint8_t>(data, data + sizeof data), before);
}

TYPED_TEST(CipherRules, DestructionLeavesNoKeyMessageOrStateBehind) {
  for (const uint32_t bits : KeySizesOf<TypeParam>()) {
    SCOPED_TRACE("key bits " + std::to_string(bits));
    ExpectDestructionLeavesNothing<TypeParam>([bits](TypeParam& cipher) {
      UseCipher(cipher, bits);
      cipher.SetCancelByCallingThread(true);
    });
  }
}

// The settings a caller makes (chaining mode, progress handler, cancel flag)
// are not part of the work and stay; everything the key and data touched goes.
TYPED_TEST(CipherRules, BurnRestoresTheFreshState) {
  for (const uint32_t bits : KeySizesOf<TypeParam>()) {
    SCOPED_TRACE("key bits " + std::to_string(bits));
    ExpectBurnRestoresTheFreshState<TypeParam>([bits](TypeParam& cipher) { UseCipher(cipher, bits); });
  }
}

// ---------------------------------------------------------------------------
// Every block cipher

template <class C>
class BlockCipherRules : public ::testing::Test {};
TYPED_TEST_SUITE(BlockCipherRules, test::GTestTypes<test::BlockCipherTypes>::type);

TYPED_TEST(BlockCipherRules, BlockSizeAsPublished) {
  TypeParam cipher;
  EXPECT_EQ(TypeParam::GetBlockSize(), kCipherFacts<TypeParam>.block_bits);
  EXPECT_EQ(cipher.BlockSize(), TypeParam::GetBlockSize());
}

TYPED_TEST(BlockCipherRules, ModesKeepTheirChainingRules) {
  TypeParam cipher;
  for (const uint32_t bits : KeySizesOf<TypeParam>()) {
    SCOPED_TRACE("key bits " + std::to_string(bits));
    test::ExpectChainingRules(cipher, test::Hex(KeyOfBits(bits)));
  }
}

TYPED_TEST(BlockCipherRules, EveryOperationRefusesWithoutKey) {
  TypeParam cipher;
  test::ExpectRefusesWithoutKey(cipher);
  UseCipher(cipher, 64);
  test::ExpectRefusesWithoutKey(cipher);
}

// ---------------------------------------------------------------------------
// Every hash

template <class H>
class HashRules : public ::testing::Test {};
TYPED_TEST_SUITE(HashRules, test::GTestTypes<HashTypes>::type);

TYPED_TEST(HashRules, IdentityAsPublished) {
  constexpr HashFacts facts = kHashFacts<TypeParam>;
  TypeParam hash;
  const Hash& base = hash;
  EXPECT_EQ(TypeParam::GetId(), facts.id);
  EXPECT_EQ(TypeParam::GetAlgorithm(), facts.name);
  EXPECT_EQ(TypeParam::GetHashSize(), facts.hash_bits);
  EXPECT_EQ(base.Id(), facts.id);
  EXPECT_EQ(base.Algorithm(), facts.name);
  EXPECT_EQ(base.HashSize(), facts.hash_bits);
  EXPECT_FALSE(base.Initialized());

  const HashClass type = HashClass::Of<TypeParam>();
  EXPECT_EQ(type.GetId(), facts.id);
  EXPECT_EQ(type.GetAlgorithm(), facts.name);
  EXPECT_EQ(type.GetHashSize(), facts.hash_bits);
  EXPECT_NE(dynamic_cast<TypeParam*>(type.Create().get()), nullptr);
}

TYPED_TEST(HashRules, SelfTestPasses) {
  TypeParam hash;
  EXPECT_TRUE(TypeParam::SelfTest());
  EXPECT_TRUE(static_cast<const Hash&>(hash).RunSelfTest());
  EXPECT_TRUE(HashClass::Of<TypeParam>().SelfTest());
}

TYPED_TEST(HashRules, AnySplitGivesTheSameDigest) {
  TypeParam hash;
  test::ExpectSplitsAgree(hash);
}

TYPED_TEST(HashRules, UseAfterFinalRaises) {
  TypeParam hash;
  test::ExpectUseAfterFinalRaises(hash);
}

TYPED_TEST(HashRules, DestructionLeavesNoMessageOrStateBehind) {
  for (const uint32_t bytes : kHashWorkloads) {
    SCOPED_TRACE("message bytes " + std::to_string(bytes));
    ExpectDestructionLeavesNothing<TypeParam>([bytes](TypeParam& hash) { UseHash(hash, bytes); });
  }
}

TYPED_TEST(HashRules, BurnRestoresTheFreshState) {
  for (const uint32_t bytes : kHashWorkloads) {
    SCOPED_TRACE("message bytes " + std::to_string(bytes));
    ExpectBurnRestoresTheFreshState<TypeParam>([bytes](TypeParam& hash) { UseHash(hash, bytes); });
  }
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
  ForEachType(CipherTypes{}, add);
  ForEachType(HashTypes{}, add);
  EXPECT_EQ(ids.size(), 23U);
}

}  // namespace
}  // namespace velsor
