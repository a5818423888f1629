// SPDX-License-Identifier: MIT
#include "core/estimate.h"
#include "core/extended.h"
#include "core/soft_extended.h"
#include "recording_window.h"
#include "runtime/conversions.h"
#include "tests/core/answer_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <random>

namespace {

using Log = std::vector<std::string>;

// The caption's text without the log's "caption " mark. The strength is passed as text, not as a
// number, because the caption echoes the entry as it stands, spaces and "$" included.
std::string Grams(const std::string& grams, const std::string& strength = "40") {
    return grams + " граммов при крепкости напитка " + strength + "°";
}

// A window's entries and answers with the log a finished run must leave. Fields of Inputs that a
// row doesn't name keep their defaults, the state in which the window opens.
struct Case {
    const char* name;
    Inputs in;
    Log log; // notices and field rewrites in order, then the caption
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class Completes : public testing::TestWithParam<Case> {};

// The whole log is compared, so a notice that is extra, missing or out of order fails the test as
// much as a wrong figure.
TEST_P(Completes, ShowsNoticesRewritesFieldsAndSetsCaption) {
    RecordingWindow window(GetParam().in);
    fendo2::RunEstimate(window);
    EXPECT_EQ(window.log, GetParam().log);
}

// The software extended type, which builds without an 80-bit long double use, gives
// the same figures here too.
TEST_P(Completes, SameInSoftwareExtendedPrecision) {
    // The run needs a window of its own, as an estimate rewrites entries that are out of range.
    RecordingWindow window(GetParam().in);
    fendo2::RunEstimateIn<fendo2::SoftExtended>(window);
    EXPECT_EQ(window.log, GetParam().log);
}

// The rows stand on both sides of each limit, since a corrected entry isn't always the nearest
// accepted one: age 14 is accepted but 13 becomes 15. "ties_go_to_even" works out to an exact
// half: 10000 / 40 = 250, plus 0.9 * 25 twice is 295, plus a tenth for weight 80 is 324.5, shown
// as 324.
const Case kCompleted[] = {
    {"initial_values", {}, {"caption " + Grams("221")}},
    {"ties_go_to_even",
     {.age = "25", .weight = "80", .beer = 1, .snack = 3, .smoking = 1},
     {"caption " + Grams("324")}},
    {"extended_not_double_rounds_up",
     {.strength = "96",
      .age = "27",
      .goal = 2,
      .snack = 1,
      .sex = 1,
      .experience = 3,
      .smoking = 1,
      .time = 2},
     {"caption " + Grams("131", "96")}},
    {"extended_not_double_rounds_down",
     {.strength = "45", .age = "25", .weight = "175", .beer = 1, .snack = 2, .experience = 2},
     {"caption " + Grams("305", "45")}},
    {"strength_below_range_becomes_5",
     {.strength = "3"},
     {"notice Меньше градус не бывает", "strength=5", "caption " + Grams("1509", "5")}},
    {"strength_4_becomes_5",
     {.strength = "4"},
     {"notice Меньше градус не бывает", "strength=5", "caption " + Grams("1509", "5")}},
    {"strength_5_accepted", {.strength = "5"}, {"caption " + Grams("1509", "5")}},
    {"negative_strength_becomes_5",
     {.strength = "-5"},
     {"notice Меньше градус не бывает", "strength=5", "caption " + Grams("1509", "5")}},
    {"strength_97_becomes_96",
     {.strength = "97"},
     {"notice Больше в спирте не бывает :)", "strength=96", "caption " + Grams("113", "96")}},
    {"strength_above_range_becomes_96",
     {.strength = "100"},
     {"notice Больше в спирте не бывает :)", "strength=96", "caption " + Grams("113", "96")}},
    {"strength_echoed_with_its_leading_space",
     {.strength = " 40"},
     {"caption " + Grams("221", " 40")}},
    {"long_strength_echoed_whole",
     {.strength = std::string(200, ' ') + "40"},
     {"caption " + Grams("221", std::string(200, ' ') + "40")}},
    {"strength_echoed_as_typed_in_hex", {.strength = "$28"}, {"caption " + Grams("221", "$28")}},
    {"age_14_accepted", {.age = "14"}, {"caption " + Grams("199")}},
    {"age_13_becomes_15_not_14",
     {.age = "13"},
     {"notice Рановато еще пить", "age=15", "caption " + Grams("201")}},
    {"age_15", {.age = "15"}, {"caption " + Grams("201")}},
    {"age_18_takes_tests_1_and_3", {.age = "18"}, {"caption " + Grams("204")}},
    {"age_19_adds_twice", {.age = "19"}, {"caption " + Grams("219")}},
    {"age_59_adds_twice", {.age = "59"}, {"caption " + Grams("293")}},
    {"age_60_adds_then_takes_a_share", {.age = "60"}, {"caption " + Grams("225")}},
    {"age_91_accepted", {.age = "91"}, {"caption " + Grams("243")}},
    {"age_92_becomes_90_not_91",
     {.age = "92"},
     {"notice Дедушка, ты уже старый, не стОит пить...", "age=90", "caption " + Grams("243")}},
    {"weight_below_range_becomes_30",
     {.weight = "29"},
     {"notice Рановато еще пить с таким весом", "weight=30", "caption " + Grams("211")}},
    {"smallest_weight_becomes_30",
     {.weight = "-2147483648"},
     {"notice Рановато еще пить с таким весом", "weight=30", "caption " + Grams("211")}},
    {"weight_181_becomes_180",
     {.weight = "181"},
     {"notice Ты себя переоцениваешь...убавь вес", "weight=180", "caption " + Grams("249")}},
    {"weight_above_range_becomes_180",
     {.weight = "200"},
     {"notice Ты себя переоцениваешь...убавь вес", "weight=180", "caption " + Grams("249")}},
    {"notices_come_in_reading_order",
     {.strength = "1", .age = "0x5D", .weight = "$1"},
     {"notice Меньше градус не бывает", "strength=5",
      "notice Дедушка, ты уже старый, не стОит пить...", "age=90",
      "notice Рановато еще пить с таким весом", "weight=30", "caption " + Grams("1350", "5")}},
    {"largest_result",
     {.strength = "5",
      .age = "18",
      .weight = "180",
      .goal = 2,
      .beer = 1,
      .snack = 3,
      .experience = 3,
      .smoking = 1,
      .hangovers = 2,
      .place = 2,
      .time = 1},
     {"caption " + Grams("13818", "5")}},
    {"smallest_result",
     {.strength = "96",
      .age = "14",
      .weight = "30",
      .snack = 0,
      .sex = 1,
      .experience = 0,
      .hangovers = 1,
      .place = 1,
      .time = 2},
     {"caption " + Grams("29", "96")}},
};

INSTANTIATE_TEST_SUITE_P(Estimate, Completes, testing::ValuesIn(kCompleted),
                         [](const auto& info) { return info.param.name; });

// Each answer counts for its own question, and by its own share: a row per answer
// but the one selected as the window opens, with its figure as worked out by hand.
class EachAnswer : public testing::TestWithParam<AnswerRow> {
protected:
    // The row's member pointer picks the one answer to change; everything else stays as the window
    // opens, so a wrong figure points to that answer.
    static Inputs With(const AnswerRow& row) {
        Inputs in;
        in.*row.answer = row.index;
        return in;
    }
};

TEST_P(EachAnswer, GivesItsOwnFigure) {
    RecordingWindow hard(With(GetParam())), soft(With(GetParam()));
    fendo2::RunEstimate(hard);
    fendo2::RunEstimateIn<fendo2::SoftExtended>(soft);
    const std::string expected = "caption " + Grams(std::to_string(GetParam().grams));
    EXPECT_EQ(hard.log, Log{expected});
    EXPECT_EQ(soft.log, Log{expected});
}

#if FENDO2_HARDWARE_EXTENDED
// The figure worked step by step in long double (the extended format here) straight
// from the rules, each step stored as a double, for entries already in range.
long long RulesGrams(int strength, int age, int weight, const Inputs& in) {
    using L = long double;
    // The numerator is made long double first, so the division is done in extended precision and
    // rounded once, on being stored in c.
    double c = L(std::array{10000, 24000, 29000}[in.goal]) / strength;
    // Every later step goes through this cast, which rounds the extended result to double. Keeping
    // c in long double would carry extra bits from step to step and could move a figure that lies
    // close to a half.
    const auto step = [&c](L next) { c = static_cast<double>(next); };
    if (in.beer == 0)
        step(c - 0.2L * c);
    // Answer 3 takes nothing off; the test also keeps the index within the three shares.
    if (in.snack < 3)
        step(c - std::array{0.2L, 0.1L, 0.05L}[in.snack] * c);
    if (in.sex == 1)
        step(c - 0.2L * c);
    if (in.experience == 0)
        step(c - 0.05L * c);
    // Answers 2 and 3 use elements 0 and 1 of the array. Answer 1 leaves the amount as it is.
    if (in.experience > 1)
        step(c + std::array{0.05L, 0.1L}[in.experience - 2] * c);
    // The four age tests are separate, not a chain, and two of them apply to each age. Up to 18 a
    // share is added and then 0.9 * age; from 19 to 59 the 0.9 * age is added twice; from 60 it is
    // added once and then a share is taken off. At 20, 180 becomes 198 and then 216.
    if (age <= 18)
        step(c + (0.001L * age) * c);
    if (age > 18)
        step(c + 0.9L * age);
    if (age < 60)
        step(c + 0.9L * age);
    if (age >= 60)
        step(c - (0.001L * age) * c);
    // Answer 0 takes off 3 hundredths, answer 2 takes off 6, and answer 1 nothing.
    if (in.smoking != 1)
        step(c - (in.smoking == 0 ? 0.03L : 0.06L) * c);
    if (in.hangovers != 0)
        step(c + (in.hangovers == 1 ? -0.05L : 0.05L) * c);
    if (in.place == 1)
        step(c - 0.03L * c);
    if (in.place == 2)
        step(c + 0.1L * c);
    if (in.time == 1)
        step(c + 0.5L * c);
    if (in.time == 2)
        step(L(c) / 2);
    // Weight comes last and scales all that went before. For the window as it opens, the amount
    // goes 250, 200, 180, 198, 216, 203.04, and weight 70 adds 0.0875 of it: 220.806, shown as
    // 221.
    step(c + (L(weight) / 800) * c);
    return std::llrint(c); // to nearest, ties to even, as the rounding mode is
}

// The rows' figures are what the rules give, not what the program happens to.
TEST_P(EachAnswer, IsWhatTheRulesGiveStepByStep) {
    // RulesGrams rounds by the current mode, in its casts and in llrint, so in any other mode its
    // figures would prove nothing.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    // 40, 20 and 70 are passed as numbers because RulesGrams reads only the answers from Inputs,
    // not the entry texts.
    EXPECT_EQ(RulesGrams(40, 20, 70, With(GetParam())), GetParam().grams);
}

// Any entries and answers, each entry out of range as well: the caption the rules
// give, the entries corrected as tabled (an age below 14 to 15, above 91 to 90).
TEST(Estimate, AnyInputsAsTheRulesGiveThem) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    std::mt19937 random(4);
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    for (int i = 0; i < 20000; ++i) {
        // The ranges reach past the accepted 5 to 96, 14 to 91 and 30 to 180 on both sides, so
        // corrected entries come up as well.
        const int strength = pick(0, 100), age = pick(10, 95), weight = pick(25, 185);
        Inputs in{.strength = std::to_string(strength),
                  .age = std::to_string(age),
                  .weight = std::to_string(weight)};
        in.goal = pick(0, 2), in.beer = pick(0, 1), in.snack = pick(0, 3), in.sex = pick(0, 1);
        in.experience = pick(0, 3), in.smoking = pick(0, 2), in.hangovers = pick(0, 2);
        in.place = pick(0, 2), in.time = pick(0, 2);
        const int s = std::clamp(strength, 5, 96);
        // A clamp won't do for age, as the corrected values lie inside the limits: 13 gives 15 and
        // 92 gives 90, while 14 and 91 stay.
        const int a = age < 14 ? 15 : age > 91 ? 90 : age;
        const int w = std::clamp(weight, 30, 180);
        RecordingWindow window(in);
        fendo2::RunEstimate(window);
        // An accepted strength is echoed as typed; a corrected one appears as the number written
        // back to the field.
        const std::string shown = s == strength ? in.strength : std::to_string(s);
        ASSERT_EQ(window.caption, Grams(std::to_string(RulesGrams(s, a, w, in)), shown))
            << strength << " " << age << " " << weight;
    }
}
#endif

// Stands outside the conditional block, so the rows also run in a build that has no hardware
// extended type.
INSTANTIATE_TEST_SUITE_P(Estimate, EachAnswer, testing::ValuesIn(kAnswerRows),
                         [](const auto& info) { return info.param.name; });

// A run that must break off at an entry that can't be read. strength_after shows whether an
// earlier correction stayed in the field.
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
        // One side is a std::string, so the texts are compared, not the pointers.
        EXPECT_EQ(error.what(), GetParam().message);
    }
    EXPECT_EQ(window.log, GetParam().log);
    // The caption must still be the one the window opened with, as the run ended before setting a
    // figure.
    EXPECT_EQ(window.caption, "ПОКА НЕ ИЗВЕСТНО");
    EXPECT_EQ(window.EntryText(fendo2::Entry::Strength), GetParam().strength_after);
}

// In the second row strength 3 is corrected to 5 before the empty age is read, so the notice and
// the rewrite remain in the log and the field keeps "5".
INSTANTIATE_TEST_SUITE_P(Estimate, Fails,
                         testing::Values(Failure{"strength_with_trailing_space",
                                                 {.strength = "40 "},
                                                 {},
                                                 "'40 ' is not a valid integer value",
                                                 "40 "},
                                         Failure{"empty_age_after_strength_corrected",
                                                 {.strength = "3", .age = ""},
                                                 {"notice Меньше градус не бывает", "strength=5"},
                                                 "'' is not a valid integer value",
                                                 "5"},
                                         Failure{"age_past_32_bits",
                                                 {.age = "2147483648"},
                                                 {},
                                                 "'2147483648' is not a valid integer value",
                                                 "40"},
                                         Failure{"weight_after_age_corrected",
                                                 {.age = "13", .weight = "семьдесят"},
                                                 {"notice Рановато еще пить", "age=15"},
                                                 "'семьдесят' is not a valid integer value",
                                                 "40"}),
                         [](const auto& info) { return info.param.name; });

// The first run writes 96 into the field. The second reads that accepted value, so it adds a
// caption but no further notice.
TEST(Estimate, FollowsTheFieldsAsTheyAreAtEachRun) {
    RecordingWindow window(Inputs{.strength = "100"});
    fendo2::RunEstimate(window);
    fendo2::RunEstimate(window);
    // The parentheses around Log keep the macro from taking the commas in the braces as separators
    // between its arguments.
    EXPECT_EQ(window.log, (Log{"notice Больше в спирте не бывает :)", "strength=96",
                               "caption " + Grams("113", "96"), "caption " + Grams("113", "96")}));
}

// A window cannot hand the estimate an answer its question does not have: the
// program ends there rather than compute a figure from it.
TEST(Answer, OutOfRangeEndsTheProgram) {
    // EXPECT_DEATH runs the statement in a child process, so the test itself goes on; the empty
    // pattern accepts whatever is printed. Answers count from 0, so 3 is one too many for three
    // answers but the last of four.
    EXPECT_DEATH(fendo2::Answer<3>{3}, "");
    EXPECT_DEATH(fendo2::Answer<2>{-1}, "");
    EXPECT_EQ(fendo2::Answer<4>{3}.Index(), 3);
}

// A Russian user's locale writes 0,2 for 0.2; the figures must not notice.
TEST(Estimate, SameFiguresWhereTheDecimalPointIsAComma) {
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale here (the test run builds one)";
    // Makes sure the locale took effect with a comma, as otherwise the runs below would show
    // nothing about it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // Gathers the finished cases and the rows for single answers into one list, so that every
    // figure is worked out again under this locale, in both number types.
    std::vector<Case> cases(std::begin(kCompleted), std::end(kCompleted));
    for (const AnswerRow& row : kAnswerRows) {
        Inputs in;
        in.*row.answer = row.index;
        cases.push_back({row.name, in, {"caption " + Grams(std::to_string(row.grams))}});
    }
    for (const Case& c : cases) {
        RecordingWindow hard(c.in), soft(c.in);
        fendo2::RunEstimate(hard);
        fendo2::RunEstimateIn<fendo2::SoftExtended>(soft);
        // The loop is one single test, so the case's name is added to the message to tell which
        // one failed.
        EXPECT_EQ(hard.log, c.log) << c.name;
        EXPECT_EQ(soft.log, c.log) << c.name;
    }
    // The locale belongs to the whole process; "C" is the one a program starts with, and later
    // tests in the same run expect it.
    std::setlocale(LC_ALL, "C");
}

} // namespace
