#pragma once

#include <QKeySequence>
#include <QString>

// A key combination as menus and tooltips name it in the user's language: Qt's own key names
// from its catalogues, except where those do not read as a key ("Alt+šípka nadol", not
// "Alt+Dole").
QString KeyText(const QKeySequence& keys);
