/*
 * Reads the processor's features once through cpuid and xgetbv, takes away those the environment
 * turns off, and on each ActiveCpu call also those any live CpuDisableScope names. ProcessorCpu,
 * DisabledByEnvironment and DetectedCpu each compute their value on first call and keep it in a
 * function-local static. ActiveCpu recomputes from per-feature counters that scopes raise and
 * lower. ParseCpuDisable turns a name list into a feature set plus the names it did not recognise.
 */
#include "crypto/cpu_features.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

#ifdef VELSOR_X86_EXTENSIONS
#include <cpuid.h>
#endif

namespace velsor {

namespace {

// How many live scopes turn each feature off.
std::array<std::atomic<int>, std::size(kEveryCpuFeature)> gScopesOff{};

// Any non-empty value but "0" forces the portable code: "1" and "yes" do, an empty value and "0"
// do not.
bool PortableForced() {
  const char* value = std::getenv("VELSOR_PORTABLE_CRYPTO");
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

CpuFeatures Probe() {
  CpuFeatures features;
#ifdef VELSOR_X86_EXTENSIONS
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  // When leaf 1 cannot be read, no feature is offered.
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return features;
  auto bit = [](unsigned word, int n) { return ((word >> n) & 1U) != 0; };
  // Leaf 1, EDX: bit 26 SSE2; ECX: bit 9 SSSE3, bit 19 SSE4.1, bit 25 AES.
  const bool sse2 = bit(edx, 26);
  const bool ssse3 = bit(ecx, 9);
  const bool sse41 = bit(ecx, 19);
  // AES counts only together with SSE4.1, the pair the aesni target attribute compiles for.
  const bool aes = sse41 && bit(ecx, 25);
  // Leaf 1, ECX: bit 27 OSXSAVE, bit 28 AVX. The system saves the 256-bit
  // registers when XCR0 has bits 1 and 2 set, and the 512-bit ones and the
  // mask registers when it also has bits 5, 6 and 7.
  unsigned xcr0 = 0;
  // xgetbv runs only when OSXSAVE and AVX are set; otherwise xcr0 stays 0 and neither register
  // state counts as saved.
  if (bit(ecx, 27) && bit(ecx, 28)) {
    unsigned xcr0_high = 0;
    __asm__ __volatile__("xgetbv" : "=a"(xcr0), "=d"(xcr0_high) : "c"(0));
  }
  const bool ymm_saved = (xcr0 & 0x06U) == 0x06U;
  // 0xE6 contains 0x06, so zmm_saved implies ymm_saved.
  const bool zmm_saved = (xcr0 & 0xE6U) == 0xE6U;
  // Leaf 7, subleaf 0, EBX: bit 3 BMI1, bit 5 AVX2, bit 8 BMI2, bit 16
  // AVX512F, bit 29 SHA, bit 30 AVX512BW, bit 31 AVX512VL; ECX: bit 9 VAES.
  bool avx2 = false, bmi2 = false, sha = false, vaes = false, avx512 = false;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0) {
    sha = ssse3 && sse41 && bit(ebx, 29);
    avx2 = ymm_saved && bit(ebx, 5);
    // VAES is offered only with aes and avx2, so a path needing it can also use them.
    vaes = aes && avx2 && bit(ecx, 9);
    bmi2 = bit(ebx, 3) && bit(ebx, 8);
    avx512 = avx2 && zmm_saved && bit(ebx, 16) && bit(ebx, 30) && bit(ebx, 31);
  }
  const std::pair<CpuFeature, bool> offered[] = {
      {CpuFeature::kSse2, sse2}, {CpuFeature::kAesni, aes}, {CpuFeature::kVaes, vaes},     {CpuFeature::kShaNi, sha},
      {CpuFeature::kAvx2, avx2}, {CpuFeature::kBmi2, bmi2}, {CpuFeature::kAvx512, avx512},
  };
  for (const auto& [feature, present] : offered) {
    if (present) features = features | CpuFeatures{feature};
  }
#endif
  return features;
}

std::string Lowercase(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '_') c = '-';  // "sha_ni", as /proc/cpuinfo writes it
  }
  return lower;
}

}  // namespace

std::string CpuFeatures::Names(std::string_view separator) const {
  std::string names;
  for (CpuFeature f : kEveryCpuFeature) {
    if (!Has(f)) continue;
    if (!names.empty()) names += separator;
    names += CpuFeatureName(f);
  }
  return names;
}

CpuDisableList ParseCpuDisable(std::string_view list) {
  CpuDisableList result;
  std::size_t at = 0;
  while (at < list.size()) {
    // For "avx2, VAES" the names are "avx2", an empty one between comma and space (skipped), then
    // "vaes"; min turns npos into the end of the list.
    const std::size_t end = std::min(list.find_first_of(", \t", at), list.size());
    const std::string name = Lowercase(list.substr(at, end - at));
    at = end + 1;
    if (name.empty()) continue;
    // "all" turns every feature off; later names cannot add more.
    if (name == "all") {
      result.off = CpuFeatures::All();
      continue;
    }
    bool known = false;
    for (CpuFeature f : kEveryCpuFeature) {
      if (CpuFeatureName(f) == name) {
        result.off = result.off | CpuFeatures{f};
        known = true;
      }
    }
    // Unrecognised names are kept in lowercase, for the caller to report.
    if (!known) result.unknown.push_back(name);
  }
  return result;
}

CpuFeatures ProcessorCpu() {
  static const CpuFeatures features = Probe();
  return features;
}

const CpuDisableList& DisabledByEnvironment() {
  static const CpuDisableList disabled = [] {
    const char* list = std::getenv("VELSOR_CPU_DISABLE");
    CpuDisableList parsed = ParseCpuDisable(list != nullptr ? list : "");
    // The portable switch overrides the list, whose unknown names are still reported.
    if (PortableForced()) parsed.off = CpuFeatures::All();
    return parsed;
  }();
  return disabled;
}

const CpuFeatures& DetectedCpu() {
  // The environment is read once, so changing it later in the process has no effect.
  static const CpuFeatures features = ProcessorCpu().Without(DisabledByEnvironment().off);
  return features;
}

CpuFeatures ActiveCpu() {
  CpuFeatures off;
  for (std::size_t i = 0; i < std::size(kEveryCpuFeature); ++i) {
    // A count above zero means at least one live scope names the feature: with two nested scopes
    // naming avx2, it stays off until both end.
    if (gScopesOff[i].load(std::memory_order_relaxed) > 0) off = off | CpuFeatures{kEveryCpuFeature[i]};
  }
  return DetectedCpu().Without(off);
}

// The destructor lowers the counters of the same set, kept in fOff.
CpuDisableScope::CpuDisableScope(CpuFeatures off) : fOff(off) {
  for (std::size_t i = 0; i < std::size(kEveryCpuFeature); ++i) {
    if (fOff.Has(kEveryCpuFeature[i])) gScopesOff[i].fetch_add(1, std::memory_order_relaxed);
  }
}

CpuDisableScope::~CpuDisableScope() {
  for (std::size_t i = 0; i < std::size(kEveryCpuFeature); ++i) {
    if (fOff.Has(kEveryCpuFeature[i])) gScopesOff[i].fetch_sub(1, std::memory_order_relaxed);
  }
}

}  // namespace velsor
