// Botan 2 as a peer: CBC through its cipher modes, RC4 as a stream, and its
// hashes, Tiger among them (Tiger(24,3) is the published three-pass Tiger).
// TEA is set beside Botan's XTEA, the closest peer: a different algorithm with
// the same round structure (Needham and Wheeler, 1997), whose output differs,
// so only the speed is compared. Each case reports the provider Botan chose
// for the block cipher or hash ("cpu" for AES instructions, "avx2", "shani").

#include <botan/block_cipher.h>
#include <botan/cipher_mode.h>
#include <botan/hash.h>
#include <botan/stream_cipher.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "bench_cases.h"

namespace velsor::bench {
namespace {

constexpr const char* kName = "botan";

// Botan's cipher modes work in place only: Run copies the input to the output
// first unless they are the same, and the benchmark runs it in place.
class ModeRun final : public CipherRun {
 public:
  ModeRun(const std::string& mode_name, std::size_t key_bytes, std::size_t block_bytes, const uint8_t* key,
          const uint8_t* iv, bool encrypt)
      : fMode(Botan::Cipher_Mode::create_or_throw(mode_name, encrypt ? Botan::ENCRYPTION : Botan::DECRYPTION)) {
    fMode->set_key(key, key_bytes);
    fMode->start(iv, block_bytes);
  }

  void Run(const uint8_t* in, uint8_t* out, std::size_t size) override {
    if (in != out) std::memcpy(out, in, size);
    fMode->process(out, size);
  }

 private:
  std::unique_ptr<Botan::Cipher_Mode> fMode;
};

class StreamRun final : public CipherRun {
 public:
  StreamRun(const std::string& name, std::size_t key_bytes, const uint8_t* key)
      : fCipher(Botan::StreamCipher::create_or_throw(name)) {
    fCipher->set_key(key, key_bytes);
  }

  void Run(const uint8_t* in, uint8_t* out, std::size_t size) override { fCipher->cipher(in, out, size); }

 private:
  std::unique_ptr<Botan::StreamCipher> fCipher;
};

void AddCipher(const char* row, int key_bits, std::size_t block_bytes, const std::string& botan_name,
               std::string differs = "") {
  const auto key_bytes = static_cast<std::size_t>(key_bits / 8);
  CipherCase c{row, key_bits, block_bytes, kName, std::move(differs), {}};
  if (block_bytes == 0) {
    c.path = Botan::StreamCipher::create_or_throw(botan_name)->provider();
    c.start = [=](const uint8_t* key, const uint8_t*, bool) {
      return std::make_unique<StreamRun>(botan_name, key_bytes, key);
    };
  } else {
    c.path = Botan::BlockCipher::create_or_throw(botan_name)->provider();
    c.in_place = true;
    const std::string mode_name = botan_name + "/CBC/NoPadding";
    c.start = [=](const uint8_t* key, const uint8_t* iv, bool encrypt) {
      return std::make_unique<ModeRun>(mode_name, key_bytes, block_bytes, key, iv, encrypt);
    };
  }
  CipherCases().push_back(std::move(c));
}

void AddHash(const char* row, const std::string& botan_name) {
  // One object per hash, reused by every call, as Velsor reuses its hash objects.
  const std::shared_ptr<Botan::HashFunction> hash = Botan::HashFunction::create_or_throw(botan_name);
  HashCase h{row, kName, "", hash->output_length(), [hash](const uint8_t* data, std::size_t size, uint8_t* digest) {
               hash->update(data, size);
               hash->final(digest);
             }};
  h.path = hash->provider();
  HashCases().push_back(std::move(h));
}

void AddBotanCases() {
  AddCipher("Blowfish", 128, 8, "Blowfish");
  AddCipher("Cast128", 128, 8, "CAST-128");
  AddCipher("DES", 64, 8, "DES");
  AddCipher("3DES", 192, 8, "TripleDES");
  AddCipher("RC4", 128, 0, "RC4");
  AddCipher("Rijndael", 128, 16, "AES-128");
  AddCipher("Rijndael", 256, 16, "AES-256");
  AddCipher("Serpent", 256, 16, "Serpent");
  AddCipher("Twofish", 256, 16, "Twofish");
  AddCipher("Tea", 128, 8, "XTEA", "XTEA: another algorithm with the same round structure; speed only");
  AddHash("MD4", "MD4");
  AddHash("MD5", "MD5");
  AddHash("RipeMD-160", "RIPEMD-160");
  AddHash("SHA1", "SHA-160");
  AddHash("SHA256", "SHA-256");
  AddHash("SHA384", "SHA-384");
  AddHash("SHA512", "SHA-512");
  AddHash("Tiger", "Tiger(24,3)");
}

[[maybe_unused]] const bool kRegistered = RegisterCases(&AddBotanCases);

}  // namespace
}  // namespace velsor::bench
