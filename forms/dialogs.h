// SPDX-License-Identifier: MIT
#pragma once
// The program's dialogs: the notice and the error box. Both are one modal box with
// the application's title, an optional icon, the text wrapped at half the screen's
// width and one "OK" button that Enter and Esc both press, centred on its owner's
// screen. A box belongs to the program's window, so that a window manager keeps the
// two together, and the window is never left blocked with the box out of sight.

#include "forms/frame_watch.h"

#include <QDialog>
#include <QFontMetrics>
#include <QStyle>

#include <optional>
#include <string_view>

class TMessageBox : public QDialog {
    Q_OBJECT
public:
    TMessageBox(QWidget* owner, const QString& title, const QString& text,
                std::optional<QStyle::StandardPixmap> icon);

    // Shows a box owned by the program's window and returns once the user has
    // closed it.
    static void Show(const QString& title, const QString& text,
                     std::optional<QStyle::StandardPixmap> icon = std::nullopt);

    // The text as shown, before it is broken into lines: all of it, or, where it
    // could not fit on the screen, its two ends.
    const QString& Text() const { return text_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre();

    QString text_;
    FrameWatch frame_;
};

// The text broken into lines no wider than width: at spaces, and inside a word only
// where the word alone is wider than a line. Nothing when it takes more than
// maxLines lines.
std::optional<QStringList> WrapLines(const QString& text, const QFontMetrics& metrics, int width,
                                     qsizetype maxLines);

// What of the text fits in maxLines lines: all of it, or as much of both its ends
// as fits, with " … " between them.
QString FitText(const QString& text, const QFontMetrics& metrics, int width, qsizetype maxLines);

// The error box's text: the message, with a full stop when it does not end in one
// (or in a character that sorts before it), and what it quotes, from its first
// apostrophe to its last, in a directional isolate (U+2068 ... U+2069).
QString ErrorBoxText(std::string_view message);

// A modal notice with the application's title and an "OK" button; returns once the
// user has closed it.
void ShowMessage(const QString& text);
