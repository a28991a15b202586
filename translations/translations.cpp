#include "translations/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TTranslations::TTranslations(const QString& language) {
    // The field's context menu and the error box's button are Qt's texts. The translator
    // installed last is asked first, so the program's own catalogue goes in after Qt's.
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&m_qt);
    m_programLoaded = m_program.load(QStringLiteral(":/i18n/varnel_") + language) &&
                      QCoreApplication::installTranslator(&m_program);
}

TTranslations::~TTranslations() {
    if (m_programLoaded) {
        QCoreApplication::removeTranslator(&m_program);
    }
    if (m_qtLoaded) {
        QCoreApplication::removeTranslator(&m_qt);
    }
}
