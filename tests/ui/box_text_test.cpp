// SPDX-License-Identifier: MIT
// The box's text, laid out with no window: what it reads and draws of any quote, in
// what order, where its lines break, how it shortens a quote too long for the
// screen, and the marks for what would show nothing, by their pixels.
#include "forms/box_text.h"
#include "tests/ui/reading_order.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kWords = u"' is not a valid integer value."_s;

// The error box's text quoting this.
BoxText Quoting(const QString& quote) {
    return {u"'"_s + quote + kWords, 1, quote.size() + 1};
}

// What is drawn, each mark as its name in brackets, without the room round it and the
// breaks that take none either side.
QString Shown(const BoxLines& lines) {
    QString shown;
    qsizetype at = 0;
    for (const auto& [from, length] : lines.marks) {
        if (lines.drawn[from - 1] != u'\u200B' || lines.drawn[from + length] != u'\u200B')
            return u"(a mark without its breaks)"_s;
        shown += lines.drawn.sliced(at, from - 1 - at) + u'[' +
                 lines.drawn.sliced(from + 1, length - 2) + u']';
        at = from + length + 1;
    }
    return shown + lines.drawn.sliced(at);
}

// The lines in a document as the box's label lays out its rich text.
std::unique_ptr<QTextDocument> Document(const BoxLines& lines, const QPalette& palette = {}) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(lines.font);
    document->setDocumentMargin(0);
    document->setHtml(RichText(lines, palette));
    document->documentLayout()->documentSize(); // laid out
    return document;
}

// The smallest rectangle holding every pixel of the image that passes.
template <typename Passes> QRect Bounds(const QImage& image, Passes passes) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (passes(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// The fixture: the font the boxes have where the desktop names none, and the lines
// laid out in it.
class BoxTextTest : public QObject {
    Q_OBJECT

    const QFont font_ = QGuiApplication::font();

    BoxLines Laid(const BoxText& text, int width = 400, int height = 100000) const {
        return LayOut(text, font_, width, height);
    }

private slots:
    // A full stop after the message unless it ends in one (or in a character that
    // sorts before it, as "!" does); the quote between the first and last apostrophes.
    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quote");
        QTest::newRow("letters") << "'abc' is not a valid integer value"
                                 << "'abc' is not a valid integer value."
                                 << "abc";
        QTest::newRow("apostrophes inside") << "'it's' is"
                                            << "'it's' is."
                                            << "it's";
        QTest::newRow("already a full stop") << "Done."
                                             << "Done."
                                             << "";
        QTest::newRow("sorts before the full stop") << "Stop!"
                                                    << "Stop!"
                                                    << "";
        QTest::newRow("just before the full stop") << "2-"
                                                   << "2-"
                                                   << "";
        QTest::newRow("just after the full stop") << "/usr/"
                                                  << "/usr/."
                                                  << "";
        QTest::newRow("Cyrillic") << "Ошибка"
                                  << "Ошибка."
                                  << "";
        QTest::newRow("one apostrophe") << "it's"
                                        << "it's."
                                        << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QString, quote);
        const BoxText box = ErrorBoxText(message.toStdString());
        QCOMPARE(box.text, text);
        QCOMPARE(box.text.sliced(box.quoteFrom, box.quoteTo - box.quoteFrom), quote);
    }

    // What a quote reads as (for screen readers and copies) and draws as, each mark
    // in brackets here, in one isolate; every other character as typed.
    void aQuoteReadsAsTypedAndDrawsWhatItHolds_data() {
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("digits") << "25"
                                << "25"
                                << "25";
        QTest::newRow("markup") << "<b>20</b>"
                                << "<b>20</b>"
                                << "<b>20</b>";
        QTest::newRow("a NUL inside") << u"12\0 34"_s << "12\u2400 34"
                                      << "12[NUL] 34";
        QTest::newRow("only control characters") << "\x01\x1b\x1f\x7f\t\x0b\x0c"
                                                 << "\u2401\u241B\u241F\u2421\u2409\u240B\u240C"
                                                 << "[SOH][ESC][US][DEL][TAB][VT][FF]";
        QTest::newRow("C1 controls") << "\u0080\u0093\u009F"
                                     << "\u0080\u0093\u009F"
                                     << "[U+0080][U+0093][U+009F]";
        QTest::newRow("a zero-width space inside digits") << "4\u200B0"
                                                          << "4\u200B0"
                                                          << "4[ZWSP]0";
        QTest::newRow("joiners") << "a\u200Cb\u200Dc\u2060d"
                                 << "a\u200Cb\u200Dc\u2060d"
                                 << "a[ZWNJ]b[ZWJ]c[WJ]d";
        QTest::newRow("an emoji of joined emoji") << "👨‍👩‍👧"
                                                  << "👨‍👩‍👧"
                                                  << "👨[ZWJ]👩[ZWJ]👧";
        QTest::newRow("marks of direction") << "\u200E1\u200F2\u061C3"
                                            << "\u200E1\u200F2\u061C3"
                                            << "[LRM]1[RLM]2[ALM]3";
        QTest::newRow("LRI unended") << "\u206625 שנה"
                                     << "\u206625 שנה"
                                     << "[LRI]25 שנה";
        QTest::newRow("RLI unended") << "\u206725 שנה"
                                     << "\u206725 שנה"
                                     << "[RLI]25 שנה";
        QTest::newRow("FSI unended") << "\u206825 שנה"
                                     << "\u206825 שנה"
                                     << "[FSI]25 שנה";
        QTest::newRow("LRE unended") << "\u202A25 שנה"
                                     << "\u202A25 שנה"
                                     << "[LRE]25 שנה";
        QTest::newRow("RLE unended") << "\u202B25 שנה"
                                     << "\u202B25 שנה"
                                     << "[RLE]25 שנה";
        QTest::newRow("LRO unended") << "\u202D25 שנה"
                                     << "\u202D25 שנה"
                                     << "[LRO]25 שנה";
        QTest::newRow("RLO unended") << "\u202E04"
                                     << "\u202E04"
                                     << "[RLO]04";
        QTest::newRow("ends of what was never begun") << "4\u2069\u202C0"
                                                      << "4\u2069\u202C0"
                                                      << "4[PDI][PDF]0";
        QTest::newRow("a soft hyphen, a BOM, tags") << "1\u00AD2\uFEFF3\U000E0041\U000E007F"
                                                    << "1\u00AD2\uFEFF3\U000E0041\U000E007F"
                                                    << "1[SHY]2[BOM]3[U+E0041][U+E007F]";
        QTest::newRow("what a text engine keeps for itself")
            << "\uFDD0a\uFDD1\uFFFC\U0010FFFF"
            << "\uFDD0a\uFDD1\uFFFC\U0010FFFF"
            << "[U+FDD0]a[U+FDD1][U+FFFC][U+10FFFF]";
        QTest::newRow("a letter under more marks than draw on one")
            << u"7"_s + QString(40, u'\u0301') << u"7"_s + QString(40, u'\u0301')
            << u"7"_s + QString(30, u'\u0301') + u"[+10]"_s;
        // Unicode's prepended concatenation marks: drawn, in their scripts, over the
        // digits after them.
        const QString signs =
            u"\u06001\u06052\u06DD3\u070F4\u08905\u08916\u08E27\U000110BD8\U000110CD9"_s;
        QTest::newRow("the signs drawn before a number, which show") << signs << signs << signs;
        QTest::newRow("CR LF") << "abc\r\ndef"
                               << "abc\r\ndef"
                               << "abc\u2028def";
        QTest::newRow("LF, CR") << "a\nb\rc"
                                << "a\nb\rc"
                                << "a\u2028b\u2028c";
        QTest::newRow("separators, a next line") << "a\u2029b\u2028c\u0085d"
                                                 << "a\u2029b\u2028c\u0085d"
                                                 << "a\u2028b\u2028c\u2028d";
    }
    void aQuoteReadsAsTypedAndDrawsWhatItHolds() {
        QFETCH(QString, quote);
        QFETCH(QString, reading);
        QFETCH(QString, drawn);
        const BoxLines lines = Laid(Quoting(quote), 100000);
        QCOMPARE(lines.reading, u"'"_s + reading + kWords);
        QCOMPARE(Shown(lines), u"'\u2068"_s + drawn + u"\u2069"_s + kWords);
        // Each character drawn stands for the one read that it shows, in order.
        QCOMPARE(lines.source.size(), lines.drawn.size() + 1);
        QCOMPARE(lines.source.last(), lines.reading.size());
        for (qsizetype at = 1; at < lines.source.size(); ++at)
            QVERIFY(lines.source[at - 1] <= lines.source[at]);
        for (const auto& [from, length] : lines.marks) // for at least one character
            QVERIFY(lines.source[from + length + 1] > lines.source[from]); // a pair
    }

    // Where the box's label draws its text: the program's sentence from left to
    // right, whatever script or control the quote holds and whatever breaks of a
    // paragraph, each drawn as a line break within the one isolate.
    void theSentenceReadsLeftToRightWhateverItQuotes_data() {
        QTest::addColumn<QString>("quote");
        QTest::addColumn<int>("breaks"); // drawn within the quote; -1 for any
        QTest::newRow("Hebrew after digits") << "25 שנה" << 0;
        QTest::newRow("Hebrew alone") << "שלום" << 0;
        QTest::newRow("Arabic") << "٣٠ سنة" << 0;
        for (const char16_t opener :
             {u'\u2066', u'\u2067', u'\u2068', u'\u202A', u'\u202B', u'\u202D', u'\u202E'})
            QTest::newRow(qPrintable(u"U+%1 unended"_s.arg(uint(opener), 4, 16)))
                << QChar(opener) + u"25 שנה"_s << 0;
        QTest::newRow("a line feed") << "abc\n\u202Edef" << 1;
        QTest::newRow("a carriage return") << "abc\r\u202Edef" << 1;
        QTest::newRow("both") << "abc\r\n\u202Edef" << 1;
        QTest::newRow("a paragraph separator") << "abc\u2029\u202Edef" << 1;
        QTest::newRow("a next line") << "abc\u0085\u202Edef" << 1;
        QTest::newRow("a line separator") << "abc\u2028\u202Edef" << 1;
        QTest::newRow("the marks of a frame") << "abc\uFDD0\u202Edef\uFDD1" << 0;
        QTest::newRow("long enough for lines")
            << u"שלום abc "_s.repeated(50) + u"\n\u202E04"_s << -1;
    }
    void theSentenceReadsLeftToRightWhateverItQuotes() {
        QFETCH(QString, quote);
        QFETCH(int, breaks);
        const BoxLines lines = Laid(Quoting(quote), 300);
        const auto document = Document(lines);
        QVERIFY2(LaidOutLeftToRight(*document), qPrintable(lines.drawn));
        const QString drawn = document->toRawText();
        const qsizetype open = drawn.indexOf(u'\''), close = drawn.lastIndexOf(u'\'');
        if (breaks >= 0)
            QCOMPARE(drawn.sliced(open, close - open).count(QChar::LineSeparator), breaks);
    }

    // The quote in an isolate of its own reads in its own direction, as a reader of
    // its script typed it: "25 שנה" (25 years) with the number on the right.
    void aQuoteReadsInItsOwnDirection() {
        const auto document = Document(Laid(Quoting(u"25 שנה"_s)));
        const QString text = document->toRawText();
        const QTextLine line = document->begin().layout()->lineAt(0);
        QVERIFY(line.cursorToX(int(text.indexOf(u'2'))) > line.cursorToX(int(text.indexOf(u'ש'))));
        QVERIFY(LaidOutLeftToRight(*document));
    }

    // Lines break only where Unicode lets a line break, or, inside a word wider than
    // a line, between two characters as a reader sees them; each fits the width and no
    // mark is broken. Where the row says so, every line but the last ends in one of
    // its characters.
    void linesBreakWhereUnicodeLetsThem_data() {
        QTest::addColumn<QString>("quote");
        QTest::addColumn<bool>("inWords"); // a word wider than a line, broken inside
        QTest::addColumn<QString>("lineEnds");
        QTest::newRow("words") << u"abc de fghij "_s.repeated(30) << false << " ";
        QTest::newRow("Tibetan syllables")
            << u"བཀྲ་ཤིས་བདེ་ལེགས་ཁུལ་སྐད་"_s.repeated(20) << false << "\u0F0B";
        QTest::newRow("CJK") << QString(300, u'中') << false << "";
        QTest::newRow("Devanagari words") << u"हिन्दी में क्षत्रिय शक्ति "_s.repeated(20) << false << " ";
        QTest::newRow("a Devanagari word wider than a line")
            << u"क्षत्रियक्षिति"_s.repeated(30) << true << "";
        QTest::newRow("a word of emoji and letters")
            << u"a "_s + u"🍺я👍🏽🇺🇦"_s.repeated(40) << true << "";
        QTest::newRow("letters under combining marks")
            << u"e\u0301\u0323"_s.repeated(200) << true << "";
        QTest::newRow("a run of marks") << QString(400, u'\u2069') << true << "\u200B";
    }
    void linesBreakWhereUnicodeLetsThem() {
        QFETCH(QString, quote);
        QFETCH(bool, inWords);
        QFETCH(QString, lineEnds);
        constexpr int kWidth = 120;
        const BoxLines lines = Laid(Quoting(quote), kWidth);
        const QStringList drawn = lines.drawn.split(QChar::LineSeparator);
        QVERIFY(drawn.size() > 3);
        const QString whole = drawn.join(QString());
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, whole);
        const auto document = Document(lines);
        const QTextLayout* laidOut = document->begin().layout();
        QCOMPARE(laidOut->lineCount(), drawn.size());
        qsizetype at = 0;
        bool inQuote = true;
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const QString& line = drawn[i];
            QVERIFY2(laidOut->lineAt(int(i)).naturalTextWidth() <= kWidth, qPrintable(line));
            if (i > 0) {
                (inWords ? graphemes : breaks).setPosition(at);
                QVERIFY2((inWords ? graphemes : breaks).isAtBoundary(), qPrintable(line));
                QVERIFY2(!line.front().isMark(), qPrintable(line));
            }
            inQuote = inQuote && !line.contains(u'\u2069');
            if (inQuote && !lineEnds.isEmpty())
                QVERIFY2(line.endsWith(lineEnds), qPrintable(line));
            at += line.size();
        }
        for (const auto& [from, length] : lines.marks)
            QVERIFY(!lines.drawn.sliced(from, length).contains(QChar::LineSeparator));
    }

    // Breaks of a paragraph end lines, an empty paragraph is an empty line, and spaces
    // at the end of a line, however many, stay on it and make no line of their own.
    void breaksAndSpacesMakeNoOtherLines_data() {
        QTest::addColumn<QString>("quote"); // "L" stands for a word as wide as a line
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("separators") << "a\u2028b" << QStringList{"a", "b'"};
        QTest::newRow("an empty paragraph") << "a\n\nb" << QStringList{"a", "", "b'"};
        QTest::newRow("a paragraph of spaces") << "a\r\n   \r\nb" << QStringList{"a", "", "b'"};
        QTest::newRow("spaces after a full line") << "L   " << QStringList{"L", "'"};
        QTest::newRow("spaces after a full line, then a word") << "L   b" << QStringList{"L", "b'"};
        QTest::newRow("spaces before a separator") << "L  \u2029b" << QStringList{"L", "b'"};
    }
    void breaksAndSpacesMakeNoOtherLines() {
        QFETCH(QString, quote);
        QFETCH(QStringList, lines);
        constexpr int kWidth = 150;
        const QFontMetrics metrics(font_);
        QString line = u"x"_s;
        while (metrics.horizontalAdvance(line + u'x') <= kWidth)
            line += u'x';
        quote.replace(u'L', line);
        QStringList shown;
        const BoxLines laid = Laid({quote + u"'"_s, 0, quote.size()}, kWidth);
        for (QString each : laid.drawn.split(QChar::LineSeparator))
            shown << each.remove(u'\u2068').remove(u'\u2069').trimmed();
        QCOMPARE(shown, lines.replaceInStrings(u"L"_s, line));
    }

    // A quote that fits is shown whole, whatever its length; where no character of
    // it fits, neither end is shown, only the box's own words round " … ".
    void aQuoteIsWholeWhereItFits_data() {
        QTest::addColumn<int>("length");
        for (const int length : {1, 63, 64, 65, 128, 129, 4096, 5000})
            QTest::addRow("%d long", length) << length;
    }
    void aQuoteIsWholeWhereItFits() {
        QFETCH(int, length);
        const QString quote = u"7 "_s.repeated(length).first(length);
        QCOMPARE(Laid(Quoting(quote), 400, 100000).reading, u"'"_s + quote + kWords);
        QCOMPARE(Laid(Quoting(quote), 400, 0).reading, u"' … "_s + kWords);
    }

    // The box's own words are drawn in its own face, whatever script the quote is
    // in: that face comes first, before any the quote needs.
    void theBoxsOwnFaceComesFirst_data() {
        QTest::addColumn<QString>("quote");
        QTest::newRow("digits") << "25";
        QTest::newRow("CJK") << u"中文字"_s;
        QTest::newRow("Devanagari") << u"क्षत्रिय"_s;
        QTest::newRow("Hebrew") << u"שנה"_s;
    }
    void theBoxsOwnFaceComesFirst() {
        QFETCH(QString, quote);
        const QStringList families = Laid(Quoting(quote)).font.families();
        QVERIFY(!families.isEmpty());
        QCOMPARE(families.first(), QFontInfo(font_).family());
    }

    // A text that takes exactly the lines allowed is kept whole; one that takes a
    // line more is shortened as little as it must be: one more character of each end
    // would not fit. Lines of "x" that just fit make the count exact.
    void shorteningStopsAtTheLastLine_data() {
        QTest::addColumn<bool>("spaced"); // words a line long each, or one word
        QTest::addColumn<int>("lines");   // how many lines of x
        QTest::addColumn<int>("more");    // characters more, in the one word
        QTest::addColumn<bool>("whole");
        QTest::newRow("as many words as lines") << true << 3 << 0 << true;
        QTest::newRow("a word more") << true << 4 << 0 << false;
        QTest::newRow("one word as long as the lines") << false << 3 << 0 << true;
        QTest::newRow("one word a character longer") << false << 3 << 1 << false;
    }
    void shorteningStopsAtTheLastLine() {
        QFETCH(bool, spaced);
        QFETCH(int, lines);
        QFETCH(int, more);
        QFETCH(bool, whole);
        constexpr int kWidth = 150, kLines = 3;
        const QFontMetrics metrics(font_);
        int perLine = 1;
        while (metrics.horizontalAdvance(QString(perLine + 1, u'x')) <= kWidth)
            ++perLine;
        const QString line(perLine, u'x');
        const QString text = spaced ? QStringList(lines, line).join(u' ')
                                    : line.repeated(lines) + QString(more, u'x');
        const BoxText quoted{text, 0, text.size()};
        const int lineHeight = int(Document(Laid({u"x"_s, 0, 1}))->size().height());
        const BoxLines fitted = Laid(quoted, kWidth, kLines * lineHeight);
        QCOMPARE(fitted.drawn.count(QChar::LineSeparator), kLines - 1);
        if (whole) {
            QCOMPARE(fitted.reading, text);
            return;
        }
        const qsizetype kept = fitted.reading.indexOf(u" … ");
        QVERIFY(kept > 0);
        const auto ends = [&](qsizetype each) {
            return text.left(each) + u" … "_s + text.right(each);
        };
        QCOMPARE(fitted.reading, ends(kept));
        const QString oneMore = ends(kept + 1);
        QVERIFY(Laid({oneMore, 0, oneMore.size()}, kWidth).drawn.count(QChar::LineSeparator) >=
                kLines);
    }

    // A quote too long for its room shows its two true ends, each of whole
    // characters as a reader sees them, and leaves at least one out.
    void aShortenedQuoteKeepsWholeCharacters_data() {
        QTest::addColumn<QString>("quote");
        QTest::newRow("emoji") << u"🍺👍🏽🇺🇦👨‍👩‍👧"_s.repeated(500);
        QTest::newRow("an emoji between letters") << u"я🍺"_s.repeated(2000) + u"я"_s;
        QTest::newRow("Devanagari") << u"क्षत्रियक्षिति"_s.repeated(300);
        QTest::newRow("letters under combining marks") << u"e\u0301\u0323"_s.repeated(3000);
        QTest::newRow("lines, CR LF between") << u"ab\r\n"_s.repeated(3000);
        QTest::newRow("only control characters") << u"\x01\x1b\t"_s.repeated(3000);
        QTest::newRow("digits between spaces") << u"7 "_s.repeated(16383);
        QTest::newRow("CJK") << QString(32767, u'中');
    }
    void aShortenedQuoteKeepsWholeCharacters() {
        QFETCH(QString, quote);
        const BoxLines lines = Laid(Quoting(quote), 300, 200);
        const qsizetype cut = lines.reading.indexOf(u" … ");
        QVERIFY(cut > 0);
        const qsizetype shown = lines.reading.size() - kWords.size() - 3 - 1;
        const qsizetype left = cut - 1, right = shown - left;
        QVERIFY(left > 0 && right > 0 && left + right < quote.size());
        const BoxLines ends = Laid(Quoting(quote.left(left) + u" … "_s + quote.right(right)));
        QCOMPARE(lines.reading, ends.reading); // the true ends, read as the box reads them
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, quote);
        characters.setPosition(left);
        QVERIFY(characters.isAtBoundary());
        characters.setPosition(quote.size() - right);
        QVERIFY(characters.isAtBoundary());
        QVERIFY(Document(lines)->size().height() <= 200);
    }

    // A character as a reader sees it may be hundreds of code points long (a run of
    // Hangul's leading consonants is one): wider than a line, which breaks inside no
    // character, it is left out of the quote's ends, and the box keeps its width.
    void aCharacterWiderThanALineIsLeftOut() {
        const QString quote = u"12"_s + QString(300, u'\u1100') + u"34"_s;
        const BoxLines lines = Laid(Quoting(quote), 300);
        QCOMPARE(lines.reading, u"'12 … 34"_s + kWords);
        QVERIFY(Document(lines)->size().width() <= 300);
    }

    // A notice quotes nothing and is never shortened, however small the screen: on
    // one of 800 x 600 at a scale of 3, its lines take more than a box has there.
    void aNoticeIsNeverShortened_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const QString warning =
            u"Господа ! Помните - в учебнике по судебной медицине написано, "
            u"что 400гр единоразового приема водки ведет к смертельному исходу "_s;
        QTest::newRow("800 x 600 at scale 3") << warning << 800 / 3 / 2 - 2 << 600 / 3 - 120;
        QTest::newRow("no room") << warning << 100 << 0;
        QTest::newRow("an empty quote, no room") << "'' is not a valid integer value." << 100 << 0;
    }
    void aNoticeIsNeverShortened() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        const BoxLines lines = Laid({text}, width, height);
        QCOMPARE(lines.reading, text);
        QCOMPARE(QString(lines.drawn).remove(QChar::LineSeparator), text); // all, as it is
        QVERIFY(Document(lines)->size().height() > height);
    }

    // Each mark, with the declared fonts alone as with a desktop's, shows its name in
    // the box's font, as tall as its capital letters, on a ground of its own: the
    // same ink as the name written out, never an empty box and never nothing.
    void aMarkShowsItsNameByItsPixels_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("name");
        QTest::newRow("NUL") << u"\0"_s << "NUL";
        QTest::newRow("tab") << "\t"
                             << "TAB";
        QTest::newRow("escape") << "\x1b"
                                << "ESC";
        QTest::newRow("delete") << "\x7f"
                                << "DEL";
        QTest::newRow("a C1 control") << "\u0093"
                                      << "U+0093";
        QTest::newRow("zero-width space") << "\u200B"
                                          << "ZWSP";
        QTest::newRow("zero-width joiner") << "\u200D"
                                           << "ZWJ";
        QTest::newRow("word joiner") << "\u2060"
                                     << "WJ";
        QTest::newRow("left-to-right mark") << "\u200E"
                                            << "LRM";
        QTest::newRow("right-to-left override") << "\u202E"
                                                << "RLO";
        QTest::newRow("left-to-right isolate") << "\u2066"
                                               << "LRI";
        QTest::newRow("pop isolate") << "\u2069"
                                     << "PDI";
        QTest::newRow("soft hyphen") << "\u00AD"
                                     << "SHY";
        QTest::newRow("BOM") << u"\uFEFF"_s << "BOM";
        QTest::newRow("a tag") << "\U000E0041"
                               << "U+E0041";
        QTest::newRow("a noncharacter") << "\uFDD0"
                                        << "U+FDD0";
    }
    void aMarkShowsItsNameByItsPixels() {
        QFETCH(QString, character);
        QFETCH(QString, name);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        const QRgb ground = qRgb(191, 191, 191); // a quarter of the way to the text's black
        const BoxLines lines = Laid(Quoting(u"1"_s + character + u"2"_s));
        QCOMPARE(lines.marks.size(), 1);
        const auto document = Document(lines, palette);
        QImage box(document->size().toSize(), QImage::Format_RGB32);
        box.fill(Qt::white);
        QPainter painter(&box);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette;
        document->documentLayout()->draw(&painter, context);
        painter.end();
        // Where the mark's letters are laid out, and the name written there alone, in
        // the box's font on the mark's ground.
        const qsizetype from = lines.marks[0].first + 1, to = from + lines.marks[0].second - 2;
        const QTextLine line = document->begin().layout()->lineForTextPosition(int(from));
        const QRect letters = QRectF(QPointF(line.cursorToX(int(from)), line.y()),
                                     QPointF(line.cursorToX(int(to)), line.y() + line.height()))
                                  .toAlignedRect();
        QImage alone(box.size(), QImage::Format_RGB32);
        alone.fill(ground);
        painter.begin(&alone);
        painter.setFont(font_);
        painter.drawText(QPointF(line.cursorToX(int(from)), line.y() + line.ascent()), name);
        painter.end();
        int differ = 0, onGround = 0;
        for (int y = letters.top(); y <= letters.bottom(); ++y)
            for (int x = letters.left(); x <= letters.right(); ++x) {
                differ += std::abs(qGray(box.pixel(x, y)) - qGray(alone.pixel(x, y))) > 24;
                onGround += box.pixel(x, y) == ground;
            }
        QVERIFY2(differ * 50 <= letters.width() * letters.height(),
                 qPrintable(u"%1 pixels differ"_s.arg(differ)));
        QVERIFY(onGround * 2 >= letters.width() * letters.height()); // the ground round them
        const QRect ink = Bounds(alone.copy(letters), [](QRgb pixel) { return qGray(pixel) < 96; });
        QVERIFY(ink.width() >= QFontMetrics(font_).averageCharWidth() * name.size() / 2);
        QVERIFY(ink.height() >= QFontMetrics(font_).capHeight() - 1);
    }
};

QTEST_MAIN(BoxTextTest)

#include "box_text_test.moc"
