#pragma once

// Extended values in tests: read from decimal text by the program's own exact reading, and
// shown with their bits. Expectations never pass through the host's long double, which is a
// different number on every processor. Plain C++: the core's tests use it on every target.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

#include "core/decimal_to_extended.h"
#include "core/extended.h"
#include "core/scientific_digits.h"

// "[-]digits[.digits][e[-]digits]" as the nearest extended number, ties to even. A malformed
// or overflowing text is a mistake in the test itself and stops it.
inline Extended Dec(std::string_view text) {
    const auto fail = [text] {
        std::fprintf(stderr, "Dec: not a number: %.*s\n", static_cast<int>(text.size()),
                     text.data());
        std::abort();
    };
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::string digits;
    std::int64_t exponent = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.' && !point) {
            point = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
            exponent -= point ? 1 : 0;
        } else {
            fail();
        }
    }
    if (digits.empty()) {
        fail();
    }
    if (i < text.size()) {
        std::string_view rest = text.substr(i + 1);
        const bool negativeExponent = !rest.empty() && rest.front() == '-';
        rest.remove_prefix(negativeExponent ? 1 : 0);
        if (rest.empty() || rest.size() > 9) {
            fail();
        }
        std::int64_t written = 0;
        for (const char c : rest) {
            if (c < '0' || c > '9') {
                fail();
            }
            written = written * 10 + (c - '0');
        }
        exponent += negativeExponent ? -written : written;
    }
    const std::optional<Extended> value = DecimalToExtended(negative, digits, exponent);
    if (!value) {
        fail();
    }
    return *value;
}

// Same bits, so that -0 differs from 0 and a NaN's payload counts.
inline bool SameBits(Extended a, Extended b) {
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

// The bits as FromBits takes them, then the value to 21 significant digits.
inline std::string Describe(Extended x) {
    char bits[48];
    std::snprintf(bits, sizeof bits, "FromBits(0x%04X, 0x%016llX)",
                  static_cast<unsigned>(x.SignAndExponent()),
                  static_cast<unsigned long long>(x.Significand()));
    std::string text = bits;
    if (x.IsNaN()) {
        return text + " NaN";
    }
    if (x.IsInfinite()) {
        return text + (x.SignBit() ? " -inf" : " inf");
    }
    const TScientificDigits digits = ScientificDigits(x, 21);
    return text + (x.SignBit() ? " -" : " ") + digits.Digits.substr(0, 1) + '.' +
           digits.Digits.substr(1) + 'e' + std::to_string(digits.Exponent);
}

// Google Test's output for an Extended (found by argument-dependent lookup).
inline void PrintTo(Extended x, std::ostream* out) {
    *out << Describe(x);
}
