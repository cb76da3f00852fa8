/*
 * Maps the three text-conversion code paths, widest first, to SimdLevel values by table index.
 * ChoosePath's index into the table selects both the level and the name.
 */
#include "message/simd_level.h"

namespace velsor {

namespace {

constexpr CodePath kTextPaths[] = {
    {0, "avx2", {CpuFeature::kAvx2, CpuFeature::kSse2}},
    {1, "sse2", {CpuFeature::kSse2}},
    {2, "portable", {}},
};
static_assert(WellOrdered(kTextPaths));
// The level of each path, in the table's order.
constexpr SimdLevel kLevelOfPath[] = {SimdLevel::kAvx2, SimdLevel::kSse2, SimdLevel::kScalar};

}  // namespace

std::span<const CodePath> TextConversionPaths() { return kTextPaths; }

SimdLevel ActiveSimdLevel() { return kLevelOfPath[ChoosePath(kTextPaths)]; }

std::string_view TextConversionPath() { return kTextPaths[ChoosePath(kTextPaths)].name; }

std::vector<SimdLevel> AvailableSimdLevels() {
  std::vector<SimdLevel> levels;
  // Walking the table from its end lists the portable entry first, then sse2 and avx2, each only
  // when DetectedCpu has all of its needs.
  for (std::size_t i = std::size(kTextPaths); i-- > 0;) {
    if (DetectedCpu().HasAll(kTextPaths[i].needs)) levels.push_back(kLevelOfPath[i]);
  }
  return levels;
}

}  // namespace velsor
