/*
 * Turns settings text into a double and doubles into whole numbers. leadingNumber copies the
 * accepted characters into a plain ASCII number, converts that in one go and puts the sign on
 * last. toLong and toInteger share one template that rounds first and then holds the result within
 * the target type's range.
 */
#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace bv {
namespace {

// Narrower than QChar::isDigit, which also accepts digits of other scripts; those would not
// survive the narrowing to char.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// floor makes this work below zero too: -2.5 gives below -3 and fraction 0.5, and as -3 is odd the
// result is -2.
double roundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;  // exact for every finite double
    if (fraction != 0.5) return fraction < 0.5 ? below : below + 1;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <typename Whole>
Whole toWhole(double value) {
    using Limits = std::numeric_limits<Whole>;
    // Not-a-number fails both range comparisons below and would reach the cast, which is undefined
    // for it.
    if (std::isnan(value)) return 0;
    const double r = std::isfinite(value) ? roundHalfToEven(value) : value;
    // Compared after rounding and before the cast, since casting a double outside the range is
    // undefined. For qint16, 32767.5 rounds to 32768 and is held at 32767.
    if (r <= double(Limits::min())) return Limits::min();
    if (r >= double(Limits::max())) return Limits::max();
    return static_cast<Whole>(r);
}

}  // namespace

double leadingNumber(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\n'))) ++i;

    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) negative = text[i++] == QLatin1Char('-');

    // The digits go into a plain "123.45e6" text for from_chars, which ignores the locale.
    std::string number;
    // These place the first non-zero digit: "0012" has two integerDigits, "0.001" has none and two
    // fractionZeros.
    qsizetype integerDigits = 0, fractionZeros = 0;
    bool significant = false, anyDigit = false;
    for (; i < n && isAsciiDigit(text[i]); ++i) {
        anyDigit = true;
        significant = significant || text[i] != QLatin1Char('0');
        if (significant) ++integerDigits;
        number += char(text[i].unicode());
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        number += '.';
        for (++i; i < n && isAsciiDigit(text[i]); ++i) {
            anyDigit = true;
            if (!significant && text[i] == QLatin1Char('0')) ++fractionZeros;
            significant = significant || text[i] != QLatin1Char('0');
            number += char(text[i].unicode());
        }
    }
    if (!anyDigit) return 0;

    long long exponent = 0;
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        // j looks ahead so that a letter without digits adds nothing: "1E+" is still 1.
        qsizetype j = i + 1;
        const bool negativeExponent = j < n && text[j] == QLatin1Char('-');
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) ++j;
        if (j < n && isAsciiDigit(text[j])) {
            // Held far beyond any double's range, so a thousand-digit exponent cannot overflow.
            for (; j < n && isAsciiDigit(text[j]); ++j) exponent = std::min(exponent * 10 + text[j].digitValue(), 1000000LL);
            if (negativeExponent) exponent = -exponent;
            number += 'e' + std::to_string(exponent);
        }
    }
    // Zero leaves here whatever its exponent, so the range check below can count on a non-zero
    // digit.
    if (!significant) return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The power of ten of the first significant digit tells overflow from underflow.
        const long long magnitude = exponent + (integerDigits > 0 ? integerDigits : -fractionZeros);
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

qint32 toLong(double value) { return toWhole<qint32>(value); }

qint16 toInteger(double value) { return toWhole<qint16>(value); }

}  // namespace bv
