#include "text/breakdown_summary.h"

#include "text/composition.h"
#include "text/digits.h"

std::u16string BreakdownSummary(std::span<const TPieceCount> pieces, std::u16string_view remainder,
                                const TSummaryWords& words) {
    std::u16string summary;
    const auto append = [&summary](std::u16string_view part) {
        if (!summary.empty()) {
            summary += u", ";
        }
        summary += part;
    };
    for (const TPieceCount& piece : pieces) {
        if (piece.Count != 0) {
            append(PieceText(piece.Count, piece.Face));
        }
    }
    if (summary.empty()) {
        append(words.NoPieces);
    }
    if (!remainder.empty()) {
        append(FillIn(words.Remainder, {remainder}));
    }
    return summary;
}
