#pragma once

// Plain headers mark their words for the translation tools with the macro Qt's tools look
// for, spelt as Qt spells it so that a file may see both.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
