// SPDX-License-Identifier: MIT
#pragma once
// The standard controls: a label, a single-line entry field and a push button.

#include "forms/controls.h"
#include "forms/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

class TLabel : public TControl<QLabel> {
    Q_OBJECT
public:
    TLabel(TForm* owner, const QString& name);
    // The label keeps its left, top and height and grows or shrinks to its text.
    void SetCaption(const QString& caption);
    // The text in this colour wherever it reads on the window's face, a contrast of
    // at least 4.5 : 1 (as WCAG asks of text); on a face where it would not, in the
    // window text colour, as the other labels are.
    void SetFontColor(const QColor& color);
    // The control that takes the focus for this label: a screen reader names the
    // control by the label's text.
    void SetFocusControl(QWidget* control) { setBuddy(control); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitWidth();
    void ApplyFontColor();
    std::optional<QColor> fontColor_;
};

// A single-line entry field. It holds one line of at most 32,767 characters (UTF-16
// code units, as Qt counts them), whichever way the text comes; what would make more
// is refused whole.
class TEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    TEdit(TForm* owner, const QString& name);
    QString Text() const { return text(); }
    // The program's own text, taken as it is, the cursor at its end.
    void SetText(const QString& text);
    // At most this many characters as the user sees them (a letter with its
    // accents, an emoji), never half of one; an edit that would hold more is refused.
    void SetMaxLength(int characters);
    // The field's face, the window's where it is given none. What it holds in a
    // script that face lacks is drawn in the faces Qt finds for it, named after the
    // field's own, so that each layout of a long text finds them at once.
    void SetFont(const QFont& font);

private:
    class SingleLine;
    // Names the faces for a text that the field is about to show, the cursor there.
    void NameFaces(const QString& text, qsizetype cursor);
    SingleLine* singleLine_;
    QFont own_; // the face given, with nothing set where it is the window's
};

class TButton : public TControl<QPushButton> {
    Q_OBJECT
public:
    TButton(TForm* owner, const QString& name);
    void SetCaption(const QString& caption) { setText(caption); }
    TNotifyEvent OnClick;

protected:
    // Enter is the window's to give to its default button, whichever has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
