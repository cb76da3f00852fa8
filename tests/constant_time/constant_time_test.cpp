// Constant time, checked by Valgrind's memcheck. Keys and plaintext are
// marked undefined (VALGRIND_MAKE_MEM_UNDEFINED) before each path runs, so
// memcheck reports every branch and every table index that depends on them
// ("Conditional jump or move depends on uninitialised value", "Use of
// uninitialised value"). A path whose header says "Constant time: yes" must
// run without a report; one whose header says "no" must be reported, so that
// each verdict is measured rather than asserted. The paths come from the
// components' tables (kPaths), and each header gives a verdict for every path
// of its components ("yes on aesni-vaes and aesni, no on portable") or one for
// all ("yes"). ctest runs this program under valgrind; it fails when started
// without it.

#include <gtest/gtest.h>
#include <valgrind/memcheck.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "crypto/code_paths.h"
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

struct Path {
  std::string name;  // the test's name: the component and its path
  std::u16string algorithm;
  std::string path;  // the path's name in the component's kPaths
  CpuFeatures needs;
  CpuFeatures off;  // what to turn off so that key set-up chooses it
  std::function<void()> run;
};

// Every path of every component, from their tables (kPaths). A path runs where
// memcheck's processor offers its features; memcheck runs no SHA instruction,
// for one, so there the portable code of SHA-1 and SHA-256 alone is checked.
template <class T>
void AddPaths(std::vector<Path>& paths, void (*run)()) {
  // "Haval (256bit, 5 passes)" with path "bmi2-avx2" would be Haval_bmi2_avx2.
  std::string component;
  for (char16_t c : T::GetAlgorithm()) {
    if (c == u'(') break;
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
      component.push_back(static_cast<char>(c));
    }
  }
  const std::span<const CodePath> table = T::kPaths;
  for (std::size_t i = 0; i < table.size(); ++i) {
    std::string name = component + "_";
    for (char c : table[i].name) name.push_back(c == '-' ? '_' : c);
    paths.push_back(
        {name, T::GetAlgorithm(), std::string(table[i].name), table[i].needs, FeaturesAbove(table, i), run});
  }
}

const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = [] {
    std::vector<Path> all;
    ForEachType(CipherTypes{}, [&]<class C>() { AddPaths<C>(all, RunCipher<C>); });
    ForEachType(HashTypes{}, [&]<class H>() { AddPaths<H>(all, RunHash<H>); });
    return all;
  }();
  return paths;
}

// gtest names a failing path by this.
void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The headers under crypto/ciphers and crypto/hashes that declare a
// component, by the component's name.
const std::map<std::u16string, std::string>& ComponentHeaders() {
  static const std::map<std::u16string, std::string> headers = [] {
    std::map<std::u16string, std::string> found;
    const std::filesystem::path crypto = std::filesystem::path(VELSOR_SOURCE_DIR) / "crypto";
    const std::regex identity(R"re(static constexpr (?:Cipher|Hash)Identity kIdentity\{\w+, u"([^"]+)")re");
    for (const char* folder : {"ciphers", "hashes"}) {
      for (const auto& entry : std::filesystem::directory_iterator(crypto / folder)) {
        if (entry.path().extension() != ".h") continue;
        const std::string text = ReadFile(entry.path());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), identity); m != std::sregex_iterator(); ++m) {
          const std::string name = (*m)[1];
          found[std::u16string(name.begin(), name.end())] =
              std::string(folder) + "/" + entry.path().filename().string();
        }
      }
    }
    return found;
  }();
  return headers;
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

// What a verdict says of one path: "yes" or "no" for all the paths of the
// header, or per path, "yes on aesni-vaes and aesni, no on portable";
// empty when it says nothing of this one.
std::string VerdictFor(const std::string& verdict, const std::string& path) {
  if (verdict == "yes" || verdict == "no") return verdict;
  std::string found;
  std::istringstream words(std::regex_replace(verdict, std::regex(","), " "));
  std::string word;
  std::string current;
  while (words >> word) {
    if (word == "yes" || word == "no") current = word;
    if (word == path) found = current;
  }
  return found;
}

class ConstantTime : public ::testing::TestWithParam<Path> {};

TEST_P(ConstantTime, MemcheckAgreesWithTheHeader) {
  const Path& path = GetParam();
  ASSERT_TRUE(RUNNING_ON_VALGRIND) << "run this test under valgrind, as ctest does";
  const auto header = ComponentHeaders().find(path.algorithm);
  ASSERT_NE(header, ComponentHeaders().end()) << "no header declares this component";
  const std::filesystem::path file = std::filesystem::path(VELSOR_SOURCE_DIR) / "crypto" / header->second;
  const std::string verdict = VerdictFor(VerdictOf(ReadFile(file)), path.path);
  ASSERT_FALSE(verdict.empty()) << header->second << " gives no \"Constant time: \" verdict for the " << path.path
                                << " path";
  if (!DetectedCpu().HasAll(path.needs)) GTEST_SKIP() << "memcheck's processor does not offer this path";
  const CpuDisableScope scope(path.off);
  const unsigned before = VALGRIND_COUNT_ERRORS;
  path.run();
  const unsigned reports = VALGRIND_COUNT_ERRORS - before;
  if (verdict == "yes") {
    EXPECT_EQ(reports, 0U) << header->second << " claims constant time, and memcheck reports secret-dependent "
                           << "branches or table indices (see its reports above)";
  } else {
    EXPECT_GT(reports, 0U) << header->second << " says it is not constant time, and memcheck finds nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, ConstantTime, ::testing::ValuesIn(Paths()),
                         [](const ::testing::TestParamInfo<Path>& info) { return info.param.name; });

TEST(ConstantTimeVerdicts, EveryComponentHeaderIsFoundAndNamesNoOtherPath) {
  std::set<std::u16string> components;
  ForEachType(CipherTypes{}, [&]<class C>() { components.insert(C::GetAlgorithm()); });
  ForEachType(HashTypes{}, [&]<class H>() { components.insert(H::GetAlgorithm()); });
  std::set<std::u16string> declared;
  for (const auto& [name, header] : ComponentHeaders()) declared.insert(name);
  EXPECT_EQ(declared, components) << "each component's header is found by its kIdentity";
  // A verdict per path names only paths of the header's components.
  for (const auto& [name, header] : ComponentHeaders()) {
    SCOPED_TRACE(header);
    const std::string verdict = VerdictOf(ReadFile(std::filesystem::path(VELSOR_SOURCE_DIR) / "crypto" / header));
    if (verdict == "yes" || verdict == "no") continue;
    std::set<std::string> paths{"yes", "no", "on", "and"};
    for (const Path& path : Paths()) {
      if (ComponentHeaders().at(path.algorithm) == header) paths.insert(path.path);
    }
    std::istringstream words(std::regex_replace(verdict, std::regex(","), " "));
    std::string word;
    while (words >> word) EXPECT_EQ(paths.count(word), 1U) << "\"" << word << "\" in \"" << verdict << "\"";
  }
}

}  // namespace
}  // namespace velsor
