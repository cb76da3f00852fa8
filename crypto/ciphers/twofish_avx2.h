#pragma once
// Twofish CBC decryption of many blocks at once with the AVX2 instructions of
// x86 processors: sixteen blocks side by side, each 32-bit word of the state
// in the lanes of 256-bit vectors, through the same round template as the
// portable code, the g function's look-ups in the key-dependent tables done
// eight lanes at a time by gather instructions. The avx2 path of Twofish
// calls it; other builds lack it.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::twofish_avx2 {

#ifdef VELSOR_X86_EXTENSIONS
// CBC decryption of the n blocks at in (16 bytes each) into out, with the
// subkeys K0..K39 and the four key-dependent tables of 256 words each, one
// after the other at tables, chained from cv, which receives the last
// ciphertext block. in and out may be the same memory.
void DecryptCbc(const uint32_t* subkeys, const uint32_t* tables, const uint8_t* in, uint8_t* out, std::size_t n,
                uint8_t* cv);
#endif

}  // namespace velsor::twofish_avx2
