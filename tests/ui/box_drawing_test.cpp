// SPDX-License-Identifier: MIT
// What the error box draws of what was typed, character for character, told from
// its pixels alone: a space as a space, a run of spaces as long as it was typed, a
// tab as a mark of its own, the characters either side as they were.
#include "tests/ui/window_fixture.h"

#include <QClipboard>
#include <QPainter>

#include <optional>

namespace {

// The first line of text drawn on an image, column by column: whether a column has
// ink, a pixel far from the ground (the colour of the top-left corner).
QList<bool> InkedColumns(const QImage& image) {
    const QColor ground = image.pixelColor(0, 0);
    const auto ink = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                   std::abs(c.blue() - ground.blue()) >
               96;
    };
    const auto inkedRow = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (ink(x, y))
                return true;
        return false;
    };
    int top = 0;
    while (top < image.height() && !inkedRow(top))
        ++top;
    int bottom = top;
    while (bottom < image.height() && inkedRow(bottom))
        ++bottom;
    QList<bool> columns;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = top; y < bottom && !inked; ++y)
            inked = ink(x, y);
        columns << inked;
    }
    return columns;
}

// The blank gaps of the first line at least as wide as most of a space, in device
// pixels: the spaces as drawn, not the room glyphs leave beside them.
QList<int> SpaceGaps(const QImage& image, const QFont& font) {
    const double space = QFontMetricsF(font).horizontalAdvance(u' ') * image.devicePixelRatio();
    const QList<bool> columns = InkedColumns(image);
    QList<int> gaps;
    int last = -1;
    for (int x = 0; x < columns.size(); ++x) {
        if (!columns[x])
            continue;
        if (last >= 0 && x - last - 1 >= 0.75 * space)
            gaps << x - last - 1;
        last = x;
    }
    return gaps;
}

// How much ink a text is drawn with: each pixel's darkness below the ground, summed;
// where a glyph falls between pixels its ink is shared between them, but not more.
double Ink(const QImage& image) {
    const double ground = QColor(image.pixel(0, 0)).valueF();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += std::max(0.0, ground - QColor(image.pixel(x, y)).valueF());
    return ink;
}

// What a box drew: its text's pixels, in its font.
struct Drawn {
    QImage image;
    QFont font;
};

// The text drawn alone in the font, on one line, at the box's density.
QImage Alone(const QString& text, const Drawn& like) {
    const qreal ratio = like.image.devicePixelRatio();
    const QFontMetrics metrics(like.font);
    QImage image(QSize(metrics.horizontalAdvance(text) + 20, metrics.height() + 10) * ratio,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(like.font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 5 + metrics.ascent()), text);
    return image;
}

// Two lists of gaps alike but for a device pixel either way in each, as the same
// text drawn at another place in a pixel may be.
bool Alike(const QList<int>& a, const QList<int>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1)
            return false;
    return true;
}

QString Joined(const QList<int>& gaps) {
    QStringList widths;
    for (int gap : gaps)
        widths << QString::number(gap);
    return widths.join(u' ');
}

} // namespace

class BoxDrawingTest : public WindowFixture {
    Q_OBJECT

private:
    // The error box's text as drawn for what was pasted into the age field.
    Drawn BoxDrawing(const QString& pasted) {
        QApplication::clipboard()->setText(pasted);
        w->Edit3->setFocus();
        w->Edit3->selectAll();
        QTest::keyClick(w->Edit3, Qt::Key_V, Qt::ControlModifier);
        Drawn drawn;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (auto* text = box->findChild<QWidget*>("text"))
                drawn = {text->grab().toImage(), text->font()};
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start(20);
        QTest::keyClick(w->Edit3, Qt::Key_Return);
        return drawn;
    }

private slots:
    // Spaces drawn as wide as typed: each space, and each run of them, leaves the gap
    // the same quote drawn alone in the box's font leaves.
    void spacesAreDrawnAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a space") << "2 0";
        QTest::newRow("two spaces") << "2  0";
        QTest::newRow("a run of five") << "2     0";
        QTest::newRow("runs of one, three and two") << "1 2   3  4";
        QTest::newRow("spaces after the number") << "20   ";
        QTest::newRow("between words") << "двадцать  лет";
    }
    void spacesAreDrawnAsTyped() {
        QFETCH(QString, typed);
        const Drawn drawn = BoxDrawing(typed);
        QVERIFY2(!drawn.image.isNull(), "no box, or no text in it");
        // The first line holds the quote whole, and then the box's words, which may
        // go on to a second line.
        const QList<int> gaps = SpaceGaps(drawn.image, drawn.font);
        const QList<int> quoted = SpaceGaps(Alone("'" + typed + "'", drawn), drawn.font);
        QVERIFY2(Alike(gaps.mid(0, quoted.size()), quoted),
                 qPrintable("drawn " + Joined(gaps) + ", alone " + Joined(quoted)));
    }

    // A tab drawn as a mark that can be seen: where the same quote (no number, so the
    // box opens) with nothing, a space or a run of spaces in its place is drawn with
    // the same ink, the tab adds some of its own.
    void aTabIsDrawnAsAMark_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("between letters") << "x"
                                         << "y";
        QTest::newRow("after a space") << "2 "
                                       << "x";
        QTest::newRow("before spaces") << "x"
                                       << "  2";
    }
    void aTabIsDrawnAsAMark() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        const Drawn nothing = BoxDrawing(before + after);
        QVERIFY2(!nothing.image.isNull(), "no box, or no text in it");
        // The least ink a glyph is drawn with, an apostrophe's.
        const double least = Ink(Alone("'", nothing)) - Ink(Alone("", nothing));
        for (const char* blank : {" ", "    ", "        "}) {
            const double spaced = Ink(BoxDrawing(before + blank + after).image);
            QVERIFY2(std::abs(spaced - Ink(nothing.image)) < least / 4,
                     qPrintable(QString("\"%1\" drawn with ink").arg(blank)));
        }
        const double tab = Ink(BoxDrawing(before + '\t' + after).image);
        QVERIFY2(tab >= Ink(nothing.image) + least / 2,
                 qPrintable(QString("with a tab %1, without %2").arg(tab).arg(Ink(nothing.image))));
    }
};

FENDO2_TEST_MAIN(BoxDrawingTest)

#include "box_drawing_test.moc"
