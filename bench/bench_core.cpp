#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "text/amount_field.h"
#include "text/composition.h"
#include "text/number_text.h"

namespace {

const TSeparators kSlovak{u',', u'\u00A0'};

// A spread of amounts as a user types them in Slovak: small and large, with and without
// decimals, one negative.
std::array<std::u16string, 8> TypedAmounts() {
    return {
        u"0,3",
        u"30,126",
        u"100",
        u"12\u00A0345",
        u"999\u00A0999,99",
        u"1\u00A0234\u00A0567,89",
        u"-7,5",
        u"88\u00A0888\u00A0888,88",
    };
}

// The keys of the same amounts, one after the other; the first key of each replaces the text.
struct TKeystroke {
    bool Replaces = false;
    std::u16string Text;
};
std::vector<TKeystroke> Keystrokes() {
    std::vector<TKeystroke> keys;
    for (const std::u16string_view amount : {u"0,3", u"30,126", u"100", u"12345", u"999999,99",
                                             u"1234567,89", u"-7,5", u"88888888,88"}) {
        for (std::size_t k = 0; k < amount.size(); ++k) {
            keys.push_back({k == 0, std::u16string(amount.substr(k, 1))});
        }
    }
    return keys;
}

// What one keystroke in the Sk field costs before any widget repaints: the key checked,
// inserted and regrouped by the field's model and its text read, the conversion composed (the
// EUR amount as its field holds it, both display texts, both breakdowns, the EUR amount in
// cents, the remainder line) and the words beside each picture.
void BM_Keystroke(benchmark::State& state) {
    const TFaces faces = FaceTexts(kSlovak, {u"%1: %2x", u"%1: netreba"});
    const std::vector<TKeystroke> keys = Keystrokes();
    TAmountField field(kSlovak);
    field.Enter(false);
    std::size_t i = 0;
    for (auto _ : state) {
        const TKeystroke& key = keys[i++ % keys.size()];
        if (key.Replaces) {
            field.SelectAll();
        }
        benchmark::DoNotOptimize(field.Type(key.Text));
        const Extended sk = field.Read().value_or(Extended());
        const TConversion conversion = Compose(TSide::Sk, sk, 2, kSlovak);
        for (std::size_t k = 0; k < kSkDenominationCount; ++k) {
            benchmark::DoNotOptimize(PictureText(faces.Sk[k], conversion.SkCounts[k],
                                                 conversion.AllInColour, faces.Words));
        }
        for (std::size_t k = 0; k < kEurDenominationCount; ++k) {
            benchmark::DoNotOptimize(PictureText(faces.Eur[k], conversion.EurCounts[k],
                                                 conversion.AllInColour, faces.Words));
        }
        benchmark::DoNotOptimize(conversion);
    }
}
BENCHMARK(BM_Keystroke);

// The arithmetic alone, of the same keystrokes: one conversion and both breakdowns.
void BM_Arithmetic(benchmark::State& state) {
    TTables tables = FaceValueTables();
    const std::array<std::u16string, 8> typed = TypedAmounts();
    std::array<Extended, 8> amounts;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        amounts[k] = ReadNumber(typed[k], kSlovak).value_or(Extended());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Extended sk = amounts[i++ & 7];
        const Extended eur = EurFromSk(sk, kSkPerEur);
        benchmark::DoNotOptimize(Breakdown(sk, tables.Sk));
        benchmark::DoNotOptimize(Breakdown(eur, tables.Eur));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Arithmetic);

// One amount text read and one written, as a keystroke does in the amount fields: the typed
// text parsed, a value formatted in the edit pattern, under the Slovak separators.
void BM_AmountText(benchmark::State& state) {
    const TSeparators slovak = kSlovak;
    const std::u16string pattern = EditPattern(kFieldDecimals);
    const std::array<std::u16string, 8> texts = TypedAmounts();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::optional<Extended> value = ReadNumber(texts[i++ & 7], slovak);
        benchmark::DoNotOptimize(FormatNumber(value.value_or(Extended()), pattern, slovak));
    }
}
BENCHMARK(BM_AmountText);

}  // namespace

BENCHMARK_MAIN();
