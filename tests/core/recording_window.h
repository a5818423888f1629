// SPDX-License-Identifier: MIT
#pragma once
// A window stand-in for the estimate: holds the entries and selections a test sets,
// and logs what the estimate does to it, in order.

#include "core/estimate.h"

#include <string>
#include <vector>

// A test's Inputs are copied into RecordingWindow, which serves them to the estimate through the
// EstimateWindow overrides. Text the estimate writes back replaces the copy's field, so later
// reads see the correction while the test's own Inputs stay as set. Each write adds one log entry;
// reads add none.
struct Inputs {
    std::string strength = "40", age = "20", weight = "70";
    int goal = 0, beer = 0, snack = 1, sex = 0, experience = 1;
    int smoking = 2, hangovers = 0, place = 0, time = 0;

    fendo2::Answers Answers() const {
        using fendo2::Answer;
        // Matched by position: goal and smoking are both Answer<3>, so swapping them here would
        // still compile.
        return {Answer<3>(goal),      Answer<2>(beer),       Answer<4>(snack),
                Answer<2>(sex),       Answer<4>(experience), Answer<3>(smoking),
                Answer<3>(hangovers), Answer<3>(place),      Answer<3>(time)};
    }
    std::string& Of(fendo2::Entry entry) {
        switch (entry) {
        case fendo2::Entry::Strength: return strength;
        case fendo2::Entry::Age: return age;
        case fendo2::Entry::Weight: break;
        }
        return weight;
    }
    const std::string& Of(fendo2::Entry entry) const {
        // The cast lets both overloads share one switch; the other must go on merely picking a
        // field, since writing there would change a const object.
        return const_cast<Inputs*>(this)->Of(entry);
    }
};
// One of the nine answers among the inputs.
using InputsAnswer = int Inputs::*;

class RecordingWindow : public fendo2::EstimateWindow {
public:
    explicit RecordingWindow(const Inputs& in = {}) : in_(in) {}

    std::string EntryText(fendo2::Entry entry) const override { return in_.Of(entry); }
    void SetEntryText(fendo2::Entry entry, std::string_view text) override {
        // A weight rewritten to 70 is logged as "weight=70".
        log.push_back(std::string(Name(entry)) + "=" + std::string(text));
        in_.Of(entry) = text;
    }
    fendo2::Answers SelectedAnswers() const override { return in_.Answers(); }
    void ShowNotice(std::string_view text) override {
        log.push_back("notice " + std::string(text));
    }
    void SetResultCaption(std::string_view text) override {
        caption = text;
        log.push_back("caption " + std::string(text));
    }

    std::vector<std::string> log;
    // Stands until the first SetResultCaption, and is not itself logged.
    std::string caption = "ПОКА НЕ ИЗВЕСТНО";

private:
    static const char* Name(fendo2::Entry entry) {
        switch (entry) {
        case fendo2::Entry::Strength: return "strength";
        case fendo2::Entry::Age: return "age";
        case fendo2::Entry::Weight: break;
        }
        return "weight";
    }
    Inputs in_;
};
