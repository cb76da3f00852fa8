// The codec's cipher run and the stream operations cut a message at the same
// places and report progress at the same points.

#include "message/chunked_crypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "message/message_error.h"
#include "support/recording_cipher.h"

namespace velsor {
namespace {

// One run's record: the lengths the recording cipher was called with, each progress value
// reported, and the bytes that came out. Two runs of the same size are compared on all three.
struct CutRun {
  std::vector<uint32_t> calls;
  std::vector<int32_t> reports;
  std::vector<uint8_t> bytes;
};

// Byte i is (i * 7 + 1) mod 256, so 1, 8, 15, … Both runs start from the same bytes, so any
// difference comes from how the message was cut.
std::vector<uint8_t> Pattern(std::size_t size) {
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  return bytes;
}

// The reference run: the whole message goes through EncryptStream from one memory stream into
// another.
CutRun ThroughStream(std::size_t size) {
  test::RecordingCipher cipher;
  CutRun run;
  cipher.SetOnProgressEvent([&](Component*, int32_t p) { run.reports.push_back(p); });
  const std::vector<uint8_t> plain = Pattern(size);
  MemoryStream in(plain.data(), plain.size());
  MemoryStream out;
  cipher.EncryptStream(in, out, static_cast<int64_t>(size));
  run.calls = cipher.calls;
  run.bytes.assign(out.Memory(), out.Memory() + out.Size());
  return run;
}

// Encrypts run.bytes in place, cut at kStreamChunk with both flags set.
CutRun InChunks(std::size_t size) {
  test::RecordingCipher cipher;
  CutRun run;
  cipher.SetOnProgressEvent([&](Component*, int32_t p) { run.reports.push_back(p); });
  run.bytes = Pattern(size);
  CryptInChunks(cipher, run.bytes.data(), size, true, Cipher::kStreamChunk, true);
  run.calls = cipher.calls;
  return run;
}

TEST(CryptInChunks, CutsAndReportsAsTheStreamOperations) {
  constexpr std::size_t kChunk = Cipher::kStreamChunk;
  // Sizes below, at and just past one chunk. 3 * kChunk + 2 makes three full calls and a short
  // last one.
  for (const std::size_t size : {std::size_t{1}, std::size_t{16}, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 2}) {
    SCOPED_TRACE(size);
    const CutRun stream = ThroughStream(size);
    const CutRun chunks = InChunks(size);
    EXPECT_EQ(chunks.calls, stream.calls);
    EXPECT_EQ(chunks.reports, stream.reports);
    EXPECT_TRUE(chunks.bytes == stream.bytes);
  }
}

TEST(CryptInChunks, ReportsOnlyWhenAskedAndRefusesAnEmptyRun) {
  test::RecordingCipher cipher;
  int reports = 0;
  cipher.SetOnProgressEvent([&](Component*, int32_t) { ++reports; });
  std::vector<uint8_t> bytes = Pattern(40);
  CryptInChunks(cipher, bytes.data(), bytes.size(), false, 16, false);
  // 40 bytes cut at 16 give two full calls and the 8 that remain.
  EXPECT_EQ(cipher.calls, (std::vector<uint32_t>{16, 16, 8}));
  EXPECT_EQ(reports, 0);
  // Zero bytes throw MessageError even with both flags set.
  EXPECT_THROW(CryptInChunks(cipher, bytes.data(), 0, true, 16, true), MessageError);
}

}  // namespace
}  // namespace velsor
