// Numbers kept as binary fractions and exponents: e to a power and a
// double's power, against values worked out with mpmath (300 bits), each
// written as a fraction in [0.5, 1) and its power of two.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/numeric/wide_range.h"

namespace {

struct Exact {
    long double fraction;
    long exponent;
};

// |got / want - 1| for a fraction and exponent each.
template <class Real>
long double shareOff(const calc::ScaledIn<Real>& got, const Exact& want) {
    const long double ratio = static_cast<long double>(got.fraction) / want.fraction;
    return std::fabs(std::ldexp(ratio, static_cast<int>(got.exponent - want.exponent)) - 1);
}

// What calc::exponential's header says of each form: two units of the last
// place of the double one (2^-52 of it) and about |t| 2^-64 of the long
// double one where |t| is up to 16,001 ln 2 (11,091); past it, the double
// one off by up to 2^-44 more, until its fraction leaves the doubles past
// about 11,800; the long double one within |t| 2^-64 up to about 22,400.
TEST(Exponential, WithinWhatItsHeaderSays) {
    struct Case {
        double t;
        Exact want;
    };
    const Case within[] = {
        {0.5, {0.8243606353500640734243L, 1}},
        {-700.25, {0.8425286305745361237024L, -1010}},
        {709.5, {0.7537361594354702310192L, 1024}},
        {5000.125, {0.7876034440025243307052L, 7214}},
        {11090.5, {0.5780839725203937369998L, 16001}},
        {-11090.875, {0.5944545355534190144256L, -16000}},
    };
    const Case past[] = {
        {11500.3, {0.6716486948911616638277L, 16592}},
        {-11700.7, {0.6868824222055265701398L, -16880}},
    };
    const Case farPast[] = {
        {15000.0, {0.6715716966875630858033L, 21641}},
        {-20000.5, {0.6496950868296963336374L, -28854}},
    };
    auto longBound = [](double t) { return (std::fabs(t) + 2) * 0x1p-64L; };
    for (const Case& c : within) {
        SCOPED_TRACE(c.t);
        EXPECT_LE(shareOff(calc::exponential(c.t), c.want), 0x1p-52L);
        EXPECT_LE(shareOff(calc::exponential(static_cast<long double>(c.t)), c.want), longBound(c.t));
    }
    for (const Case& c : past) {
        SCOPED_TRACE(c.t);
        EXPECT_LE(shareOff(calc::exponential(c.t), c.want), 0x1p-44L + 0x1p-52L);
        EXPECT_LE(shareOff(calc::exponential(static_cast<long double>(c.t)), c.want), longBound(c.t));
    }
    for (const Case& c : farPast) {
        SCOPED_TRACE(c.t);
        const calc::Scaled plain = calc::exponential(c.t);
        EXPECT_TRUE(std::isinf(plain.fraction) || plain.fraction == 0) << plain.fraction;
        EXPECT_LE(shareOff(calc::exponential(static_cast<long double>(c.t)), c.want), longBound(c.t));
    }
}

// calc::power within calc::powerError of the power of the doubles given.
// The cases are the ones, of 110,000 drawn at random (bases near 1 and far
// from it, powers of 1 to 16,000 bits), where the power came nearest its
// bound: up to 28% of it.
TEST(Power, WithinItsBound) {
    struct Case {
        double base, exponent;
        Exact want;
    };
    const Case cases[] = {
        {0x1.0000000d4519ap+0, 0x1.fa81798b7b2ccp+40, {0.8554300290888175725519L, 9697}},
        {0x1.fffffff860c3p-1, 0x1.dbc2aee7fbp+40, {0.5774376830110448851701L, -2615}},
        {0x1.0154da4ce8102p+0, 0x1.1a61ep+19, {0.5532803967290764921491L, 4329}},
        {0x1.4796b4d2bb329p+559, 0x1.8p+4, {0.7258797263013358054941L, 13425}},
        {0x1.d468e10f77de8p+24, 0x1.82p+8, {0.6821012840049885379871L, 9601}},
        {0x1.027253da72a7cp+0, -0x1.249dap+19, {0.7073031025270223394836L, -8223}},
        {0x1.f64765be073e8p+0, 0x1.3bcp+11, {0.55213397869462884381L, 2457}},
        {0x1.c4d333accab76p+380, 0x1.a0209546545c2p+4, {0.6700995446218651637159L, 9905}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << "^" << c.exponent);
        EXPECT_LE(shareOff(calc::power(c.base, c.exponent), c.want), calc::powerError(c.base, c.exponent));
    }
}

}  // namespace
