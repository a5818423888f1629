// SPDX-License-Identifier: MIT
#pragma once
// The run-time conversions the estimate relies on: reading a whole number from an
// entry's text, rounding the amount, and writing a whole number as text. Plain C++,
// byte strings in UTF-8; a text that is not a whole number raises EConvertError.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A text that does not read as a 32-bit whole number. Its message quotes the text
// whole: Message() is all of it, NUL characters included, where what(), a C string,
// ends at the first NUL.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}
    std::string_view Message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_; // shared: copying the error cannot throw
};

// Reads a 32-bit whole number: leading spaces (code 32 only), then either an optional
// sign and decimal digits, or a "$", "x", "X", "0x" or "0X" prefix and at most eight
// significant hexadecimal digits (80000000 and above wrap to negative), and nothing
// after it. Anything else raises EConvertError quoting the whole text.
std::int32_t StrToInt(std::string_view text);

// Nearest whole number, ties to the even neighbour. x must be finite and within
// the 64-bit range.
std::int64_t Round(double x);

// Decimal digits, with a leading "-" for negatives; no grouping.
std::string IntToStr(std::int64_t value);
