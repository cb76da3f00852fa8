#pragma once
// The one error of the message layer. Its text, what(), is written in English
// for the person who pasted the hex text or typed the passphrase, and
// velsor-cli and the browser edition show it as it is. Its kind and values
// (the character, its position, the counts, the cipher's name) let the window
// say the same in the person's language.

#include <cstdint>
#include <string>

#include "crypto/components.h"

namespace velsor {

// What is wrong; the comment names the values that say with what.
enum class MessageErrorKind {
  kNotHexText,                 // character, position: a character that has no place in a hex text
  kEmptyHexText,               // no digit at all
  kIncompleteHexText,          // count: the digits, not a multiple of 4
  kTooShort,                   // name: the cipher; count: the bytes the hex text holds; needed: a message's least
  kUnrepresentablePassphrase,  // character, position: a passphrase character outside Windows-1252
  kEmptyMessage,               // an empty text to encrypt
  kNoCharacters,               // a message without a single character after its header
  kOddPlaintext,               // a UTF-16LE plaintext of an odd number of bytes
};
inline constexpr int kMessageErrorKinds = 8;

// A character as an error names it: itself in quotes ('G'), its code point
// (U+0007), or a byte that starts no UTF-8 character (byte 0xC3).
struct ShownCharacter {
  enum class Form { kQuoted, kCodePoint, kByte };
  Form form = Form::kCodePoint;
  char32_t code = 0;
};

struct MessageErrorValues {
  ShownCharacter character;
  uint64_t position = 0;  // of the character, counted from 1
  uint64_t count = 0;
  uint64_t needed = 0;
  std::u16string name;
};

class MessageError : public Exception {
 public:
  MessageError(MessageErrorKind kind, MessageErrorValues values);

  MessageErrorKind Kind() const { return fKind; }
  const MessageErrorValues& Values() const { return fValues; }

  // The English text of an error of this kind with these values.
  static std::string EnglishText(MessageErrorKind kind, const MessageErrorValues& values);

 private:
  MessageErrorKind fKind;
  MessageErrorValues fValues;
};

}  // namespace velsor
