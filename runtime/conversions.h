// SPDX-License-Identifier: MIT
#pragma once
// The run-time conversions the estimate relies on: reading a whole number from an
// entry's text, rounding the amount, and writing a whole number as text. Plain C++,
// byte strings in UTF-8; a text that is not a whole number raises EConvertError.

#include "runtime/exception.h"

#include <cstdint>
#include <string>
#include <string_view>

// A text that does not read as a 32-bit whole number; its message quotes the text
// whole.
class EConvertError : public Exception {
public:
    using Exception::Exception;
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
