#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/error_sink.h"

void InstallErrorBox() {
    SetErrorSink([](const QString& message) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                              message);
    });
}
