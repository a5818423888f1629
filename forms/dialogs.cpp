// SPDX-License-Identifier: MIT
#include "forms/dialogs.h"

#include "forms/application.h"
#include "forms/utf8.h"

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
#include <QTextLayout>
#include <QWindow>
#include <QtMath>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The index, moved back off the second half of a surrogate pair.
qsizetype Boundary(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

// The text as a QString without a copy, for the measuring that takes one.
QString Unshared(QStringView text) {
    return QString::fromRawData(text.data(), text.size());
}

// The most characters a line of this width holds: as many as would fill it at half
// the font's average width each. A line of more could show only marks on a letter
// and characters that take no room, and would cost its measuring for nothing.
qsizetype MostOnALine(const QFontMetrics& metrics, int width) {
    return std::max<qsizetype>(1, 2 * qsizetype(width) / std::max(1, metrics.averageCharWidth()));
}

// A font's measures of lines, each taken once however often it is asked for: the
// shortening of a quote lays out the same lines again and again.
class Measures {
public:
    explicit Measures(const QFont& font) : font_(font), metrics_(font) {}

    const QFontMetrics& Metrics() const { return metrics_; }

    int Width(QStringView line) {
        return Cached(widths_, line, [&] { return metrics_.horizontalAdvance(Unshared(line)); });
    }

    // How tall a line is as laid out: as tall as the tallest of the faces its
    // characters are drawn from, which may be taller than the font's own.
    qreal Height(QStringView line) {
        return Cached(heights_, line, [&] {
            QTextLayout layout(line.toString(), font_);
            layout.beginLayout();
            const QTextLine laidOut = layout.createLine();
            layout.endLayout();
            return laidOut.height();
        });
    }

private:
    template <typename Value, typename Measure>
    static Value Cached(QHash<QString, Value>& cache, QStringView line, Measure measure) {
        const auto known = cache.constFind(Unshared(line));
        return known != cache.cend() ? *known : *cache.insert(line.toString(), measure());
    }

    QFont font_;
    QFontMetrics metrics_;
    QHash<QString, int> widths_;
    QHash<QString, qreal> heights_;
};

// The longest start of word no wider than width, one character at least, never
// ending between the two halves of a surrogate pair.
qsizetype FittingPrefix(QStringView word, Measures& measures, int width, qsizetype most) {
    qsizetype low = 1, high = std::min(word.size(), most);
    if (measures.Width(word.first(high)) <= width)
        low = high; // characters that take no room, a run of marks, say
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (measures.Width(word.first(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    const qsizetype cut = Boundary(word, low);
    return cut > 0 ? cut : Boundary(word, low + 1);
}

// The lines of WrapLines, in measures that other wrappings may share.
std::optional<QList<QStringView>> Wrap(QStringView text, Measures& measures, int width,
                                       int height) {
    const QFontMetrics& metrics = measures.Metrics();
    const qsizetype maxLines = height / metrics.lineSpacing();
    const qsizetype most = MostOnALine(metrics, width);
    const auto wider = [&](QStringView s) { return s.size() > most || measures.Width(s) > width; };
    QList<QStringView> lines;
    qreal laidOut = 0;
    const auto add = [&](QStringView line) {
        if (lines.size() == maxLines)
            return false;
        laidOut += measures.Height(line);
        lines << line;
        return qCeil(laidOut) <= height;
    };
    for (qsizetype paragraph = 0; paragraph <= text.size();) {
        qsizetype end = text.indexOf(QChar::LineSeparator, paragraph);
        if (end < 0)
            end = text.size();
        const qsizetype linesBefore = lines.size();
        for (qsizetype from = paragraph;;) {
            while (from < end && text[from] == u' ')
                ++from; // a space that would begin a line is not drawn
            if (from == end && lines.size() > linesBefore)
                break; // nor would the spaces a broken line ends with make one of their own
            if (!wider(text.sliced(from, end - from))) {
                if (!add(text.sliced(from, end - from)))
                    return std::nullopt;
                break;
            }
            // The last space up to which the line fits; the words are known to be
            // too wide from the first one that runs past the most a line holds.
            QList<qsizetype> spaces;
            for (qsizetype at = from + 1; at <= std::min(end - 1, from + most); ++at)
                if (text[at] == u' ')
                    spaces << at;
            qsizetype low = 0, high = spaces.size();
            while (low < high) {
                const qsizetype middle = (low + high + 1) / 2;
                if (wider(text.sliced(from, spaces[middle - 1] - from)))
                    high = middle - 1;
                else
                    low = middle;
            }
            // Else a word wider than a line alone, broken inside.
            const qsizetype to = low > 0 ? spaces[low - 1]
                                         : from + FittingPrefix(text.sliced(from, end - from),
                                                                measures, width, most);
            if (!add(text.sliced(from, to - from)))
                return std::nullopt;
            from = to;
        }
        paragraph = end + 1;
    }
    return lines;
}

constexpr QChar kLeftToRightMark = u'\u200E';
constexpr QChar kFirstStrongIsolate = u'\u2068', kPopIsolate = u'\u2069';

// Whether a character of a quote ends a paragraph: where the label would begin a new
// one, or a text layout would end the isolate round the quote.
bool EndsParagraph(QChar ch) {
    return ch == u'\n' || ch == u'\r' || ch == QChar::ParagraphSeparator || ch == u'\u0085';
}

// A character of a quote as it is read and drawn. A control character shows
// nothing, or cuts the text short where a screen reader takes it: its visible
// symbol stands for it.
QChar Visible(QChar ch) {
    if (ch.unicode() < 0x20)
        return QChar(0x2400 + ch.unicode());
    return ch.unicode() == 0x7F ? QChar(0x2421) : ch;
}

// A character as the label draws it: the two that it takes for the edges of a frame,
// which would break its text into paragraphs, as the replacement character.
QChar Drawn(QChar ch) {
    return ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1 ? QChar(QChar::ReplacementCharacter)
                                                            : ch;
}

// A box's text as it is put together: what it reads and what is drawn, side by side.
class Composer {
public:
    // The text, read from left to right whatever its first letter: the box's label
    // would otherwise take the direction of its lines from that letter, even one
    // inside an isolate.
    Composer() { Marks(kLeftToRightMark, 1); }

    // The program's own words, as they are.
    void Words(QStringView words) {
        for (QChar ch : words)
            Add(QString(ch), ch);
    }

    // A part of what the user typed, in a directional isolate of its own, so that no
    // direction control in it (an unended U+202E, say) reorders what comes after
    // it. Isolates it ends without beginning them, or begins without ending them,
    // are matched by more of the outer ones, which keeps it whole. The end of a
    // paragraph is drawn as a line separator, which the isolate goes on across.
    void Quote(QStringView quote) {
        if (quote.isEmpty())
            return;
        qsizetype open = 0, unmatched = 0;
        for (QChar ch : quote) {
            if (ch == u'\u2066' || ch == u'\u2067' || ch == u'\u2068') // LRI, RLI, FSI
                ++open;
            else if (ch == kPopIsolate)
                open > 0 ? --open : ++unmatched;
        }
        Marks(kFirstStrongIsolate, unmatched + 1);
        for (qsizetype i = 0; i < quote.size(); ++i) {
            if (quote.sliced(i).startsWith(u"\r\n"))
                Add(quote.sliced(i++, 2).toString(), QChar::LineSeparator);
            else if (EndsParagraph(quote[i]))
                Add(QString(quote[i]), QChar::LineSeparator);
            else
                Add(QString(Visible(quote[i])), Drawn(Visible(quote[i])));
        }
        Marks(kPopIsolate, open + 1);
    }

    // The text in its lines, if they fit. A break stands for what it takes the place
    // of (a space, a separator), or else for the character after it.
    std::optional<BoxLines> Lines(Measures& measures, int width, int height) const {
        const auto lines = Wrap(drawn_, measures, width, height);
        if (!lines)
            return std::nullopt;
        BoxLines out{reading_, {}, {}};
        qsizetype previousEnd = 0;
        for (const QStringView line : *lines) {
            const qsizetype from = line.data() - drawn_.data();
            if (!out.drawn.isEmpty()) {
                out.drawn += QChar::LineSeparator;
                out.source << source_[std::min(previousEnd, from)];
            }
            out.drawn += line;
            out.source += source_.mid(from, line.size());
            previousEnd = from + line.size();
        }
        out.source << reading_.size();
        return out;
    }

private:
    void Add(const QString& read, QChar drawn) {
        source_ << reading_.size();
        reading_ += read;
        drawn_ += drawn;
    }
    void Marks(QChar mark, qsizetype count) {
        drawn_ += QString(count, mark);
        source_.insert(source_.size(), count, reading_.size());
    }

    QString reading_, drawn_;
    QList<qsizetype> source_; // for each character drawn, the index of the one read
};

// The box's text, selectable. What is copied of it, by key, menu or selection, is
// what it reads: without the marks that keep its quote in order, and with no break
// of a line that the user did not type.
class BoxLabel : public QLabel {
public:
    BoxLabel(QWidget* parent, const BoxLines& lines, const QFont& font)
        : QLabel(parent), lines_(lines) {
        setObjectName(u"text"_s);
        setFont(font);
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setText(lines_.drawn);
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
                       [this] { setSelection(0, int(text().size())); });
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

std::optional<QList<QStringView>> WrapLines(QStringView text, const QFont& font, int width,
                                            int height) {
    Measures measures(font);
    return Wrap(text, measures, width, height);
}

BoxLines LayOut(const BoxText& text, const QFont& font, int width, int height) {
    const QStringView all = text.text;
    const QStringView quote = all.sliced(text.quoteFrom, text.quoteTo - text.quoteFrom);
    // Both ends of the quote, as much of each as kept, or the whole of it. An end
    // keeps a surrogate pair whole or leaves it out.
    Measures measures(font);
    const auto lines = [&](std::optional<qsizetype> kept, int within) {
        Composer composer;
        composer.Words(all.first(text.quoteFrom));
        if (kept) {
            const qsizetype right = quote.size() - *kept;
            composer.Quote(quote.first(Boundary(quote, *kept)));
            composer.Words(u" … ");
            composer.Quote(
                quote.sliced(right + (right < quote.size() && quote[right].isLowSurrogate())));
        } else {
            composer.Quote(quote);
        }
        composer.Words(all.sliced(text.quoteTo));
        return composer.Lines(measures, width, within);
    };
    // No more of the quote is ever shown than would fill every line that fits, which
    // bounds what is laid out, however much was typed.
    const QFontMetrics& metrics = measures.Metrics();
    const qsizetype shown = qsizetype(height / metrics.lineSpacing()) * MostOnALine(metrics, width);
    if (quote.size() <= shown)
        if (auto whole = lines(std::nullopt, height))
            return *std::move(whole);
    // The most characters of each end that still fit, fewer always fitting if more
    // do, and one at least left out: with " … " to break its lines at, all of a
    // quote may fit that would not fit whole.
    qsizetype low = 0, high = std::min((quote.size() - 1) / 2, shown);
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (lines(middle, height))
            low = middle;
        else
            high = middle - 1;
    }
    if (auto fitted = lines(low, height))
        return *std::move(fitted);
    // Where even the program's own words do not fit, they are shown whole all the same.
    return *lines(low, std::numeric_limits<int>::max());
}

TMessageBox::TMessageBox(QWidget* owner, const QString& title, const BoxText& text,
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

    // Lines as wide as half the screen, as many as leave room on it for the rest of
    // the box and a window manager's frame.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QFont font = QApplication::font("QMessageBox");
    const int margins = 2 * style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this);
    constexpr int kFrame = 64; // room for a title bar and borders
    const int room =
        available.height() - margins - column->spacing() - ok->sizeHint().height() - kFrame;
    const int width = available.width() / 2 - 2; // the label rounds a line up by a pixel or so
    lines_ = LayOut(text, font, width, room);
    auto* label = new BoxLabel(this, lines_, font);
    setAccessibleName(title);
    setAccessibleDescription(lines_.reading);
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

BoxText ErrorBoxText(std::string_view message) {
    BoxText box{FromUtf8(message)};
    const qsizetype open = box.text.indexOf(u'\''), close = box.text.lastIndexOf(u'\'');
    if (open >= 0 && close > open) {
        box.quoteFrom = open + 1;
        box.quoteTo = close;
    }
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        box.text += u'.';
    return box;
}

void ShowMessage(const QString& text) {
    TMessageBox::Show(Application().Title(), {text});
}
