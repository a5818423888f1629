// SPDX-License-Identifier: MIT
#pragma once
// The estimate: from the window's entries and choices to the result sentence. It
// reaches the window only through EstimateWindow, so the same code runs behind the
// real window and behind the recording fake of the tests.

#include <string>
#include <string_view>

namespace fendo2 {

// The three whole numbers the user types.
enum class Entry { Strength, Age, Weight };

// The nine multiple-choice questions.
enum class Choice { Goal, Beer, Snack, Sex, Experience, Smoking, Hangovers, Place, Time };

// What the estimate needs of the window.
class EstimateWindow {
public:
    virtual ~EstimateWindow() = default;
    virtual std::string EntryText(Entry entry) const = 0;
    virtual void SetEntryText(Entry entry, std::string_view text) = 0;
    // The 0-based index of the selected answer.
    virtual int ItemIndex(Choice choice) const = 0;
    // Shows a modal notice and returns once the user has closed it.
    virtual void ShowNotice(std::string_view text) = 0;
    virtual void SetResultCaption(std::string_view caption) = 0;
};

// One estimate. An entry that does not read as a whole number raises EConvertError
// and ends the run there: corrections already made stay, the caption is untouched.
void RunEstimate(EstimateWindow& window);

// The same estimate worked in the given extended type; RunEstimate uses Extended.
template <class Ext> void RunEstimateIn(EstimateWindow& window);

} // namespace fendo2
