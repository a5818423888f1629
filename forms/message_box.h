// SPDX-License-Identifier: MIT
#pragma once
// The modal box behind notices and the error box: the application's title, an
// optional icon, the text wrapped at half the screen's width and one "OK" button
// that Enter and Esc both press, centred on the screen.

#include <QDialog>
#include <QStyle>

#include <optional>

class TMessageBox : public QDialog {
    Q_OBJECT
public:
    TMessageBox(const QString& title, const QString& text,
                std::optional<QStyle::StandardPixmap> icon);

    static void Show(const QString& title, const QString& text,
                     std::optional<QStyle::StandardPixmap> icon = std::nullopt);

protected:
    void showEvent(QShowEvent* event) override;
};
