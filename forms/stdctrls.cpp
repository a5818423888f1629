// SPDX-License-Identifier: MIT
#include "forms/stdctrls.h"

#include "forms/application.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <limits>

namespace {

// A field's limit in characters as the user sees them. An edit that would go past
// it, a paste as much as a key, is refused whole: cut to fit, a pasted number would
// silently become another, and a cut by code units could split a character.
class CharacterLimit : public QValidator {
public:
    CharacterLimit(QObject* edit, int limit) : QValidator(edit), limit_(limit) {}

    State validate(QString& text, int&) const override {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        while (count <= limit_ && characters.toNextBoundary() > 0)
            ++count;
        return count <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

} // namespace

TLabel::TLabel(TForm* owner, const QString& name) : TControl(owner->Client(), name) {
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    FitWidth();
}

void TLabel::SetFontColor(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitWidth();
}

void TLabel::FitWidth() {
    resize(sizeHint().width(), height());
}

TEdit::TEdit(TForm* owner, const QString& name) : TControl(owner->Client(), name) {
    setMaxLength(std::numeric_limits<int>::max()); // any length unless limited
}

void TEdit::SetMaxLength(int characters) {
    setValidator(new CharacterLimit(this, characters));
}

TButton::TButton(TForm* owner, const QString& name) : TControl(owner->Client(), name) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application().Dispatch([this] { OnClick(this); });
    });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->ignore(); // on to the window, which gives plain Enter to the default button
    else
        QPushButton::keyPressEvent(event);
}

// Qt takes the default away from an auto-default button as the focus leaves it, as
// in a dialog; the window's default button stays the default, and looks it.
void TButton::focusOutEvent(QFocusEvent* event) {
    const bool wasDefault = isDefault();
    QPushButton::focusOutEvent(event);
    setDefault(wasDefault);
}

// Fusion shows a focused button only by the outline it gives the default button as
// well, which the window's default button always has. The style's own focus frame
// inside the button shows the focus under every style; those that draw it already,
// as Windows does, draw the same frame again.
void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionButton button;
    initStyleOption(&button);
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(button);
    frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
