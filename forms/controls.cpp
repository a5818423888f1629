// SPDX-License-Identifier: MIT
#include "forms/controls.h"

#include "forms/application.h"
#include "forms/jpeg.h"

#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QWindow>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A choice group's item: its whole row, not only its circle and text, takes clicks.
class TRadioItem : public QRadioButton {
public:
    TRadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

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

TForm::TForm(int clientWidth, int clientHeight)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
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
        if (auto* group = qobject_cast<TRadioGroup*>(control))
            for (QAbstractButton* button : group->Buttons())
                chain.append(button);
        else
            chain.append(control);
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm::SetDefaultButton(TButton* button) {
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
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()))
            edit->selectAll();
    }
    return QMainWindow::event(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && default_ && default_->isEnabled()) {
        default_->click();
        return;
    }
    if (event->key() == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        if (auto* menu = qobject_cast<TMainMenu*>(menuWidget())) {
            menu->EnterKeyboardMode();
            return;
        }
    }
    const QWidget* focus = QApplication::focusWidget();
    if (OnKeyPress && (focus == nullptr || focus == this)) {
        for (QChar key : event->text())
            Application().Dispatch([&] { OnKeyPress(this, key); });
    }
    QMainWindow::keyPressEvent(event);
}

TLabel::TLabel(TForm* owner, const QString& name) : QLabel(owner->Client()) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    FitWidth();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitWidth();
}

void TLabel::FitWidth() {
    resize(sizeHint().width(), height());
}

TEdit::TEdit(TForm* owner, const QString& name) : QLineEdit(owner->Client()) {
    setObjectName(name);
    setMaxLength(std::numeric_limits<int>::max()); // any length unless limited
}

void TEdit::SetMaxLength(int characters) {
    setValidator(new CharacterLimit(this, characters));
}

TRadioGroup::TRadioGroup(TForm* owner, const QString& name) : QGroupBox(owner->Client()) {
    setObjectName(name);
    buttons_.setExclusive(true);
    // Tab enters the group at its selected item only; arrows move between the items.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        buttons_.button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

void TRadioGroup::SetItems(const QStringList& items, int itemIndex) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new TRadioItem(items[i], this);
        button->installEventFilter(this);
        button->setObjectName(objectName() + u'.' + QString::number(i));
        button->setFocusPolicy(Qt::ClickFocus);
        buttons_.addButton(button, i);
    }
    SetItemIndex(itemIndex);
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_.button(index))
        button->setChecked(true);
}

// Down and Right go to the next item, Up and Left to the one before, round the
// group; the selection follows.
bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (event->type() != QEvent::KeyPress || !button)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    default: return false;
    }
    const int count = static_cast<int>(buttons_.buttons().size());
    QAbstractButton* next = buttons_.button((buttons_.id(button) + step + count) % count);
    next->setChecked(true);
    next->setFocus(Qt::TabFocusReason);
    return true;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

// The style draws the frame; the caption sits on its top edge, as on a classic
// group box, which leaves the items the room they need at these small sizes. The
// group box's own title stays empty, or styles that put the title above the frame
// (Fusion) would move the frame down to make room for it.
void TRadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int caption = fontMetrics().height();
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, caption / 2, 0, 0);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
    const QRect label(6, 0, fontMetrics().horizontalAdvance(caption_) + 4, caption);
    painter.fillRect(label, parentWidget()->palette().brush(parentWidget()->backgroundRole()));
    style()->drawItemText(&painter, label, Qt::AlignCenter, palette(), isEnabled(), caption_,
                          QPalette::WindowText);
}

// One column below the caption, the rest of the frame's height shared evenly
// between the items.
void TRadioGroup::ArrangeButtons() {
    const auto buttons = buttons_.buttons();
    if (buttons.isEmpty())
        return;
    const int count = static_cast<int>(buttons.size());
    const int caption = fontMetrics().height();
    const int free = height() - caption - 2;
    const int top = caption + (free % count) / 2;
    for (QAbstractButton* button : buttons)
        button->setGeometry(6, top + buttons_.id(button) * (free / count), width() - 8,
                            free / count);
}

TButton::TButton(TForm* owner, const QString& name) : QPushButton(owner->Client()) {
    setObjectName(name);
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

// Fusion shows a focused button only by the outline it gives the default button
// as well, so the window's default button looked the same with and without the
// focus. The style's own focus frame inside the button shows it under every style;
// those that draw it already, as Windows does, draw the same frame again.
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

TImage::TImage(TForm* owner, const QString& name) : QWidget(owner->Client()) {
    setObjectName(name);
}

void TImage::SetPicture(const QString& normal, const QString& doubled) {
    normal_ = normal;
    doubled_ = doubled;
    picture_ = {};
    decodedAt_ = 0;
    update();
}

const QImage& TImage::Picture() {
    const int ratio = WantsDoubled(devicePixelRatioF()) ? 2 : 1;
    if (decodedAt_ != ratio) {
        QFile file(ratio == 2 ? doubled_ : normal_);
        picture_ = file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
        picture_.setDevicePixelRatio(ratio);
        decodedAt_ = ratio;
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Picture());
}

TMainMenu::TMainMenu(TForm* owner, const QString& name) : QMenuBar(owner) {
    setObjectName(name);
    setFont(QApplication::font("QMenu"));
    auto* style = new KeyboardHighlight;
    style->setParent(this);
    setStyle(style);
    owner->setMenuBar(this);
}

// The menu bar enters this mode itself on Alt pressed and released alone; F10 asks
// for the same by sending it just that.
void TMainMenu::EnterKeyboardMode() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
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
