#pragma once

#include "translations/translations.h"

class QApplication;

// What the window program sets up before it creates its window, in this order: the language
// (the desktop's), the theme, the error box, and the screen readers'
// interfaces of our widgets and of the window. Keep it while the window lives: it holds the
// loaded catalogues.
class TWindowStart {
public:
    explicit TWindowStart(QApplication& app);

private:
    TTranslations m_translations;
};
