#include "assets/assets.h"

QString AssetPath(const QString& name) {
    return QStringLiteral(":/pictures/%1.png").arg(name);
}
