// Where runs are cut: whole chunks, then the rest, and the progress formula.

#include "crypto/chunks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velsor {
namespace {

using Pieces = std::vector<std::pair<uint64_t, uint64_t>>;  // offset, size

// Each case lists the pieces handed to the first callback and the calls made to the second; a size
// below the limit still counts as one whole chunk.
TEST(ForEachChunk, CutsWholeChunksThenTheRest) {
  struct Case {
    const char* name;
    uint64_t size;
    uint64_t limit;
    Pieces pieces;
    // Each pair is what the second callback got: the 1-based index of the whole chunk just
    // delivered and the number of whole chunks; the rest gets no call, so 17 bytes with a limit of
    // 16 yield only {1, 1}.
    std::vector<std::pair<uint64_t, uint64_t>> after_whole;  // i, count
  };
  const Case kCases[] = {
      {"empty", 0, 16, {}, {}},
      {"below the limit: one whole chunk of the size", 5, 16, {{0, 5}}, {{1, 1}}},
      {"exactly the limit", 16, 16, {{0, 16}}, {{1, 1}}},
      {"one past the limit", 17, 16, {{0, 16}, {16, 1}}, {{1, 1}}},
      {"three chunks and a rest", 50, 16, {{0, 16}, {16, 16}, {32, 16}, {48, 2}}, {{1, 3}, {2, 3}, {3, 3}}},
      {"a limit of one byte", 3, 1, {{0, 1}, {1, 1}, {2, 1}}, {{1, 3}, {2, 3}, {3, 3}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Pieces pieces;
    std::vector<std::pair<uint64_t, uint64_t>> after;
    ForEachChunk(
        c.size, c.limit, [&](uint64_t at, uint64_t n) { pieces.emplace_back(at, n); },
        [&](uint64_t i, uint64_t count) {
          after.emplace_back(i, count);
          // Returning true lets every whole chunk be delivered; the next test returns false
          // instead.
          return true;
        });
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(after, c.after_whole);
  }
}

TEST(ForEachChunk, StoppingEndsTheWholeChunksButTheRestFollows) {
  Pieces pieces;
  ForEachChunk(
      50, 16, [&](uint64_t at, uint64_t n) { pieces.emplace_back(at, n); }, [](uint64_t, uint64_t) { return false; });
  // The first call returns false, so the chunks at 16 and 32 are skipped, yet the 2-byte rest at
  // 48 still arrives.
  EXPECT_EQ(pieces, (Pieces{{0, 16}, {48, 2}}));
}

// The cases imply i times 100 is computed in 32 bits, wrapping, then divided by count with halves
// rounded to even; 2 of 3 gives 200 / 3, about 66.67, rounded to 67, and 1 of 1 gives exactly 100.
TEST(ChunkProgress, RoundsHalfToEvenAfterA32BitProduct) {
  struct Case {
    uint64_t i, count;
    int32_t progress;
  };
  const Case kCases[] = {
      {1, 1, 100},
      {1, 3, 33},
      {2, 3, 67},
      {1, 8, 12},               // 12.5 goes to 12
      {3, 8, 38},               // 37.5 goes to 38
      {42949673, 42949673, 0},  // 4294967300 wraps to 4; 4 / 42949673 rounds to 0
      {42949673, 1, 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.i << " of " << c.count);
    EXPECT_EQ(ChunkProgress(c.i, c.count), c.progress);
  }
}

}  // namespace
}  // namespace velsor
