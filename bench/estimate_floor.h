// SPDX-License-Identifier: MIT
#pragma once
// The estimate's floor: its steps written out straight in Extended, from the three
// entries' texts and the nine answers to the grams, with no window, no virtual call
// and no allocation. What the estimate costs beyond this is the price of its
// interface; a core test holds the two to the same results.

#include "core/amount.h"
#include "runtime/conversions.h"

#include <cstdint>
#include <string_view>

namespace fendo2::floor {

struct Inputs {
    std::string_view strength, age, weight;
    int goal, beer, snack, sex, experience, smoking, hangovers, place, time;
};

struct Result {
    std::int32_t strength, age, weight; // as corrected
    int corrections;                    // how many entries were out of range
    std::int64_t grams;
};

namespace detail {
using E = Extended;
using F = Fractions<E>; // the estimate's own fractions

inline double Less(double c, const E& k) {
    return static_cast<double>(E(c) - k * E(c));
}
inline double More(double c, const E& k) {
    return static_cast<double>(E(c) + k * E(c));
}
inline std::int32_t Within(std::int32_t value, std::int32_t low, std::int32_t toLow,
                           std::int32_t high, std::int32_t toHigh, int& corrections) {
    if (value < low) {
        value = toLow;
        ++corrections;
    }
    if (value > high) {
        value = toHigh;
        ++corrections;
    }
    return value;
}
} // namespace detail

inline Result Estimate(const Inputs& in) {
    using namespace detail;
    static constexpr int kGoalGrams[] = {10000, 24000, 29000};
    Result r{};
    r.strength = Within(StrToInt(in.strength), 5, 5, 96, 96, r.corrections);
    double c = static_cast<double>(E(kGoalGrams[in.goal]) / E(r.strength));
    if (in.beer == 0)
        c = Less(c, F::k0_2);
    if (in.snack == 0)
        c = Less(c, F::k0_2);
    if (in.snack == 1)
        c = Less(c, F::k0_1);
    if (in.snack == 2)
        c = Less(c, F::k0_05);
    if (in.sex == 1)
        c = Less(c, F::k0_2);
    if (in.experience == 0)
        c = Less(c, F::k0_05);
    if (in.experience == 2)
        c = More(c, F::k0_05);
    if (in.experience == 3)
        c = More(c, F::k0_1);
    r.age = Within(StrToInt(in.age), 14, 15, 91, 90, r.corrections);
    if (r.age <= 18)
        c = More(c, F::k0_001 * E(r.age));
    if (r.age > 18)
        c = static_cast<double>(E(c) + F::k0_9 * E(r.age));
    if (r.age < 60)
        c = static_cast<double>(E(c) + F::k0_9 * E(r.age));
    if (r.age >= 60)
        c = Less(c, F::k0_001 * E(r.age));
    if (in.smoking == 0)
        c = Less(c, F::k0_03);
    if (in.smoking == 2)
        c = Less(c, F::k0_06);
    r.weight = Within(StrToInt(in.weight), 30, 30, 180, 180, r.corrections);
    if (in.hangovers == 1)
        c = Less(c, F::k0_05);
    if (in.hangovers == 2)
        c = More(c, F::k0_05);
    if (in.place == 1)
        c = Less(c, F::k0_03);
    if (in.place == 2)
        c = More(c, F::k0_1);
    if (in.time == 1)
        c = More(c, E(0.5));
    if (in.time == 2)
        c = static_cast<double>(E(c) / E(2));
    c = More(c, E(r.weight) / E(800));
    r.grams = Round(c);
    return r;
}

} // namespace fendo2::floor
