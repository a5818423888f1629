// SPDX-License-Identifier: MIT
#pragma once
// The program's dialogs: the notice and the error box. Both are one modal box with
// the application's title, wide enough to show it in a title bar, an optional icon,
// the text wrapped at half the screen's width and as tall as fits on it, and one
// "OK" button that Enter and Esc both press, centred on its owner's screen. A box
// belongs to the program's window, so that a window manager keeps the two together,
// and the window is never left blocked with the box out of sight.

#include "forms/frame_watch.h"

#include <QDialog>
#include <QFontMetrics>
#include <QStyle>

#include <optional>
#include <string_view>

// What a box says: the text as the program built it, and the part of it, if any,
// that quotes what the user typed (from quoteFrom up to quoteTo). The program's
// words are always shown whole; a quote too long for the screen is shortened to its
// two ends.
struct BoxText {
    QString text;
    qsizetype quoteFrom = 0, quoteTo = 0;
};

// A box's text laid out in its lines: what it reads (the program's words and what it
// quotes, each control character of the quote as its visible symbol) and what the
// box's label draws of it (the same, in lines, the quote set apart in directional
// isolates), with, for each character drawn, the index of the one read that it
// stands for, and the end of the reading after the last.
struct BoxLines {
    QString reading;
    QString drawn;
    QList<qsizetype> source;
};

class TMessageBox : public QDialog {
    Q_OBJECT
public:
    TMessageBox(QWidget* owner, const QString& title, const BoxText& text,
                std::optional<QStyle::StandardPixmap> icon);

    // Shows a box owned by the program's window and returns once the user has
    // closed it.
    static void Show(const QString& title, const BoxText& text,
                     std::optional<QStyle::StandardPixmap> icon = std::nullopt);

    // The text as it reads: all of it, or, where its quote could not fit on the
    // screen, with the quote's two ends.
    const QString& Text() const { return lines_.reading; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre();

    BoxLines lines_;
    FrameWatch frame_;
};

// The lines, each a part of the text, that it breaks into within width: at spaces
// (which the break takes the place of), at line separators (likewise), and inside a
// word only where the word alone is wider than a line, or holds more characters than
// would fill it at half the font's average width each. Nothing when the lines, as
// laid out in the font, take more than height pixels, or more lines of the font's
// own spacing than fit in it.
std::optional<QList<QStringView>> WrapLines(QStringView text, const QFont& font, int width,
                                            int height);

// The text in lines within width and height: all of it, or with as much of both
// ends of its quote as fits, " … " between them.
BoxLines LayOut(const BoxText& text, const QFont& font, int width, int height);

// The error box's text: the message, with a full stop when it does not end in one
// (or in a character that sorts before it), quoting what lies between its first
// apostrophe and its last.
BoxText ErrorBoxText(std::string_view message);

// A modal notice with the application's title and an "OK" button; returns once the
// user has closed it.
void ShowMessage(const QString& text);
