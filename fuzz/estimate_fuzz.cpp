// SPDX-License-Identifier: MIT
// Whole estimates over fuzzed entries and selections: the first nine bytes are the
// answers, each byte modulo its question's count of answers, in the order of
// Answers, the rest the three entries in the order of Entry, separated by newlines.
// A run ends with a caption in range or a refused reading; never worse.
#include "core/estimate.h"
#include "runtime/conversions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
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
    fendo2::Answers SelectedAnswers() const override {
        using fendo2::Answer;
        return {Answer<3>(choices[0] % 3), Answer<2>(choices[1] % 2), Answer<4>(choices[2] % 4),
                Answer<2>(choices[3] % 2), Answer<4>(choices[4] % 4), Answer<3>(choices[5] % 3),
                Answer<3>(choices[6] % 3), Answer<3>(choices[7] % 3), Answer<3>(choices[8] % 3)};
    }
    void ShowNotice(std::string_view) override {}
    void SetResultCaption(std::string_view text) override { caption = text; }

    std::array<std::string, 3> entries;
    std::array<std::uint8_t, 9> choices{};
    std::string caption;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    FuzzWindow window;
    for (int i = 0; i < 9; ++i)
        window.choices[i] = data[i];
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
    }
    const std::int32_t grams = StrToInt(window.caption.substr(0, window.caption.find(' ')));
    if (grams < 29 || grams > 13818 ||
        !window.caption.ends_with(window.EntryText(fendo2::Entry::Strength) + "°"))
        std::abort();
    return 0;
}
