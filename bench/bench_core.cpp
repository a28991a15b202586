#include <benchmark/benchmark.h>

#include <array>

#include "core/core.h"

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

}  // namespace

BENCHMARK_MAIN();
