#pragma once
// Serpent CBC decryption of many blocks at once with the AVX2 instructions of x86
// processors: sixteen blocks side by side, each 32-bit word of the state in
// the lanes of 256-bit vectors, through the same bitslice rounds as the
// portable code. The avx2 path of Serpent calls it; other builds lack it.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::serpent_avx2 {

#ifdef VELSOR_X86_EXTENSIONS
// CBC decryption of the n blocks at in (16 bytes each) into out, with the
// round keys K0..K32 (four words each), chained from cv, which receives the
// last ciphertext block. in and out may be the same memory.
void DecryptCbc(const uint32_t* keys, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv);
#endif

}  // namespace velsor::serpent_avx2
