#include "core/pieces.h"

#include <cstdint>

#include "core/conversion.h"

namespace {

constexpr std::int64_t kEighthsPerRaw = kEighthsPerUnit / 10'000;

}  // namespace

std::optional<Extended> AddPieces(Extended amount, Currency face, int pieces) {
    // Within the Currency range the whole part fits an int64 and nothing below overflows.
    AmountToCurrency(amount);
    // Whole units and eighth decimals apart: the subtraction is exact, and the fraction's
    // binary error is far below half an eighth decimal, so rounding finds the typed digits.
    const Extended whole = Trunc(amount);
    const std::int64_t units = TruncToInt64(whole);
    const std::int64_t eighths = RoundToInt64((amount - whole) * kEighthsPerUnit);

    const auto sum = AddPiecesExactly({units, eighths}, face, pieces);
    if (!sum) {
        return std::nullopt;
    }
    const Extended result = Extended(sum->Units) + Extended(sum->Eighths) / kEighthsPerUnit;
    AmountToCurrency(result);
    return result;
}

std::optional<TUnitsAndEighths> AddPiecesExactly(TUnitsAndEighths amount, Currency face,
                                                 int pieces) {
    std::int64_t units = amount.Units;
    std::int64_t eighths = amount.Eighths;
    const std::int64_t added = face.raw() * pieces;
    units += added / 10'000;
    eighths += added % 10'000 * kEighthsPerRaw;
    units += eighths / kEighthsPerUnit;
    eighths %= kEighthsPerUnit;
    if (units > 0 && eighths < 0) {
        --units;
        eighths += kEighthsPerUnit;
    } else if (units < 0 && eighths > 0) {
        ++units;
        eighths -= kEighthsPerUnit;
    }
    if (pieces < 0 && (units < 0 || eighths < 0)) {
        return std::nullopt;
    }
    return TUnitsAndEighths{units, eighths};
}
