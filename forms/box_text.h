// SPDX-License-Identifier: MIT
#pragma once
// The text of a notice or an error box, laid out in the box's lines by Qt's text
// engine. The box's own words are whole and read from left to right. What it quotes
// of the user's is shown as typed, in one isolate of its own, broken into lines only
// where Unicode lets a line break (inside a word only where the word is wider than a
// line) and never inside a character as a reader sees it; each character of it that
// would show nothing, or be obeyed rather than shown (a control, a direction mark),
// is drawn as a mark that names it. Private to the box (forms/message_box.h) and what
// shows one: the layout is no part of the dialogs' interface.

#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>

#include <string_view>
#include <utility>

// What a box says: the text as the program built it, and the part of it, if any,
// that quotes what the user typed (from quoteFrom up to quoteTo).
struct BoxText {
    QString text;
    qsizetype quoteFrom = 0, quoteTo = 0;
};

// The error box's text: the message, with a full stop when it does not end in one
// (or in a character that sorts before it), quoting what lies between its first
// apostrophe and its last.
BoxText ErrorBoxText(std::string_view message);

// A box's text in its lines. What it reads, for screen readers and copies: the text,
// each control character of the quote but a line break as its visible symbol (␀ for
// NUL). What it draws: its lines apart by line separators, each mark as its name.
// For each character drawn, and for the end, the index in the reading of the
// character it stands for; where in what is drawn each mark is (from, length); and
// the font to draw them in.
struct BoxLines {
    QString reading, drawn;
    QList<qsizetype> source;
    QList<std::pair<qsizetype, qsizetype>> marks;
    QFont font;
};

// The text in lines within width, as many as take no more than height pixels: all of
// it, or with as much of both ends of its quote as fits, " … " between them, at least
// one character as a reader sees them left out. A text that quotes nothing is never
// shortened, nor are the box's own words where they alone take more room.
BoxLines LayOut(const BoxText& text, const QFont& font, int width, int height);

// The lines as a label's rich text, each mark on a ground of its own between the
// palette's window and text colours.
QString RichText(const BoxLines& lines, const QPalette& palette);
