#include "text/digits.h"

#include <charconv>
#include <string>

QString GroupDigits(const QString& digits, QChar thousands) {
    QString result = digits;
    for (qsizetype at = result.size() - 3; at > 0; at -= 3) {
        result.insert(at, thousands);
    }
    return result;
}

TScientificDigits ScientificDigits(long double magnitude, int count) {
    // d.ddd...e±x from the C++ library, which rounds correctly and never reads the locale.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, count - 1);
    const std::string text(buffer, written.ptr);
    const std::size_t mark = text.find('e');
    TScientificDigits result;
    result.Digits = count > 1 ? text.substr(0, 1) + text.substr(2, mark - 2) : text.substr(0, 1);
    result.Exponent = std::stoi(text.substr(mark + 1));
    return result;
}
