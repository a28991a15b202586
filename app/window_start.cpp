#include "app/window_start.h"

#include <QLocale>

#include "app/error_box.h"
#include "app/theme.h"
#include "translations/language.h"
#include "window/pl_accessible.h"

// The language follows the desktop's; the number format keeps following the locale.
TWindowStart::TWindowStart(QApplication& app)
    : m_translations(ChooseLanguage(QLocale::system().uiLanguages())) {
    ApplyTheme(app);
    InstallErrorBox();
    InstallWindowAccessibility();
}
