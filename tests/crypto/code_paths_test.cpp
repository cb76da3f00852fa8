// The code paths of every component, read from their tables (kPaths): each
// path this machine runs is chosen, reported, passes the component's known
// answers and gives the bytes of the portable code for random keys, IVs,
// lengths and call splits in every mode; turning off one of its features
// moves to another path. A new path is checked as soon as its table lists it.
// The known answers of the per-algorithm tests run on every path as well
// (support/block_cipher_checks.h, support/hash_checks.h).

#include "crypto/code_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/code_path_checks.h"
#include "support/component_types.h"
#include "support/hex.h"

namespace velsor {
namespace {

using F = CpuFeature;
using test::Hex;

// ---------------------------------------------------------------------------
// The table's rules

constexpr CodePath kExample[] = {
    {0, "aesni-vaes", {F::kAesni, F::kVaes, F::kAvx2}},
    {1, "aesni", {F::kAesni}},
    {2, "portable", {}},
};

TEST(CodePaths, TheFirstPathThatTheProcessorRunsIsChosen) {
  static_assert(WellOrdered(kExample));
  EXPECT_EQ(ChoosePath(kExample, CpuFeatures::All()), 0U);
  EXPECT_EQ(ChoosePath(kExample, {F::kAesni, F::kAvx2}), 1U);
  EXPECT_EQ(ChoosePath(kExample, {F::kVaes, F::kAvx2}), 2U);
  EXPECT_EQ(ChoosePath(kExample, {}), 2U);
  // What to turn off to reach each path, on a processor that has everything.
  EXPECT_EQ(FeaturesAbove(kExample, 0).Names(), "");
  EXPECT_EQ(FeaturesAbove(kExample, 1).Names(), "vaes,avx2");
  EXPECT_EQ(FeaturesAbove(kExample, 2).Names(), "aesni,vaes,avx2");
  for (std::size_t i = 0; i < std::size(kExample); ++i) {
    EXPECT_EQ(ChoosePath(kExample, CpuFeatures::All().Without(FeaturesAbove(kExample, i))), i);
  }
}

TEST(CodePaths, TablesThatCannotReachEveryPathAreRejected) {
  constexpr CodePath kPortableNotLast[] = {{0, "portable", {}}, {1, "avx2", {F::kAvx2}}};
  constexpr CodePath kNeedsOnTheLast[] = {{0, "avx2", {F::kAvx2}}, {1, "portable", {F::kSse2}}};
  constexpr CodePath kIdsOutOfOrder[] = {{1, "avx2", {F::kAvx2}}, {0, "portable", {}}};
  constexpr CodePath kSameName[] = {{0, "avx2", {F::kAvx2}}, {1, "avx2", {F::kBmi2}}, {2, "portable", {}}};
  // aesni-vaes needs everything aesni needs and more: after it, never reached.
  constexpr CodePath kShadowed[] = {
      {0, "aesni", {F::kAesni}}, {1, "aesni-vaes", {F::kAesni, F::kVaes}}, {2, "portable", {}}};
  static_assert(!WellOrdered(kPortableNotLast) && !WellOrdered(kNeedsOnTheLast) && !WellOrdered(kIdsOutOfOrder) &&
                !WellOrdered(kSameName) && !WellOrdered(kShadowed));
  static_assert(WellOrdered(kPortableOnly));
  SUCCEED();
}

// ---------------------------------------------------------------------------
// Every component's table

std::vector<uint8_t> RandomBytes(std::mt19937& rng, std::size_t n) {
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(rng());
  return v;
}

// A cipher keyed with its largest key, or a hash initialised.
template <class T>
void Start(T& component) {
  if constexpr (std::is_base_of_v<Cipher, T>) {
    const std::vector<uint8_t> key(static_cast<std::size_t>(T::GetMaxKeySize() / 8), 0x5A);
    component.Init(key.data(), static_cast<uint32_t>(T::GetMaxKeySize()), nullptr);
  } else {
    component.Init();
  }
}

template <class T>
class EveryComponentsPaths : public ::testing::Test {};
TYPED_TEST_SUITE(EveryComponentsPaths, test::GTestTypes<test::AllComponentTypes>::type);

// Each path that this machine runs is the one chosen with the features above
// it off, is reported before, during and after a key or a message, and passes
// the component's own known answers.
TYPED_TEST(EveryComponentsPaths, EachIsChosenReportedAndPassesTheKnownAnswers) {
  const std::span<const CodePath> paths = TypeParam::kPaths;
  TypeParam fresh;
  EXPECT_EQ(fresh.Paths().data(), paths.data());
  test::OnEveryPath(paths, [&](const CodePath& path) {
    TypeParam component;
    EXPECT_EQ(component.Path(), path.name) << "without a key: the path key set-up would choose";
    Start(component);
    EXPECT_EQ(component.Path(), path.name);
    component.Burn();
    EXPECT_EQ(component.Path(), path.name);
    EXPECT_TRUE(TypeParam::SelfTest());
  });
}

// The best path runs without a scope, and so does the portable code with
// every feature off.
TYPED_TEST(EveryComponentsPaths, TheBestPathRunsUnlessFeaturesAreOff) {
  const std::span<const CodePath> paths = TypeParam::kPaths;
  TypeParam component;
  Start(component);
  EXPECT_EQ(component.Path(), paths[ChoosePath(paths, DetectedCpu())].name);
  const CpuDisableScope portable(CpuFeatures::All());
  Start(component);
  EXPECT_EQ(component.Path(), "portable");
}

// Turning off any one feature that a path needs moves a new key or message to
// the path that the remaining features choose, and a keyed instance keeps its
// path until its next key set-up.
TYPED_TEST(EveryComponentsPaths, TurningOffOneFeatureOfAPathLeavesIt) {
  const std::span<const CodePath> paths = TypeParam::kPaths;
  test::OnEveryPath(paths, [&](const CodePath& path) {
    for (CpuFeature feature : kEveryCpuFeature) {
      if (!path.needs.Has(feature)) continue;
      SCOPED_TRACE("without " + std::string(CpuFeatureName(feature)));
      TypeParam keyed_before;
      Start(keyed_before);
      const CpuDisableScope off({feature});
      TypeParam component;
      Start(component);
      EXPECT_NE(component.Path(), path.name);
      EXPECT_EQ(component.Path(), paths[ChoosePath(paths, ActiveCpu())].name);
      EXPECT_EQ(keyed_before.Path(), path.name);
    }
  });
}

// ---------------------------------------------------------------------------
// Every path against the portable code

// Key sizes that change the schedule, the round count or the padding of
// some cipher, up to the cipher's largest.
template <class C>
std::vector<uint32_t> KeySizes() {
  std::vector<uint32_t> sizes;
  for (uint32_t bits : {8U, 64U, 120U, 128U, 132U, 140U, 160U, 168U, 192U, 200U, 224U, 256U}) {
    if (bits < static_cast<uint32_t>(C::GetMaxKeySize())) sizes.push_back(bits);
  }
  sizes.push_back(static_cast<uint32_t>(C::GetMaxKeySize()));
  return sizes;
}

// One cipher keyed on a path and one on the portable code; the same
// operations give the same bytes: encryption in two calls split at `split`
// (the path's in place), then decryption with the same split, in place on
// both, back to the plaintext, and the chaining values alike.
template <class C>
void ExpectCipherMatchesPortable(std::mt19937& rng, const CodePath& path, uint32_t bits, ChainMode mode,
                                 std::size_t length, std::size_t split, bool null_iv) {
  const auto key = RandomBytes(rng, static_cast<std::size_t>(C::GetMaxKeySize() / 8));
  const auto iv = RandomBytes(rng, 16);
  const auto plain = RandomBytes(rng, length);
  SCOPED_TRACE("bits " + std::to_string(bits) + ", mode " + std::to_string(mode) + ", length " +
               std::to_string(length) + ", split " + std::to_string(split));
  C hardware;
  C portable;
  hardware.Init(key.data(), bits, null_iv ? nullptr : iv.data());
  {
    const CpuDisableScope all(CpuFeatures::All());
    portable.Init(key.data(), bits, null_iv ? nullptr : iv.data());
  }
  ASSERT_EQ(hardware.Path(), path.name);
  ASSERT_EQ(portable.Path(), "portable");
  if constexpr (std::is_base_of_v<BlockCipher, C>) {
    hardware.SetCipherMode(mode);
    portable.SetCipherMode(mode);
  }
  auto fast = plain;
  std::vector<uint8_t> slow(length);
  hardware.Encrypt(fast.data(), fast.data(), static_cast<uint32_t>(split));
  hardware.Encrypt(fast.data() + split, fast.data() + split, static_cast<uint32_t>(length - split));
  portable.Encrypt(plain.data(), slow.data(), static_cast<uint32_t>(split));
  portable.Encrypt(plain.data() + split, slow.data() + split, static_cast<uint32_t>(length - split));
  ASSERT_EQ(Hex(fast), Hex(slow));

  // A split inside a block changes the chain, so decryption splits alike.
  hardware.Reset();
  portable.Reset();
  for (auto [at, size] : {std::pair<std::size_t, std::size_t>{0, split}, {split, length - split}}) {
    hardware.Decrypt(fast.data() + at, fast.data() + at, static_cast<uint32_t>(size));
    portable.Decrypt(slow.data() + at, slow.data() + at, static_cast<uint32_t>(size));
  }
  ASSERT_EQ(Hex(fast), Hex(plain));
  ASSERT_EQ(Hex(slow), Hex(plain));
  if constexpr (std::is_base_of_v<BlockCipher, C>) {
    std::vector<uint8_t> cv_fast(C::kBlockBytes);
    std::vector<uint8_t> cv_slow(C::kBlockBytes);
    hardware.GetIV(cv_fast.data());
    portable.GetIV(cv_slow.data());
    ASSERT_EQ(Hex(cv_fast), Hex(cv_slow));
  }
}

template <class C>
void ExpectCipherPathMatchesPortable(std::mt19937& rng, const CodePath& path) {
  std::vector<ChainMode> modes{cmCBC};
  if constexpr (std::is_base_of_v<BlockCipher, C>) modes = {cmCBC, cmCFB8bit, cmCFBblock, cmOFB, cmCTR};
  for (uint32_t bits : KeySizes<C>()) {
    for (ChainMode mode : modes) {
      for (int trial = 0; trial < 6; ++trial) {
        const std::size_t length = rng() % 400;
        const std::size_t split = length == 0 ? 0 : rng() % (length + 1);
        ExpectCipherMatchesPortable<C>(rng, path, bits, mode, length, split, trial == 0);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
  // CBC decryption takes several blocks at a time on the vector paths (eight,
  // sixteen, thirty-two, and every count below thirty-two in one masked pass):
  // every count up to forty and counts on both sides of larger groups, with
  // and without a partial block, in one call and in two split at a random byte.
  std::vector<std::size_t> counts;
  for (std::size_t blocks = 1; blocks <= 40; ++blocks) counts.push_back(blocks);
  for (std::size_t blocks : {47U, 48U, 63U, 64U, 65U, 95U, 96U, 97U}) counts.push_back(blocks);
  std::size_t block = 1;
  if constexpr (std::is_base_of_v<BlockCipher, C>) block = C::kBlockBytes;
  for (std::size_t blocks : counts) {
    const std::size_t length = block * blocks + (rng() % 2 == 0 ? 0 : rng() % block);
    const uint32_t bits = KeySizes<C>()[rng() % KeySizes<C>().size()];
    ExpectCipherMatchesPortable<C>(rng, path, bits, cmCBC, length, length, false);
    ExpectCipherMatchesPortable<C>(rng, path, bits, cmCBC, length, rng() % (length + 1), false);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

template <class H>
void ExpectHashPathMatchesPortable(std::mt19937& rng, const CodePath& path) {
  // The padding edges of 64-byte blocks (55, 56, 119, 120) and of 128-byte
  // blocks (111, 112, 239, 240), block multiples, and long messages.
  const std::size_t kLengths[] = {0,   1,   55,  56,  63,  64,  65,  111, 112,  119,  120,
                                  127, 128, 129, 239, 240, 255, 256, 257, 1000, 4096, 65537};
  for (std::size_t length : kLengths) {
    const auto message = RandomBytes(rng, length);
    const std::size_t split = length == 0 ? 0 : rng() % (length + 1);
    SCOPED_TRACE("length " + std::to_string(length) + ", split " + std::to_string(split));
    H hardware;
    H portable;
    std::vector<uint8_t> fast(static_cast<std::size_t>(H::GetHashSize() / 8));
    std::vector<uint8_t> slow(fast.size());
    hardware.Init();
    {
      const CpuDisableScope all(CpuFeatures::All());
      portable.Init();
    }
    ASSERT_EQ(hardware.Path(), path.name);
    hardware.Update(message.data(), static_cast<uint32_t>(split));
    hardware.Update(message.data() + split, static_cast<uint32_t>(length - split));
    portable.Update(message.data(), static_cast<uint32_t>(length));
    hardware.Final(fast.data());
    portable.Final(slow.data());
    EXPECT_EQ(Hex(fast), Hex(slow));
  }
}

// The components with paths besides the portable code, each compared with it.
template <class T>
class HardwarePaths : public ::testing::Test {};
TYPED_TEST_SUITE(HardwarePaths, test::GTestTypes<test::HardwarePathTypes>::type);

TYPED_TEST(HardwarePaths, EachMatchesThePortableCodeOnRandomInput) {
  std::mt19937 rng(20261214 + static_cast<unsigned>(TypeParam::GetId()));
  int compared = 0;
  test::OnEveryPath(TypeParam::kPaths, [&](const CodePath& path) {
    if (path.name == "portable") return;
    ++compared;
    if constexpr (std::is_base_of_v<Cipher, TypeParam>) {
      ExpectCipherPathMatchesPortable<TypeParam>(rng, path);
    } else {
      ExpectHashPathMatchesPortable<TypeParam>(rng, path);
    }
  });
  if (compared == 0) GTEST_SKIP() << "no path but the portable code runs here";
}

// ---------------------------------------------------------------------------
// The switch as a user sets it

// Turning off `feature` moves a new key of C from path `from` to path `to`,
// with the same bytes for 40 CBC blocks; a key set up before keeps its path.
template <class C>
void ExpectTurningOffMoves(CpuFeature feature, std::string_view from, std::string_view to) {
  const std::vector<uint8_t> key(32, 0x42);
  std::vector<uint8_t> cipher_text(16 * 40);
  for (std::size_t i = 0; i < cipher_text.size(); ++i) cipher_text[i] = static_cast<uint8_t>(i * 7 + 3);
  C before;
  before.Init(key.data(), 256, nullptr);
  EXPECT_EQ(before.Path(), from);
  std::vector<uint8_t> by_before(cipher_text.size());
  before.Decrypt(cipher_text.data(), by_before.data(), static_cast<uint32_t>(cipher_text.size()));

  const CpuDisableScope off({feature});
  C after;
  after.Init(key.data(), 256, nullptr);
  EXPECT_EQ(after.Path(), to);
  std::vector<uint8_t> by_after(cipher_text.size());
  after.Decrypt(cipher_text.data(), by_after.data(), static_cast<uint32_t>(cipher_text.size()));
  EXPECT_EQ(Hex(by_after), Hex(by_before));
  EXPECT_EQ(before.Path(), from);
}

// AVX-512 off: Rijndael goes from AES on 512-bit vectors to AES on 256-bit ones.
TEST(CodePaths, TurningOffAvx512MovesRijndaelToAesniVaes) {
  if (!DetectedCpu().HasAll({F::kAesni, F::kVaes, F::kAvx2, F::kAvx512})) GTEST_SKIP() << "no AVX-512 VAES in use here";
  ExpectTurningOffMoves<Rijndael>(F::kAvx512, "aesni-vaes512", "aesni-vaes");
}

// VAES off: Rijndael goes from AES on 256-bit vectors (512-bit ones with
// AVX-512) to AES on 128-bit ones.
TEST(CodePaths, TurningOffVaesMovesRijndaelToAesni) {
  if (!DetectedCpu().HasAll({F::kAesni, F::kVaes, F::kAvx2})) GTEST_SKIP() << "no VAES in use here";
  if (DetectedCpu().Has(F::kAvx512)) ExpectTurningOffMoves<Rijndael>(F::kVaes, "aesni-vaes512", "aesni");
  const CpuDisableScope no_avx512({F::kAvx512});
  ExpectTurningOffMoves<Rijndael>(F::kVaes, "aesni-vaes", "aesni");
}

// AVX2 off: Twofish goes from its gathers on 256-bit vectors to the portable code.
TEST(CodePaths, TurningOffAvx2MovesTwofishToPortable) {
  if (!DetectedCpu().Has(F::kAvx2)) GTEST_SKIP() << "no AVX2 in use here";
  ExpectTurningOffMoves<Twofish>(F::kAvx2, "avx2", "portable");
}

// CTest runs this suite once more with VELSOR_CPU_DISABLE=vaes,sha-ni: a new
// key or message takes the path below the one those features run.
TEST(CodePaths, TheEnvironmentSwitchMovesComponentsOffTheNamedFeatures) {
  const char* list = std::getenv("VELSOR_CPU_DISABLE");
  if (list == nullptr || std::string(list) != "vaes,sha-ni") GTEST_SKIP() << "VELSOR_CPU_DISABLE is not vaes,sha-ni";
  Rijndael rijndael;
  Sha1 sha1;
  Start(rijndael);
  Start(sha1);
  EXPECT_NE(rijndael.Path(), "aesni-vaes512");
  EXPECT_NE(rijndael.Path(), "aesni-vaes");
  if (ProcessorCpu().Has(F::kAesni)) {
    EXPECT_EQ(rijndael.Path(), "aesni");
  }
  EXPECT_EQ(sha1.Path(), "portable");
}

}  // namespace
}  // namespace velsor
