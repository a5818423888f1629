// SPDX-License-Identifier: MIT
#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <random>

namespace {

// A text and the value it must read as. PrintTo makes GoogleTest show the row's name in place of
// the object's bytes.
struct Reading {
    const char* name;
    std::string text;
    std::int32_t value;
    friend void PrintTo(const Reading& r, std::ostream* out) { *out << r.name; }
};

class Accepted : public testing::TestWithParam<Reading> {};

TEST_P(Accepted, ReadsTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// The rows sit on the edges of the reading: both 32-bit limits, each prefix, and hexadecimal on
// either side of the wrap, where $7FFFFFFF is the largest value and $80000000 the smallest. The
// last argument names each test after its row, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StrToInt, Accepted,
    testing::Values(
        Reading{"plain", "40", 40}, Reading{"zero", "0", 0},
        Reading{"leading_spaces_skipped", "   40", 40}, Reading{"leading_zeros", "040", 40},
        Reading{"many_leading_zeros", "0000000000000000000012", 12}, Reading{"plus_sign", "+5", 5},
        Reading{"minus_sign", "-5", -5}, Reading{"minus_zero", "-0", 0},
        Reading{"largest", "2147483647", INT_MAX}, Reading{"smallest", "-2147483648", INT_MIN},
        Reading{"largest_with_plus", "+2147483647", INT_MAX}, Reading{"dollar_hex", "$28", 40},
        Reading{"x_hex", "x28", 40}, Reading{"capital_x_hex", "X28", 40},
        Reading{"0x_hex", "0x28", 40}, Reading{"0X_hex", "0X28", 40},
        Reading{"hex_mixed_case", "$fF", 255}, Reading{"hex_after_spaces", "  $10", 16},
        Reading{"hex_zero", "$0", 0}, Reading{"hex_largest_positive", "$7FFFFFFF", INT_MAX},
        Reading{"hex_80000000_wraps_to_smallest", "$80000000", INT_MIN},
        Reading{"hex_eight_f_is_minus_one", "$FFFFFFFF", -1},
        Reading{"hex_leading_zeros_free", "0x0000000000FFFFFFFF", -1}),
    [](const auto& info) { return info.param.name; });

// A text that must be refused. It is a std::string, not a C string, so that a row can hold a NUL
// character.
struct Text {
    const char* name;
    std::string text;
    friend void PrintTo(const Text& t, std::ostream* out) { *out << t.name; }
};

class Refused : public testing::TestWithParam<Text> {};

TEST_P(Refused, RaisesWithTheWholeText) {
    const std::string& text = GetParam().text;
    try {
        StrToInt(text);
        // Reached only if no exception came: FAIL records the failure and returns from the test.
        // An exception of another type passes the handler below and GoogleTest reports it as a
        // failure.
        FAIL() << "read a value from '" << text << "'";
    } catch (const EConvertError& error) {
        const std::string message = "'" + text + "' is not a valid integer value";
        EXPECT_EQ(error.Message(), message);
        // Without a NUL, find gives npos and substr keeps the whole message. For "nul_first" the
        // expected C string is just the opening quote.
        EXPECT_EQ(error.what(), message.substr(0, message.find('\0'))); // a C string
    }
}

// The rows with a NUL give a length or join strings, since building from a plain literal would
// stop at the NUL: "12\0 34" is six characters. "nine_hex_digits" and "one_past_largest" are the
// first values beyond what each form can hold.
INSTANTIATE_TEST_SUITE_P(
    StrToInt, Refused,
    testing::Values(Text{"empty", ""}, Text{"blank", "   "}, Text{"trailing_space", "40 "},
                    Text{"inner_space", "4 0"}, Text{"tab_is_not_a_space", "\t40"},
                    Text{"newline_after", "40\n"}, Text{"letters", "abc"}, Text{"plus_alone", "+"},
                    Text{"minus_alone", "-"}, Text{"two_signs", "+-1"},
                    Text{"space_after_sign", "- 1"}, Text{"dollar_alone", "$"},
                    Text{"x_alone", "x"}, Text{"0x_alone", "0x"},
                    Text{"sign_before_dollar", "-$10"}, Text{"sign_before_0x", "+0x10"},
                    Text{"sign_after_prefix", "$-1"}, Text{"one_past_largest", "2147483648"},
                    Text{"one_past_smallest", "-2147483649"},
                    Text{"far_too_long", "99999999999999999999999999"},
                    Text{"nine_hex_digits", "$100000000"}, Text{"nine_f", "$FFFFFFFFF"},
                    Text{"bad_hex_digit", "0x1G"}, Text{"decimal_point", "4.0"},
                    Text{"exponent", "1e3"}, Text{"prefix_after_zeros", "00x1"},
                    Text{"fullwidth_digits", "\uFF14\uFF10"}, Text{"cyrillic", "сорок"},
                    Text{"emoji", "4\U0001F37A"}, Text{"invalid_utf8_byte", "40\xFF"},
                    // The reading goes on past a NUL byte, as it does past any other character.
                    Text{"nul_inside", std::string("12\0 34", 6)},
                    Text{"nul_first", std::string(1, '\0') + "12"}),
    [](const auto& info) { return info.param.name; });

// Every 32-bit value survives being written in each accepted form and read back.
TEST(StrToInt, ReadsBackRandomValuesInEveryForm) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t value = any(random);
        // The conversion to unsigned keeps the bit pattern, so a negative value is written as its
        // two's complement: -1 becomes FFFFFFFF, which StrToInt must wrap back to -1.
        const auto bits = static_cast<std::uint32_t>(value);
        char hex[16];
        std::snprintf(hex, sizeof hex, "%" PRIX32, bits);
        ASSERT_EQ(StrToInt(std::to_string(value)), value);
        ASSERT_EQ(StrToInt(std::string("$") + hex), value) << hex;
        // Three more zeros make up to eleven digits, which must still read, as only significant
        // digits count towards the limit of eight.
        ASSERT_EQ(StrToInt(std::string("0x000") + hex), value) << hex;
    }
}

// An argument and the whole number Round must give for it.
struct Rounding {
    const char* name;
    double x;
    std::int64_t nearest;
    friend void PrintTo(const Rounding& r, std::ostream* out) { *out << r.name; }
};

class RoundTest : public testing::TestWithParam<Rounding> {};

TEST_P(RoundTest, NearestWithTiesToEven) {
    EXPECT_EQ(Round(GetParam().x), GetParam().nearest);
}

// The two values just below a half would go wrong if rounding were done by adding 0.5 and taking
// the floor: 0.49999999999999994 + 0.5 is already 1.0 in double. 1e15 + 0.5 is held exactly in a
// double, so it is a true tie and goes to the even 1000000000000000.
INSTANTIATE_TEST_SUITE_P(Round, RoundTest,
                         testing::Values(Rounding{"above_half", 220.806, 221},
                                         Rounding{"just_above_half", 130.50001, 131},
                                         Rounding{"just_below_half", 305.49999999999994, 305},
                                         Rounding{"tie_to_even_down", 324.5, 324},
                                         Rounding{"tie_to_even_up", 325.5, 326},
                                         Rounding{"tie_at_zero", 0.5, 0},
                                         Rounding{"tie_at_one", 1.5, 2},
                                         Rounding{"negative_tie", -2.5, -2},
                                         Rounding{"negative_odd_tie", -3.5, -4},
                                         Rounding{"largest_below_half", 0.49999999999999994, 0},
                                         Rounding{"whole", 13818.0, 13818},
                                         Rounding{"beyond_32_bits", 1e15 + 0.5, 1000000000000000}),
                         [](const auto& info) { return info.param.name; });

// The five-digit figure would show a thousands separator if one were written.
TEST(IntToStr, WritesPlainDecimalDigits) {
    EXPECT_EQ(IntToStr(29), "29");
    EXPECT_EQ(IntToStr(13818), "13818");
    EXPECT_EQ(IntToStr(-7), "-7");
}

} // namespace
