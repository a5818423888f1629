// SPDX-License-Identifier: MIT
#pragma once
// What every control on a form shares: a numbered name, a place on the form's client
// area in pixels, a face, and event handlers that run through the application's
// Dispatch. Texts are Qt's own strings.

#include <QFont>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar Key)>;

// A control: the Qt widget it is drawn as, with the operations the window uses on
// every kind of control.
template <class Widget> class TControl : public Widget {
public:
    void SetBounds(int left, int top, int width, int height) {
        Widget::setGeometry(left, top, width, height);
    }
    void SetFont(const QFont& font) { Widget::setFont(font); }
    void SetFocus() { Widget::setFocus(); }

protected:
    TControl(QWidget* parent, const QString& name) : Widget(parent) { Widget::setObjectName(name); }
};
