#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The languages the program speaks, its own language, Slovak, first.
inline constexpr std::array<std::u16string_view, 4> kSpokenLanguages = {u"sk", u"en", u"cs", u"hu"};

// The language to speak for the UI languages a desktop or a browser names, most wanted first
// ("cs-CZ", "en", "C"): the first one spoken, by its language alone ("cs-Latn-CZ" and "cs_CZ"
// are "cs"), Slovak when none is (also for the C and POSIX locales).
std::u16string ChooseLanguage(const std::vector<std::u16string>& uiLanguages);
