#pragma once
// The code paths of a component: the ways its code can run, each with the
// processor features it needs, in one table, best first. A cipher chooses
// when it is keyed and a hash when it is initialised: the first path whose
// features are all turned on (cpu_features.h). The last path is the portable
// code, which needs nothing and runs everywhere.
//
// A component with hardware paths states them once:
//
//   enum : uint8_t { kAesniVaes, kAesni, kPortable };
//   static constexpr CodePath kPaths[] = {
//       {kAesniVaes, "aesni-vaes", {CpuFeature::kAesni, CpuFeature::kVaes, CpuFeature::kAvx2}},
//       {kAesni, "aesni", {CpuFeature::kAesni}},
//       {kPortable, "portable", {}},
//   };
//
// Cipher::Init and BlockHash::Init choose before the key schedule and the
// initial values, which may use the choice too. The code asks which path its
// key runs, the hardware paths first and the portable code last:
//
//   #ifdef VELSOR_X86_EXTENSIONS
//     if (fPath == kAesniVaes) return aesni::DecryptCbcWide(...);
//     if (fPath == kAesni) return aesni::DecryptCbc(...);
//   #endif
//     BlockCipher128::DecryptCbcBlocks(in, out, n, cv);
//
// The needs of a path name every feature that its target attribute
// (cpu_target.h) enables. Tests and tools enumerate the paths from the same
// table, so a new entry is tested and reported without further changes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "crypto/cpu_features.h"

namespace velsor {

struct CodePath {
  uint8_t id;             // its index in the table, the value the code compares with
  std::string_view name;  // what Path() reports: "aesni-vaes", "avx2", "portable"
  CpuFeatures needs;      // the features its code uses
};

// The table of a component without hardware paths.
inline constexpr CodePath kPortableOnly[] = {{0, "portable", {}}};

// The index of the first path whose needs `cpu` has.
constexpr std::size_t ChoosePath(std::span<const CodePath> paths, CpuFeatures cpu) {
  std::size_t i = 0;
  while (i + 1 < paths.size() && !cpu.HasAll(paths[i].needs)) ++i;
  return i;
}

// The same with the features turned on now (ActiveCpu()).
std::size_t ChoosePath(std::span<const CodePath> paths);

// What a component reports as its path: the one chosen if it has chosen,
// otherwise the one it would choose now.
std::string_view PathName(std::span<const CodePath> paths, bool chosen, std::size_t index);

// The features to turn off so that path `index` is chosen on a processor that
// has its needs: those of the paths before it that it does not need itself.
constexpr CpuFeatures FeaturesAbove(std::span<const CodePath> paths, std::size_t index) {
  CpuFeatures above;
  for (std::size_t i = 0; i < index; ++i) above = above | paths[i].needs;
  return above.Without(paths[index].needs);
}

// Calls f(path) for each path of `paths` that the features turned on now
// (ActiveCpu()) can run, best first, with the features above it turned off
// (a CpuDisableScope): a component keyed or initialised inside f runs that
// path. The self-tests and the tests put every path beside the others this way.
template <class F>
void ForEachRunnablePath(std::span<const CodePath> paths, F&& f) {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!ActiveCpu().HasAll(paths[i].needs)) continue;
    const CpuDisableScope scope(FeaturesAbove(paths, i));
    f(paths[i]);
  }
}

// A table every path of which can be chosen: ids are the indices, names
// differ, the last path is the portable code with no needs, and no path needs
// only features that a path before it needs too (it would never be reached).
constexpr bool WellOrdered(std::span<const CodePath> paths) {
  if (paths.empty() || paths.back().name != "portable" || !paths.back().needs.Empty()) return false;
  for (std::size_t j = 0; j < paths.size(); ++j) {
    if (paths[j].id != j) return false;
    for (std::size_t i = 0; i < j; ++i) {
      if (paths[i].name == paths[j].name || paths[j].needs.HasAll(paths[i].needs)) return false;
    }
  }
  return true;
}

}  // namespace velsor
