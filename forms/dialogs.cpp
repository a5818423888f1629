// SPDX-License-Identifier: MIT
#include "forms/dialogs.h"

#include "forms/application.h"
#include "forms/utf8.h"

#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// The index, moved back off the second half of a surrogate pair.
qsizetype Boundary(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

// The longest start of word no wider than width, one character at least, never
// ending between the two halves of a surrogate pair.
qsizetype FittingPrefix(const QString& word, const QFontMetrics& metrics, int width) {
    qsizetype low = 1, high = std::min<qsizetype>(word.size(), width); // a character is >= 1 px
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(word.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    const qsizetype cut = Boundary(word, low);
    return cut > 0 ? cut : Boundary(word, low + 1);
}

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

// The text in a directional isolate of its own, so that no direction control in it
// (an unended U+202E, say) reorders what comes after it. Isolates the text ends
// without beginning them, or begins without ending them, are matched by more of
// the outer ones, which keeps it whole.
QString Isolated(const QString& text) {
    qsizetype open = 0, unmatched = 0;
    for (QChar ch : text) {
        if (ch == u'\u2066' || ch == u'\u2067' || ch == u'\u2068') // LRI, RLI, FSI
            ++open;
        else if (ch == u'\u2069') // PDI
            open > 0 ? --open : ++unmatched;
    }
    return QString(unmatched + 1, u'\u2068') + text + QString(open + 1, u'\u2069');
}

} // namespace

std::optional<QStringList> WrapLines(const QString& text, const QFontMetrics& metrics, int width,
                                     qsizetype maxLines) {
    // Every character is a pixel wide at least, so a long text is known to be too
    // wide without measuring it.
    const auto wider = [&](const QString& s) {
        return s.size() > width || metrics.horizontalAdvance(s) > width;
    };
    QStringList lines;
    QString line;
    for (QString word : text.split(u' ')) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (!wider(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        while (wider(word) && lines.size() <= maxLines) {
            const qsizetype cut = FittingPrefix(word, metrics, width);
            lines << word.left(cut);
            word.remove(0, cut);
        }
        line = word;
        if (lines.size() >= maxLines)
            return std::nullopt;
    }
    lines << line;
    return lines;
}

QString FitText(const QString& text, const QFontMetrics& metrics, int width, qsizetype maxLines) {
    if (WrapLines(text, metrics, width, maxLines))
        return text;
    // The most characters of each end that still fit; fewer always fit if more do.
    const auto shortened = [&](qsizetype kept) {
        return text.left(Boundary(text, kept)) + u" … "_s +
               text.mid(Boundary(text, text.size() - kept));
    };
    qsizetype low = 0, high = text.size() / 2;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (WrapLines(shortened(middle), metrics, width, maxLines))
            low = middle;
        else
            high = middle - 1;
    }
    return shortened(low);
}

TMessageBox::TMessageBox(QWidget* owner, const QString& title, const QString& text,
                         std::optional<QStyle::StandardPixmap> icon)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setModal(true);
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

    auto* label = new QLabel(this);
    label->setObjectName(u"text"_s);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(QApplication::font("QMessageBox"));
    // Lines as wide as half the screen, as many as leave room on it for the rest of
    // the box and a window manager's frame.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFontMetrics metrics = label->fontMetrics();
    const int margins = 2 * style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this);
    constexpr int kFrame = 64; // room for a title bar and borders
    const int room =
        available.height() - margins - column->spacing() - ok->sizeHint().height() - kFrame;
    const qsizetype maxLines = std::max(1, room / metrics.lineSpacing());
    const int width = available.width() / 2 - 2; // the label rounds a line up by a pixel or so
    text_ = FitText(text, metrics, width, maxLines);
    // Line separators, not new paragraphs: the text's directions are worked out over
    // all of it, so an isolate opened on one line still ends on another.
    label->setText(WrapLines(text_, metrics, width, maxLines)
                       .value_or(QStringList{text_})
                       .join(QChar::LineSeparator));
    // Screen readers are given the text that is shown.
    label->setAccessibleName(text_);
    setAccessibleName(title);
    setAccessibleDescription(text_);
    row->addWidget(label, 1, Qt::AlignHCenter);

    column->addWidget(ok, 0, Qt::AlignHCenter);
    ok->setFocus();
    column->activate(); // the box has its final size before it is placed
    Centre();
}

void TMessageBox::Show(const QString& title, const QString& text,
                       std::optional<QStyle::StandardPixmap> icon) {
    TMessageBox box(OwnerOfBoxes(), title, text, icon);
    box.exec(); // Esc rejects, which closes it just as OK does
}

// The window manager's frame is known only once it has framed the box: centre it
// again with its frame.
void TMessageBox::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (frame_.JustKnown(*this))
        Centre();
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

// A window manager may still minimize the box alone. Then its owner, which the box
// blocks, goes with it, to come back together.
void TMessageBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A window manager that leaves the box where it was put never moves it: its
    // frame is looked for once the box is active as well, or the user's first drag
    // would find it, and the box would jump back to the centre.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && frame_.JustKnown(*this))
        Centre();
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

QString ErrorBoxText(std::string_view message) {
    QString text = FromUtf8(message);
    // What the message quotes is the user's.
    const qsizetype open = text.indexOf(u'\''), close = text.lastIndexOf(u'\'');
    if (open >= 0 && close > open)
        text = text.first(open + 1) + Isolated(text.sliced(open + 1, close - open - 1)) +
               text.sliced(close);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += u'.';
    return text;
}

void ShowMessage(const QString& text) {
    TMessageBox::Show(Application().Title(), text);
}
