// Constant time, checked by Valgrind's memcheck. Keys and plaintext are
// marked undefined (VALGRIND_MAKE_MEM_UNDEFINED) before each path runs, so
// memcheck reports every branch and every table index that depends on them
// ("Conditional jump or move depends on uninitialised value", "Use of
// uninitialised value"). A path whose header says "Constant time: yes" must
// run without a report; one whose header says "no" must be reported, so that
// each verdict is measured rather than asserted. The list of paths below is
// checked against the headers themselves. ctest runs this program under
// valgrind; it fails when started without it.

#include <gtest/gtest.h>
#include <valgrind/memcheck.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "crypto/component_list.h"
#include "crypto/cpu_features.h"

namespace velsor {
namespace {

template <class T>
void MarkSecret(T* data, std::size_t count) {
  VALGRIND_MAKE_MEM_UNDEFINED(data, count * sizeof(T));
}

// Every key size that changes the schedule or the round count (CAST-128
// below 80 bits, Rijndael's and Serpent's padding, 3DES with two keys), each
// mode both ways over twenty whole blocks and a partial one, so the CBC
// decryption that takes several blocks at a time runs too.
template <class C>
void RunCipher() {
  std::vector<uint32_t> sizes;
  for (uint32_t bits : {40U, 64U, 128U, 160U, 192U}) {
    if (bits < static_cast<uint32_t>(C::GetMaxKeySize())) sizes.push_back(bits);
  }
  sizes.push_back(static_cast<uint32_t>(C::GetMaxKeySize()));
  for (const uint32_t bits : sizes) {
    for (const ChainMode mode : {cmCBC, cmCFB8bit, cmCFBblock, cmOFB, cmCTR}) {
      C cipher;
      std::vector<uint8_t> key(bits / 8, 0x4B);
      const std::vector<uint8_t> iv(16, 0x1F);  // public: it travels in the envelope
      std::vector<uint8_t> plain(20 * 16 + 5, 0x70);
      std::vector<uint8_t> ciphertext(plain.size());
      MarkSecret(key.data(), key.size());
      MarkSecret(plain.data(), plain.size());
      cipher.Init(key.data(), bits, iv.data());
      if constexpr (std::is_base_of_v<BlockCipher, C>) cipher.SetCipherMode(mode);
      cipher.Encrypt(plain.data(), ciphertext.data(), static_cast<uint32_t>(plain.size()));
      cipher.Init(key.data(), bits, iv.data());
      if constexpr (std::is_base_of_v<BlockCipher, C>) cipher.SetCipherMode(mode);
      cipher.Decrypt(ciphertext.data(), plain.data(), static_cast<uint32_t>(plain.size()));
      if constexpr (!std::is_base_of_v<BlockCipher, C>) break;  // a stream cipher has no modes
    }
  }
}

// A secret message (a passphrase, say) in pieces that fill, straddle and
// end the blocks, then Final with its padding.
template <class H>
void RunHash() {
  for (const std::size_t size : {std::size_t{3}, std::size_t{55}, std::size_t{64}, std::size_t{300}}) {
    H hash;
    std::vector<uint8_t> message(size, 0x61);
    std::vector<uint8_t> digest(static_cast<std::size_t>(H::GetHashSize() / 8));
    MarkSecret(message.data(), message.size());
    hash.Init();
    const std::size_t first = size / 3;
    hash.Update(message.data(), static_cast<uint32_t>(first));
    hash.Update(message.data() + first, static_cast<uint32_t>(size - first));
    hash.Final(digest.data());
  }
}

enum class Machine { kPortable, kAes, kAvx2, kSha, kBmi2Avx2 };

struct Path {
  const char* name;    // the test's name
  const char* header;  // under crypto/
  const char* words;   // how the header names the path in a verdict of two parts
  bool constant_time;  // the header's verdict
  Machine machine;
  std::function<void()> run;
};

// Every path of every component. The portable paths run with the hardware
// paths turned off; a hardware path runs where memcheck's processor offers it.
const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = {
      {"Blowfish", "ciphers/blowfish.h", "", false, Machine::kPortable, RunCipher<Blowfish>},
      {"Cast128", "ciphers/cast128.h", "", false, Machine::kPortable, RunCipher<Cast128>},
      {"Des", "ciphers/des.h", "", false, Machine::kPortable, RunCipher<Des>},
      {"TripleDes", "ciphers/des.h", "", false, Machine::kPortable, RunCipher<TripleDes>},
      {"ThinIce", "ciphers/ice.h", "", false, Machine::kPortable, RunCipher<ThinIce>},
      {"Ice", "ciphers/ice.h", "", false, Machine::kPortable, RunCipher<Ice>},
      {"Ice2", "ciphers/ice.h", "", false, Machine::kPortable, RunCipher<Ice2>},
      {"Rc2", "ciphers/rc2.h", "", false, Machine::kPortable, RunCipher<Rc2>},
      {"Rc4", "ciphers/rc4.h", "", false, Machine::kPortable, RunCipher<Rc4>},
      {"RijndaelAesInstructions", "ciphers/rijndael.h", "the AES instructions", true, Machine::kAes,
       RunCipher<Rijndael>},
      {"RijndaelPortable", "ciphers/rijndael.h", "the portable path", false, Machine::kPortable, RunCipher<Rijndael>},
      {"SerpentPortable", "ciphers/serpent.h", "", true, Machine::kPortable, RunCipher<Serpent>},
      {"SerpentAvx2", "ciphers/serpent.h", "", true, Machine::kAvx2, RunCipher<Serpent>},
      {"Tea", "ciphers/tea.h", "", true, Machine::kPortable, RunCipher<Tea>},
      {"Twofish", "ciphers/twofish.h", "", false, Machine::kPortable, RunCipher<Twofish>},
      {"Haval", "hashes/haval.h", "", true, Machine::kPortable, RunHash<Haval>},
      {"Md4", "hashes/md4.h", "", true, Machine::kPortable, RunHash<Md4>},
      {"Md5", "hashes/md5.h", "", true, Machine::kPortable, RunHash<Md5>},
      {"Ripemd128", "hashes/ripemd128.h", "", true, Machine::kPortable, RunHash<Ripemd128>},
      {"Ripemd160", "hashes/ripemd160.h", "", true, Machine::kPortable, RunHash<Ripemd160>},
      {"Sha1Portable", "hashes/sha1.h", "", true, Machine::kPortable, RunHash<Sha1>},
      {"Sha1ShaExtensions", "hashes/sha1.h", "", true, Machine::kSha, RunHash<Sha1>},
      {"Sha256Portable", "hashes/sha256.h", "", true, Machine::kPortable, RunHash<Sha256>},
      {"Sha256ShaExtensions", "hashes/sha256.h", "", true, Machine::kSha, RunHash<Sha256>},
      {"Sha384Portable", "hashes/sha512.h", "", true, Machine::kPortable, RunHash<Sha384>},
      {"Sha384Bmi2Avx2", "hashes/sha512.h", "", true, Machine::kBmi2Avx2, RunHash<Sha384>},
      {"Sha512Portable", "hashes/sha512.h", "", true, Machine::kPortable, RunHash<Sha512>},
      {"Sha512Bmi2Avx2", "hashes/sha512.h", "", true, Machine::kBmi2Avx2, RunHash<Sha512>},
      {"Tiger", "hashes/tiger.h", "", false, Machine::kPortable, RunHash<Tiger>},
  };
  return paths;
}

// gtest names a failing path by this.
void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

bool Offered(Machine machine) {
  const CpuFeatures& cpu = DetectedCpu();
  switch (machine) {
    case Machine::kPortable: return true;
    case Machine::kAes: return kX86Extensions && cpu.aes;
    case Machine::kAvx2: return kX86Extensions && cpu.avx2;
    case Machine::kSha: return kX86Extensions && cpu.sha;
    case Machine::kBmi2Avx2: return kX86Extensions && cpu.bmi2 && cpu.avx2;
  }
  return false;
}

class ConstantTime : public ::testing::TestWithParam<Path> {};

TEST_P(ConstantTime, MemcheckAgreesWithTheHeader) {
  const Path& path = GetParam();
  ASSERT_TRUE(RUNNING_ON_VALGRIND) << "run this test under valgrind, as ctest does";
  if (!Offered(path.machine)) GTEST_SKIP() << "memcheck's processor does not offer this path";
  const unsigned before = VALGRIND_COUNT_ERRORS;
  if (path.machine == Machine::kPortable) {
    PortableCryptoScope portable;
    path.run();
  } else {
    path.run();
  }
  const unsigned reports = VALGRIND_COUNT_ERRORS - before;
  if (path.constant_time) {
    EXPECT_EQ(reports, 0U) << path.header << " claims constant time, and memcheck reports secret-dependent "
                           << "branches or table indices (see its reports above)";
  } else {
    EXPECT_GT(reports, 0U) << path.header << " says it is not constant time, and memcheck finds nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, ConstantTime, ::testing::ValuesIn(Paths()),
                         [](const ::testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The headers' verdicts

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The verdict of a header: the words after "Constant time: " up to the
// first full stop, the comment's lines joined.
std::string VerdictOf(const std::string& header_text) {
  const std::string marker = "Constant time: ";
  const std::size_t at = header_text.find("// " + marker);
  if (at == std::string::npos) return "";
  std::istringstream lines(header_text.substr(at + 3 + marker.size()));
  std::string joined;
  std::string line;
  while (joined.find('.') == std::string::npos && std::getline(lines, line)) {
    if (!joined.empty()) {
      if (line.rfind("// ", 0) != 0) break;
      line = " " + line.substr(3);
    }
    joined += line;
  }
  return joined.substr(0, joined.find('.'));
}

TEST(ConstantTimeVerdicts, EveryComponentHeaderStatesTheVerdictThisTestChecks) {
  const std::filesystem::path crypto = std::filesystem::path(VELSOR_SOURCE_DIR) / "crypto";
  const std::regex declares_component(R"(\n\s*static constexpr (Cipher|Hash)Identity kIdentity\{)");
  std::set<std::string> component_headers;
  for (const char* folder : {"ciphers", "hashes"}) {
    for (const auto& entry : std::filesystem::directory_iterator(crypto / folder)) {
      if (entry.path().extension() != ".h") continue;
      if (std::regex_search(ReadFile(entry.path()), declares_component)) {
        component_headers.insert(std::string(folder) + "/" + entry.path().filename().string());
      }
    }
  }
  ASSERT_FALSE(component_headers.empty());

  std::set<std::string> listed;
  for (const Path& path : Paths()) {
    SCOPED_TRACE(path.name);
    listed.insert(path.header);
    const std::string verdict = VerdictOf(ReadFile(crypto / path.header));
    const std::string expected = path.constant_time ? "yes" : "no";
    if (*path.words == '\0') {
      EXPECT_EQ(verdict, expected) << path.header;
    } else {
      EXPECT_NE(verdict.find(expected + " on " + path.words), std::string::npos)
          << path.header << ": \"" << verdict << "\"";
    }
  }
  EXPECT_EQ(listed, component_headers) << "every header that declares a component, and no other, is in Paths()";
}

}  // namespace
}  // namespace velsor
