// SPDX-License-Identifier: MIT
#pragma once
// The order in which a box's document draws its sentence, for the tests of its text
// and of the box.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// Whether the document draws the box's sentence from left to right: in one
// paragraph, the opening apostrophe at the left edge of the first line, each letter
// of the words after the quote right of the one before it on its line, and the full
// stop the last thing on the right of its line.
inline bool LaidOutLeftToRight(const QTextDocument& document) {
    if (document.blockCount() != 1)
        return false;
    const QTextLayout* layout = document.begin().layout();
    const QString text = document.toRawText();
    const auto x = [&](qsizetype at) {
        return layout->lineForTextPosition(int(at)).cursorToX(int(at));
    };
    const auto lineOf = [&](qsizetype at) {
        return layout->lineForTextPosition(int(at)).lineNumber();
    };
    const qsizetype words = text.lastIndexOf(u"' is");
    if (words < 0 || x(text.indexOf(u'\'')) > 1 || !text.endsWith(u'.'))
        return false;
    for (qsizetype at = words, before = -1; at < text.size(); ++at) {
        if (text[at].isSpace())
            continue; // a space may hang at the end of a line
        if (before >= 0 && lineOf(at) == lineOf(before) && x(at) <= x(before))
            return false;
        before = at;
    }
    const QTextLine last = layout->lineForTextPosition(int(text.size()));
    return x(text.size()) >= last.naturalTextWidth() - 1;
}
