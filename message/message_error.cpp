/*
 * Turns a MessageError's kind and values into the English text that becomes what(). EnglishText
 * picks one sentence per kind and fills in the counts, the cipher's name and the offending
 * character. Shown renders that character in one of three forms. The constructor hands the text to
 * the base class and keeps the kind and values so the window can reword them.
 */
#include "message/message_error.h"

#include <cstdio>

#include "message/utf8.h"

namespace velsor {

namespace {

// Sixteen chars hold the longest results, "byte 0xFF" and "U+10FFFF". A quoted character is
// encoded as UTF-8 into four bytes, and PutUtf8's return gives the length to keep.
std::string Shown(const ShownCharacter& c) {
  char text[16];
  switch (c.form) {
    case ShownCharacter::Form::kQuoted: {
      char bytes[4];
      return "'" + std::string(bytes, PutUtf8(c.code, bytes)) + "'";
    }
    case ShownCharacter::Form::kByte:
      std::snprintf(text, sizeof text, "byte 0x%02X", static_cast<unsigned>(c.code));
      return text;
    case ShownCharacter::Form::kCodePoint: break;
  }
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c.code));
  return text;
}

// The names of the components are ASCII.
std::string Narrow(const std::u16string& name) { return std::string(name.begin(), name.end()); }

}  // namespace

// The base is always built before any member, so the text is made from values before they are
// moved into fValues.
MessageError::MessageError(MessageErrorKind kind, MessageErrorValues values)
    : Exception(EnglishText(kind, values)), fKind(kind), fValues(std::move(values)) {}

std::string MessageError::EnglishText(MessageErrorKind kind, const MessageErrorValues& v) {
  const auto n = [](uint64_t value) { return std::to_string(value); };
  switch (kind) {
    case MessageErrorKind::kNotHexText:
      return "Not a hex text: " + Shown(v.character) + " at position " + n(v.position);
    case MessageErrorKind::kEmptyHexText: return "The hex text is empty";
    case MessageErrorKind::kIncompleteHexText:
      // A count of 6 gives "The hex text has 6 digits; ..."; only a count of 1 takes the singular.
      return "The hex text has " + n(v.count) + (v.count == 1 ? " digit" : " digits") +
             "; a message has a multiple of 4: is part of it missing?";
    case MessageErrorKind::kTooShort:
      return "Not a message for " + Narrow(v.name) + ": the hex text holds " + n(v.count) +
             " bytes, a message needs at least " + n(v.needed);
    case MessageErrorKind::kUnrepresentablePassphrase:
      return "The passphrase holds " + Shown(v.character) + " (position " + n(v.position) +
             "), which the message format cannot represent; use characters of Windows-1252 (Latin letters, digits, "
             "punctuation)";
    case MessageErrorKind::kEmptyMessage: return "an empty message cannot be encrypted";
    case MessageErrorKind::kNoCharacters: return "a message needs at least one character";
    case MessageErrorKind::kOddPlaintext: return "the plaintext has an odd number of bytes, so it is not UTF-16LE";
  }
  return "unknown message error";
}

}  // namespace velsor
