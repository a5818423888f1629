// SPDX-License-Identifier: MIT
#pragma once
// The window's building blocks: a fixed-size form with a client area and a menu
// bar, and the controls placed on it by pixel position. Each is a thin Qt widget
// offering what the main window uses: numbered names and event handlers that run
// through the application's Dispatch. Texts are Qt's own strings.

#include "forms/frame_watch.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <optional>
#include <span>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar Key)>;

class TButton;

// A window of fixed size: a menu bar above a client area of the given size.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    TForm(int clientWidth, int clientHeight);

    QWidget* Client() const { return client_; }

    // Tab goes through the controls in this order; a choice group is entered at its
    // selected item.
    void SetTabOrder(std::span<QWidget* const> controls);

    // Where the window's outer top-left corner, its frame included, goes when it is
    // first shown: there, or as near as keeps the whole window on the screen.
    void PlaceAt(QPoint outerTopLeft) { place_ = outerTopLeft; }
    void setVisible(bool visible) override;

    // Plain Enter (main or keypad) anywhere in the window clicks this button, which
    // is drawn as the window's default button.
    void SetDefaultButton(TButton* button);

    // Characters typed while the window itself, not one of its controls, has the focus.
    TKeyPressEvent OnKeyPress;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Place();

    QWidget* client_;
    TButton* default_ = nullptr;
    bool activated_ = false;
    std::optional<QPoint> place_;
    FrameWatch frame_;
};

class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(TForm* owner, const QString& name);
    // The label keeps its left, top and height and grows or shrinks to its text.
    void SetCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitWidth();
};

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(TForm* owner, const QString& name);
    // At most this many characters as the user sees them (a letter with its
    // accents, an emoji), never half of one; an edit that would hold more is refused.
    void SetMaxLength(int characters);
};

// A framed group of radio buttons, one column, exactly one item selected. The
// arrow keys go round the items, the selection following; each item takes clicks
// across its whole row.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(TForm* owner, const QString& name);
    // The caption on the frame line; screen readers name the group by it.
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetItems(const QStringList& items, int itemIndex);
    int ItemIndex() const { return buttons_.checkedId(); }
    void SetItemIndex(int index);
    QList<QAbstractButton*> Buttons() const { return buttons_.buttons(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    QString caption_;
    QButtonGroup buttons_;
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(TForm* owner, const QString& name);
    TNotifyEvent OnClick;

protected:
    // Enter is the window's to give to its default button, whichever has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A picture drawn at its natural size from the top-left corner, clipped to the
// control. It comes as a JPEG at one and at two device pixels per pixel; only the
// one that suits the screen is decoded, when it is first needed.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(TForm* owner, const QString& name);
    // Resource paths of the two JPEGs.
    void SetPicture(const QString& normal, const QString& doubled);
    // The decoded picture for the screen the control is on now.
    const QImage& Picture();
    // Whether a screen of this device pixel ratio is given the doubled picture.
    static bool WantsDoubled(qreal ratio) { return ratio >= 1.5; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString normal_, doubled_;
    QImage picture_;
    int decodedAt_ = 0; // the device pixels per pixel of picture_, 0 before decoding
};

// The window's menu bar, in the desktop's menu font like its drop-downs. Alt or F10
// highlights its first item for the keyboard; Esc goes back to the field.
class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    TMainMenu(TForm* owner, const QString& name);
    // As Alt alone does: the first item highlighted, the keys going to the menu bar.
    void EnterKeyboardMode();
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
