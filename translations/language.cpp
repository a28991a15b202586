#include "translations/language.h"

QStringList SpokenLanguages() {
    return {QStringLiteral("sk"), QStringLiteral("en"), QStringLiteral("cs"), QStringLiteral("hu")};
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QStringList spoken = SpokenLanguages();
    for (const QString& name : uiLanguages) {
        // Only the language matters, not the script or the country: "cs-Latn-CZ" is "cs".
        const QString language =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (spoken.contains(language)) {
            return language;
        }
    }
    return spoken.front();
}
