// SPDX-License-Identifier: MIT
#include "forms/menus.h"

#include "forms/application.h"

#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

using namespace Qt::StringLiterals;

namespace {

// Fusion and its kin draw a menu bar item highlighted only while its menu is open.
// One chosen from the keyboard is drawn the same way, so the user sees where the
// keys go.
class KeyboardHighlight : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem highlighted = *item;
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

TMainMenu::TMainMenu(TForm* owner, const QString& name) : QMenuBar(owner) {
    setObjectName(name);
    setFont(QApplication::font("QMenu"));
    auto* style = new KeyboardHighlight;
    style->setParent(this);
    setStyle(style);
    owner->setMenuBar(this);
}

void TMainMenu::Add(TMenuItem* item) {
    addAction(item);
}

TMenuItem::TMenuItem(TForm* owner, const QString& name, const QString& caption)
    : QAction(caption, owner), owner_(owner) {
    setObjectName(name);
    connect(this, &QAction::triggered, this, [this] {
        if (OnClick)
            Application().Dispatch([this] { OnClick(this); });
    });
}

void TMenuItem::Add(TMenuItem* item) {
    if (!menu()) {
        auto* dropDown = new QMenu(text(), owner_);
        dropDown->setObjectName(objectName() + u".menu"_s);
        setMenu(dropDown);
    }
    menu()->addAction(item);
}
