#include "core/pieces.h"

#include <cstdint>

#include "core/conversion.h"

namespace {

constexpr std::int64_t kHundredMillionthsPerRaw = kHundredMillionthsPerUnit / 10'000;

}  // namespace

std::optional<Extended> AddPieces(Extended amount, Currency face, int pieces) {
    // Within the Currency range the whole part fits an int64 and nothing below overflows.
    AmountToCurrency(amount);
    // Whole units and eighth decimals apart: the subtraction is exact, and the fraction's
    // binary error is far below half an eighth decimal, so rounding finds the typed digits.
    const Extended whole = Trunc(amount);
    const std::int64_t units = TruncToInt64(whole);
    const std::int64_t hundredMillionths =
        RoundToInt64((amount - whole) * kHundredMillionthsPerUnit);

    const auto sum = AddPiecesExactly({units, hundredMillionths}, face, pieces);
    if (!sum) {
        return std::nullopt;
    }
    const Extended result =
        Extended(sum->Units) + Extended(sum->HundredMillionths) / kHundredMillionthsPerUnit;
    AmountToCurrency(result);
    return result;
}

std::optional<TUnitsAndHundredMillionths> AddPiecesExactly(TUnitsAndHundredMillionths amount,
                                                           Currency face, int pieces) {
    std::int64_t units = amount.Units;
    std::int64_t hundredMillionths = amount.HundredMillionths;
    const std::int64_t added = face.Raw() * pieces;
    units += added / 10'000;
    hundredMillionths += added % 10'000 * kHundredMillionthsPerRaw;
    units += hundredMillionths / kHundredMillionthsPerUnit;
    hundredMillionths %= kHundredMillionthsPerUnit;
    if (units > 0 && hundredMillionths < 0) {
        --units;
        hundredMillionths += kHundredMillionthsPerUnit;
    } else if (units < 0 && hundredMillionths > 0) {
        ++units;
        hundredMillionths -= kHundredMillionthsPerUnit;
    }
    if (pieces < 0 && (units < 0 || hundredMillionths < 0)) {
        return std::nullopt;
    }
    return TUnitsAndHundredMillionths{units, hundredMillionths};
}
