// The processor features and the switch that turns them off by name: the
// VELSOR_CPU_DISABLE list, the environment (CTest runs this suite as it is,
// with VELSOR_PORTABLE_CRYPTO=1 and with VELSOR_CPU_DISABLE set), the scopes,
// and the probe against the system's own list of the processor's features.

#include "crypto/cpu_features.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace velsor {
namespace {

using F = CpuFeature;

TEST(CpuFeatures, NamesRoundTrip) {
  EXPECT_EQ(CpuFeatures::All().Names(), "sse2,aesni,vaes,sha-ni,avx2,bmi2,avx512");
  EXPECT_EQ(ParseCpuDisable(CpuFeatures::All().Names()).off.Names(), CpuFeatures::All().Names());
  EXPECT_EQ((CpuFeatures{F::kAvx2, F::kVaes}).Names(" "), "vaes avx2");
  EXPECT_EQ(CpuFeatures{}.Names(), "");
}

TEST(CpuFeatures, ParsesTheDisableList) {
  struct Case {
    const char* list;
    CpuFeatures off;
    std::vector<std::string> unknown;
  };
  const Case cases[] = {
      {"", {}, {}},
      {"vaes,avx2", {F::kVaes, F::kAvx2}, {}},
      {" AVX2 , Sha_NI ", {F::kAvx2, F::kShaNi}, {}},  // any case; /proc/cpuinfo's spelling
      {"sse2 aesni\tbmi2", {F::kSse2, F::kAesni, F::kBmi2}, {}},
      {"all", CpuFeatures::All(), {}},
      {"vaes,,avx3,aes", {F::kVaes}, {"avx3", "aes"}},
      {"avx512,all", CpuFeatures::All(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.list + "\"");
    const CpuDisableList parsed = ParseCpuDisable(c.list);
    EXPECT_EQ(parsed.off.Names(), c.off.Names());
    EXPECT_EQ(parsed.unknown, c.unknown);
  }
}

TEST(CpuFeatures, ScopesTurnFeaturesOffWhileTheyLive) {
  const CpuFeatures detected = DetectedCpu();
  EXPECT_EQ(ActiveCpu().Names(), detected.Names());
  {
    const CpuDisableScope vaes({F::kVaes});
    EXPECT_EQ(ActiveCpu().Names(), detected.Without({F::kVaes}).Names());
    {
      const CpuDisableScope more({F::kVaes, F::kAvx2});
      EXPECT_EQ(ActiveCpu().Names(), detected.Without({F::kVaes, F::kAvx2}).Names());
      const CpuDisableScope all(CpuFeatures::All());
      EXPECT_TRUE(ActiveCpu().Empty());
    }
    // vaes stays off while the outer scope lives.
    EXPECT_EQ(ActiveCpu().Names(), detected.Without({F::kVaes}).Names());
    EXPECT_EQ(DetectedCpu().Names(), detected.Names());
  }
  EXPECT_EQ(ActiveCpu().Names(), detected.Names());
}

// Whatever the environment of the run: DetectedCpu() is the processor minus
// what the variables name, and under VELSOR_CPU_DISABLE every named feature
// is off while the others are as the processor has them.
TEST(CpuFeatures, TheEnvironmentTurnsNamedFeaturesOff) {
  const char* portable = std::getenv("VELSOR_PORTABLE_CRYPTO");
  const char* list = std::getenv("VELSOR_CPU_DISABLE");
  CpuFeatures off = ParseCpuDisable(list != nullptr ? list : "").off;
  if (portable != nullptr && std::string(portable) == "1") off = CpuFeatures::All();
  EXPECT_EQ(DisabledByEnvironment().off.Names(), off.Names());
  EXPECT_EQ(DetectedCpu().Names(), ProcessorCpu().Without(off).Names());
  if (portable == nullptr && list == nullptr) {
    EXPECT_EQ(DetectedCpu().Names(), ProcessorCpu().Names());
  }
}

TEST(CpuFeatures, ProbeKeepsTheDependencies) {
  const CpuFeatures cpu = ProcessorCpu();
  if (!kX86Extensions) {
    EXPECT_TRUE(cpu.Empty());
    return;
  }
  EXPECT_TRUE(cpu.Has(F::kSse2));  // part of x86-64
  if (cpu.Has(F::kVaes)) {
    EXPECT_TRUE(cpu.HasAll({F::kAesni, F::kAvx2}));
  }
  if (cpu.Has(F::kAvx512)) {
    EXPECT_TRUE(cpu.Has(F::kAvx2));
  }
}

#ifdef __linux__
// The flags that Linux lists for the processor, after its own checks of what
// the system saves (it drops avx2 and the avx512 flags without XSAVE support).
std::set<std::string> CpuinfoFlags() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("flags", 0) != 0) continue;
    std::istringstream words(line.substr(line.find(':') + 1));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
  }
  return {};
}

TEST(CpuFeatures, ProbeAgreesWithTheSystemsList) {
  if (!kX86Extensions) GTEST_SKIP() << "no x86 extensions in this build";
  const std::set<std::string> flags = CpuinfoFlags();
  if (flags.empty()) GTEST_SKIP() << "no flags in /proc/cpuinfo";
  auto has = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (flags.count(name) == 0) return false;
    }
    return true;
  };
  const CpuFeatures cpu = ProcessorCpu();
  EXPECT_EQ(cpu.Has(F::kSse2), has({"sse2"}));
  EXPECT_EQ(cpu.Has(F::kAesni), has({"aes", "sse4_1"}));
  EXPECT_EQ(cpu.Has(F::kVaes), has({"vaes", "aes", "sse4_1", "avx2"}));
  EXPECT_EQ(cpu.Has(F::kShaNi), has({"sha_ni", "ssse3", "sse4_1"}));
  EXPECT_EQ(cpu.Has(F::kAvx2), has({"avx2"}));
  EXPECT_EQ(cpu.Has(F::kBmi2), has({"bmi1", "bmi2"}));
  EXPECT_EQ(cpu.Has(F::kAvx512), has({"avx512f", "avx512bw", "avx512vl", "avx2"}));
}
#endif

}  // namespace
}  // namespace velsor
