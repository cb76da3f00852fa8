#pragma once
// Rijndael with the AES instructions of x86 processors. The functions read the
// round keys that Rijndael's own key schedule builds: rows of kRowWords words,
// each row's first four words being the round key in block byte order, the
// encryption rows for encryption and the equivalent-inverse-cipher rows for
// decryption, which are exactly the keys the AESDEC instruction expects.
// The aesni, aesni-vaes and aesni-vaes512 paths of Rijndael call them; other
// builds lack them.

#include <cstddef>
#include <cstdint>

#include "crypto/cpu_target.h"

namespace velsor::aesni {

inline constexpr int kRowWords = 8;

#ifdef VELSOR_X86_EXTENSIONS
// The two steps of the key schedule that the portable code takes through
// tables: SubWord (the S-box on each byte of a column word) and InvMixColumns
// on the four words of a round key, in place.
uint32_t SubWord(uint32_t word);
void InvMixColumns(uint32_t* round_key);

// One block; in and out may be the same block.
void EncryptBlock(const uint32_t* rk, int rounds, const uint8_t* in, uint8_t* out);
void DecryptBlock(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out);

// CBC over n whole blocks starting from the chaining value cv, which receives
// the last ciphertext block. in and out may be the same memory. Decryption
// runs eight independent blocks at a time.
void EncryptCbc(const uint32_t* rk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv);
void DecryptCbc(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv);
// The same with the AES instructions on 256-bit vectors, sixteen blocks in
// flight: the aesni-vaes path.
void DecryptCbcWide(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv);
// The same on 512-bit vectors, thirty-two blocks in flight, and fewer than
// thirty-two in one pass with the last vector masked: the aesni-vaes512 path.
void DecryptCbcWide512(const uint32_t* drk, int rounds, const uint8_t* in, uint8_t* out, std::size_t n, uint8_t* cv);
#endif

}  // namespace velsor::aesni
