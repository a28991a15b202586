// Regrouping the edit text after every change.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const TSeparators separators = input.Separators();
    // Bit 0 set turns grouping off and bit 1 set makes the text the field's own, so a zero byte
    // means a grouped text of the user's.
    const std::uint8_t flags = input.Byte();
    const bool grouping = (flags & 1) == 0;
    const TTextOrigin origin = (flags & 2) == 0 ? TTextOrigin::User : TTextOrigin::Field;
    const std::uint16_t caretByte = input.Word();
    const QString text = input.Text();
    // The + 1 admits the place behind the last character and keeps the divisor above zero for an
    // empty text. With 5 characters, 13 % 6 puts the caret at 1.
    const int selectionStart = static_cast<int>(caretByte % (text.size() + 1));

    const TRegrouped regrouped =
        RegroupText(U16(text), selectionStart, grouping, separators, origin);
    const QString result = Q(regrouped.Text);
    const std::string detail = Shown(text) + " at " + std::to_string(selectionStart) + ", " +
                               Shown(separators) + (grouping ? ", grouping" : "") +
                               (origin == TTextOrigin::Field ? ", the field's" : "") + ", gives " +
                               Shown(result) + " at " + std::to_string(regrouped.Caret);

    // Both sides are read with the same origin. Two texts that are no numbers also count as equal,
    // so an unreadable text must stay unreadable.
    Check(SameNumber(ReadNumber(U16(result), separators, origin),
                     ReadNumber(U16(text), separators, origin)),
          "a regrouped text reads back to the same value", detail);
    Check(Q(RegroupText(U16(result), regrouped.Caret, grouping, separators, origin).Text) == result,
          "regrouping a regrouped text changes nothing", detail);

    // Signed, because regrouping can shorten the text. "1234" with the caret at 4 becomes five
    // characters: shift 1, caret 5. With the caret at 0 and a shift of -2 the clamp gives 0.
    const long shift = static_cast<long>(result.size()) - static_cast<long>(text.size());
    Check(regrouped.Caret == std::clamp<long>(selectionStart + shift, 0, result.size()),
          "the caret moves by the change in length, within the text", detail);

    // Normalising never lengthens beyond "0" or "-0"; grouping adds one separator for three.
    const qsizetype normalised = std::max<qsizetype>(text.size(), 2);
    // A text returned unchanged passes whatever its length. Otherwise 7 characters allow 7 + 7 / 3
    // = 9, just enough for 1 234 567; an empty text counts as 2 and allows 2.
    Check(result == text || result.size() <= normalised + normalised / 3,
          "the regrouped text is within its length", detail);

    // Spaces, letters and the other decimal mark disappear; only the field's own exponent form
    // from 10^18 on keeps its "E".
    const bool exponentForm =
        origin == TTextOrigin::Field && result.contains(u'E', Qt::CaseInsensitive);
    // Only the set of characters is checked here, not their places or how often they occur.
    for (const QChar c : result) {
        Check((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == separators.Decimal ||
                  (grouping && c == separators.Thousands) ||
                  (exponentForm && (c == u'E' || c == u'e')),
              "a regrouped text has only the characters of a number", detail);
    }

    const std::optional<Extended> value = ReadNumber(U16(result), separators, origin);
    // The grouping is judged only where it can be told apart: a text that is no number may have no
    // digits, and one character serving as both marks would be ambiguous.
    if (grouping && value && !result.contains(u'E', Qt::CaseInsensitive) &&
        separators.Thousands != separators.Decimal) {
        Check(GroupedByThrees(result, separators), "integer digits grouped by threes", detail);
    }
    return 0;
}
