/*
 * Turns denomination counts into a comma-separated line of text, which BreakdownSummary()
 * completes with the wording for no pieces and for a remainder.
 */
#include "text/breakdown_summary.h"

#include "text/composition.h"
#include "text/digits.h"

std::u16string PieceList(std::span<const TPieceCount> pieces) {
    std::u16string list;
    for (const TPieceCount& piece : pieces) {
        if (piece.Count != 0) {
            if (!list.empty()) {
                list += u", ";
            }
            list += PieceText(piece.Count, piece.Face);
        }
    }
    return list;
}

std::u16string BreakdownSummary(std::span<const TPieceCount> pieces, std::u16string_view remainder,
                                const TSummaryWords& words) {
    std::u16string summary = PieceList(pieces);
    // An empty list means that no piece had a count other than 0; the remainder can still follow
    // NoPieces.
    if (summary.empty()) {
        summary = words.NoPieces;
    }
    if (!remainder.empty()) {
        summary += u", ";
        summary += FillIn(words.Remainder, {remainder});
    }
    return summary;
}
