#pragma once
// How wide the text conversions (hex digits, ASCII to UTF-16LE and back) work:
// the scalar code everywhere, 128-bit vectors on every x86-64 processor, and
// 256-bit vectors where the processor and the system offer them. Every level
// gives the same bytes; the scalar code is what the others are checked against.
// The levels are code paths like those of the ciphers and hashes
// (crypto/code_paths.h), "avx2", "sse2" and "portable", and the same switch
// turns them off (VELSOR_CPU_DISABLE, a CpuDisableScope).

#include <span>
#include <string_view>
#include <vector>

#include "crypto/code_paths.h"

namespace velsor {

enum class SimdLevel { kScalar, kSse2, kAvx2 };

// The levels as code paths, widest first.
std::span<const CodePath> TextConversionPaths();

// The widest level this build and processor run with the features turned on
// now (ActiveCpu()): kScalar under VELSOR_PORTABLE_CRYPTO=1.
SimdLevel ActiveSimdLevel();

// The name of ActiveSimdLevel() among TextConversionPaths().
std::string_view TextConversionPath();

// Every level this build and processor can run (DetectedCpu()), kScalar
// first: the tests put each beside the scalar code.
std::vector<SimdLevel> AvailableSimdLevels();

}  // namespace velsor
