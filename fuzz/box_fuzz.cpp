// SPDX-License-Identifier: MIT
// Any text the user could type, quoted by the error box at any size of screen: the
// box's own words read whole and in order, the quote whole or shortened to its two
// ends with " … " between them, its control characters as their visible symbols,
// never more lines than fit and no character split. And the strength field takes
// the first line of any text of at most three characters, and never four more.
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/stdctrls.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The quote as the box reads it, stated again by other means than the box's own.
QString Reading(const QString& quote) {
    QString reading;
    for (QChar ch : quote) {
        const char16_t code = ch.unicode();
        const bool breaks = code == u'\n' || code == u'\r';
        reading += code < 0x20 && !breaks ? QChar(0x2400 + code)
                   : code == 0x7F         ? QChar(0x2421)
                                          : ch;
    }
    return reading;
}

bool Whole(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return false;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return false;
    }
    return true;
}

void Check(bool holds) {
    if (!holds)
        std::abort();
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
    const QString reading = Reading(quote);
    if (shown != reading) {
        // Shortened: a start of the quote, " … ", and an end of it, less than all.
        qsizetype common = 0;
        while (common < shown.size() && common < reading.size() && shown[common] == reading[common])
            ++common;
        bool ends = false;
        for (qsizetype kept = 0; kept <= common && !ends; ++kept) {
            const qsizetype right = shown.size() - kept - 3;
            ends = right >= 0 && kept + right < reading.size() &&
                   shown.sliced(kept, 3) == QStringLiteral(" … ") &&
                   reading.endsWith(shown.sliced(kept + 3));
        }
        Check(ends);
    }
    Check(Whole(box.reading));
    // In lines, each of whole characters, no more of them than fit.
    const QStringList lines = box.drawn.split(QChar::LineSeparator);
    Check(lines.size() <= height / metrics.lineSpacing());
    for (const QString& line : lines)
        Check(Whole(line) && metrics.horizontalAdvance(line) <= width);
    // Each character drawn stands for one read, in order.
    Check(box.source.size() == box.drawn.size() + 1 && box.source.last() == box.reading.size());
    for (qsizetype i = 1; i < box.source.size(); ++i)
        Check(box.source[i - 1] <= box.source[i]);

    // The strength field takes the first line of three characters of anything, and
    // refuses whole what would make four or more.
    TEdit& strength = *window.strength;
    strength.SetText({});
    const QString three = quote.left(3);
    strength.insert(three);
    if (Whole(three))
        Check(strength.text() == three.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0));
    const QString held = strength.text();
    strength.insert(QStringLiteral("xxxx") + quote);
    Check(strength.text() == held);
    return 0;
}
