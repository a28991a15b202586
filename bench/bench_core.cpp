#include <benchmark/benchmark.h>

#include <QString>
#include <array>

#include "core/core.h"
#include "text/number_text.h"

namespace {

void SetUpTables() {
    for (std::size_t i = 0; i < SkDenominations.size(); ++i) {
        SkDenominations[i].Value = Currency::fromRaw(kSkFaceValues[i]);
    }
    for (std::size_t i = 0; i < EurDenominations.size(); ++i) {
        EurDenominations[i].Value = Currency::fromRaw(kEurFaceValues[i]);
    }
}

// One keystroke's arithmetic: one conversion and both breakdowns, over a spread of amounts.
void BM_Keystroke(benchmark::State& state) {
    SetUpTables();
    const std::array<long double, 8> amounts = {0.3L,       30.126L,     100.0L, 12345.0L,
                                                999999.99L, 1234567.89L, 7.5L,   88888888.88L};
    std::size_t i = 0;
    for (auto _ : state) {
        const long double sk = amounts[i++ & 7];
        const long double eur = EurFromSk(sk, kSkPerEur);
        benchmark::DoNotOptimize(Breakdown(sk, SkDenominations));
        benchmark::DoNotOptimize(Breakdown(eur, EurDenominations));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Keystroke);

// One amount text read and one written, as a keystroke does in the amount fields: the typed
// text parsed, a value formatted in the edit pattern, under the Slovak separators.
void BM_AmountText(benchmark::State& state) {
    const TSeparators slovak{QChar(u','), QChar(0x00A0)};
    const QString pattern = EditPattern(8);
    const std::array<QString, 8> texts = {
        QStringLiteral("0,3"),
        QStringLiteral("30,126"),
        QStringLiteral("100"),
        QStringLiteral("12\u00A0345"),
        QStringLiteral("999\u00A0999,99"),
        QStringLiteral("1\u00A0234\u00A0567,89"),
        QStringLiteral("-7,5"),
        QStringLiteral("88\u00A0888\u00A0888,88"),
    };
    std::size_t i = 0;
    for (auto _ : state) {
        const std::optional<long double> value = ReadNumber(texts[i++ & 7], slovak);
        benchmark::DoNotOptimize(FormatNumber(value.value_or(0.0L), pattern, slovak));
    }
}
BENCHMARK(BM_AmountText);

}  // namespace

BENCHMARK_MAIN();
