// ParseNumber against a slow reference, and what the fields write of a parsed value.
#include "fuzz_support.h"

// Both readers get the same text and separators, so a disagreement lies in the reading alone.
// Separators are drawn first, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const TSeparators separators = input.Separators();
    const QString text = input.Text();

    // A refusal is a result too: SameNumber accepts two absent numbers, while one absent or -0
    // against 0 fails.
    const std::optional<Extended> parsed = ParseNumber(U16(text), separators);
    const std::optional<Extended> expected = ReferenceParse(text, separators);
    Check(SameNumber(parsed, expected), "ParseNumber reads what the reference reads",
          Shown(text) + ", " + Shown(separators) + ": " + Shown(parsed) + " instead of " +
              Shown(expected));
    if (parsed) {
        CheckFormatted(*parsed, Q(EditPattern(kFieldDecimals)), separators);
        CheckFormatted(*parsed, Q(DisplayPattern(2)), separators);
    }
    return 0;
}
