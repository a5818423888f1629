// SPDX-License-Identifier: MIT
// Any byte string reads exactly as a second, independent statement of the reading
// rules says, or is refused with a message quoting it whole.
#include "runtime/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The rules again, by other means than the reader's: the standard library's
// from_chars does the digits.
std::optional<std::int32_t> Reference(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == text.npos)
        return std::nullopt;
    text.remove_prefix(start);
    constexpr std::array<std::string_view, 5> kHexPrefixes = {"0x", "0X", "$", "x", "X"};
    for (std::string_view prefix : kHexPrefixes) {
        if (!text.starts_with(prefix))
            continue;
        std::string_view digits = text.substr(prefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
            return std::nullopt;
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.size() > 8)
            return std::nullopt;
        std::uint32_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        return static_cast<std::int32_t>(value); // modular: 80000000 and up are negative
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < INT32_MIN ||
        value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    try {
        if (StrToInt(text) != expected)
            std::abort();
    } catch (const EConvertError& error) {
        // Message() quotes the text whole; what(), a C string, up to its first NUL.
        const std::string full = "'" + std::string(text) + "' is not a valid integer value";
        if (expected || error.Message() != full || full.substr(0, full.find('\0')) != error.what())
            std::abort();
    }
    return 0;
}
