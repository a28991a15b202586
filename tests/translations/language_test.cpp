/*
 * Checks which interface language ChooseLanguage picks from a desktop's ordered list: the first
 * entry whose language part is sk, en, cs or hu decides, and a list with none of them gives sk.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "translations/language.h"

namespace {

TEST(ChooseLanguage, FirstSpokenLanguageOfTheDesktopsList) {
    const struct {
        const char* name;
        QStringList uiLanguages;
        const char* language;
    } rows[] = {
        {"slovak_desktop", {"sk-SK", "sk-Latn-SK", "sk"}, "sk"},
        {"english_desktop", {"en-US", "en-Latn-US", "en"}, "en"},
        {"british_without_bare_language", {"en-GB", "en-Latn-GB"}, "en"},
        {"czech_desktop", {"cs-CZ", "cs-Latn-CZ", "cs"}, "cs"},
        {"underscore_form", {"cs_CZ"}, "cs"},
        {"upper_case", {"EN-us"}, "en"},
        {"hungarian_desktop", {"hu-HU", "hu-Latn-HU", "hu"}, "hu"},
        {"unspoken_then_czech", {"uk", "uk-Cyrl-UA", "uk-UA", "cs", "cs-CZ"}, "cs"},
        {"unspoken_then_english", {"pt-BR", "pt", "en", "en-US"}, "en"},
        {"english_before_slovak", {"en-US", "sk", "sk-SK"}, "en"},
        {"unspoken_only_is_slovak", {"de-DE", "de-Latn-DE", "de"}, "sk"},
        {"c_locale_is_slovak", {"C"}, "sk"},
        {"empty_list_is_slovak", {}, "sk"},
        {"slovenian_is_not_slovak", {"sl-SI", "sl"}, "sk"},
    };
    // Order beats preference: {"en-US", "sk", "sk-SK"} gives en although sk follows. Region,
    // script, letter case and an underscore don't matter, but the language part must match whole,
    // so sl is not sk.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChooseLanguage(row.uiLanguages).toStdString(), row.language);
    }
}

}  // namespace
