/*
 * Keeps the registries every benchmark file shares: the registered adder functions, the cipher and
 * hash case lists and one Velsor component catalog. Each is a function-local static, so it is
 * built on first use rather than in file initialization order. Case files call RegisterCases while
 * statics are being initialized, and main later calls AddRegisteredCases, which fills CipherCases
 * and HashCases.
 */
#include "bench_cases.h"

#include <benchmark/benchmark.h>

#include <array>

#include "message/components_catalog.h"

namespace velsor::bench {

namespace {

// Built on first call, so a RegisterCases call from another file's static initializer finds it
// ready whichever file is initialized first.
std::vector<void (*)()>& Adders() {
  static std::vector<void (*)()> adders;
  return adders;
}

}  // namespace

// Always returns true so the call can initialize a namespace-scope constant.
bool RegisterCases(void (*add)()) {
  Adders().push_back(add);
  return true;
}

void AddRegisteredCases() {
  // Adders run in registration order, which follows static initialization order across files.
  for (auto add : Adders()) add();
}

void NotePeerPath(const std::string& implementation, const std::string& path) {
  benchmark::AddCustomContext("path " + implementation, path);
}

std::vector<CipherCase>& CipherCases() {
  static std::vector<CipherCase> cases;
  return cases;
}

std::vector<HashCase>& HashCases() {
  static std::vector<HashCase> cases;
  return cases;
}

Component& VelsorCatalog() {
  static Component owner;
  // The comma expression makes CreateAlgorithmComponents run once, on the first call.
  static const bool created = (CreateAlgorithmComponents(owner), true);
  (void)created;
  return owner;
}

std::string RowName(const std::u16string& algorithm) {
  std::string name;
  for (char16_t c : algorithm) {
    if (c == u'(') break;
    // Spaces are skipped and the first '(' ends the name: u"A B (c)" gives "AB".
    if (c != u' ') name.push_back(static_cast<char>(c));
  }
  return name;
}

// Arbitrary bytes; DES sees no weak key among them.
const uint8_t* BenchKey() {
  static const std::array<uint8_t, 32> key = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15,
                                              0x88, 0x09, 0xcf, 0x4f, 0x3c, 0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca,
                                              0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81};
  return key.data();
}

const uint8_t* BenchIv() {
  static const std::array<uint8_t, 16> iv = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                             0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
  return iv.data();
}

}  // namespace velsor::bench
