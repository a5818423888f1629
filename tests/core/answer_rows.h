// SPDX-License-Identifier: MIT
#pragma once
// The estimate's figure for each answer of each question but the one selected as the
// window opens, every other entry and answer as it opens: worked out from the rules
// by hand, in exact fractions rounded half to even, not by the program. The core's
// tests and the window's hold the estimate to the same rows.

#include "tests/core/recording_window.h"

#include <ostream>

struct AnswerRow {
    const char* name;
    InputsAnswer answer;
    int index;
    int grams;
    friend void PrintTo(const AnswerRow& row, std::ostream* out) { *out << row.name; }
};

inline const AnswerRow kAnswerRows[] = {
    {"goal_get_drunk", &Inputs::goal, 1, 478},          // 478.413
    {"goal_get_drunk_as_a_pig", &Inputs::goal, 2, 570}, // 570.4155
    {"no_beer", &Inputs::beer, 1, 267},                 // 266.80725
    {"no_snack", &Inputs::snack, 0, 200},               // 200.361
    {"cold_snack", &Inputs::snack, 2, 231},             // 231.0285
    {"hot_snack", &Inputs::snack, 3, 241},              // 241.251
    {"female", &Inputs::sex, 1, 184},                   // 184.005
    {"beginner", &Inputs::experience, 0, 212},          // 211.60575
    {"pro", &Inputs::experience, 2, 230},               // 230.00625
    {"master", &Inputs::experience, 3, 239},            // 239.2065
    {"smoker", &Inputs::smoking, 0, 228},               // 227.853
    {"non_smoker", &Inputs::smoking, 1, 235},           // 234.9
    {"hangovers_often", &Inputs::hangovers, 1, 210},    // 209.7657
    {"no_hangovers", &Inputs::hangovers, 2, 232},       // 231.8463
    {"outdoors", &Inputs::place, 1, 214},               // 214.18182
    {"in_nature", &Inputs::place, 2, 243},              // 242.8866
    {"over_a_day", &Inputs::time, 1, 331},              // 331.209
    {"in_one_go", &Inputs::time, 2, 110},               // 110.403
};
