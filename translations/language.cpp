/*
 * Converts between Qt's strings and standard UTF-16 ones around the language list and the choice
 * made from it.
 */
#include "translations/language.h"

#include <string>
#include <vector>

#include "text/language.h"

QStringList SpokenLanguages() {
    QStringList spoken;
    for (std::u16string_view language : kSpokenLanguages) {
        spoken << QString::fromStdU16String(std::u16string(language));
    }
    return spoken;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    std::vector<std::u16string> names;
    names.reserve(static_cast<std::size_t>(uiLanguages.size()));
    for (const QString& name : uiLanguages) {
        names.push_back(name.toStdU16String());
    }
    // The vector argument selects the overload for standard strings; this function takes a
    // QStringList, so it doesn't call itself.
    return QString::fromStdU16String(ChooseLanguage(names));
}
