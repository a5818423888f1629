// SPDX-License-Identifier: MIT
// What one reading of an entry and one whole estimate cost, away from any window.
#include "core/estimate.h"
#include "runtime/conversions.h"

#include <benchmark/benchmark.h>

namespace {

// A window that holds the initial entries and selections and ignores what it is told.
class SilentWindow : public fendo2::EstimateWindow {
public:
    std::string EntryText(fendo2::Entry entry) const override {
        switch (entry) {
        case fendo2::Entry::Strength: return "40";
        case fendo2::Entry::Age: return "20";
        case fendo2::Entry::Weight: return "70";
        }
        return {};
    }
    void SetEntryText(fendo2::Entry, std::string_view) override {}
    fendo2::Answers SelectedAnswers() const override {
        using fendo2::Answer;
        return {Answer<3>(0), Answer<2>(0), Answer<4>(1), Answer<2>(0), Answer<4>(1),
                Answer<3>(2), Answer<3>(0), Answer<3>(0), Answer<3>(0)};
    }
    void ShowNotice(std::string_view) override {}
    void SetResultCaption(std::string_view caption) override {
        benchmark::DoNotOptimize(caption.data());
    }
};

void BM_StrToInt_Decimal(benchmark::State& state) {
    const std::string text = "2147483647";
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToInt(text));
}
BENCHMARK(BM_StrToInt_Decimal);

void BM_RunEstimate_InitialValues(benchmark::State& state) {
    SilentWindow window;
    for (auto _ : state)
        fendo2::RunEstimate(window);
}
BENCHMARK(BM_RunEstimate_InitialValues);

} // namespace
