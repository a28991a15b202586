#include "text/breakdown_summary.h"

#include <QCoreApplication>
#include <QStringList>

QString BreakdownSummary(const QList<TPieceCount>& pieces, const QString& remainder) {
    QStringList parts;
    for (const TPieceCount& piece : pieces) {
        if (piece.Count != 0) {
            parts << QString::number(piece.Count) + QStringLiteral("x ") + piece.Face;
        }
    }
    if (parts.isEmpty()) {
        parts << QCoreApplication::translate("TPl", "žiadne bankovky ani mince");
    }
    if (!remainder.isEmpty()) {
        parts << QCoreApplication::translate("TPl", "zvyšok %1").arg(remainder);
    }
    return parts.join(QStringLiteral(", "));
}
