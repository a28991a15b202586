#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler ends that handler
// and is reported in the error box; the program then runs on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The title shown on error boxes: the executable's file name without its folder and without
// everything from its first full stop on, every character after the first in lower case.
QString ApplicationTitle(const QString& executablePath);
