// The page's door to the codec: a small C interface over message/ and
// crypto/, compiled to WebAssembly. The page's worker writes its inputs into
// buffers that this file owns, calls one function, and reads the result and a
// few figures back; every buffer that held a text or a passphrase is wiped
// when the next run starts or the page releases it. Texts are UTF-16 code
// units as JavaScript holds them; hex texts are UTF-8 (ASCII when they are
// valid), as TextEncoder writes them.

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "crypto/bytes.h"
#include "crypto/components.h"
#include "message/components_catalog.h"
#include "message/hex_reader.h"
#include "message/message_codec.h"
#include "message/message_error.h"
#include "message/message_stream.h"
#include "message/text_check.h"
#include "message/utf8.h"

namespace velsor::web {
namespace {

// Tells the page how far a run has come; the page turns it into the bar.
EM_JS(void, ReportProgress, (double done, double total), {
  if (Module["onProgress"]) Module["onProgress"](done, total);
});

// The algorithm components, created once, in the window's list order.
struct Catalogue {
  Component owner;
  std::vector<Cipher*> ciphers;
  std::vector<Hash*> hashes;
  Catalogue() {
    CreateAlgorithmComponents(owner);
    ciphers = ListCiphers(owner);
    hashes = ListHashes(owner);
  }
};

Catalogue& Components() {
  static Catalogue catalogue;
  return catalogue;
}

// What the page writes before a call: the text or hex text, the passphrase
// (UTF-16) and the random bytes for salt and IV.
enum Slot : int32_t { kText = 0, kPassphrase = 1, kRandom = 2, kSlots = 3 };
std::array<SecretBytes, kSlots> gInput;
// What a call hands back: the hex text (ASCII) or the text (UTF-16LE), and
// the codec's words when it refused.
SecretBytes gOutput;
std::string gError;
std::string gJson;
// Figures of the last run, read by the page as 32-bit integers.
enum Figure { kCharacters = 0, kUnitsBeforeNul = 1, kLooksLikeText = 2, kFigures = 3 };
std::array<int32_t, kFigures> gFigures{};

std::u16string_view Units(Slot slot) {
  const SecretBytes& bytes = gInput[slot];
  return {reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2};
}

std::string_view Chars(Slot slot) {
  const SecretBytes& bytes = gInput[slot];
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The characters a person counts, as the window's status line does: a
// surrogate pair is one, and so is CR LF.
int32_t CountCharacters(std::u16string_view text) {
  std::size_t seconds = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char16_t before = text[i - 1];
    const char16_t c = text[i];
    seconds +=
        static_cast<std::size_t>((IsLowSurrogate(c) && IsHighSurrogate(before)) || (c == u'\n' && before == u'\r'));
  }
  return static_cast<int32_t>(text.size() - seconds);
}

std::string JsonString(std::u16string_view text) {
  std::string out = "\"";
  for (char16_t c : text) {
    if (c == u'"' || c == u'\\') out += '\\';
    out += static_cast<char>(c);  // the catalogue's names are ASCII
  }
  return out + "\"";
}

// Runs a codec call, keeping its refusal's words for the page; another
// failure (memory, say) is named as the window names it.
template <typename Run>
int32_t Guarded(const char* action, Run run) {
  gError.clear();
  SecretBytes().swap(gOutput);
  gFigures = {};
  try {
    run();
    return 0;
  } catch (const Exception& e) {
    gError = e.what();  // written for the person at the page
  } catch (const std::exception& e) {
    gError = std::string(action) + " failed: " + e.what();
  }
  SecretBytes().swap(gOutput);
  return -1;
}

bool ValidPair(int32_t cipher, int32_t hash) {
  const Catalogue& c = Components();
  return cipher >= 0 && static_cast<std::size_t>(cipher) < c.ciphers.size() && hash >= 0 &&
         static_cast<std::size_t>(hash) < c.hashes.size();
}

}  // namespace
}  // namespace velsor::web

using namespace velsor;
using namespace velsor::web;

extern "C" {

// A buffer of the given size for the page to fill; whatever it held before is
// wiped first. Null when the memory cannot grow that far.
EMSCRIPTEN_KEEPALIVE uint8_t* velsor_input(int32_t slot, uint32_t bytes) {
  if (slot < 0 || slot >= kSlots) return nullptr;
  SecretBytes().swap(gInput[slot]);
  try {
    gInput[slot].resize(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return gInput[slot].data();
}

// Keeps the first bytes of a slot: the page asks for room for the longest
// form of a text and writes fewer.
EMSCRIPTEN_KEEPALIVE void velsor_input_used(int32_t slot, uint32_t bytes) {
  if (slot >= 0 && slot < kSlots && bytes < gInput[slot].size()) gInput[slot].resize(bytes);
}

// Wipes and lets go of every input and the last result.
EMSCRIPTEN_KEEPALIVE void velsor_release() {
  for (SecretBytes& input : gInput) SecretBytes().swap(input);
  SecretBytes().swap(gOutput);
  gError.clear();
}

EMSCRIPTEN_KEEPALIVE const uint8_t* velsor_output() { return gOutput.data(); }
EMSCRIPTEN_KEEPALIVE uint32_t velsor_output_size() { return static_cast<uint32_t>(gOutput.size()); }
EMSCRIPTEN_KEEPALIVE const char* velsor_error() { return gError.c_str(); }
EMSCRIPTEN_KEEPALIVE const int32_t* velsor_figures() { return gFigures.data(); }

// The ciphers and hashes in the window's order, with their ids and sizes, and
// the effective key size of every pair, as JSON.
EMSCRIPTEN_KEEPALIVE const char* velsor_catalogue() {
  const Catalogue& c = Components();
  std::string json = "{\"ciphers\":[";
  for (std::size_t i = 0; i < c.ciphers.size(); ++i) {
    const Cipher* cipher = c.ciphers[i];
    const auto* block = dynamic_cast<const BlockCipher*>(cipher);
    json += (i ? ",{" : "{") + std::string("\"name\":") + JsonString(cipher->Algorithm()) +
            ",\"id\":" + std::to_string(cipher->Id()) + ",\"maxKeyBits\":" + std::to_string(cipher->MaxKeySize()) +
            ",\"blockBits\":" + std::to_string(block ? block->BlockSize() : 0) + "}";
  }
  json += "],\"hashes\":[";
  for (std::size_t i = 0; i < c.hashes.size(); ++i) {
    const Hash* hash = c.hashes[i];
    json += (i ? ",{" : "{") + std::string("\"name\":") + JsonString(hash->Algorithm()) +
            ",\"id\":" + std::to_string(hash->Id()) + ",\"digestBits\":" + std::to_string(hash->HashSize()) + "}";
  }
  // keyBits[cipher][hash]
  json += "],\"keyBits\":[";
  for (std::size_t i = 0; i < c.ciphers.size(); ++i) {
    json += i ? ",[" : "[";
    for (std::size_t j = 0; j < c.hashes.size(); ++j) {
      json += (j ? "," : "") + std::to_string(EffectiveKeySize(*c.ciphers[i], *c.hashes[j]));
    }
    json += "]";
  }
  gJson = json + "]}";
  return gJson.c_str();
}

// Every component's known-answer test, as JSON: [{"name":..., "ok":...}, ...].
EMSCRIPTEN_KEEPALIVE const char* velsor_self_test() {
  const Catalogue& c = Components();
  std::string json = "[";
  auto add = [&json](const std::u16string& name, bool ok) {
    json += (json.size() > 1 ? ",{" : "{") + std::string("\"name\":") + JsonString(name) +
            ",\"ok\":" + (ok ? "true" : "false") + "}";
  };
  for (const Cipher* cipher : c.ciphers) add(cipher->Algorithm(), cipher->RunSelfTest());
  for (const Hash* hash : c.hashes) add(hash->Algorithm(), hash->RunSelfTest());
  gJson = json + "]";
  return gJson.c_str();
}

// Encrypts the text (UTF-16 units in the text slot) with the passphrase into
// a hex text (ASCII, in the output). Salt and IV come from the random slot in
// envelope order. Returns 0, or -1 with the codec's words in velsor_error.
// Figure kCharacters: the characters encrypted.
EMSCRIPTEN_KEEPALIVE int32_t velsor_encrypt(int32_t cipher_index, int32_t hash_index) {
  return Guarded("Encrypt", [&] {
    // The page's own mistakes, not the person's: no kind of the message layer.
    if (!ValidPair(cipher_index, hash_index)) throw Exception("no such cipher or hash");
    Cipher& cipher = *Components().ciphers[static_cast<std::size_t>(cipher_index)];
    Hash& hash = *Components().hashes[static_cast<std::size_t>(hash_index)];
    const std::u16string_view text = Units(kText);
    std::size_t drawn = 0;
    auto source_random = [&drawn](void* out, std::size_t size) {
      const SecretBytes& random = gInput[kRandom];
      if (random.size() - drawn < size) throw Exception("not enough random bytes for salt and IV");
      std::copy_n(random.data() + drawn, size, static_cast<uint8_t*>(out));
      drawn += size;
    };
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const std::size_t total = 2 * text.size();
    std::size_t read = 0;
    auto source = [bytes, total, &read](uint8_t* out, std::size_t size) {
      const std::size_t n = std::min(size, total - read);
      std::copy_n(bytes + read, n, out);
      read += n;
      return n;
    };
    gOutput.reserve(2 * (kSaltBytes + IvBytes(cipher) + total));
    auto sink = [total](std::string& hex, bool last) {
      gOutput.insert(gOutput.end(), hex.begin(), hex.end());
      ReportProgress(last ? total : static_cast<double>(gOutput.size() / 2), static_cast<double>(total));
    };
    EncryptMessageStream(source, Units(kPassphrase), hash, cipher, source_random, sink);
    gFigures[kCharacters] = CountCharacters(text);
  });
}

// Decrypts the hex text (UTF-8 in the text slot) with the passphrase into the
// text (UTF-16LE in the output). Returns 0, or -1 with the codec's words.
// Figures: kUnitsBeforeNul, the units before the first U+0000 (all when there
// is none); kCharacters, the characters among them; kLooksLikeText, 1 when the
// whole result looks like text.
EMSCRIPTEN_KEEPALIVE int32_t velsor_decrypt(int32_t cipher_index, int32_t hash_index) {
  return Guarded("Decrypt", [&] {
    if (!ValidPair(cipher_index, hash_index)) throw Exception("no such cipher or hash");
    Cipher& cipher = *Components().ciphers[static_cast<std::size_t>(cipher_index)];
    Hash& hash = *Components().hashes[static_cast<std::size_t>(hash_index)];
    const std::string_view hex = Chars(kText);
    std::size_t read = 0;
    auto source = [hex, &read](char* out, std::size_t size) {
      const std::size_t n = std::min(size, hex.size() - read);
      std::copy_n(hex.data() + read, n, out);
      read += n;
      ReportProgress(static_cast<double>(read), static_cast<double>(hex.size()));
      return n;
    };
    gOutput.reserve(hex.size() / 2 + 2);
    TextCheck check;
    auto sink = [&check](const uint8_t* bytes, std::size_t size, bool) {
      check.AddUtf16Le(bytes, size);
      gOutput.insert(gOutput.end(), bytes, bytes + size);
    };
    DecryptMessageStream(source, Units(kPassphrase), hash, cipher, sink);
    const std::u16string_view text(reinterpret_cast<const char16_t*>(gOutput.data()), gOutput.size() / 2);
    const std::size_t shown = std::min(text.find(u'\0'), text.size());
    gFigures[kUnitsBeforeNul] = static_cast<int32_t>(shown);
    gFigures[kCharacters] = CountCharacters(text.substr(0, shown));
    gFigures[kLooksLikeText] = check.LooksLikeText() ? 1 : 0;
  });
}

// 1 when the text slot (UTF-8) reads as a hex text, as Decrypt takes it:
// digits in either case, spaces and line breaks anywhere, a multiple of 4
// digits. Enter in the passphrase box decrypts such a text.
EMSCRIPTEN_KEEPALIVE int32_t velsor_holds_hex_text() {
  std::string_view text = Chars(kText);
  HexTextReader reader;
  std::array<uint8_t, 4096> scratch;
  try {
    while (!text.empty()) text.remove_prefix(reader.Read(text, scratch.data(), scratch.size()).consumed);
    reader.Finish();
    return 1;
  } catch (const MessageError&) {
    return 0;
  }
}

// The characters in the text slot (UTF-16), counted as the status line counts.
EMSCRIPTEN_KEEPALIVE int32_t velsor_count_characters() { return CountCharacters(Units(kText)); }

}  // extern "C"
