#pragma once
// Where a run over many bytes is cut. The stream operations, the message
// codec and the streamed codec all cut here, so a message encrypted whole,
// from a stream or piece by piece gives the same bytes (RC4 starts its
// indices again at every cipher call) and the same progress reports.

#include <algorithm>
#include <cstdint>

namespace velsor {

// Calls piece(offset, n) for each whole chunk of min(size, chunk_limit) bytes,
// then once for the rest, if any. After whole chunk i of count (from 1),
// after_whole(i, count) runs; false ends the whole chunks there, and the rest
// still follows. Nothing runs for size 0.
template <class Piece, class AfterWhole>
void ForEachChunk(uint64_t size, uint64_t chunk_limit, Piece&& piece, AfterWhole&& after_whole) {
  if (size == 0) return;
  const uint64_t chunk = std::min(size, chunk_limit);
  const uint64_t count = size / chunk;
  for (uint64_t i = 1; i <= count; ++i) {
    piece((i - 1) * chunk, chunk);
    if (!after_whole(i, count)) break;
  }
  if (size % chunk != 0) piece(count * chunk, size % chunk);
}

// The progress report after whole chunk i of count: i x 100 / count, the
// product wrapped to 32 bits as an unsigned number, the quotient rounded half
// to even.
int32_t ChunkProgress(uint64_t i, uint64_t count);

}  // namespace velsor
