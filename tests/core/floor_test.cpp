// SPDX-License-Identifier: MIT
// The estimate's floor, the benchmark's straight-line copy of its steps, gives the
// estimate's results: otherwise the benchmark would compare the estimate with
// something cheaper that is not the estimate.
#include "bench/estimate_floor.h"
#include "core/estimate.h"
#include "recording_window.h"
#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

TEST(EstimateFloor, SameResultsAsTheEstimateOverRandomInputs) {
    std::mt19937 random(15);
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // A whole number as a user might type it: mostly near the range, now and then
    // with leading spaces, a plus sign or in hexadecimal.
    auto entry = [&](int low, int high) {
        const int value = between(low, high);
        switch (between(0, 7)) {
        case 0: return "  " + std::to_string(value);
        case 1: return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
        case 2: {
            char hex[16];
            std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(value));
            return std::string(hex);
        }
        default: return std::to_string(value);
        }
    };
    int corrected = 0;
    for (int i = 0; i < 200000; ++i) {
        // Drawn in the order written: a braced list is evaluated left to right.
        const Inputs in{.strength = entry(-10, 110),
                        .age = entry(-5, 110),
                        .weight = entry(-10, 220),
                        .goal = between(0, 2),
                        .beer = between(0, 1),
                        .snack = between(0, 3),
                        .sex = between(0, 1),
                        .experience = between(0, 3),
                        .smoking = between(0, 2),
                        .hangovers = between(0, 2),
                        .place = between(0, 2),
                        .time = between(0, 2)};

        const fendo2::floor::Result floor = fendo2::floor::Estimate(
            {in.strength, in.age, in.weight, in.goal, in.beer, in.snack, in.sex, in.experience,
             in.smoking, in.hangovers, in.place, in.time});
        RecordingWindow window(in);
        fendo2::RunEstimate(window);

        const std::string strength = window.EntryText(fendo2::Entry::Strength);
        ASSERT_EQ(window.caption,
                  IntToStr(floor.grams) + " граммов при крепкости напитка " + strength + "°")
            << in.strength << " " << in.age << " " << in.weight;
        ASSERT_EQ(StrToInt(strength), floor.strength);
        ASSERT_EQ(StrToInt(window.EntryText(fendo2::Entry::Age)), floor.age);
        ASSERT_EQ(StrToInt(window.EntryText(fendo2::Entry::Weight)), floor.weight);
        // Each correction is a notice and a rewritten field, then comes the caption.
        ASSERT_EQ(window.log.size(), 2 * static_cast<std::size_t>(floor.corrections) + 1);
        corrected += floor.corrections > 0;
    }
    // The ranges above make corrections common, so both paths are compared.
    EXPECT_GT(corrected, 50000);
}

} // namespace
