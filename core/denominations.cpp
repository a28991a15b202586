/*
 * Defines the program-wide tables and builds separate, filled ones without touching them.
 */
#include "core/denominations.h"

TSkTable SkDenominations{};
TEurTable EurDenominations{};

TTables FaceValueTables() {
    TTables tables{};
    for (std::size_t i = 0; i < kSkDenominationCount; ++i) {
        // Already scaled by 10 000: raw 50000000 is 5000 Sk.
        tables.Sk[i].Value = Currency::FromRaw(kSkFaceValues[i]);
    }
    for (std::size_t i = 0; i < kEurDenominationCount; ++i) {
        tables.Eur[i].Value = Currency::FromRaw(kEurFaceValues[i]);
    }
    return tables;
}
