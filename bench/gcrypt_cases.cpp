// libgcrypt as a peer: CBC and stream mode through gcry_cipher, and its hashes,
// Tiger among them (GCRY_MD_TIGER1 is the published Tiger with padding byte
// 0x01; GCRY_MD_TIGER writes the same digest in another byte order). It chooses
// its code by the hardware features it finds, which it reports.

#include <gcrypt.h>

#include <stdexcept>
#include <string>

#include "bench_cases.h"

namespace velsor::bench {
namespace {

constexpr const char* kName = "gcrypt";

// Holds one libgcrypt cipher handle keyed for one direction; the handle keeps the CBC chain or the
// keystream position, so successive Run calls continue it.
class GcryRun final : public CipherRun {
 public:
  GcryRun(int algo, int mode, std::size_t key_bytes, std::size_t block_bytes, const uint8_t* key, const uint8_t* iv,
          bool encrypt)
      : fEncrypt(encrypt) {
    // The IV is set only for block ciphers, because stream mode (block_bytes 0) takes none. Any
    // failing step closes the handle here, since a constructor that throws gets no destructor
    // call.
    if (gcry_cipher_open(&fHandle, algo, mode, 0) != 0 || gcry_cipher_setkey(fHandle, key, key_bytes) != 0 ||
        (block_bytes != 0 && gcry_cipher_setiv(fHandle, iv, block_bytes) != 0)) {
      gcry_cipher_close(fHandle);
      throw std::runtime_error("libgcrypt cipher set-up failed");
    }
  }
  ~GcryRun() override { gcry_cipher_close(fHandle); }
  // Not copyable, so the handle is closed exactly once.
  GcryRun(const GcryRun&) = delete;
  GcryRun& operator=(const GcryRun&) = delete;

  void Run(const uint8_t* in, uint8_t* out, std::size_t size) override {
    // Input and output are both size bytes; in CBC mode size must be a multiple of the block size,
    // which both benchmark sizes are for 8- and 16-byte blocks.
    const gcry_error_t error = fEncrypt ? gcry_cipher_encrypt(fHandle, out, size, in, size)
                                        : gcry_cipher_decrypt(fHandle, out, size, in, size);
    if (error != 0) throw std::runtime_error("libgcrypt cipher failed");
  }

 private:
  gcry_cipher_hd_t fHandle = nullptr;
  bool fEncrypt;
};

void AddCipher(const char* row, int key_bits, std::size_t block_bytes, int algo, std::string differs = "") {
  // A block_bytes of 0 picks stream mode (RC4); anything else picks CBC. The key length is
  // key_bits / 8, so 192 bits gives 24 bytes for 3DES.
  const int mode = block_bytes == 0 ? GCRY_CIPHER_MODE_STREAM : GCRY_CIPHER_MODE_CBC;
  CipherCases().push_back(
      {row, key_bits, block_bytes, kName, std::move(differs), [=](const uint8_t* key, const uint8_t* iv, bool encrypt) {
         return std::make_unique<GcryRun>(algo, mode, static_cast<std::size_t>(key_bits / 8), block_bytes, key, iv,
                                          encrypt);
       }});
}

void AddHash(const char* row, int algo) {
  // The digest length comes from libgcrypt itself.
  HashCases().push_back(
      {row, kName, "", gcry_md_get_algo_dlen(algo), [algo](const uint8_t* data, std::size_t size, uint8_t* digest) {
         // A one-shot hash that keeps no context between calls.
         gcry_md_hash_buffer(algo, digest, data, size);
       }});
}

void AddGcryptCases() {
  // The version check must come before any other libgcrypt call; if it fails, no gcrypt case is
  // added.
  if (!gcry_check_version(GCRYPT_VERSION)) return;
  // Secure memory is switched off and initialization declared finished before any cipher or hash
  // is used.
  gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
  gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
  // "hwflist:intel-cpu:intel-aesni:...:" lists the features its code uses.
  if (char* config = gcry_get_config(0, "hwflist")) {
    std::string features(config);
    gcry_free(config);
    // Traced: "hwflist:intel-cpu:intel-aesni:\n" loses its prefix, then the trailing newline and
    // colon, and its colons become spaces, giving "intel-cpu intel-aesni".
    if (features.rfind("hwflist:", 0) == 0) features.erase(0, 8);
    while (!features.empty() && (features.back() == '\n' || features.back() == ':')) features.pop_back();
    for (char& c : features) c = c == ':' ? ' ' : c;
    NotePeerPath(kName, "hardware features " + features);
  }
  AddCipher("Blowfish", 128, 8, GCRY_CIPHER_BLOWFISH);
  AddCipher("Cast128", 128, 8, GCRY_CIPHER_CAST5);
  AddCipher("DES", 64, 8, GCRY_CIPHER_DES);
  AddCipher("3DES", 192, 8, GCRY_CIPHER_3DES);
  AddCipher("RC2", 128, 8, GCRY_CIPHER_RFC2268_128, "effective key bits 128, not 1024; same rounds");
  AddCipher("RC4", 128, 0, GCRY_CIPHER_ARCFOUR);
  AddCipher("Rijndael", 128, 16, GCRY_CIPHER_AES128);
  AddCipher("Rijndael", 256, 16, GCRY_CIPHER_AES256);
  AddCipher("Serpent", 256, 16, GCRY_CIPHER_SERPENT256);
  AddCipher("Twofish", 256, 16, GCRY_CIPHER_TWOFISH);
  AddHash("MD4", GCRY_MD_MD4);
  AddHash("MD5", GCRY_MD_MD5);
  AddHash("RipeMD-160", GCRY_MD_RMD160);
  AddHash("SHA1", GCRY_MD_SHA1);
  AddHash("SHA256", GCRY_MD_SHA256);
  AddHash("SHA384", GCRY_MD_SHA384);
  AddHash("SHA512", GCRY_MD_SHA512);
  AddHash("Tiger", GCRY_MD_TIGER1);
}

[[maybe_unused]] const bool kRegistered = RegisterCases(&AddGcryptCases);

}  // namespace
}  // namespace velsor::bench
