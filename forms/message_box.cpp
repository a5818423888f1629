// SPDX-License-Identifier: MIT
#include "forms/message_box.h"

#include "forms/box_text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// The box's text, selectable. What is copied of it, by key, menu or selection, is
// what it reads: each mark as the character it names, without the isolate that keeps
// the quote in order, and with no break of a line that the user did not type.
class BoxLabel : public QLabel {
public:
    BoxLabel(QWidget* parent, const BoxLines& lines) : QLabel(parent), lines_(lines) {
        setObjectName(u"text"_s);
        setFont(lines_.font);
        setTextFormat(Qt::RichText);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setText(RichText(lines_, palette()));
        // Screen readers are given the text as it reads.
        setAccessibleName(lines_.reading);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy))
            return QLabel::keyPressEvent(event);
        Copy(QClipboard::Clipboard);
        event->accept();
    }
    // A press begins a new selection: no drag takes the label's own text along.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier))
            setSelection(0, 0);
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        if (QGuiApplication::clipboard()->supportsSelection())
            Copy(QClipboard::Selection);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu menu(this);
        QAction* copy = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
                                       this, [this] { Copy(QClipboard::Clipboard); });
        copy->setEnabled(hasSelectedText());
        menu.addSeparator();
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                       [this] { setSelection(0, int(lines_.drawn.size())); });
        menu.exec(event->globalPos());
    }

private:
    void Copy(QClipboard::Mode mode) const {
        if (!hasSelectedText())
            return;
        const qsizetype from = lines_.source[selectionStart()],
                        to = lines_.source[selectionStart() + selectedText().size()];
        QGuiApplication::clipboard()->setText(lines_.reading.sliced(from, to - from), mode);
    }

    BoxLines lines_;
};

// The window a box belongs to: the program's form (a main window) that is on screen.
QWidget* OwnerOfBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

// The screen a box belongs on: its owner's.
const QScreen* ScreenFor(const QWidget* owner) {
    return owner && owner->screen() ? owner->screen() : QApplication::primaryScreen();
}

// The icon as large as the style shows it, at most size pixels square, in the device
// pixels of a screen of this density: from an image of the icon's own that large
// where it has one (an icon theme's, say), else from its largest, enlarged by whole
// pixels, which keeps it sharp where smoothing would blur it.
QPixmap IconPixmap(const QIcon& icon, int size, qreal ratio) {
    const QSize shown = icon.actualSize(QSize(size, size));
    QPixmap pixmap = icon.pixmap(shown, ratio);
    if (pixmap.width() >= shown.width() * ratio)
        return pixmap;
    const int factor = qCeil(ratio);
    pixmap = icon.pixmap(shown, 1.0)
                 .scaled(shown * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}

} // namespace

TMessageBox::TMessageBox(QWidget* owner, const QString& title, const BoxText& text,
                         std::optional<QStyle::StandardPixmap> icon)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    if (owner)
        owner->installEventFilter(this);

    // The icon, if any, beside the text; the button centred below, the style's
    // spacing between them; the same margins all round.
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this));
    auto* row = new QHBoxLayout;
    row->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this));
    column->addLayout(row);
    const QScreen* screen = ScreenFor(owner);
    if (icon) {
        auto* picture = new QLabel(this);
        picture->setObjectName(u"icon"_s);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(IconPixmap(style()->standardIcon(*icon, nullptr, this), size,
                                      screen ? screen->devicePixelRatio() : 1.0));
        row->addWidget(picture, 0, Qt::AlignTop);
    }

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"OK"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Lines as wide as half the screen, as many as leave room on it for the rest of
    // the box and a window manager's frame.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFont font = QApplication::font("QMessageBox");
    const int margins = 2 * style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this);
    constexpr int kFrame = 64; // room for a title bar and borders
    const int room =
        available.height() - margins - column->spacing() - ok->sizeHint().height() - kFrame;
    const int width = available.width() / 2 - 2; // the label rounds a line up by a pixel or so
    const BoxLines lines = LayOut(text, font, width, room);
    reading_ = lines.reading;
    auto* label = new BoxLabel(this, lines);
    setAccessibleName(title);
    setAccessibleDescription(reading_);
    row->addWidget(label, 1, Qt::AlignHCenter);

    column->addWidget(ok, 0, Qt::AlignHCenter);
    // As wide as the title in the title bar's font, which title bars draw in bold,
    // beside the buttons a window manager may put there (icon, minimize, maximize,
    // close) and room round it: the shortest notice would otherwise have its title
    // cut short.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    column->addStrut(QFontMetrics(titleFont).horizontalAdvance(title) +
                     6 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    ok->setFocus();
    column->activate(); // the box has its final size before it is placed
    Centre();
}

void TMessageBox::Show(const QString& title, const BoxText& text,
                       std::optional<QStyle::StandardPixmap> icon) {
    TMessageBox box(OwnerOfBoxes(), title, text, icon);
    box.exec(); // Esc rejects, which closes it just as OK does
}

void TMessageBox::Centre() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = ScreenFor(owner);
    if (!screen)
        return;
    // Until the box has a frame of its own, its owner's is the best guess of it.
    QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (margins.isNull() && owner && owner->windowHandle())
        margins = owner->windowHandle()->frameMargins();
    QRect frame(QPoint(), size().grownBy(margins));
    frame.moveCenter(screen->availableGeometry().center());
    // The client area's place, which a window manager takes as it is given.
    setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), size()));
}

void TMessageBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The window manager's frame is known once it has framed the box, which it has
    // by the time the box is active: then the box is centred again with its frame,
    // wherever the window manager put it first. Only then, so that a box the user
    // has dragged stays where it is.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && frame_.JustKnown(*this))
        Centre();
    // A window manager may still minimize the box alone. Then its owner, which the
    // box blocks, goes with it, to come back together.
    QWidget* owner = parentWidget();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && owner &&
        !owner->isMinimized())
        owner->showMinimized();
}

// The owner restored or activated brings the box back with it.
bool TMessageBox::eventFilter(QObject* watched, QEvent* event) {
    const auto* owner = qobject_cast<QWidget*>(watched);
    if (owner && owner == parentWidget() && isMinimized() &&
        ((event->type() == QEvent::WindowStateChange && !owner->isMinimized()) ||
         event->type() == QEvent::WindowActivate)) {
        showNormal();
        raise();
        activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}
