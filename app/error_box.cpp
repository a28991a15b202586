#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopedValueRollback>

#include "ui/error_sink.h"

void InstallErrorBox() {
    SetErrorSink([](const QString& message) {
        // The box waits in an event loop of its own, where events go on arriving: a burst of
        // language or locale changes with an amount out of range failed once more for each,
        // and stacked a box on a box. The one box open says it; the window runs on as it is.
        static bool open = false;
        if (open) {
            return;
        }
        const QScopedValueRollback showing(open, true);
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                              message);
    });
}
