#pragma once
// What the programs say about a text they show: how many characters a person
// counts in it, and where a text that ends at its first U+0000 ends.

#include <cstddef>
#include <string_view>

namespace velsor {

// The characters a person counts: a surrogate pair is one, and so is CR LF.
std::size_t CountCharacters(std::u16string_view text);

// The length of the text up to its first code unit 0, or its whole length.
std::size_t LengthBeforeNul(std::u16string_view text);

}  // namespace velsor
