/*
 * Turns a failed run's error into status-line words. A MessageError is worded from its kind and
 * values, with the offending character shown quoted, as a byte, or as a U+ code point. A
 * random-source failure gets a fixed sentence, and any other exception is named by the operation
 * plus its own what() text. The second Of takes the run's exception_ptr and rethrows it to sort it
 * by type.
 */
#include "window/error_text.h"

#include <algorithm>
#include <limits>

#include "message/random_bytes.h"

namespace velsor {

namespace {

// Qt's %n takes an int, so counts past INT_MAX are capped rather than wrapped: 5000000000 is shown
// as 2147483647.
int Count(uint64_t n) { return static_cast<int>(std::min<uint64_t>(n, std::numeric_limits<int>::max())); }

// Upper-case hexadecimal digits, at least width of them.
QString Hex(char32_t code, int width) {
  // rightJustified pads but never cuts: code 0xE9 at width 4 gives 00E9, and 0x1F600 stays 1F600.
  return QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

}  // namespace

QString ErrorText::Of(const MessageError& error) {
  const MessageErrorValues& v = error.Values();
  const QString position = QString::number(v.position);
  // The U+ form is the default; the quoted and byte forms below replace it.
  QString character = QStringLiteral("U+") + Hex(v.character.code, 4);
  if (v.character.form == ShownCharacter::Form::kQuoted) {
    // fromUcs4 takes a pointer and a count, so the code point is first held in a local.
    const char32_t code = v.character.code;
    //: A character quoted in an error, as the language quotes.
    character = tr("'%1'").arg(QString::fromUcs4(&code, 1));
  } else if (v.character.form == ShownCharacter::Form::kByte) {
    //: A byte that starts no UTF-8 character, in hexadecimal (0xC3).
    character = tr("byte 0x%1").arg(Hex(v.character.code, 2));
  }
  switch (error.Kind()) {
    case MessageErrorKind::kNotHexText: return tr("Not a hex text: %1 at position %2").arg(character, position);
    case MessageErrorKind::kEmptyHexText: return tr("The hex text is empty");
    case MessageErrorKind::kIncompleteHexText:
      return tr("The hex text has %n digits; a message has a multiple of 4: is part of it missing?", nullptr,
                Count(v.count));
    case MessageErrorKind::kTooShort:
      return tr("Not a message for %1: the hex text holds %n bytes, a message needs at least %2", nullptr,
                Count(v.count))
          .arg(QString::fromStdU16String(v.name))
          .arg(v.needed);
    case MessageErrorKind::kUnrepresentablePassphrase:
      return tr("The passphrase holds %1 (position %2), which the message format cannot represent; use characters "
                "of Windows-1252 (Latin letters, digits, punctuation)")
          .arg(character, position);
    case MessageErrorKind::kEmptyMessage: return tr("An empty message cannot be encrypted");
    case MessageErrorKind::kNoCharacters: return tr("A message needs at least one character");
    case MessageErrorKind::kOddPlaintext: return tr("The plaintext has an odd number of bytes, so it is not UTF-16LE");
  }
  // Reached only for a kind the switch does not list; the error's own text is shown then.
  return QString::fromStdString(error.what());
}

QString ErrorText::Of(const std::exception_ptr& error, bool decrypt) {
  try {
    // Rethrowing lets the handlers below sort the error by type; the first handler that matches is
    // used, so the specific kinds come before std::exception.
    std::rethrow_exception(error);
  } catch (const MessageError& e) {
    return Of(e);
  } catch (const RandomSourceError&) {
    return tr("The system's random generator failed");
  } catch (const std::exception& e) {
    // Nothing the person can mend: what failed, and the technical words.
    const QString what = QString::fromLocal8Bit(e.what());
    // what() is read in the local 8-bit encoding.
    return decrypt ? tr("Decrypt failed: %1").arg(what) : tr("Encrypt failed: %1").arg(what);
  } catch (...) {
    return decrypt ? tr("Decrypt failed") : tr("Encrypt failed");
  }
}

}  // namespace velsor
