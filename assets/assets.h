#pragma once

#include <QString>

// Resource path of a built-in picture by its component name (e.g. "S5000", "k5000").
QString AssetPath(const QString& name);
