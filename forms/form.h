// SPDX-License-Identifier: MIT
#pragma once
// A window of fixed size: a menu bar above a client area, on which the controls are
// placed by pixel position.

#include "forms/controls.h"
#include "forms/frame_watch.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

#include <optional>
#include <span>

class TForm : public QMainWindow {
    Q_OBJECT
public:
    TForm(const QString& name, int clientWidth, int clientHeight);

    QWidget* Client() const { return client_; }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetIcon(const QIcon& icon) { setWindowIcon(icon); }
    // The window's face, which every control has that is not given its own.
    void SetFont(const QFont& font) { setFont(font); }

    // Tab goes through the controls in this order; a control that takes no focus
    // itself (a choice group) is entered at its focusable item.
    void SetTabOrder(std::span<QWidget* const> controls);

    // Where the window's outer top-left corner, its frame included, goes when it is
    // first shown: there, or as near as keeps the whole window on the screen.
    void PlaceAt(QPoint outerTopLeft) { place_ = outerTopLeft; }
    void setVisible(bool visible) override;

    // Plain Enter (main or keypad) anywhere in the window clicks this button, which
    // is drawn as the window's default button.
    void SetDefaultButton(QPushButton* button);

    // Characters typed while the window itself, not one of its controls, has the focus.
    TKeyPressEvent OnKeyPress;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Place();
    void EnterMenuBar();
    void SetBlocked(bool blocked);

    QWidget* client_;
    QPushButton* default_ = nullptr;
    bool activated_ = false;
    std::optional<QPoint> place_;
    FrameWatch frame_;
    QPointer<QWidget> refocus_;         // the control that had the focus as a box opened
    QList<QPointer<QAction>> disabled_; // the menu's commands disabled while it is open
};
