// The errors' kinds and values: what the window puts in the person's
// language must say what the English text says.

#include "message/message_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "crypto/ciphers/rc4.h"
#include "crypto/hashes/md5.h"
#include "message/message_codec.h"
#include "message/message_stream.h"

namespace velsor {
namespace {

// Fills every requested byte with 0xA5, so each encryption here gets the same random bytes.
void FixedRandom(void* out, std::size_t size) { std::memset(out, 0xA5, size); }

TEST(MessageError, EachFailureCarriesItsKindAndTheValuesOfItsText) {
  Rc4 rc4;
  Md5 md5;
  // Every decryption case uses the passphrase "pass" with MD5 and RC4, so only the hex text
  // decides which error comes out.
  const auto decrypt = [&](std::string_view hex) { DecryptMessage(hex, u"pass", md5, rc4); };
  const auto encrypt = [&](std::u16string_view text, std::u16string_view passphrase) {
    EncryptMessage(text, passphrase, md5, rc4, FixedRandom);
  };
  using Form = ShownCharacter::Form;
  struct Case {
    const char* name;
    std::function<void()> fail;
    MessageErrorKind kind;
    // Braced as {{form, code}, position, count, needed, name}. An empty brace stands for a kind
    // whose text uses none of them.
    MessageErrorValues values;
    const char* text;
  };
  const Case cases[] = {
      {"a letter",
       [&] { decrypt("00G1"); },
       MessageErrorKind::kNotHexText,
       {{Form::kQuoted, U'G'}, 3, 0, 0, u""},
       "Not a hex text: 'G' at position 3"},
      {"a control character between digits",
       [&] { decrypt("00\a01"); },
       MessageErrorKind::kNotHexText,
       {{Form::kCodePoint, 7}, 3, 0, 0, u""},
       "Not a hex text: U+0007 at position 3"},
      {"a byte that starts no UTF-8 character",
       [&] { decrypt("00\xC3(1"); },
       MessageErrorKind::kNotHexText,
       {{Form::kByte, 0xC3}, 3, 0, 0, u""},
       "Not a hex text: byte 0xC3 at position 3"},
      {"no digits", [&] { decrypt(" \r\n"); }, MessageErrorKind::kEmptyHexText, {}, "The hex text is empty"},
      {"one digit",
       [&] { decrypt("0"); },
       MessageErrorKind::kIncompleteHexText,
       {{}, 0, 1, 0, u""},
       "The hex text has 1 digit; a message has a multiple of 4: is part of it missing?"},
      {"too short",
       [&] { decrypt("0001020304050607"); },
       MessageErrorKind::kTooShort,
       {{}, 0, 8, 10, u"RC4"},
       "Not a message for RC4: the hex text holds 8 bytes, a message needs at least 10"},
      {"a passphrase beyond Windows-1252",
       [&] { encrypt(u"text", u"a\u0101b"); },
       MessageErrorKind::kUnrepresentablePassphrase,
       {{Form::kQuoted, 0x101}, 2, 0, 0, u""},
       "The passphrase holds '\xC4\x81' (position 2), which the message format cannot represent; use characters of "
       "Windows-1252 (Latin letters, digits, punctuation)"},
      {"a C1 control in the passphrase",
       [&] { encrypt(u"text", u"\u0080"); },
       MessageErrorKind::kUnrepresentablePassphrase,
       {{Form::kCodePoint, 0x80}, 1, 0, 0, u""},
       "The passphrase holds U+0080 (position 1), which the message format cannot represent; use characters of "
       "Windows-1252 (Latin letters, digits, punctuation)"},
      {"nothing to encrypt",
       [&] { encrypt(u"", u"pass"); },
       MessageErrorKind::kEmptyMessage,
       {},
       "an empty message cannot be encrypted"},
      {"an odd number of plaintext bytes",
       [&] {
         // The source gives one byte, 'a', on its first call and nothing after. A single byte
         // cannot be UTF-16LE, so the error comes from the plaintext's length, not its content.
         bool given = false;
         // The comma expression sets given and writes 'a' before it yields 1. The last argument
         // takes the output and drops it, since no text should be produced.
         EncryptMessageStream([&](uint8_t* out, std::size_t) { return given ? 0 : (given = true, *out = 'a', 1); },
                              u"pass", md5, rc4, FixedRandom, [](std::string&, bool) {});
       },
       MessageErrorKind::kOddPlaintext,
       {},
       "the plaintext has an odd number of bytes, so it is not UTF-16LE"},
  };
  // A case that returns without throwing is recorded by ADD_FAILURE. An exception of another type
  // leaves the loop and fails the whole test.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.fail();
      ADD_FAILURE() << "no error";
    } catch (const MessageError& e) {
      EXPECT_EQ(e.Kind(), c.kind);
      // The values are compared field by field, so a mismatch names the field that differs.
      EXPECT_EQ(e.Values().character.form, c.values.character.form);
      EXPECT_EQ(e.Values().character.code, c.values.character.code);
      EXPECT_EQ(e.Values().position, c.values.position);
      EXPECT_EQ(e.Values().count, c.values.count);
      EXPECT_EQ(e.Values().needed, c.values.needed);
      EXPECT_EQ(e.Values().name, c.values.name);
      // The English text must match exactly. The window builds its translated text from the same
      // kind and values, so the two then say the same thing.
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

}  // namespace
}  // namespace velsor
