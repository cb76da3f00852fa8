#include "window/large_text.h"

#include <algorithm>

#include "window/memo_text.h"

namespace velsor {

namespace {

// Printable ASCII, no space: a text made of these has no line break and no
// word boundary a layout would look for.
bool IsSolidAscii(std::u16string_view text) {
  // Runs are read branch-free, in vectors; a text of words fails in the first.
  constexpr std::size_t kRun = 64;
  const auto bit = [](bool b) { return static_cast<unsigned>(b); };
  for (std::size_t i = 0; i < text.size(); i += kRun) {
    unsigned outside = 0;
    for (std::size_t j = i; j < std::min(i + kRun, text.size()); ++j)
      outside |= bit(text[j] < 0x21) | bit(text[j] > 0x7E);
    if (outside != 0) return false;
  }
  return true;
}

}  // namespace

LargeText::LargeText(SecretText text) {
  if (!text.empty() && IsSolidAscii(text.view())) {
    fIsAscii = true;
    fAscii.assign(text.begin(), text.end());
  } else {
    fWide = std::move(text);
  }
  FindPieces();
}

LargeText::LargeText(std::string ascii) : fIsAscii(true), fAscii(std::move(ascii)) { FindPieces(); }

LargeText::~LargeText() { SecureWipe(fAscii.data(), fAscii.size()); }

qsizetype LargeText::Size() const { return static_cast<qsizetype>(fIsAscii ? fAscii.size() : fWide.size()); }

bool LargeText::IsBlank() const {
  if (!fIsAscii) return velsor::IsBlank(Wide());
  return std::all_of(fAscii.begin(), fAscii.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

qsizetype LargeText::LineBreakLength(qsizetype offset) const {
  if (fIsAscii || offset < 0 || offset >= Size()) return 0;
  return static_cast<qsizetype>(velsor::LineBreakLength(Wide(), static_cast<std::size_t>(offset)));
}

// Short lines go together up to kLinesChars characters, cut after a line
// break; a longer line is a piece of its own, cut every kPieceChars
// characters (never between CR and LF, nor inside a surrogate pair). An
// ASCII text has no pieces of its own: the view cuts it at its rows.
void LargeText::FindPieces() {
  const qsizetype size = Size();
  if (!fIsAscii) fStarts.reserve(static_cast<std::size_t>(size / kLinesChars + 2));
  fStarts.push_back(0);
  if (!fIsAscii) {
    qsizetype start = 0;
    while (size - start > kLinesChars) {
      const qsizetype cut = NextCut(start);
      if (cut >= size) break;
      fStarts.push_back(cut);
      start = cut;
    }
  }
  fStarts.push_back(size);
}

qsizetype LargeText::NextCut(qsizetype start) const {
  const std::u16string_view wide = Wide();
  const auto size = static_cast<qsizetype>(wide.size());
  const auto after_break = [&](qsizetype at) {  // at: a line break's first unit
    return at + std::max<qsizetype>(LineBreakLength(at), 1);
  };
  // After the last line break of the short lines.
  for (qsizetype at = start + kLinesChars - 1; at >= start; --at) {
    if (!IsLineBreak(wide[static_cast<std::size_t>(at)])) continue;
    // A CR that ends the run may begin a CR LF: the LF stays with it.
    if (at > start && wide[static_cast<std::size_t>(at)] == u'\n' && wide[static_cast<std::size_t>(at - 1)] == u'\r')
      return at + 1;
    return after_break(at);
  }
  const qsizetype end = std::min(start + kPieceChars, size);
  for (qsizetype at = start + kLinesChars; at < end; ++at)
    if (IsLineBreak(wide[static_cast<std::size_t>(at)])) return after_break(at);  // the long line ends here
  if (end == size) return size;
  if (QChar::isHighSurrogate(wide[static_cast<std::size_t>(end - 1)])) return end - 1;
  return end;
}

qsizetype LargeText::PieceAt(qsizetype offset) const {
  // The last piece whose start is at or before offset.
  const auto after = std::upper_bound(fStarts.begin(), fStarts.end() - 1, offset);
  return std::max<qsizetype>(static_cast<qsizetype>(after - fStarts.begin()) - 1, 0);
}

qsizetype LargeText::ShownEnd(qsizetype index) const {
  const qsizetype start = PieceStart(index);
  const qsizetype end = PieceStart(index + 1);
  if (fIsAscii || index + 1 >= PieceCount() || end == start) return end;
  // The break that ends a piece other than the last is left out.
  const std::u16string_view wide = Wide();
  if (end - 2 >= start && wide[static_cast<std::size_t>(end - 2)] == u'\r' &&
      wide[static_cast<std::size_t>(end - 1)] == u'\n')
    return end - 2;
  return IsLineBreak(wide[static_cast<std::size_t>(end - 1)]) ? end - 1 : end;
}

QString LargeText::PieceText(qsizetype index) const {
  const qsizetype start = PieceStart(index);
  const qsizetype end = ShownEnd(index);
  if (fIsAscii) return QString::fromLatin1(fAscii.data() + start, end - start);
  const std::u16string_view wide = Wide();
  QString text;
  text.reserve(end - start);
  qsizetype run = start;
  for (qsizetype i = start; i < end; ++i) {
    const qsizetype length = LineBreakLength(i);
    if (length == 0) continue;
    text.append(reinterpret_cast<const QChar*>(wide.data() + run), i - run);
    text.append(QChar::LineSeparator);
    run = i + length;
    i += length - 1;
  }
  text.append(reinterpret_cast<const QChar*>(wide.data() + run), end - run);
  return text;
}

qsizetype LargeText::TextOffset(qsizetype index, qsizetype at) const {
  qsizetype offset = PieceStart(index);
  const qsizetype end = PieceStart(index + 1);
  if (fIsAscii) return std::min(offset + at, end);
  // Each line separator of the piece stands for a break of one or two units.
  for (qsizetype i = 0; i < at && offset < end; ++i) offset += std::max<qsizetype>(LineBreakLength(offset), 1);
  return std::min(offset, end);
}

qsizetype LargeText::PiecePosition(qsizetype index, qsizetype offset) const {
  qsizetype at = PieceStart(index);
  const qsizetype end = std::min(offset, ShownEnd(index));
  if (fIsAscii) return std::max<qsizetype>(end - at, 0);
  qsizetype shown = 0;
  while (at < end) {
    at += std::max<qsizetype>(LineBreakLength(at), 1);
    ++shown;
  }
  return shown;
}

QString LargeText::Text() const { return Slice(0, Size()); }

QString LargeText::Slice(qsizetype from, qsizetype to) const {
  from = std::clamp<qsizetype>(from, 0, Size());
  to = std::clamp<qsizetype>(to, from, Size());
  if (fIsAscii) return QString::fromLatin1(fAscii.data() + from, to - from);
  return QString(reinterpret_cast<const QChar*>(fWide.data() + from), to - from);
}

SecretText LargeText::CodecText() const {
  if (!fIsAscii) return fWide;
  return SecretText(fAscii.begin(), fAscii.end());
}

}  // namespace velsor
