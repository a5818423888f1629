// SPDX-License-Identifier: MIT
// Any text the user could type, quoted by the error box at any size of screen: the
// box's own words read whole and in order; the quote whole or shortened to its two
// true ends with " … " between them, cut only between characters as a reader sees
// them, its control characters read as their visible symbols; nothing drawn that a
// text engine would obey or show as nothing, each such character a mark; the lines
// within the screen's width and height, none broken inside a mark. And the strength
// field takes the first line of any text of at most three characters, and never
// four more.
#include "forms/application.h"
#include "forms/box_text.h"
#include "forms/stdctrls.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The quote as the box reads it, stated again by other means than the box's own.
QString Reading(const QString& quote) {
    QString reading;
    for (QChar ch : quote) {
        const char16_t code = ch.unicode();
        const bool breaks = code == u'\n' || code == u'\r';
        reading += code < 0x20 && !breaks ? QChar(char16_t(0x2400 + code))
                   : code == 0x7F         ? QChar(u'\u2421')
                                          : ch;
    }
    return reading;
}

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// Whether what is shown of the quote is its two true ends round " … ", each of whole
// characters as a reader sees them, with something left out.
bool TrueEnds(const QString& shown, const QString& quote) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, quote);
    const auto between = [&](qsizetype at) {
        characters.setPosition(at);
        return characters.isAtBoundary();
    };
    for (qsizetype left = shown.indexOf(u" … "); left >= 0;
         left = shown.indexOf(u" … ", left + 1)) {
        const qsizetype right = quote.size() - (shown.size() - left - 3);
        if (right > left && between(left) && between(right) &&
            shown.first(left) == Reading(quote.first(left)) &&
            shown.sliced(left + 3) == Reading(quote.sliced(right)))
            return true;
    }
    return false;
}

// Whether a character would be obeyed, or show nothing, if it were drawn as it is.
bool Unseen(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control ||
           (category == QChar::Other_Format && !(c >= 0x600 && c <= 0x605) && c != 0x6DD &&
            c != 0x70F && c != 0x890 && c != 0x891 && c != 0x8E2 && c != 0x110BD && c != 0x110CD) ||
           QChar::isNonCharacter(c) || c == QChar::ObjectReplacementCharacter;
}

struct Window {
    TApplication application;
    TForm form{QStringLiteral("Form"), 100, 100};
    TEdit* strength = new TEdit(&form, QStringLiteral("Edit1"));
};

Window& TheWindow() {
    static int argc = 1;
    static char name[] = "fendo2";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static Window window{TApplication::Start(argc, argv)};
    static const bool limited = (window.strength->SetMaxLength(3), true);
    (void)offscreen;
    (void)limited;
    return window;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    Window& window = TheWindow();
    const QFont font = QApplication::font("QMessageBox");
    const QFontMetrics metrics(font);
    // A screen from a narrow one, where the box's words still fit, to a wide one.
    const int width = 240 + data[0] * 2;
    const int height = metrics.lineSpacing() * (4 + data[1] % 32);
    const std::string typed(reinterpret_cast<const char*>(data + 2), size - 2);
    const QString quote = QString::fromUtf8(typed.data(), qsizetype(typed.size()));
    const QString words = QStringLiteral("' is not a valid integer value.");

    const BoxLines box =
        LayOut(ErrorBoxText("'" + typed + "' is not a valid integer value"), font, width, height);
    Check(box.reading.startsWith(u'\'') && box.reading.endsWith(words));
    const QString shown = box.reading.sliced(1, box.reading.size() - 1 - words.size());
    Check(shown == Reading(quote) || TrueEnds(shown, quote));

    // Each character drawn stands for one read, in order; each mark for one, whole on
    // its line.
    Check(box.source.size() == box.drawn.size() + 1 && box.source.last() == box.reading.size());
    for (qsizetype i = 1; i < box.source.size(); ++i)
        Check(box.source[i - 1] <= box.source[i]);
    QString bare = box.drawn;
    for (auto mark = box.marks.crbegin(); mark != box.marks.crend(); ++mark) {
        const auto [from, length] = *mark;
        Check(!box.drawn.sliced(from, length).contains(QChar::LineSeparator));
        Check(box.source[from + length + 1] > box.source[from]);
        bare.remove(from, length);
    }
    // Besides the marks, nothing drawn that would be obeyed or show nothing, but the
    // isolates round the quote's parts, each ended, and the breaks between them.
    int open = 0, isolates = 0;
    for (qsizetype i = 0; i < bare.size(); ++i) {
        char32_t c = bare[i].unicode();
        if (bare[i].isHighSurrogate() && i + 1 < bare.size() && bare[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(bare[i], bare[i + 1]);
            ++i;
        }
        if (c == 0x2068) {
            Check(open++ == 0 && ++isolates <= 2);
        } else if (c == 0x2069) {
            Check(open-- == 1);
        } else {
            Check(c == QChar::LineSeparator || c == 0x200B || !Unseen(c));
        }
    }
    Check(open == 0);

    // In lines as the box's label lays them out, each within the width, all within the
    // height, but where the box's own words alone take more, or the quote's first or
    // last character as a reader sees it is wider than a line. A line laid out alone,
    // as the label lays out its lines, may end wider than where it was broken, by the
    // shaping of the characters either side of its break (a bearing, a dotted circle
    // for a mark with no letter): by two characters' room at most.
    QTextDocument document;
    document.setDefaultFont(box.font);
    document.setDocumentMargin(0);
    document.setHtml(RichText(box, QPalette()));
    const QSizeF laidOut = document.documentLayout()->documentSize();
    const QTextLayout* lines = document.begin().layout();
    Check(document.blockCount() == 1 &&
          lines->lineCount() == box.drawn.count(QChar::LineSeparator) + 1);
    bool within = laidOut.height() <= height;
    for (int i = 0; i < lines->lineCount(); ++i)
        within = within && lines->lineAt(i).naturalTextWidth() <= width + 2 * metrics.height();
    Check(within || shown.startsWith(u" … "));

    // The strength field takes the first line of three characters of anything, and
    // refuses whole what would make four or more.
    TEdit& strength = *window.strength;
    strength.SetText({});
    const QString three = quote.left(3);
    strength.insert(three);
    if (three == QString::fromUtf8(three.toUtf8())) // no pair cut in two
        Check(strength.text() == three.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0));
    const QString held = strength.text();
    strength.insert(QStringLiteral("xxxx") + quote);
    Check(strength.text() == held);
    return 0;
}
