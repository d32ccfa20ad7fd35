// Numbers in settings texts: the leading number, and rounding to whole numbers.
#include "settings/Numbers.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace bv;

namespace {

// Numbers too large for a double are expected to stop here, with their sign, and not become
// infinite.
constexpr double kMaxDouble = std::numeric_limits<double>::max();

// Blanks, tabs and line feeds before the number are skipped, but a carriage return is not. A sign
// must touch its digits, and D works as an exponent letter like E. An exponent without digits is
// dropped, so "1e+" reads as 1. A zero mantissa stays zero however large the exponent.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12632256", 12632256}, {"  12", 12},     {"\t\n 7", 7},     {"", 0},          {"abc", 0},
        {"   ", 0},             {"-5", -5},       {"+3", 3},         {"-", 0},         {"- 5", 0},
        {"--5", 0},             {"1.5", 1.5},     {".5", 0.5},       {"5.", 5},        {".", 0},
        {"-.25", -0.25},        {"1e3", 1000},    {"1E+2", 100},     {"2.5e-1", 0.25}, {"1D2", 100},
        {"1e", 1},              {"1e+", 1},       {"1ex", 1},        {"12abc", 12},    {"1 2", 1},
        {"1,5", 1},             {"1.2.3", 1.2},   {"&HFF", 0},       {"&O17", 0},      {"\r5", 0},
        {"0x10", 0},            {"007", 7},       {"0.000e99999", 0}, {"1e999", kMaxDouble},
        {"-1e999", -kMaxDouble}, {"0.001e-999", 0}, {"1e99999999999999999999", kMaxDouble},
        {"\xD9\xA3", 0},  // an Arabic-Indic three is no decimal digit here
    };
    for (const auto& c : cases) EXPECT_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << "'" << c.text << "'";
}

TEST(LeadingNumber, LongDigitRunsStayFinite) {
    // The three lengths cover overflow, underflow and a long run that still fits: 300 ones are
    // about 1.1e299, below the double limit of about 1.8e308.
    EXPECT_EQ(leadingNumber(QString(5000, QLatin1Char('9'))), kMaxDouble);
    EXPECT_EQ(leadingNumber(QStringLiteral("0.") + QString(5000, QLatin1Char('0')) + QStringLiteral("1")), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber(QString(300, QLatin1Char('1'))), std::stod(std::string(300, '1')));
}

// Ties go to the even neighbour, then the result is held within the target range. 32767.5 rounds
// to 32768, which toLong returns and toInteger holds at 32767, while 32766.5 gives 32766 in both.
// NaN has no nearest number and gives 0. The lowest 32-bit value is spelt -2147483647 - 1 because
// 2147483648 does not fit a 32-bit int.
TEST(WholeNumbers, RoundHalfToEvenAndHoldAtTheEnds) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        qint32 asLong;
        qint16 asInteger;
    } cases[] = {
        {0.5, 0, 0},         {1.5, 2, 2},
        {2.5, 2, 2},         {3.5, 4, 4},
        {-0.5, 0, 0},        {-1.5, -2, -2},
        {-2.5, -2, -2},      {0.49999999, 0, 0},
        {2.5000001, 3, 3},   {-2.5000001, -3, -3},
        {0.0, 0, 0},         {16777215.0, 16777215, 32767},
        {32766.5, 32766, 32766}, {32767.5, 32768, 32767},
        {-32768.5, -32768, -32768}, {70000, 70000, 32767},
        {2147483646.5, 2147483646, 32767}, {2147483647.5, 2147483647, 32767},
        {-2147483648.5, -2147483647 - 1, -32768}, {1e20, 2147483647, 32767},
        {-1e20, -2147483647 - 1, -32768}, {kMaxDouble, 2147483647, 32767},
        {inf, 2147483647, 32767}, {-inf, -2147483647 - 1, -32768},
        {std::nan(""), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toLong(c.value), c.asLong) << c.value;
        EXPECT_EQ(toInteger(c.value), c.asInteger) << c.value;
    }
}

}  // namespace
