// SPDX-License-Identifier: MIT
#pragma once
// The box of a notice or an error: one modal box with a title, wide enough to show it
// in a title bar, an optional icon, the text wrapped at half the screen's width and
// as tall as fits on it (forms/box_text.h), and one "OK" button that Enter and Esc
// both press, centred on its owner's screen. A box belongs to the program's window,
// so that a window manager keeps the two together, and the window is never left
// blocked with the box out of sight.

#include "forms/frame_watch.h"

#include <QDialog>
#include <QStyle>

#include <optional>

struct BoxText;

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
    const QString& Text() const { return reading_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Centre();

    QString reading_;
    FrameWatch frame_;
};
