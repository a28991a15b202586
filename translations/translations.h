#pragma once

#include <QString>
#include <QTranslator>

// The program's catalogue for a language (built into the program; Slovak, the language of the
// source texts, has none) and Qt's own texts in that language from the system's Qt translations
// where they are installed. Installed on the application for as long as the object lives.
class TTranslations {
public:
    explicit TTranslations(const QString& language);
    ~TTranslations();

    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
};
