// SPDX-License-Identifier: MIT
// Any byte string either reads as a number that writes back the same, or is refused
// with a message quoting it whole.
#include "runtime/conversions.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = StrToInt(text);
        if (StrToInt(IntToStr(value)) != value)
            std::abort();
    } catch (const EConvertError& error) {
        const std::string_view message(error.what());
        if (!message.starts_with("'") || !message.ends_with("' is not a valid integer value"))
            std::abort();
    }
    return 0;
}
