// The two normalisations, and ReadNumber built on them.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const TSeparators separators = input.Separators();
    const QString text = input.Text();
    const std::string detail = Shown(text) + ", " + Shown(separators);

    const QString check = Q(NormaliseForCheck(U16(text), separators));
    const QString read = Q(NormaliseForRead(U16(text), separators));
    const std::string both = detail + " gives " + Shown(check) + " and " + Shown(read);

    // Characters are dropped or replaced one for one; only "" and "-" grow, to "0" and "-0".
    const qsizetype bound = std::max<qsizetype>(text.size(), 2);
    Check(!check.isEmpty() && check.size() <= bound, "the check form is within its length", both);
    Check(!read.isEmpty() && read.size() <= bound, "the read form is within its length", both);

    const bool distinct = separators.Thousands != separators.Decimal;
    for (const QChar c : read) {
        Check(IsDigit(c) || c == u'+' || c == u'-' || c == separators.Decimal ||
                  (!distinct && c == separators.Thousands),
              "the read form keeps only digits, signs and the decimal separator", both);
    }
    for (const QChar c : check) {
        Check(!distinct || c != separators.Thousands, "the check form has no thousands separator",
              both);
        Check((c != u'.' && c != u',') || c == separators.Decimal || c == separators.Thousands,
              "the check form has no stray decimal mark", both);
    }
    Check(Q(NormaliseForRead(U16(read), separators)) == read, "the read form is normalised already",
          both);
    Check(Q(NormaliseForRead(U16(check), separators)) == read,
          "reading the check form drops what reading the text drops", both);

    // ReadNumber reads the user's text in the read form; the field's own text too, unless it
    // is an exponent form from 10^18 on, which the read form would turn into a run of digits.
    const std::optional<Extended> plain = ReferenceParse(read, separators);
    const std::optional<Extended> typed = ReadNumber(U16(text), separators, TTextOrigin::User);
    Check(SameNumber(typed, plain), "ReadNumber reads the user's text in the read form",
          both + ": " + Shown(typed) + ", reference " + Shown(plain));
    const std::optional<Extended> own = ReadNumber(U16(text), separators, TTextOrigin::Field);
    if (!SameNumber(own, plain)) {
        const std::optional<Extended> written = ReferenceParse(check, separators);
        Check(text.contains(u'E', Qt::CaseInsensitive) && SameNumber(own, written) &&
                  written->Abs() >= Dec("1e18"),
              "ReadNumber reads the field's text in the read form, or an exponent form from "
              "10^18 on",
              both + ": " + Shown(own) + ", reference " + Shown(plain));
    }
    return 0;
}
