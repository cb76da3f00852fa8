// The figures the programs give about a text they show.

#include "message/text_counts.h"

#include <gtest/gtest.h>

#include <string>

namespace velsor {
namespace {

TEST(TextCountsTest, CountsCharactersAsAPersonDoes) {
  const struct {
    const char16_t* text;
    std::size_t characters;
  } cases[] = {
      {u"", 0},
      {u"abc", 3},
      {u"a\r\nb", 3},       // CR LF is one line break
      {u"a\nb\rc", 5},      // a lone LF or CR is one too
      {u"\U0001F600x", 2},  // a surrogate pair is one character
      {u"\xD800x", 2},      // an unpaired surrogate still counts
      {u"\r\n\r\n", 2},
      {u"\xDC00\xD800", 2},  // a low surrogate first, a high one last: no pair
      {u"\n\r", 2},          // LF CR is two breaks
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CountCharacters(std::u16string_view(cases[i].text)), cases[i].characters);
  }
}

TEST(TextCountsTest, FindsTheFirstCodeUnitZeroAnywhere) {
  for (const std::size_t at : {std::size_t{0}, std::size_t{31}, std::size_t{32}, std::size_t{33}, std::size_t{100}}) {
    std::u16string text(150, u'a');
    text[at] = u'\0';
    text[at + 20] = u'\0';  // only the first counts
    EXPECT_EQ(LengthBeforeNul(text), at);
  }
  EXPECT_EQ(LengthBeforeNul(std::u16string(70, u'b')), 70u);
  EXPECT_EQ(LengthBeforeNul(u""), 0u);
}

}  // namespace
}  // namespace velsor
