// SPDX-License-Identifier: MIT
#pragma once
// A window stand-in for the estimate: holds the entries and selections a test sets,
// and logs what the estimate does to it, in order.

#include "core/estimate.h"

#include <array>
#include <string>
#include <vector>

struct Inputs {
    std::string strength = "40", age = "20", weight = "70";
    int goal = 0, beer = 0, snack = 1, sex = 0, experience = 1;
    int smoking = 2, hangovers = 0, place = 0, time = 0;
};

class RecordingWindow : public fendo2::EstimateWindow {
public:
    explicit RecordingWindow(const Inputs& in = {})
        : entries_{in.strength, in.weight, in.age}, groups_{in.smoking,   in.goal,  in.beer,
                                                            in.snack,     in.sex,   in.experience,
                                                            in.hangovers, in.place, in.time} {}

    std::string EntryText(fendo2::Entry entry) const override {
        return entries_[static_cast<int>(entry)];
    }
    void SetEntryText(fendo2::Entry entry, std::string_view text) override {
        static constexpr const char* kNames[] = {"Edit1", "Edit2", "Edit3"};
        log.push_back(std::string(kNames[static_cast<int>(entry)]) + "=" + std::string(text));
        entries_[static_cast<int>(entry)] = text;
    }
    int ItemIndex(fendo2::Group group) const override { return groups_[static_cast<int>(group)]; }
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
    std::array<std::string, 3> entries_; // Edit1, Edit2, Edit3
    std::array<int, 9> groups_;          // RadioGroup1 .. RadioGroup9
};
