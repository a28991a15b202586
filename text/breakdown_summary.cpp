/*
 * Lists the denominations that are needed, in the order given, and appends any remainder, as one
 * comma-separated phrase.
 */
#include "text/breakdown_summary.h"

#include <QCoreApplication>
#include <QStringList>

#include "text/composition.h"

QString BreakdownSummary(const QList<TPieceCount>& pieces, const QString& remainder) {
    QStringList parts;
    for (const TPieceCount& piece : pieces) {
        if (piece.Count != 0) {
            parts << PieceText(piece.Count, piece.Face);
        }
    }
    // Tested before the remainder is added, so a lone remainder still follows the phrase for no
    // denominations.
    if (parts.isEmpty()) {
        parts << QCoreApplication::translate("TBreakdownText", "žiadne bankovky ani mince");
    }
    if (!remainder.isEmpty()) {
        parts << QCoreApplication::translate("TBreakdownText", "zvyšok %1").arg(remainder);
    }
    return parts.join(QStringLiteral(", "));
}
