// SPDX-License-Identifier: MIT
#include "runtime/conversions.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

namespace {

// Gives the digit's value, 0 to 15, or nothing for any other character, so that ReadHex can refuse
// the whole text.
std::optional<int> HexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return std::nullopt;
}

// Digits after a hexadecimal prefix, all of them up to the end of the text.
std::optional<std::int32_t> ReadHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char ch : digits) {
        const auto digit = HexDigit(ch);
        // Tested before the shift, which would push out the top four bits of a value above
        // 0x0FFFFFFF. Leading zeros leave the value at 0 and so cost nothing, but in "100000000"
        // the value is 0x10000000 after eight digits and the ninth is refused.
        if (!digit || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(*digit);
    }
    // Two's complement: $80000000 and above are the negative numbers.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ReadDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    const std::int64_t limit = negative ? 2147483648 : 2147483647;
    std::int64_t magnitude = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (ch - '0');
        // Tested at each digit, so the 64-bit magnitude cannot overflow however long the text is.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> Read(std::string_view text) {
    // A blank or empty text gives npos here; min turns it into the size, as remove_prefix must not
    // go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return ReadHex(text.substr(1));
    if (text.starts_with("0x") || text.starts_with("0X"))
        return ReadHex(text.substr(2));
    return ReadDecimal(text);
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = Read(text))
        return *value;
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid integer value");
    throw EConvertError(message);
}

// A tie is halved, rounded and doubled, which lands on the even neighbour: 2.5 gives 1.25, 1, then
// 2, and 3.5 gives 1.75, 2, then 4.
std::int64_t Round(double x) {
    assert(std::isfinite(x) && std::fabs(x) < 0x1p63);
    double nearest = std::round(x); // halves away from zero
    // x - trunc(x) is exact, so a half is seen as a half and goes to the even neighbour.
    if (std::fabs(x - std::trunc(x)) == 0.5)
        nearest = 2.0 * std::round(x / 2.0);
    return static_cast<std::int64_t>(nearest);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}
