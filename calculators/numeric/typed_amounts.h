#pragma once
// Amounts added and multiplied as the user typed them. A box holds the
// double nearest the typed decimal, and sums of those doubles can disagree
// with the decimals: 14 x 2.55 is 35.699999999999996 in doubles, while
// 14 x 2.55 = 35.70 as typed; 0.1 + 0.2 - 0.3 leaves 2.8e-17; and
// 5 + 1e16 - 1e16 leaves 4 or 5 by the order of the rows. Here a double is
// read back as the shortest decimal that gives it (the text it was typed
// as, to its 17 digits), or as its own binary value, and those are added or
// multiplied exactly: the result is the same in any order and rounded once,
// if at all.
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace calc {

// A decimal number, exactly: sign x digits x 10^exponent, the digits a
// whole number in base 10^9, least significant limb first.
class Decimal {
public:
    Decimal() = default;
    // The shortest decimal that reads back as v: v as typed. An infinity is
    // 10^400 with its sign, beyond every double; NaN is 0.
    explicit Decimal(double v);
    // v's own binary value, to its last digit (v finite).
    static Decimal exactly(double v);

    Decimal operator+(const Decimal& b) const;
    Decimal operator-(const Decimal& b) const;
    Decimal operator*(const Decimal& b) const;
    // By the exact values.
    std::strong_ordering operator<=>(const Decimal& b) const;
    bool operator==(const Decimal& b) const { return (*this <=> b) == 0; }

    Decimal operator-() const;

    bool isZero() const { return limbs_.empty(); }
    // The nearest double (an infinity past the largest), and the nearest
    // long double.
    double toDouble() const;
    long double toLongDouble() const;

private:
    bool negative_ = false;
    std::vector<std::uint32_t> limbs_;  // base 10^9; empty for 0
    int exponent_ = 0;                  // a power of ten

    Decimal scaledTo(int exponent) const;  // the same value with a lower exponent
    std::string text() const;              // digits and exponent, as strtod reads them
};

// Whether finite amounts cancel as typed (0.1 + 0.2 - 0.3).
bool cancelAsTyped(const std::vector<double>& amounts);

// What finite amounts paid at one time come to: their exact sum, whatever
// their order (5 beside 1e16 and -1e16 is 5), and 0 where they cancel as
// typed.
Decimal exactSum(const std::vector<double>& amounts);

// exactSum rounded once to the nearest double. A single amount is itself;
// amounts past the range of numbers are added as doubles.
double dateSum(const std::vector<double>& amounts);

// round(100 a / b), half away from zero, as the typed decimals make it: a
// whole number of hundredths (1,025.10 over 60 is 17.085, 1,709 cents,
// where the doubles make 1,708). Where 100 a / b passes 2^52 or the range of
// the doubles, Round(100 a / b) as the doubles make it: there no hundredths
// are left to round to.
double hundredthsAsTyped(double a, double b);

// The whole part of a b as typed, toward 0 (365 x 1.4 is 511, where the
// doubles make 510.99999999999994); the doubles' own past 2^52.
double truncatedProduct(double a, double b);

// An amount paid at a time.
struct DatedAmount {
    double amount;
    double time;
};

// The amounts of each time added (dateSum), one amount a time, in the order
// the times first come: the order of the rows then changes nothing, and
// 1e20, 5 and -1e20 paid at one time are 5. A time whose amounts cancel
// drops out; one whose sum passes the largest double keeps its amounts
// apart. A time with one amount keeps it as it is.
std::vector<DatedAmount> addedByDate(const std::vector<DatedAmount>& flows);

}  // namespace calc
