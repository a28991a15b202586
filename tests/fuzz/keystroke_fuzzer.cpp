// The keystroke check: the candidate text a typed character would make, accepted or refused.
#include "fuzz_support.h"

namespace {

// Characters beyond ASCII that keyboards of the supported locales type.
constexpr char16_t kTypedBeyondAscii[] = {
    0x00A0, 0x202F, 0x2019, 0x066B, 0x066C, 0x060C, 0x20AC, 0x00B7, 0x2212, 0xFF0C, 0xFF0E, 0x0660,
};

QString TypedText(std::uint8_t b) {
    if (b < 0x80) {
        return QString(QChar(b));
    }
    if (b == 0xFF) {
        return QString::fromUtf16(u"\U0001F600");  // a surrogate pair
    }
    return QString(QChar(kTypedBeyondAscii[b % std::size(kTypedBeyondAscii)]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const TSeparators separators = input.Separators();
    const std::uint8_t typedByte = input.Byte();
    const std::uint16_t startWord = input.Word();
    const std::uint16_t lengthWord = input.Word();
    const QString text = input.Text();

    const int start = static_cast<int>(startWord % (text.size() + 1));
    const int length = static_cast<int>(lengthWord % (text.size() - start + 1));
    QString typed = TypedText(typedByte);
    if (typed.size() == 1) {
        typed = QString(QChar(TypedCharacter(typed[0].unicode(), separators)));
    }
    const QString candidate = Q(CandidateText(U16(text), start, length, U16(typed)));
    const std::string detail = Shown(typed) + " typed over " + std::to_string(start) + "+" +
                               std::to_string(length) + " of " + Shown(text) + ", " +
                               Shown(separators) + ": " + Shown(candidate);
    Check(candidate.size() == text.size() - length + typed.size() &&
              candidate.startsWith(text.left(start)) &&
              candidate.endsWith(text.mid(start + length)),
          "the candidate is the text with the selection replaced", detail);

    // Accepted exactly when the check form has only the characters of a number, is one, and has
    // at most the fields' 8 decimals, the exponent mark counted with them.
    constexpr int kDecimalPlaces = 8;
    const bool accepted = CandidateAccepted(U16(candidate), kDecimalPlaces, separators);
    const QString normalised = Q(NormaliseForCheck(U16(candidate), separators));
    const bool onlyNumberCharacters =
        std::all_of(normalised.begin(), normalised.end(), [separators](QChar c) {
            return IsDigit(c) || c == u'+' || c == u'-' || c == u'E' || c == u'e' ||
                   c == separators.Decimal;
        });
    const std::optional<TNumberForm> form = MatchNumberForm(normalised, separators.Decimal);
    const std::optional<Extended> value = ReferenceParse(normalised, separators);
    const qsizetype decimals =
        form && form->HasDecimal ? form->Fraction.size() + (form->HasExponent ? 1 : 0) : 0;
    const bool expected = onlyNumberCharacters && value && decimals <= kDecimalPlaces;
    Check(accepted == expected,
          accepted ? "the check accepts only numbers with at most 8 decimals"
                   : "the check accepts every number with at most 8 decimals",
          detail + ", normalised " + Shown(normalised));
    if (!accepted) {
        return 0;
    }
    const TRegrouped regrouped =
        RegroupText(U16(candidate), start + static_cast<int>(typed.size()), true, separators);
    const QString regroupedText = Q(regrouped.Text);
    const std::string regroupedDetail = detail + ", regrouped " + Shown(regroupedText);
    if (candidate.contains(u'E', Qt::CaseInsensitive)) {
        // A typed exponent mark goes with the regrouping, as letters do.
        Check(!regroupedText.contains(u'E', Qt::CaseInsensitive),
              "a typed exponent mark does not stay", regroupedDetail);
        return 0;
    }
    // What the field then holds, regrouped, reads as the number that was accepted.
    Check(SameNumber(ReadNumber(U16(candidate), separators), value),
          "an accepted text reads as the number the check saw", detail);
    Check(SameNumber(ReadNumber(regrouped.Text, separators), value),
          "an accepted text regrouped reads as the number the check saw", regroupedDetail);
    return 0;
}
