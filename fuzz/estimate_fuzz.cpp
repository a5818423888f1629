// SPDX-License-Identifier: MIT
// Whole estimates over fuzzed entries and selections: the first nine bytes are the
// answers' indices in the order of Choice, the rest the three entries in the order
// of Entry, separated by newlines. A run ends
// with a caption in range, a refused reading, or a refused selection; never worse.
#include "core/estimate.h"
#include "runtime/conversions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

class FuzzWindow : public fendo2::EstimateWindow {
public:
    std::string EntryText(fendo2::Entry entry) const override {
        return entries[static_cast<int>(entry)];
    }
    void SetEntryText(fendo2::Entry entry, std::string_view text) override {
        entries[static_cast<int>(entry)] = text;
    }
    int ItemIndex(fendo2::Choice choice) const override {
        return choices[static_cast<int>(choice)];
    }
    void ShowNotice(std::string_view) override {}
    void SetResultCaption(std::string_view text) override { caption = text; }

    std::array<std::string, 3> entries;
    std::array<int, 9> choices{};
    std::string caption;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    FuzzWindow window;
    for (int i = 0; i < 9; ++i)
        window.choices[i] = static_cast<std::int8_t>(data[i]) % 5; // mostly valid, some not
    std::string_view rest(reinterpret_cast<const char*>(data + 9), size - 9);
    for (auto& entry : window.entries) {
        const auto end = std::min(rest.find('\n'), rest.size());
        entry = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    try {
        fendo2::RunEstimate(window);
    } catch (const EConvertError&) {
        return 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
    const std::int32_t grams = StrToInt(window.caption.substr(0, window.caption.find(' ')));
    if (grams < 29 || grams > 13818 ||
        !window.caption.ends_with(window.EntryText(fendo2::Entry::Strength) + "°"))
        std::abort();
    return 0;
}
