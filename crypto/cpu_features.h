#pragma once
// The processor features that the hardware paths of the ciphers, the hashes
// and the text conversions use, read once from the processor, and the switch
// that turns them off by name:
//
//   VELSOR_CPU_DISABLE=vaes,avx2   these features are not used (names below, or "all")
//   VELSOR_PORTABLE_CRYPTO=1       none is used: the portable code everywhere
//
// A test or a benchmark turns features off in process with a CpuDisableScope.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "crypto/cpu_target.h"

namespace velsor {

#ifdef VELSOR_X86_EXTENSIONS
inline constexpr bool kX86Extensions = true;
#else
inline constexpr bool kX86Extensions = false;
#endif

enum class CpuFeature : uint8_t {
  kSse2,    // "sse2": 128-bit integer vectors (every x86-64 processor)
  kAesni,   // "aesni": the AES instructions, with SSE4.1
  kVaes,    // "vaes": the AES instructions on 256-bit vectors
  kShaNi,   // "sha-ni": the SHA-1 and SHA-256 instructions, with SSSE3 and SSE4.1
  kAvx2,    // "avx2": 256-bit integer vectors, saved by the system
  kBmi2,    // "bmi2": BMI1 and BMI2 (andn, rorx and the other flag-free bit operations)
  kAvx512,  // "avx512": AVX-512 F, BW and VL on 512-bit vectors, saved by the system
};

inline constexpr CpuFeature kEveryCpuFeature[] = {CpuFeature::kSse2,  CpuFeature::kAesni, CpuFeature::kVaes,
                                                  CpuFeature::kShaNi, CpuFeature::kAvx2,  CpuFeature::kBmi2,
                                                  CpuFeature::kAvx512};

// The name VELSOR_CPU_DISABLE takes and the path names are made of.
constexpr std::string_view CpuFeatureName(CpuFeature feature) {
  switch (feature) {
    case CpuFeature::kSse2: return "sse2";
    case CpuFeature::kAesni: return "aesni";
    case CpuFeature::kVaes: return "vaes";
    case CpuFeature::kShaNi: return "sha-ni";
    case CpuFeature::kAvx2: return "avx2";
    case CpuFeature::kBmi2: return "bmi2";
    case CpuFeature::kAvx512: return "avx512";
  }
  return "";
}

// A set of features.
class CpuFeatures {
 public:
  constexpr CpuFeatures() = default;
  constexpr CpuFeatures(std::initializer_list<CpuFeature> features) {
    for (CpuFeature f : features) fBits |= Bit(f);
  }
  static constexpr CpuFeatures All() {
    CpuFeatures all;
    for (CpuFeature f : kEveryCpuFeature) all.fBits |= Bit(f);
    return all;
  }

  constexpr bool Has(CpuFeature feature) const { return (fBits & Bit(feature)) != 0; }
  constexpr bool HasAll(CpuFeatures other) const { return (fBits & other.fBits) == other.fBits; }
  constexpr bool Empty() const { return fBits == 0; }
  constexpr CpuFeatures operator|(CpuFeatures other) const { return FromBits(fBits | other.fBits); }
  constexpr CpuFeatures operator&(CpuFeatures other) const { return FromBits(fBits & other.fBits); }
  constexpr CpuFeatures Without(CpuFeatures other) const { return FromBits(fBits & ~other.fBits); }
  constexpr bool operator==(const CpuFeatures&) const = default;

  // The names joined by separator, in the order of kEveryCpuFeature.
  std::string Names(std::string_view separator = ",") const;

 private:
  static constexpr uint32_t Bit(CpuFeature feature) { return 1U << static_cast<unsigned>(feature); }
  static constexpr CpuFeatures FromBits(uint32_t bits) {
    CpuFeatures set;
    set.fBits = bits;
    return set;
  }

  uint32_t fBits = 0;
};

// A value of VELSOR_CPU_DISABLE read: the features it names (all of them for
// "all"), and the names that are no feature. Names are separated by commas or
// spaces, in any case.
struct CpuDisableList {
  CpuFeatures off;
  std::vector<std::string> unknown;
};
CpuDisableList ParseCpuDisable(std::string_view list);

// What the processor offers (none on a build without the x86 extensions).
CpuFeatures ProcessorCpu();

// What the environment turns off: VELSOR_CPU_DISABLE, and everything under
// VELSOR_PORTABLE_CRYPTO=1. Read once.
const CpuDisableList& DisabledByEnvironment();

// What the processor offers minus what the environment turns off: the paths
// that a test can run on this machine.
const CpuFeatures& DetectedCpu();

// What a cipher or hash chooses from when it is keyed or initialised:
// DetectedCpu() minus what the CpuDisableScopes alive turn off. An instance
// keeps its choice until its next key set-up or Init.
CpuFeatures ActiveCpu();

// Turns features off for the instances keyed or initialised while it lives,
// in every thread, so a test or a benchmark can put paths side by side in one
// process. Scopes nest; a feature stays off while any scope names it.
class CpuDisableScope {
 public:
  explicit CpuDisableScope(CpuFeatures off);
  ~CpuDisableScope();
  CpuDisableScope(const CpuDisableScope&) = delete;
  CpuDisableScope& operator=(const CpuDisableScope&) = delete;

 private:
  CpuFeatures fOff;
};

}  // namespace velsor
