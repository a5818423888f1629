// SPDX-License-Identifier: MIT
// Any byte string either reads as a number that writes back the same, or is refused
// with a message quoting it whole.
#include "runtime/conversions.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = StrToInt(text);
        if (StrToInt(IntToStr(value)) != value)
            std::abort();
    } catch (const EConvertError& error) {
        // what() is a C string, so a NUL in the text cuts the message short there.
        const std::string full = "'" + std::string(text) + "' is not a valid integer value";
        if (!full.starts_with(error.what()) ||
            (text.find('\0') == text.npos && full != error.what()))
            std::abort();
    }
    return 0;
}
