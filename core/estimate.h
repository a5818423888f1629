// SPDX-License-Identifier: MIT
#pragma once
// The estimate: from the window's entries and choices to the result sentence. It
// reaches the window only through EstimateWindow, so the same code runs behind the
// real window and behind the recording fake of the tests.

#include <cstdlib>
#include <string>
#include <string_view>

namespace fendo2 {

// The three whole numbers the user types.
enum class Entry { Strength, Age, Weight };

// The selected answer of a question with count answers, by its 0-based index: always
// one of them, as a choice group always has one selected. A window that made one out
// of range would be broken; the program ends there rather than skew the figure.
template <int count> class Answer {
public:
    constexpr explicit Answer(int index) : index_(index) {
        if (index < 0 || index >= count)
            std::abort();
    }
    constexpr int Index() const { return index_; }

private:
    int index_;
};

// The nine multiple-choice questions' answers.
struct Answers {
    Answer<3> goal;
    Answer<2> beer;
    Answer<4> snack;
    Answer<2> sex;
    Answer<4> experience;
    Answer<3> smoking;
    Answer<3> hangovers;
    Answer<3> place;
    Answer<3> time;
};

// What the estimate needs of the window.
class EstimateWindow {
public:
    virtual ~EstimateWindow() = default;
    virtual std::string EntryText(Entry entry) const = 0;
    virtual void SetEntryText(Entry entry, std::string_view text) = 0;
    // The answers selected now. The estimate asks once, after reading the strength;
    // its notices are modal, so the answers cannot change during a run.
    virtual Answers SelectedAnswers() const = 0;
    // Shows a modal notice and returns once the user has closed it.
    virtual void ShowNotice(std::string_view text) = 0;
    virtual void SetResultCaption(std::string_view caption) = 0;
};

// One estimate. An entry that does not read as a whole number raises EConvertError
// and ends the run there: corrections already made stay, the caption is untouched.
void RunEstimate(EstimateWindow& window);

// The same estimate worked in the given extended type; RunEstimate uses Extended.
// The steps are in core/estimate_steps.h, for the tests to work them in the
// software type as well.
template <class Ext> void RunEstimateIn(EstimateWindow& window);

} // namespace fendo2
