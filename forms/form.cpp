// SPDX-License-Identifier: MIT
#include "forms/form.h"

#include "forms/application.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

TForm::TForm(const QString& name, int clientWidth, int clientHeight)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
    setObjectName(name);
    client_->setObjectName(u"client"_s);
    client_->setFixedSize(clientWidth, clientHeight);
    client_->setBackgroundRole(QPalette::Button);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    // The window is as large as its menu bar and client area, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::SetTabOrder(std::span<QWidget* const> controls) {
    QWidgetList chain;
    for (QWidget* control : controls) {
        if (control->focusPolicy() == Qt::NoFocus)
            chain.append(control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        else
            chain.append(control);
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm::SetDefaultButton(QPushButton* button) {
    default_ = button;
    // Styles such as Windows leave room for the default button's frame only round
    // a button that may be the default; Enter stays the window's (TButton ignores it).
    button->setAutoDefault(true);
    button->setDefault(true);
}

void TForm::setVisible(bool visible) {
    if (visible && !isVisible() && place_) {
        // Settle the size first: a later resize would position the client area again.
        ensurePolished();
        layout()->activate();
        Place();
    }
    QMainWindow::setVisible(visible);
}

// Until the window manager has framed the window its frame is not known; once it
// is, the window is placed again so that the frame too is on the screen.
void TForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (frame_.JustKnown(*this))
        Place();
}

// The outer corner goes where asked, moved just enough to keep the whole window
// within the screen's available area. Positioning the frame, not the client area,
// makes Qt ask the window manager for north-west gravity.
void TForm::Place() {
    if (!place_)
        return;
    const QScreen* screen = QGuiApplication::screenAt(*place_);
    if (!screen)
        screen = this->screen();
    const QRect available = screen->availableGeometry();
    QRect outer(*place_, frameGeometry().size());
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    // Before the native window exists move() places the frame; after, only this does.
    if (windowHandle())
        windowHandle()->setFramePosition(outer.topLeft());
    else
        move(outer.topLeft());
}

// The first time the window becomes active, an entry field holding the focus has
// its whole text selected, as when the focus enters it from the keyboard; so the
// first thing typed replaces it.
bool TForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!activated_) {
            activated_ = true;
            if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()))
                edit->selectAll();
        }
        break;
    case QEvent::WindowBlocked: SetBlocked(true); break;
    case QEvent::WindowUnblocked: SetBlocked(false); break;
    default: break;
    }
    return QMainWindow::event(event);
}

// While a modal box is open, whoever opened it, the window's controls and its menu's
// commands (the menu bar's own among them) are disabled, as a modal box disables its
// window on the desktop the window was designed for: so nothing, a screen reader's
// client no more than the keys and the mouse, changes an entry or a choice, or
// starts another estimate or notice. The box, a window of its own, stays enabled.
// The focus comes back where it was.
void TForm::SetBlocked(bool blocked) {
    if (blocked) {
        refocus_ = focusWidget();
        QList<QAction*> commands = menuWidget() ? menuWidget()->actions() : QList<QAction*>();
        while (!commands.isEmpty()) {
            QAction* command = commands.takeLast();
            if (command->menu())
                commands.append(command->menu()->actions());
            if (command->isEnabled()) {
                command->setEnabled(false);
                disabled_.append(command);
            }
        }
    } else {
        for (QAction* command : std::as_const(disabled_))
            if (command)
                command->setEnabled(true);
        disabled_.clear();
    }
    client_->setEnabled(!blocked);
    if (!blocked && refocus_)
        refocus_->setFocus();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && default_) {
        default_->click();
        return;
    }
    if (event->key() == Qt::Key_F10 && modifiers == Qt::NoModifier && menuWidget()) {
        EnterMenuBar();
        return;
    }
    const QWidget* focus = QApplication::focusWidget();
    if (OnKeyPress && (focus == nullptr || focus == this)) {
        for (QChar key : event->text())
            Application().Dispatch([&] { OnKeyPress(this, key); });
    }
    QMainWindow::keyPressEvent(event);
}

// The menu bar highlights its first item for the keyboard on Alt pressed and
// released alone; F10 asks for the same by sending it just that.
void TForm::EnterMenuBar() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}
