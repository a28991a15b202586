#pragma once

class QApplication;

// The window's look: Fusion with a fixed light palette, so the calculator looks the same on
// every desktop and stays white under a dark desktop theme. Registers the bundled Tahoma when
// the system has none, and makes the window's font the application's (tooltips, menus and
// message boxes keep the desktop's).
void ApplyTheme(QApplication& app);
