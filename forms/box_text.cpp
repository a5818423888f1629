// SPDX-License-Identifier: MIT
#include "forms/box_text.h"

#include "forms/faces.h"
#include "forms/utf8.h"

#include <QFontInfo>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtMath>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kFirstStrongIsolate = u'\u2068', kPopIsolate = u'\u2069';
// Round a mark's name: room on its ground, which no line breaks at, and outside that
// a break that takes no room, so that a line breaks before or after a mark, never
// inside it, however many marks there are in a row.
constexpr QChar kNarrowNoBreakSpace = u'\u202F', kZeroWidthSpace = u'\u200B';

// The name a mark shows for a character that a reader could not otherwise see, or
// nothing for one that shows itself: the controls, and the characters of format
// (Cf) but for the signs some scripts draw before a number; and those a text engine
// keeps for itself (noncharacters, and U+FFFC, which draws nothing without its
// object). The common ones by their short names, the rest by their codes.
QString MarkName(char32_t c) {
    static const QStringList ascii =
        u"NUL SOH STX ETX EOT ENQ ACK BEL BS TAB LF VT FF CR SO SI "
        u"DLE DC1 DC2 DC3 DC4 NAK SYN ETB CAN EM SUB ESC FS GS RS US"_s.split(u' ');
    static const QHash<char32_t, QString> named{
        {0x7F, u"DEL"_s},    {0xAD, u"SHY"_s},   {0x61C, u"ALM"_s},  {0x200B, u"ZWSP"_s},
        {0x200C, u"ZWNJ"_s}, {0x200D, u"ZWJ"_s}, {0x200E, u"LRM"_s}, {0x200F, u"RLM"_s},
        {0x202A, u"LRE"_s},  {0x202B, u"RLE"_s}, {0x202C, u"PDF"_s}, {0x202D, u"LRO"_s},
        {0x202E, u"RLO"_s},  {0x2060, u"WJ"_s},  {0x2066, u"LRI"_s}, {0x2067, u"RLI"_s},
        {0x2068, u"FSI"_s},  {0x2069, u"PDI"_s}, {0xFEFF, u"BOM"_s}};
    if (c < 0x20)
        return ascii[c];
    if (const auto name = named.constFind(c); name != named.cend())
        return *name;
    const bool signBeforeNumber = (c >= 0x600 && c <= 0x605) || c == 0x6DD || c == 0x70F ||
                                  c == 0x890 || c == 0x891 || c == 0x8E2 || c == 0x110BD ||
                                  c == 0x110CD;
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control ||
        (category == QChar::Other_Format && !signBeforeNumber) || QChar::isNonCharacter(c) ||
        c == QChar::ObjectReplacementCharacter)
        return u"U+%1"_s.arg(uint(c), 4, 16, QChar(u'0')).toUpper();
    return {};
}

// The character of a text at an index, and how many code units it takes: a surrogate
// pair as one, and CR LF as one line break.
std::pair<char32_t, qsizetype> CharacterAt(QStringView text, qsizetype at) {
    if (text.sliced(at).startsWith(u"\r\n"))
        return {u'\r', 2};
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[at], text[at + 1]), 2};
    return {text[at].unicode(), 1};
}

// The most marks drawn on one letter.
constexpr qsizetype kMostMarks = 30;

// Whether a character of a quote ends a paragraph: the box starts a new line there.
bool EndsParagraph(char32_t c) {
    return c == u'\n' || c == u'\r' || c == 0x85 || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

// A box's text as it is put together: what it reads and what it draws, side by side.
class Composer {
public:
    // The program's own words, as they are.
    void Words(QStringView words) {
        for (QChar ch : words)
            Add(QString(ch), QString(ch));
    }

    // A part of what the user typed, in an isolate of its own. Nothing in it can
    // reorder what comes after it: every direction control in it is a mark.
    void Quote(QStringView quote) {
        if (quote.isEmpty())
            return;
        Add({}, QString(kFirstStrongIsolate));
        qsizetype marksInARow = 0;
        for (qsizetype at = 0; at < quote.size();) {
            const auto [c, length] = CharacterAt(quote, at);
            const QString typed = quote.sliced(at, length).toString();
            marksInARow = QChar::isMark(c) ? marksInARow + 1 : 0;
            if (marksInARow > kMostMarks) {
                // The rest of a letter's marks, past as many as Unicode's stream-safe
                // text puts on one, would draw over one another far above its line, and
                // cost their shaping for nothing: one mark counts them.
                qsizetype end = at, hidden = 0;
                for (; end < quote.size() && QChar::isMark(CharacterAt(quote, end).first); ++hidden)
                    end += CharacterAt(quote, end).second;
                Mark(quote.sliced(at, end - at).toString(), u"+%1"_s.arg(hidden));
                at = end;
                continue;
            }
            at += length;
            if (EndsParagraph(c))
                Add(typed, QString(QChar::LineSeparator));
            else if (const QString name = MarkName(c); name.isEmpty())
                Add(typed, typed);
            else // a control reads as its visible symbol, which a screen reader says and
                 // a copy keeps, where a NUL would end the text
                Mark(c < 0x20    ? QString(QChar(char16_t(0x2400 + c)))
                     : c == 0x7F ? QString(QChar(u'\u2421'))
                                 : typed,
                     name);
        }
        Add({}, QString(kPopIsolate));
    }

    // The text in its lines, if they fit: take no more than height, if there is one,
    // each within width. A break of a line stands for the character after it.
    std::optional<BoxLines> Lines(const QFont& font, int width, std::optional<int> height) const {
        const auto starts = LineStarts(font, width, height);
        if (!starts)
            return std::nullopt;
        // From the last line up, a break where a line begins but none ends the one before.
        BoxLines out{reading_, drawn_, source_, marks_, font};
        for (auto start = starts->crbegin(); start != starts->crend(); ++start) {
            if (*start == 0 || drawn_[*start - 1] == QChar::LineSeparator)
                continue;
            out.drawn.insert(*start, QChar::LineSeparator);
            out.source.insert(*start, source_[*start]);
            for (auto& mark : out.marks)
                mark.first += mark.first >= *start;
        }
        out.source << reading_.size();
        return out;
    }

private:
    void Add(const QString& read, const QString& drawn) {
        source_.insert(source_.size(), drawn.size(), reading_.size());
        reading_ += read;
        drawn_ += drawn;
    }
    void Mark(const QString& read, const QString& name) {
        marks_ << std::pair(drawn_.size() + 1, name.size() + 2);
        Add(read,
            kZeroWidthSpace + (kNarrowNoBreakSpace + name + kNarrowNoBreakSpace) + kZeroWidthSpace);
    }

    // Where each line begins, as Qt's text engine breaks them within width, each as
    // tall as the label's document makes it, with its faces' leading; or nothing where
    // they take more than height, or a line is wider: one that holds a character as a
    // reader sees it wider than a line (thousands of code points long), which no line
    // breaks inside.
    std::optional<QList<qsizetype>> LineStarts(const QFont& font, int width,
                                               std::optional<int> height) const {
        QTextLayout layout(drawn_, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        QList<qsizetype> starts;
        qreal bottom = 0;
        bool fits = true;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && fits;
             line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            starts << line.textStart();
            bottom += line.height();
            fits = !height || (qCeil(bottom) <= *height && line.naturalTextWidth() <= width);
        }
        layout.endLayout();
        if (!fits)
            return std::nullopt;
        return starts;
    }

    QString reading_, drawn_;
    QList<qsizetype> source_; // for each character drawn, the index of the one read
    QList<std::pair<qsizetype, qsizetype>> marks_;
};

} // namespace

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

BoxLines LayOut(const BoxText& text, const QFont& font, int width, int height) {
    const QStringView all = text.text;
    const QStringView quote = all.sliced(text.quoteFrom, text.quoteTo - text.quoteFrom);
    // Where each character of the quote as a reader sees it begins, and its end.
    QList<qsizetype> bounds{0};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, quote);
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary())
        bounds << at;
    const qsizetype count = bounds.size() - 1;
    // The faces that draw the quote's ends, named after the font's own, which the
    // many layouts below and the box's label then find at once.
    QFont faces = font;
    if (count > 0) {
        constexpr qsizetype kSample = 256;
        QString ends = quote.first(std::min(quote.size(), kSample)).toString();
        ends += quote.last(std::min(quote.size(), kSample));
        faces.setFamilies(WithFaces({QFontInfo(font).family()}, font, ends));
    }
    // The box with the first `left` characters of its quote, and, if any, " … " and
    // the last `right`.
    const auto lines = [&](qsizetype left, std::optional<qsizetype> right,
                           std::optional<int> within) {
        Composer composer;
        composer.Words(all.first(text.quoteFrom));
        composer.Quote(quote.first(bounds[left]));
        if (right) {
            composer.Words(u" … ");
            composer.Quote(quote.sliced(bounds[count - *right]));
        }
        composer.Words(all.sliced(text.quoteTo));
        return composer.Lines(faces, width, within);
    };
    if (count == 0)
        return *lines(0, std::nullopt, std::nullopt);
    // Whole where it fits. Its start, twice as long each time, shows sooner that it
    // does not, so that no more is laid out than a few times what fits.
    qsizetype most = 64;
    while (most < count && lines(most, std::nullopt, height))
        most *= 2;
    if (most >= count)
        if (auto whole = lines(count, std::nullopt, height))
            return *std::move(whole);
    // The most characters of each end that still fit, one at least left out.
    qsizetype low = 0, high = std::min((count - 1) / 2, most);
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (lines(middle, middle, height))
            low = middle;
        else
            high = middle - 1;
    }
    if (auto fitted = lines(low, low, height))
        return *std::move(fitted);
    return *lines(low, low, std::nullopt); // the program's words, whole all the same
}

QString RichText(const BoxLines& lines, const QPalette& palette) {
    const QColor ink = palette.color(QPalette::WindowText), face = palette.color(QPalette::Window);
    const QString ground = QColor::fromRgbF(float(ink.redF() + 3 * face.redF()) / 4,
                                            float(ink.greenF() + 3 * face.greenF()) / 4,
                                            float(ink.blueF() + 3 * face.blueF()) / 4)
                               .name();
    const auto escaped = [&](qsizetype from, qsizetype to) {
        return lines.drawn.sliced(from, to - from)
            .toHtmlEscaped()
            .replace(QChar::LineSeparator, u"<br>"_s);
    };
    QString html = u"<p dir=\"ltr\" style=\"white-space:pre\">"_s;
    qsizetype at = 0;
    for (const auto& [from, length] : lines.marks) {
        html += escaped(at, from) + u"<span style=\"background-color:"_s + ground + u"\">"_s +
                escaped(from, from + length) + u"</span>"_s;
        at = from + length;
    }
    return html + escaped(at, lines.drawn.size()) + u"</p>"_s;
}
