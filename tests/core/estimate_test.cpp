// SPDX-License-Identifier: MIT
#include "core/amount.h"
#include "core/estimate.h"
#include "core/extended.h"
#include "recording_window.h"
#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

namespace {

using Log = std::vector<std::string>;

std::string Grams(const std::string& grams, const std::string& strength = "40") {
    return grams + " граммов при крепкости напитка " + strength + "°";
}

Inputs With(void (*change)(Inputs&)) {
    Inputs in;
    change(in);
    return in;
}

struct Case {
    const char* name;
    Inputs in;
    Log log; // notices and field rewrites in order, then the caption
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class Completes : public testing::TestWithParam<Case> {};

TEST_P(Completes, ShowsNoticesRewritesFieldsAndSetsCaption) {
    RecordingWindow window(GetParam().in);
    fendo2::RunEstimate(window);
    EXPECT_EQ(window.log, GetParam().log);
}

// The software extended type, which builds without an 80-bit long double use, gives
// the same figures here too.
TEST_P(Completes, SameInSoftwareExtendedPrecision) {
    RecordingWindow window(GetParam().in);
    fendo2::RunEstimateIn<fendo2::SoftExtended>(window);
    EXPECT_EQ(window.log, GetParam().log);
}

const Case kCompleted[] = {
    {"initial_values", {}, {"caption " + Grams("221")}},
    {"goal_to_get_drunk", With([](Inputs& in) { in.goal = 1; }), {"caption " + Grams("478")}},
    {"smoker", With([](Inputs& in) { in.smoking = 0; }), {"caption " + Grams("228")}},
    {"ties_go_to_even",
     With([](Inputs& in) {
         in.beer = 1, in.snack = 3, in.age = "25", in.smoking = 1, in.weight = "80";
     }),
     {"caption " + Grams("324")}},
    {"extended_not_double_rounds_up",
     With([](Inputs& in) {
         in.strength = "96", in.goal = 2, in.snack = 1, in.sex = 1, in.experience = 3;
         in.age = "27", in.smoking = 1, in.time = 2;
     }),
     {"caption " + Grams("131", "96")}},
    {"extended_not_double_rounds_down",
     With([](Inputs& in) {
         in.strength = "45", in.beer = 1, in.snack = 2, in.experience = 2, in.age = "25";
         in.weight = "175";
     }),
     {"caption " + Grams("305", "45")}},
    {"strength_below_range_becomes_5",
     With([](Inputs& in) { in.strength = "3"; }),
     {"notice Меньше градус не бывает", "strength=5", "caption " + Grams("1509", "5")}},
    {"strength_5_accepted",
     With([](Inputs& in) { in.strength = "5"; }),
     {"caption " + Grams("1509", "5")}},
    {"negative_strength_becomes_5",
     With([](Inputs& in) { in.strength = "-5"; }),
     {"notice Меньше градус не бывает", "strength=5", "caption " + Grams("1509", "5")}},
    {"strength_above_range_becomes_96",
     With([](Inputs& in) { in.strength = "100"; }),
     {"notice Больше в спирте не бывает :)", "strength=96", "caption " + Grams("113", "96")}},
    {"strength_echoed_with_its_leading_space",
     With([](Inputs& in) { in.strength = " 40"; }),
     {"caption " + Grams("221", " 40")}},
    {"strength_echoed_as_typed_in_hex",
     With([](Inputs& in) { in.strength = "$28"; }),
     {"caption " + Grams("221", "$28")}},
    {"age_14_accepted", With([](Inputs& in) { in.age = "14"; }), {"caption " + Grams("199")}},
    {"age_13_becomes_15_not_14",
     With([](Inputs& in) { in.age = "13"; }),
     {"notice Рановато еще пить", "age=15", "caption " + Grams("201")}},
    {"age_15", With([](Inputs& in) { in.age = "15"; }), {"caption " + Grams("201")}},
    {"age_18_takes_tests_1_and_3",
     With([](Inputs& in) { in.age = "18"; }),
     {"caption " + Grams("204")}},
    {"age_19_adds_twice", With([](Inputs& in) { in.age = "19"; }), {"caption " + Grams("219")}},
    {"age_59_adds_twice", With([](Inputs& in) { in.age = "59"; }), {"caption " + Grams("293")}},
    {"age_60_adds_then_takes_a_share",
     With([](Inputs& in) { in.age = "60"; }),
     {"caption " + Grams("225")}},
    {"age_91_accepted", With([](Inputs& in) { in.age = "91"; }), {"caption " + Grams("243")}},
    {"age_92_becomes_90_not_91",
     With([](Inputs& in) { in.age = "92"; }),
     {"notice Дедушка, ты уже старый, не стОит пить...", "age=90", "caption " + Grams("243")}},
    {"weight_below_range_becomes_30",
     With([](Inputs& in) { in.weight = "29"; }),
     {"notice Рановато еще пить с таким весом", "weight=30", "caption " + Grams("211")}},
    {"smallest_weight_becomes_30",
     With([](Inputs& in) { in.weight = "-2147483648"; }),
     {"notice Рановато еще пить с таким весом", "weight=30", "caption " + Grams("211")}},
    {"weight_above_range_becomes_180",
     With([](Inputs& in) { in.weight = "200"; }),
     {"notice Ты себя переоцениваешь...убавь вес", "weight=180", "caption " + Grams("249")}},
    {"notices_come_in_reading_order",
     With([](Inputs& in) { in.strength = "1", in.age = "0x5D", in.weight = "$1"; }),
     {"notice Меньше градус не бывает", "strength=5",
      "notice Дедушка, ты уже старый, не стОит пить...", "age=90",
      "notice Рановато еще пить с таким весом", "weight=30", "caption " + Grams("1350", "5")}},
    {"largest_result",
     With([](Inputs& in) {
         in.strength = "5", in.goal = 2, in.beer = 1, in.snack = 3, in.experience = 3;
         in.age = "18", in.smoking = 1, in.weight = "180", in.hangovers = 2, in.place = 2;
         in.time = 1;
     }),
     {"caption " + Grams("13818", "5")}},
    {"smallest_result",
     With([](Inputs& in) {
         in.strength = "96", in.snack = 0, in.sex = 1, in.experience = 0, in.age = "14";
         in.weight = "30", in.hangovers = 1, in.place = 1, in.time = 2;
     }),
     {"caption " + Grams("29", "96")}},
};

INSTANTIATE_TEST_SUITE_P(Estimate, Completes, testing::ValuesIn(kCompleted),
                         [](const auto& info) { return info.param.name; });

struct Failure {
    const char* name;
    Inputs in;
    Log log; // what happened before the failed reading
    std::string message;
    std::string strength_after;
    friend void PrintTo(const Failure& f, std::ostream* out) { *out << f.name; }
};

class Fails : public testing::TestWithParam<Failure> {};

TEST_P(Fails, StopsAtTheReadingAndKeepsWhatWentBefore) {
    RecordingWindow window(GetParam().in);
    try {
        fendo2::RunEstimate(window);
        FAIL() << "the estimate completed";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
    EXPECT_EQ(window.log, GetParam().log);
    EXPECT_EQ(window.caption, "ПОКА НЕ ИЗВЕСТНО");
    EXPECT_EQ(window.EntryText(fendo2::Entry::Strength), GetParam().strength_after);
}

INSTANTIATE_TEST_SUITE_P(
    Estimate, Fails,
    testing::Values(Failure{"strength_with_trailing_space",
                            With([](Inputs& in) { in.strength = "40 "; }),
                            {},
                            "'40 ' is not a valid integer value",
                            "40 "},
                    Failure{"empty_age_after_strength_corrected",
                            With([](Inputs& in) { in.strength = "3", in.age = ""; }),
                            {"notice Меньше градус не бывает", "strength=5"},
                            "'' is not a valid integer value",
                            "5"},
                    Failure{"age_past_32_bits",
                            With([](Inputs& in) { in.age = "2147483648"; }),
                            {},
                            "'2147483648' is not a valid integer value",
                            "40"},
                    Failure{"weight_after_age_corrected",
                            With([](Inputs& in) { in.age = "13", in.weight = "семьдесят"; }),
                            {"notice Рановато еще пить", "age=15"},
                            "'семьдесят' is not a valid integer value",
                            "40"}),
    [](const auto& info) { return info.param.name; });

TEST(Estimate, FollowsTheFieldsAsTheyAreAtEachRun) {
    RecordingWindow window(With([](Inputs& in) { in.strength = "100"; }));
    fendo2::RunEstimate(window);
    fendo2::RunEstimate(window);
    EXPECT_EQ(window.log, (Log{"notice Больше в спирте не бывает :)", "strength=96",
                               "caption " + Grams("113", "96"), "caption " + Grams("113", "96")}));
}

TEST(Estimate, RefusesAGroupWithoutASelection) {
    RecordingWindow window(With([](Inputs& in) { in.place = 3; }));
    EXPECT_THROW(fendo2::RunEstimate(window), std::out_of_range);
    EXPECT_EQ(window.caption, "ПОКА НЕ ИЗВЕСТНО");
}

// A Russian user's locale writes 0,2 for 0.2; the figures must not notice.
TEST(Estimate, SameFiguresWhereTheDecimalPointIsAComma) {
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale here (the test run builds one)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    for (const Case& c : kCompleted) {
        RecordingWindow hard(c.in), soft(c.in);
        fendo2::RunEstimate(hard);
        fendo2::RunEstimateIn<fendo2::SoftExtended>(soft);
        EXPECT_EQ(hard.log, c.log) << c.name;
        EXPECT_EQ(soft.log, c.log) << c.name;
    }
    // Worked out afresh here, not at start-up as the estimate's own are.
    EXPECT_EQ(fendo2::Ratio<fendo2::SoftExtended>(6, 100),
              fendo2::Fractions<fendo2::SoftExtended>::k0_06);
    std::setlocale(LC_ALL, "C");
}

} // namespace
