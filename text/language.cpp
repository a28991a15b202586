/*
 * Reduces each name to the part before its first "-" or "_", in lower case, so "CS_cz" is looked
 * up as "cs"; the order of the wanted names decides, not that of kSpokenLanguages.
 */
#include "text/language.h"

#include <algorithm>

std::u16string ChooseLanguage(const std::vector<std::u16string>& uiLanguages) {
    for (const std::u16string& name : uiLanguages) {
        std::u16string language = name.substr(0, name.find_first_of(u"-_"));
        std::transform(language.begin(), language.end(), language.begin(), [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
        });
        if (std::find(kSpokenLanguages.begin(), kSpokenLanguages.end(), language) !=
            kSpokenLanguages.end()) {
            return language;
        }
    }
    return std::u16string(kSpokenLanguages.front());
}
