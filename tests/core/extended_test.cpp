// SPDX-License-Identifier: MIT
// The software extended type must give the hardware's figures bit for bit, so that
// every build of the program answers the same.
#include "core/amount.h"
#include "core/estimate.h"
#include "core/soft_extended.h"
#include "recording_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

using fendo2::Amount;
using fendo2::Fractions;
using fendo2::SoftExtended;

// The 64-bit-significand value nearest to numerator / denominator (both positive),
// worked out in whole numbers alone: the quotient's bits by long division, then one
// more bit to round by. A quotient that does not end within 64 bits never ends (the
// denominators here are small), so it is never exactly halfway: no tie to break,
// and never 64 ones to carry out of.
SoftExtended Nearest(unsigned numerator, unsigned denominator) {
    std::uint64_t significand = 0;
    unsigned remainder = numerator;
    int exponent = 0;                  // the value is significand * 2^-exponent
    while (remainder >= denominator) { // the whole part, for fractions above one
        denominator *= 2;
        --exponent;
    }
    auto next_bit = [&] {
        remainder *= 2;
        const bool bit = remainder >= denominator;
        if (bit)
            remainder -= denominator;
        return bit;
    };
    while (!(significand >> 63)) {
        significand = significand << 1 | (next_bit() ? 1 : 0);
        ++exponent;
    }
    if (next_bit())
        ++significand;
    return ldexp(SoftExtended(significand), -exponent);
}

// Each fraction, in both types, is the 64-bit value nearest to its decimal.
TEST(Extended, FractionsAreTheNearestValues) {
    using S = Fractions<SoftExtended>;
    using E = Fractions<fendo2::Extended>;
    struct Fraction {
        const char* decimal;
        unsigned numerator, denominator;
        SoftExtended soft;
        fendo2::Extended extended;
    };
    const Fraction fractions[] = {
        {"0.2", 2, 10, S::k0_2, E::k0_2},     {"0.1", 1, 10, S::k0_1, E::k0_1},
        {"0.05", 5, 100, S::k0_05, E::k0_05}, {"0.03", 3, 100, S::k0_03, E::k0_03},
        {"0.06", 6, 100, S::k0_06, E::k0_06}, {"0.001", 1, 1000, S::k0_001, E::k0_001},
        {"0.9", 9, 10, S::k0_9, E::k0_9},
    };
    for (const Fraction& f : fractions) {
        const SoftExtended nearest = Nearest(f.numerator, f.denominator);
        EXPECT_EQ(f.soft, nearest) << f.decimal;
        EXPECT_EQ(SoftExtended(f.extended), nearest) << f.decimal;
    }
}

// The long division itself, on values whose nearest neighbours are known exactly.
TEST(Extended, NearestByLongDivision) {
    EXPECT_EQ(Nearest(1, 2), SoftExtended(0.5));
    EXPECT_EQ(Nearest(3, 4), SoftExtended(0.75));
    EXPECT_EQ(Nearest(5, 4), SoftExtended(1.25));
    // 1/3 = 0.0101...: 64 bits of 10 repeated, the next bit 1 with more after it: up.
    EXPECT_EQ(Nearest(1, 3), ldexp(SoftExtended(0xAAAAAAAAAAAAAAABull), -65));
    // 1/7 = 0.001001...: 64 bits of 100 repeated end in 1, the next bit is 0: down.
    EXPECT_EQ(Nearest(1, 7), ldexp(SoftExtended(0x9249249249249249ull), -66));
}

#if FENDO2_HARDWARE_EXTENDED

using Hard = long double;

// Halfway between two doubles must go to the even one in both types.
TEST(Extended, RoundsToDoubleLikeTheHardware) {
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> any(1.0, 20000.0);
    for (int i = 0; i < 100000; ++i) {
        const double d = any(random);
        const Hard half_ulp = (Hard(std::nextafter(d, 1e9)) - d) / 2;
        for (const Hard x : {Hard(d) + half_ulp, Hard(d) + half_ulp / 2, Hard(d) - half_ulp}) {
            ASSERT_EQ(static_cast<double>(SoftExtended(x)), static_cast<double>(x))
                << std::hexfloat << x;
        }
    }
}

template <class Ext> std::vector<double> AllForms(double c, const Ext& k, int n) {
    std::vector<double> out;
    auto with = [&](auto step) {
        Amount<Ext> a(1, 1);
        a.More(Ext(c) - Ext(1)); // 1 + (c-1)·1 = c, exactly for these c
        step(a);
        out.push_back(a.Grams());
    };
    with([&](Amount<Ext>& a) { a.Less(k); });
    with([&](Amount<Ext>& a) { a.More(k); });
    with([&](Amount<Ext>& a) { a.Add(k, n); });
    with([&](Amount<Ext>& a) { a.More(Fractions<Ext>::k0_001 * Ext(n)); });
    with([&](Amount<Ext>& a) { a.More(Ext(n) / Ext(800)); });
    with([&](Amount<Ext>& a) { a.Halve(); });
    out.push_back(Amount<Ext>(n * 1000, 5 + n % 92).Grams());
    return out;
}

TEST(Extended, EveryStepAgreesOverRandomOperands) {
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> amount(1.0, 20000.0);
    std::uniform_int_distribution<int> whole(1, 200);
    std::uniform_int_distribution<std::uint64_t> bits(1ull << 63, ~0ull);
    for (int i = 0; i < 100000; ++i) {
        const double c = amount(random);
        // A random 64-bit significand in [0.5, 1): any extended fraction, not only ours.
        const Hard k = std::ldexp(static_cast<Hard>(bits(random)), -64);
        const int n = whole(random);
        ASSERT_EQ(AllForms<Hard>(c, k, n), AllForms<SoftExtended>(c, SoftExtended(k), n))
            << std::hexfloat << c << " " << k << " " << n;
    }
}

TEST(Extended, WholeEstimatesAgreeOverRandomInputs) {
    std::mt19937 random(3);
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    for (int i = 0; i < 20000; ++i) {
        // Drawn in the order written: a braced list is evaluated left to right.
        const Inputs in{.strength = std::to_string(5 + pick(92)),
                        .age = std::to_string(14 + pick(78)),
                        .weight = std::to_string(30 + pick(151)),
                        .goal = pick(3),
                        .beer = pick(2),
                        .snack = pick(4),
                        .sex = pick(2),
                        .experience = pick(4),
                        .smoking = pick(3),
                        .hangovers = pick(3),
                        .place = pick(3),
                        .time = pick(3)};
        RecordingWindow hard(in), soft(in);
        fendo2::RunEstimateIn<Hard>(hard);
        fendo2::RunEstimateIn<SoftExtended>(soft);
        ASSERT_EQ(hard.caption, soft.caption) << in.strength << " " << in.age << " " << in.weight;
    }
}

#endif

} // namespace
