// FormatNumber over every bit pattern of the x87 extended format: NaNs, infinities,
// subnormals, the largest values, and the encodings the FPU itself never produces
// (pseudo-denormals, unnormals, pseudo-infinities and pseudo-NaNs).
#include "fuzz_support.h"

namespace {

// The edit pattern and the display formats, with 0 to 18 places: all "#", all "0", or half
// of each.
QString Pattern(std::uint8_t b) {
    const int places = b % 19;
    const int kind = b / 19 % 3;
    if (kind == 0) {
        return Q(EditPattern(places));
    }
    QString pattern = QStringLiteral(",0");
    if (places > 0) {
        const int required = kind == 1 ? places : places / 2;
        pattern += u'.' + QString(required, u'0') + QString(places - required, u'#');
    }
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TFuzzInput input(data, size);
    const TSeparators separators = input.Separators();
    const QString pattern = Pattern(input.Byte());
    CheckFormatted(ExtendedFromBytes(input.Bytes(10)), pattern, separators);
    return 0;
}
