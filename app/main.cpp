#include <QLocale>

#include "app/application.h"
#include "app/command_line.h"
#include "app/error_box.h"
#include "app/theme.h"
#include "translations/language.h"
#include "translations/translations.h"
#include "window/pl.h"

int main(int argc, char** argv) {
    // Options and conversions need no display: they never reach the GUI application object.
    if (argc > 1) {
        return RunCommandLine(argc, argv);
    }
    TApplication app(argc, argv);
    // The language follows the desktop's; the number format keeps following the locale.
    const TTranslations translations(ChooseLanguage(QLocale::system().uiLanguages()));
    ApplyTheme(app);
    InstallErrorBox();
    TPl window;
    window.show();
    return app.exec();
}
