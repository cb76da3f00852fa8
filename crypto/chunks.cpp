/*
 * Computes a chunk's progress percentage: for chunk 3 of 8, 300 / 8 = 37.5 rounds to 38.
 */
#include "crypto/chunks.h"

#include <cmath>

namespace velsor {

int32_t ChunkProgress(uint64_t i, uint64_t count) {
  const uint32_t percent_times_count = static_cast<uint32_t>(i) * 100U;
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(percent_times_count) / static_cast<double>(count)));
}

}  // namespace velsor
