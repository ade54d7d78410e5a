/*
 * Checks reading a typed number, fitting a result into a given width and cutting text that may
 * hold a number.
 */
#include "base/numbers.h"

#include "support/printing.h"

#include <cmath>
#include <limits>

TEST(Numbers, EitherSeparatorAndAnExponentAreReadAndNothingElse)
{
    const std::pair<QString, double> numbers[] = {
        {"2,5", 2.5},
        {"2.5", 2.5},
        {" -3 ", -3},
        {"+7", 7},
        {",5", 0.5},
        {"5,", 5},
        {"1e3", 1e3},
        {"2,5e1", 25},
        {"-5E-1", -0.5},
        {".5e+2", 50},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(readNumber(text), value) << text;
    // 1e400 overflows a double, and gives no value rather than infinity.
    for (const char* text : {"", "x", "-", ",", "e3", "1e", "1e3,5", "1e400", "-1e400", "0x10", "inf", "nan", "-inf",
                             "1 000", "1.000,5", "3 kg"})
        EXPECT_EQ(readNumber(text), std::nullopt) << text;
}

TEST(Numbers, AResultIsCutButNeverBecomesAnotherNumber)
{
    // Digits are cut, not rounded: 2/3 gives 0,666. Binary noise must go first, since 10.1 - 10 is
    // just below 0.1 and would be cut to 0,099. Whole digits are never dropped, so 123456 becomes
    // hashes.
    const std::pair<double, QString> results[] = {
        {100, "100"},      {31.0 / 3, "10,33"}, {2.0 / 3, "0,666"},          {126.25, "126,2"},
        {1234.5, "1234"},  {-4.5, "-4,5"},      {0.3 + 7.9 + 1.8 - 10, "0"}, {10.1 - 10, "0,1"},
        {-1e-15, "0"},     {-0.001, "0"},       {99999.9, "99999"},          {123456, "#####"},
        {-12345, "#####"}, {1e300, "#####"},    {HUGE_VAL, "#####"},         {-HUGE_VAL, "#####"},
        {NAN, "#####"},
    };
    for (const auto& [value, text] : results)
        EXPECT_EQ(fitNumber(value, 5), text);
    EXPECT_EQ(fitNumber(-2.5, 5, QLocale::c()), "-2.5");
}

TEST(Numbers, OnlyANumberThatIsCutLosesItsSeparator)
{
    // The first two characters of "5,75" are "5,", which loses its separator. "5," already fits
    // and "a,b" is no number, so both keep theirs.
    const std::pair<QString, QString> cuts[] = {{"5,75", "5"},  {"5.75", "5"}, {"10,33", "10"},
                                                {"-0,25", "0"}, {"5,", "5,"},  {"a,b", "a,"}};
    for (const auto& [text, cut] : cuts)
        EXPECT_EQ(cutNumber(text, 2), cut);
}
