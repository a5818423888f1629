// SPDX-License-Identifier: MIT
#include "forms/stdctrls.h"

#include "forms/application.h"
#include "forms/faces.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

// The most any field holds, in UTF-16 code units as Qt counts them: a line edit's
// own default, and the original desktop's edit control's. No whole number in range
// is that long but for leading zeros, and a field without a bound would take a
// paste of megabytes that it then lays out again at every change of focus.
constexpr qsizetype kMostCodeUnits = 32767;

// What of a field's text its faces are found for, however long it is: its two ends,
// and round the cursor, where a paste or a key has just put what is new.
QString Sample(const QString& text, qsizetype cursor) {
    constexpr qsizetype kPart = 256;
    if (text.size() <= 3 * kPart)
        return text;
    const qsizetype from = std::clamp(cursor - kPart / 2, kPart, text.size() - 2 * kPart);
    return text.first(kPart) + text.sliced(from, kPart) + text.last(kPart);
}

// A colour's relative luminance, as WCAG defines it from its sRGB components.
double Luminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// Whether text in one colour reads on the other: a contrast of at least 4.5 : 1.
bool Reads(const QColor& text, const QColor& ground) {
    const double a = Luminance(text), b = Luminance(ground);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 4.5;
}

} // namespace

// What a single-line field takes, however the text comes: typed, pasted, dropped,
// committed by an input method, or set whole, as a screen reader's client sets it.
// A paste up to its first line break (LF, CR LF or CR), as single-line fields take
// one on the desktop the window was designed for: a copied spreadsheet cell ends in
// one. And no more than the field holds: an edit that would go past its bound, or
// past its limit of characters as the user sees them, is refused whole, a paste as
// much as a key. Cut to fit, a pasted number would silently become another, and a
// cut by code units could split a character. What the field held before is never
// lost. Each change passes here before the field lays it out, and what the field
// takes is given here the faces that draw it.
class TEdit::SingleLine : public QValidator {
public:
    explicit SingleLine(TEdit* edit) : QValidator(edit), edit_(edit) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            held_ = text;
            givenBack_.clear();
        });
        connect(edit, &QLineEdit::cursorPositionChanged, this,
                [this](int, int cursor) { heldCursor_ = cursor; });
    }
    void SetLimit(int characters) { limit_ = characters; }
    // While set, the text is the program's own, taken as it is.
    bool own = false;

    State validate(QString& text, int& cursor) const override {
        if (text == held_)
            return Acceptable;
        // The program's own, or as this gave it back and the field now sets it.
        if (own || text == givenBack_) {
            edit_->NameFaces(text, cursor);
            return Acceptable;
        }
        const QString given = text;
        const qsizetype first =
            std::find_if(text.cbegin(), text.cend(), IsLineBreak) - text.cbegin();
        const qsizetype afterLast =
            text.crend() - std::find_if(text.crbegin(), text.crend(), IsLineBreak);
        // The field's own edits (a key, a paste, a drop, an input method's text) add
        // to its undo history and leave the cursor after what they put in. A text set
        // whole clears the history and tells nothing of where it changed: what it put
        // in is taken to end where the longest end it shares with what the field held
        // begins, and the cursor goes there, as it would after a paste.
        const bool ownEdit = edit_->isUndoAvailable();
        const qsizetype resume =
            ownEdit && cursor >= afterLast ? cursor : SharedEnd(text, first, afterLast);
        const qsizetype cut = std::min(first, resume);
        text.remove(cut, resume - cut);
        cursor = static_cast<int>(cut);
        // A field disabled while a box is open takes nothing from anyone.
        if (!edit_->isEnabled() || text.size() > kMostCodeUnits || !WithinLimit(text)) {
            if (ownEdit)
                return Invalid; // the field undoes its edit itself
            // A text set whole the field does not undo: it is given back what it held.
            text = held_;
            cursor = heldCursor_;
        }
        givenBack_ = text;
        // A text changed here the field sets whole, which comes back here.
        if (text == given)
            edit_->NameFaces(text, cursor);
        return Acceptable;
    }

private:
    // Where the longest end of the text begins that it shares with what the field
    // held: past the text's line breaks (the last ends at afterLast), and leaving
    // what the field held the start that the text's first line (to first) shares
    // with it.
    qsizetype SharedEnd(const QString& text, qsizetype first, qsizetype afterLast) const {
        qsizetype start = 0;
        while (start < first && start < held_.size() && text[start] == held_[start])
            ++start;
        qsizetype end = 0;
        while (end < held_.size() - start && text.size() - 1 - end >= std::max(start, afterLast) &&
               text[text.size() - 1 - end] == held_[held_.size() - 1 - end])
            ++end;
        return text.size() - end;
    }

    bool WithinLimit(const QString& text) const {
        if (!limit_)
            return true;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        while (count <= *limit_ && characters.toNextBoundary() > 0)
            ++count;
        return count <= *limit_;
    }

    TEdit* edit_;
    QString held_; // what the field holds, until a change is accepted
    int heldCursor_ = 0;
    mutable QString givenBack_; // the text this changed an edit into, until the field holds it
    std::optional<int> limit_;
};

// A label's text is in the window text colour, as on the desktop it was designed
// for; Qt would take the button text, the form's client area being a button face.
TLabel::TLabel(TForm* owner, const QString& name) : TControl(owner->Client(), name) {
    setTextFormat(Qt::PlainText);
    setForegroundRole(QPalette::WindowText);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    FitWidth();
}

void TLabel::SetFontColor(const QColor& color) {
    fontColor_ = color;
    ApplyFontColor();
}

// Whenever the desktop's colours change, the face the label sits on may too.
void TLabel::ApplyFontColor() {
    if (!fontColor_)
        return;
    const QPalette& around = parentWidget()->palette();
    const QColor face = around.color(parentWidget()->backgroundRole());
    const QColor ink = Reads(*fontColor_, face) ? *fontColor_ : around.color(QPalette::WindowText);
    // Disabled, while a box is open, it is as grey as the other labels. Set again as
    // it is, the palette changes nothing, and no change comes of it.
    QPalette palette = this->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, ink);
    setPalette(palette);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitWidth();
    else if (event->type() == QEvent::PaletteChange)
        ApplyFontColor();
}

void TLabel::FitWidth() {
    resize(sizeHint().width(), height());
}

TEdit::TEdit(TForm* owner, const QString& name)
    : TControl(owner->Client(), name), singleLine_(new SingleLine(this)) {
    // Qt's own bound would cut an edit to fit; the field refuses it whole instead.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(singleLine_);
}

void TEdit::SetText(const QString& text) {
    const QScopedValueRollback own(singleLine_->own, true);
    setText(text);
}

void TEdit::SetMaxLength(int characters) {
    singleLine_->SetLimit(characters);
}

void TEdit::SetFont(const QFont& font) {
    own_ = font;
    NameFaces(text(), cursorPosition());
}

// The field's own faces first, as they are, so that what they draw looks as it did;
// after them those Qt finds for what of the text's sample they lack, laid out in the
// field's faces of now, which find at once what they drew. Where its own draw it
// all, the field's face is its own again, the window's where it was. Set as it is,
// the font changes nothing and lays nothing out.
void TEdit::NameFaces(const QString& text, qsizetype cursor) {
    const QStringList ownFamilies = own_.resolve(parentWidget()->font()).families();
    const QStringList families = WithFaces(ownFamilies, font(), Sample(text, cursor));
    QFont faces = own_;
    if (families != ownFamilies)
        faces.setFamilies(families);
    setFont(faces);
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
