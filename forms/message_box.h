// SPDX-License-Identifier: MIT
#pragma once
// The modal box behind notices and the error box: the application's title, an
// optional icon, the text wrapped at half the screen's width and one "OK" button
// that Enter and Esc both press, centred on its owner's screen. It belongs to its
// owner window, so that a window manager keeps the two together, and the owner is
// never left blocked with the box out of sight.

#include "forms/frame_watch.h"

#include <QDialog>
#include <QFontMetrics>
#include <QStyle>

#include <optional>

class TMessageBox : public QDialog {
    Q_OBJECT
public:
    TMessageBox(QWidget* owner, const QString& title, const QString& text,
                std::optional<QStyle::StandardPixmap> icon);

    static void Show(QWidget* owner, const QString& title, const QString& text,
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
