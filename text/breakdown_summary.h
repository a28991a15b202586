#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One denomination as the breakdown left it.
struct TPieceCount {
    std::u16string Face;  // as the user reads it, "5 000 Sk"
    std::int32_t Count = 0;
};

// Every denomination whose count is not 0, in the order given, as "2x 5 000 Sk, 1x 1 Sk";
// empty when none is needed.
std::u16string PieceList(std::span<const TPieceCount> pieces);

// The words of a summary, as the layer that shows it translates them.
struct TSummaryWords {
    std::u16string NoPieces;   // "žiadne bankovky ani mince"
    std::u16string Remainder;  // "zvyšok %1", %1 the remainder line
};

// The breakdown of one side in words, for a listener to hear at once: every denomination whose
// count is not 0, largest first, as "2x 5 000 Sk", then the remainder line when it is not empty
// ("zvyšok +0,13 Sk"); "žiadne bankovky ani mince" when no denomination is needed.
std::u16string BreakdownSummary(std::span<const TPieceCount> pieces, std::u16string_view remainder,
                                const TSummaryWords& words);
