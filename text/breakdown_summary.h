#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// One denomination as the breakdown left it.
struct TPieceCount {
    QString Face;  // as the user reads it, "5 000 Sk"
    std::int32_t Count = 0;
};

// The breakdown of one side in words, for a listener to hear at once: every denomination whose
// count is not 0, largest first, as "2x 5 000 Sk", then the remainder line when it is not empty
// ("zvyšok +0,13 Sk"); "žiadne bankovky ani mince" when no denomination is needed.
QString BreakdownSummary(const QList<TPieceCount>& pieces, const QString& remainder);
