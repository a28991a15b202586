#include "ui/key_text.h"

#include <QCoreApplication>

QString KeyText(const QKeySequence& keys) {
    QString text = keys.toString(QKeySequence::NativeText);
    if (keys.count() != 1 || keys[0].key() != Qt::Key_Down) {
        return text;
    }
    // Qt's Slovak, Czech and Hungarian catalogues name the arrow keys by a bare direction
    // ("Dole", "Dolů", "Le"), which nobody reads as a key. Down is the only one we name.
    const QString qtName = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    if (text.endsWith(qtName)) {
        text.chop(qtName.size());
        //: The Down arrow key, as in "Alt+šípka nadol"
        text += QCoreApplication::translate("TKeyText", "šípka nadol");
    }
    return text;
}
