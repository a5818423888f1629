// SPDX-License-Identifier: MIT
#pragma once
// The window's menus: the menu bar and its entries.

#include "forms/controls.h"
#include "forms/form.h"

#include <QAction>
#include <QMenuBar>

class TMenuItem;

// The window's menu bar, in the desktop's menu font like its drop-downs. Alt or F10
// highlights its first item for the keyboard; Esc goes back to the field.
class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    TMainMenu(TForm* owner, const QString& name);
    void Add(TMenuItem* item);
};

// A menu entry: a drop-down when it has items of its own, a command otherwise.
class TMenuItem : public QAction {
    Q_OBJECT
public:
    TMenuItem(TForm* owner, const QString& name, const QString& caption);
    void Add(TMenuItem* item);
    TNotifyEvent OnClick;

private:
    TForm* owner_;
};
