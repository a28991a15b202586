/*
 * Tries a clicked amount by composing it once before handing it out, so a failure there refuses
 * the click.
 */
#include "text/picture_clicks.h"

#include "core/conversion.h"
#include "core/math_error.h"
#include "core/pieces.h"

std::optional<Extended> CountedAmount(TSide side, Extended amount, Currency face, int pieces,
                                      TSeparators separators) {
    // Kept outside the try: a bad starting amount must throw to the caller, not pass as a refusal.
    AmountToCurrency(amount);
    try {
        const std::optional<Extended> counted = AddPieces(amount, face, pieces);
        if (counted) {
            // Only what the pictures can show: the conversion and both breakdowns.
            Compose(side, AsFieldHoldsIt(*counted, separators), 2, separators);
        }
        return counted;
    } catch (const TMathError&) {
        return std::nullopt;
    }
}
