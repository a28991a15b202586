/*
 * Small UTF-16 text helpers that keep no state between calls, so they can be used in any order.
 */
#include "text/digits.h"

std::u16string GroupDigits(std::u16string_view digits, char16_t thousands) {
    std::u16string result(digits);
    // Working from the right leaves the positions still to come unmoved, and stopping above 0
    // keeps a separator off the front: "123456" gets one at 3 only. A sign would count as a digit,
    // so callers take it off first.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(result.size()) - 3; at > 0; at -= 3) {
        result.insert(static_cast<std::size_t>(at), 1, thousands);
    }
    return result;
}

std::u16string Widened(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

bool IsWhiteSpace(char16_t c) {
    if (c == u' ' || (c >= u'\t' && c <= u'\r')) {
        return true;
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string FillIn(std::u16string_view pattern,
                      std::initializer_list<std::u16string_view> args) {
    std::u16string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - u'1');
            // Arguments are copied without being scanned, so a "%1" inside one stays as it is.
            if (number < args.size()) {
                result += args.begin()[number];
                ++i;
                continue;
            }
        }
        result += pattern[i];
    }
    return result;
}
