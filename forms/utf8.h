// SPDX-License-Identifier: MIT
#pragma once
// The program's own texts are UTF-8 byte strings; Qt's are UTF-16. Every crossing
// between the two goes through these.

#include <QString>

#include <string>
#include <string_view>

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
