#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// digits with thousands between each group of three, counted from the right:
// "1234567" -> "1 234 567".
std::u16string GroupDigits(std::u16string_view digits, char16_t thousands);

// ASCII text (digits, signs, letters) as UTF-16.
std::u16string Widened(std::string_view ascii);

// Whether c is white space as the fields' platforms trim it: the C0 spaces (tab to carriage
// return), the space, U+0085, and every space, line and paragraph separator of Unicode.
bool IsWhiteSpace(char16_t c);

// pattern with "%1" ... "%9" replaced by the arguments of those numbers, all in one pass, so
// that a translated pattern can put them in any order; a number without an argument stays.
std::u16string FillIn(std::u16string_view pattern, std::initializer_list<std::u16string_view> args);
