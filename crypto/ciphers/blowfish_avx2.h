#pragma once
// Blowfish decryption of many blocks at once with the AVX2 instructions of
// x86 processors: sixteen blocks side by side, the halves of eight blocks in
// the lanes of each 256-bit vector, through the same round template as the
// portable code, the F function's look-ups in the key-dependent S-boxes done
// eight lanes at a time by gather instructions. The avx2 path of Blowfish
// calls it; other builds lack it.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::blowfish_avx2 {

#ifdef VELSOR_X86_EXTENSIONS
// ECB decryption of the n blocks at in (8 bytes each) into out with the
// P-array p (18 words) and the four S-boxes s[0..3] (256 words each). in and
// out may be the same memory.
void DecryptBlocks(const uint32_t* p, const uint32_t* const* s, const uint8_t* in, uint8_t* out, std::size_t n);
#endif

}  // namespace velsor::blowfish_avx2
