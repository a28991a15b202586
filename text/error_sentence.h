#pragma once

#include <string>

// The error box says its text as a sentence: with a full stop at the end, added when the words
// it was given have none.
inline std::u16string ErrorSentence(std::u16string text) {
    if (text.empty() || text.back() != u'.') {
        text += u'.';
    }
    return text;
}
