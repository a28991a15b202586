#pragma once

#include <functional>

// The system beep for a refused keystroke or paste. Tests replace the sink and count beeps.
using TBeepSink = std::function<void()>;

// Installs sink and returns the previous one; an empty sink restores QApplication::beep.
TBeepSink SetBeepSink(TBeepSink sink);

void Beep();
