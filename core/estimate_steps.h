// SPDX-License-Identifier: MIT
#pragma once
// The estimate's steps, for any extended type: the core works them in Extended, the
// tests in the software type as well, to hold the two to the same figures.

#include "core/amount.h"
#include "core/estimate.h"
#include "runtime/conversions.h"

#include <cstdint>
#include <string>

namespace fendo2 {
namespace estimate {

// A bound of an entry's accepted range and what an entry beyond it becomes.
struct Correction {
    std::int32_t bound;
    std::int32_t value;
    std::string_view notice;
};

// Reads an entry; a value below or above its range is replaced, notice first.
inline std::int32_t ReadEntry(EstimateWindow& window, Entry entry, Correction below,
                              Correction above) {
    std::int32_t value = StrToInt(window.EntryText(entry));
    if (value < below.bound) {
        window.ShowNotice(below.notice);
        window.SetEntryText(entry, IntToStr(below.value));
        value = below.value;
    }
    if (value > above.bound) {
        window.ShowNotice(above.notice);
        window.SetEntryText(entry, IntToStr(above.value));
        value = above.value;
    }
    return value;
}

} // namespace estimate

template <class Ext> void RunEstimateIn(EstimateWindow& window) {
    using F = Fractions<Ext>;
    using estimate::ReadEntry;

    const std::int32_t strength =
        ReadEntry(window, Entry::Strength, {5, 5, "Меньше градус не бывает"},
                  {96, 96, "Больше в спирте не бывает :)"});
    const Answers answers = window.SelectedAnswers();

    static constexpr int kGoalGrams[] = {10000, 24000, 29000};
    Amount<Ext> c(kGoalGrams[answers.goal.Index()], strength);

    switch (answers.beer.Index()) {
    case 0: c.Less(F::k0_2); break;
    }
    switch (answers.snack.Index()) {
    case 0: c.Less(F::k0_2); break;
    case 1: c.Less(F::k0_1); break;
    case 2: c.Less(F::k0_05); break;
    }
    switch (answers.sex.Index()) {
    case 1: c.Less(F::k0_2); break;
    }
    switch (answers.experience.Index()) {
    case 0: c.Less(F::k0_05); break;
    case 2: c.More(F::k0_05); break;
    case 3: c.More(F::k0_1); break;
    }

    const std::int32_t age = ReadEntry(window, Entry::Age, {14, 15, "Рановато еще пить"},
                                       {91, 90, "Дедушка, ты уже старый, не стОит пить..."});
    // Four separate tests, each on what the one before left: 19 to 59 adds 0.9·A twice.
    if (age <= 18)
        c.More(F::k0_001 * Ext(age));
    if (age > 18)
        c.Add(F::k0_9, age);
    if (age < 60)
        c.Add(F::k0_9, age);
    if (age >= 60)
        c.Less(F::k0_001 * Ext(age));

    switch (answers.smoking.Index()) {
    case 0: c.Less(F::k0_03); break;
    case 2: c.Less(F::k0_06); break;
    }

    const std::int32_t weight =
        ReadEntry(window, Entry::Weight, {30, 30, "Рановато еще пить с таким весом"},
                  {180, 180, "Ты себя переоцениваешь...убавь вес"});

    switch (answers.hangovers.Index()) {
    case 1: c.Less(F::k0_05); break;
    case 2: c.More(F::k0_05); break;
    }
    switch (answers.place.Index()) {
    case 1: c.Less(F::k0_03); break;
    case 2: c.More(F::k0_1); break;
    }
    switch (answers.time.Index()) {
    case 1: c.More(Ext(0.5)); break;
    case 2: c.Halve(); break;
    }
    c.More(Ext(weight) / Ext(800));

    window.SetResultCaption(IntToStr(Round(c.Grams())) + " граммов при крепкости напитка " +
                            window.EntryText(Entry::Strength) + "°");
}

} // namespace fendo2
