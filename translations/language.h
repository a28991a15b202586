#pragma once

#include <QString>
#include <QStringList>

// The languages the program speaks, its own language, Slovak, first.
QStringList SpokenLanguages();

// The language to speak for the desktop's UI languages, most wanted first, as
// QLocale::uiLanguages() names them ("cs-CZ", "en", "C"): the first one the program speaks,
// Slovak when none is (also for the C and POSIX locales).
QString ChooseLanguage(const QStringList& uiLanguages);
