#pragma once

#include <QClipboard>
#include <QString>
#include <chrono>
#include <optional>

// The clipboard's text for a paste, read within a bound. Qt's own X11 clipboard waits 5 s for
// each format it asks of the program that copied last, so a program that hangs froze the window
// for 15 s at every paste and every context menu. What another program holds on X11 is read
// here instead: one request for text (UTF8_STRING, then STRING if that is refused) on an X
// connection of our own, given up once bound has passed. Text this program holds, and every
// clipboard off X11, is read through QClipboard, which answers at once.

// The first mostBytes (UTF-8 or Latin-1 bytes as the owner sends them) of mode's clipboard
// text; nullopt when its owner did not answer within bound, and at once, without asking again,
// while an owner that did not answer before still holds it and has not answered since. A
// clipboard that holds no text gives an empty one.
std::optional<QString> ClipboardText(QClipboard::Mode mode, std::chrono::milliseconds bound,
                                     qsizetype mostBytes);

// Whether mode's clipboard may hold text, decided without asking its owner for anything: from
// our own text when it is ours, otherwise from whether anyone holds it at all (which the X
// server answers).
bool ClipboardMayHoldText(QClipboard::Mode mode);
