// The width of the text conversions is a code path like those of the ciphers
// and hashes: the same switch turns its features off, one at a time.

#include "message/simd_level.h"

#include <gtest/gtest.h>

#include "crypto/cpu_features.h"

namespace velsor {
namespace {

TEST(SimdLevel, TheWidestLevelRunsAndEachFeatureTurnsItsLevelOff) {
  const std::vector<SimdLevel> levels = AvailableSimdLevels();
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front(), SimdLevel::kScalar);
  EXPECT_EQ(ActiveSimdLevel(), levels.back());
  EXPECT_EQ(levels.size(), 1 + (DetectedCpu().Has(CpuFeature::kSse2) ? 1U : 0U) +
                               (DetectedCpu().HasAll({CpuFeature::kSse2, CpuFeature::kAvx2}) ? 1U : 0U));
  {
    const CpuDisableScope portable(CpuFeatures::All());
    EXPECT_EQ(ActiveSimdLevel(), SimdLevel::kScalar);
    EXPECT_EQ(TextConversionPath(), "portable");
  }
  if (DetectedCpu().HasAll({CpuFeature::kSse2, CpuFeature::kAvx2})) {
    EXPECT_EQ(TextConversionPath(), "avx2");
    const CpuDisableScope no_avx2({CpuFeature::kAvx2});
    EXPECT_EQ(ActiveSimdLevel(), SimdLevel::kSse2);
    EXPECT_EQ(TextConversionPath(), "sse2");
    const CpuDisableScope no_sse2({CpuFeature::kSse2});
    EXPECT_EQ(ActiveSimdLevel(), SimdLevel::kScalar);
  }
  if (!kX86Extensions) {
    EXPECT_EQ(levels, std::vector<SimdLevel>{SimdLevel::kScalar});
  }
}

}  // namespace
}  // namespace velsor
