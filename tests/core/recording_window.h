// SPDX-License-Identifier: MIT
#pragma once
// A window stand-in for the estimate: holds the entries and selections a test sets,
// and logs what the estimate does to it, in order.

#include "core/estimate.h"

#include <string>
#include <vector>

struct Inputs {
    std::string strength = "40", age = "20", weight = "70";
    int goal = 0, beer = 0, snack = 1, sex = 0, experience = 1;
    int smoking = 2, hangovers = 0, place = 0, time = 0;

    int Of(fendo2::Choice choice) const {
        using fendo2::Choice;
        switch (choice) {
        case Choice::Goal: return goal;
        case Choice::Beer: return beer;
        case Choice::Snack: return snack;
        case Choice::Sex: return sex;
        case Choice::Experience: return experience;
        case Choice::Smoking: return smoking;
        case Choice::Hangovers: return hangovers;
        case Choice::Place: return place;
        case Choice::Time: return time;
        }
        return -1;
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
        return const_cast<Inputs*>(this)->Of(entry);
    }
};

class RecordingWindow : public fendo2::EstimateWindow {
public:
    explicit RecordingWindow(const Inputs& in = {}) : in_(in) {}

    std::string EntryText(fendo2::Entry entry) const override { return in_.Of(entry); }
    void SetEntryText(fendo2::Entry entry, std::string_view text) override {
        log.push_back(std::string(Name(entry)) + "=" + std::string(text));
        in_.Of(entry) = text;
    }
    int ItemIndex(fendo2::Choice choice) const override { return in_.Of(choice); }
    void ShowNotice(std::string_view text) override {
        log.push_back("notice " + std::string(text));
    }
    void SetResultCaption(std::string_view text) override {
        caption = text;
        log.push_back("caption " + std::string(text));
    }

    std::vector<std::string> log;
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
