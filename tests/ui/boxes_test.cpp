// SPDX-License-Identifier: MIT
// Notices and the error box: what the estimate, the menu and a failing handler show,
// how a box lays out and wraps its text, and how it stays with its window.
#include "tests/ui/window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Whether the error box's own words after what it quotes read from left to right,
// each word right of the one before on its line, where text is laid out as the
// box's label lays it out: as a text document, in the label's font.
bool ReadsLeftToRight(const QString& text, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.documentLayout()->documentSize(); // lays it out
    const QString words = "' is not a valid integer value";
    const qsizetype start = QString(text).replace(QChar::LineSeparator, ' ').lastIndexOf(words);
    if (start < 0)
        return false;
    int previousBlock = -1, previousLine = -1;
    qreal previousX = 0;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i - 1] != ' ')
            continue;
        const QTextBlock block = document.findBlock(int(start + i));
        const int position = int(start + i) - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(position);
        const qreal x = line.cursorToX(position);
        if (block.blockNumber() == previousBlock && line.lineNumber() == previousLine &&
            x <= previousX)
            return false;
        previousBlock = block.blockNumber();
        previousLine = line.lineNumber();
        previousX = x;
    }
    return true;
}

// The style's icon of this kind in as many device pixels as the pixmap, enlarged by
// whole pixels where the style has no image that large.
QImage StyleIcon(QStyle::StandardPixmap kind, const QPixmap& like) {
    const QPixmap own = QApplication::style()->standardIcon(kind).pixmap(
        like.deviceIndependentSize().toSize(), like.devicePixelRatio());
    QImage image = own.toImage()
                       .scaled(like.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(like.devicePixelRatio());
    return image;
}

} // namespace

class BoxesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void aNoticeComesBeforeItsRewrite() {
        w->Edit1->setText("100");
        BoxAnswerer boxes(*w, Qt::Key_Escape);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, "Больше в спирте не бывает :)");
        QCOMPARE(boxes.seen[0].title, Application().Title());
        QVERIFY(boxes.seen[0].icon.isNull());
        QCOMPARE(boxes.seen[0].edit1, "100");
        QCOMPARE(w->Edit1->text(), "96");
        QCOMPARE(w->Label3->text(), "113 граммов при крепкости напитка 96°");
    }

    void aFailedReadingShowsTheErrorBoxAndTheWindowGoesOn() {
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        w->Edit3->clear();
        w->Edit1->setText("3");
        BoxAnswerer boxes(*w);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[0].text, "Меньше градус не бывает");
        QCOMPARE(boxes.seen[1].text, "'\u2068\u2069' is not a valid integer value.");
        QVERIFY(!boxes.seen[1].icon.isNull());
        QCOMPARE(boxes.seen[1].title, Application().Title());
        QCOMPARE(w->Edit1->text(), "5");
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");

        QTest::keyClicks(w->Edit3, "20");
        QTest::keyClick(w->Edit3, Qt::Key_Return);
        QCOMPARE(w->Label3->text(), "1509 граммов при крепкости напитка 5°");
        QCOMPARE(boxes.seen.size(), 2);
    }

    void aPastedMegabyteGetsAUsableErrorBox_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("weight") << "Edit2";
        QTest::newRow("age") << "Edit3";
    }
    void aPastedMegabyteGetsAUsableErrorBox() {
        QFETCH(QString, field);
        auto* edit = w->findChild<TEdit*>(field);
        QVERIFY(edit);
        const QString megabyte(1 << 20, '7');
        QApplication::clipboard()->setText(megabyte);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), megabyte);

        BoxAnswerer boxes(*w);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.startsWith("'\u2068777"));
        QVERIFY(boxes.seen[0].text.endsWith("7\u2069' is not a valid integer value."));
        QVERIFY(boxes.seen[0].text.contains("7 … 7")); // both ends, as much as fits
        QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(boxes.seen[0].frame));
        QVERIFY(boxes.seen[0].textFits);
        QCOMPARE(edit->text(), megabyte);
        QCOMPARE(w->Label3->text(), "ПОКА НЕ ИЗВЕСТНО");

        edit->setText(field == "Edit2" ? "70" : "20");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");
    }

    void foreignCharactersAreRefusedWithTheExactMessage_data() {
        QTest::addColumn<QByteArray>("pasted"); // UTF-8, as another program offers it
        QTest::addColumn<QString>("message");
        QTest::newRow("Cyrillic") << QByteArray("двадцать")
                                  << "'\u2068двадцать\u2069' is not a valid integer value.";
        QTest::newRow("full-width digits")
            << QByteArray("２０") << "'\u2068２０\u2069' is not a valid integer value.";
        QTest::newRow("emoji") << QByteArray("20🍺")
                               << "'\u206820🍺\u2069' is not a valid integer value.";
        QTest::newRow("a lone invalid byte")
            << QByteArray("2\xff"
                          "0")
            << "'\u20682\uFFFD0\u2069' is not a valid integer value.";
        QTest::newRow("a NUL inside")
            << QByteArray("12\0 34", 6)
            << QString("'\u206812") + QChar(0) + " 34\u2069' is not a valid integer value.";
        QTest::newRow("a NUL first")
            << QByteArray("\0"
                          "12",
                          3)
            << QString("'\u2068") + QChar(0) + "12\u2069' is not a valid integer value.";
    }
    void foreignCharactersAreRefusedWithTheExactMessage() {
        QFETCH(QByteArray, pasted);
        QFETCH(QString, message);
        auto* mime = new QMimeData;
        mime->setData("text/plain;charset=utf-8", pasted);
        QApplication::clipboard()->setMimeData(mime);
        w->Edit3->setFocus();
        w->Edit3->selectAll();
        QTest::keyClick(w->Edit3, Qt::Key_V, Qt::ControlModifier);
        BoxAnswerer boxes(*w);
        QTest::keyClick(w->Edit3, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, message);
    }

    // What was typed is quoted as it was typed: markup is shown, not obeyed. The box
    // draws its text just as a plain-text label draws the quote, the label made
    // selectable as the box's is, so that both draw through the same text layout
    // whatever faces the isolate marks fall back to.
    void markupInAFieldIsQuotedAsTyped() {
        w->Edit3->setText("<b>20</b>");
        QString lines;
        QImage shown, plain;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
            auto* text = box ? box->findChild<QLabel*>("text") : nullptr;
            if (!text || !box->isVisible())
                return;
            lines = text->text();
            shown = text->grab().toImage();
            QLabel quote;
            quote.setTextFormat(Qt::PlainText);
            quote.setText(lines);
            quote.setFont(text->font());
            quote.setAlignment(text->alignment());
            quote.setTextInteractionFlags(text->textInteractionFlags());
            quote.resize(text->size());
            plain = quote.grab().toImage();
            poll.stop();
            box->accept();
        });
        poll.start(20);
        QTest::keyClick(w->Edit3, Qt::Key_Return);
        QCOMPARE(lines.replace(QChar::LineSeparator, ' '),
                 "'\u2068<b>20</b>\u2069' is not a valid integer value.");
        QVERIFY(!shown.isNull());
        QVERIFY(shown.convertToFormat(QImage::Format_RGB32) ==
                plain.convertToFormat(QImage::Format_RGB32));
    }

    // A desktop's message font, unlike its default one: notices and the error box
    // show their text in it.
    void theBoxesUseTheMessageFont() {
        const QFont before = QApplication::font("QMessageBox");
        const auto restore = qScopeGuard([&] { QApplication::setFont(before, "QMessageBox"); });
        QFont message("Liberation Serif");
        message.setPointSize(QApplication::font().pointSize() + 5);
        QVERIFY(message.family() != QApplication::font().family());
        QApplication::setFont(message, "QMessageBox");
        BoxAnswerer boxes(*w);
        w->Edit1->setText("3");
        w->Edit3->clear();
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 2); // a notice, then the error box
        for (const Box& box : boxes.seen) {
            QCOMPARE(box.font.family(), message.family());
            QCOMPARE(box.font.pointSize(), message.pointSize());
        }
    }

    void eachMenuItemShowsOneNoticeAndChangesNothing_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("version")
            << "texct1"
            << "Версия"
            << "Автор: Пупкин В., Программинг: Сидоров П. (2:5020/9999.99) и Пупкин В. Новые "
               "версии прграммы можно обнаружить на http://fendo2.example.org/";
        QTest::newRow("thanks") << "N2"
                                << "Благодарности"
                                << "Особые благодарности: Иванову А. и Петрову Б. Также компании "
                                   "\"Пример Софт\" http://www.example.com ";
        QTest::newRow("warning") << "N3"
                                 << "ВАЖНО !!!"
                                 << "Господа ! Помните - в учебнике по судебной медицине "
                                    "написано, что 400гр единоразового приема водки ведет к "
                                    "смертельному исходу ";
    }
    void eachMenuItemShowsOneNoticeAndChangesNothing() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        auto* action = w->findChild<TMenuItem*>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QVERIFY(w->N1->menu()->actions().contains(action));
        w->RadioGroup6->SetItemIndex(3);
        BoxAnswerer boxes(*w);
        action->trigger();
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].textFits);
        QCOMPARE(boxes.seen[0].text, text);
        QVERIFY(boxes.seen[0].icon.isNull());
        QCOMPARE(w->Label3->text(), "ПОКА НЕ ИЗВЕСТНО");
        QCOMPARE(w->Edit1->text() + w->Edit3->text() + w->Edit2->text(), "402070");
        QCOMPARE(w->RadioGroup6->ItemIndex(), 3);
    }

    // Whole, with its full stop, wrapped at half the screen, whenever the box then
    // fits on it: lines break at spaces, and inside a word only where the word is
    // longer than a line.
    void anErrorMessageThatFitsIsShownWhole_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("spaces");
        const QString latin = "abcdefghij", cyrillic = "абвгдежзий";
        for (int length : {100, 300, 1200}) {
            for (const QString& letters : {latin, cyrillic}) {
                QString spaced, solid;
                for (int i = 0; spaced.size() < length; ++i)
                    spaced += letters.left(2 + i % 7) + ' ';
                while (solid.size() < length)
                    solid += letters;
                const QString name =
                    QString::number(length) + (letters == latin ? " Latin" : " Cyrillic");
                QTest::newRow(qPrintable(name + " words"))
                    << "'" + spaced + "' is not a valid integer value" << true;
                QTest::newRow(qPrintable(name + " one word")) << "'" + solid + "'" << false;
            }
        }
    }
    void anErrorMessageThatFitsIsShownWhole() {
        QFETCH(QString, message);
        QFETCH(bool, spaces);
        BoxAnswerer boxes(*w);
        Application().ShowException(message.toStdString());
        QCOMPARE(boxes.seen.size(), 1);
        const Box& box = boxes.seen[0];
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        // A small screen (the scaled run's is 400 x 300) has no room for the longest.
        if (screen.height() < 500 && message.size() > 1000) {
            QVERIFY(box.text.contains(" … "));
            QVERIFY(screen.contains(box.frame));
            return;
        }
        QCOMPARE(box.text, ErrorBoxText(message.toStdString()));
        QString joined = box.lines;
        if (spaces)
            joined.replace('\n', ' ');
        else
            joined.remove('\n');
        QCOMPARE(joined, box.text); // nothing lost, every break where it may be
        QVERIFY(screen.contains(box.frame));
        QVERIFY(box.textFits);
        QVERIFY(box.textWidth <= screen.width() / 2);
        if (message.size() > 200)
            QVERIFY(box.lines.count('\n') >= 1);
    }

    void theThanksBreakOnlyAtSpaces() {
        BoxAnswerer boxes(*w);
        w->N2Click(w->N2);
        QCOMPARE(boxes.seen.size(), 1);
        const QStringList lines = boxes.seen[0].lines.split('\n');
        QVERIFY2(std::any_of(
                     lines.begin(), lines.end(),
                     [](const QString& line) { return line.contains("http://www.example.com"); }),
                 qPrintable(boxes.seen[0].lines));
    }

    void aWordTooLongForALineIsBrokenWhole() {
        const QFontMetrics metrics(QApplication::font("QMessageBox"));
        // A beer and a letter in turn, wider than three lines whatever the fonts.
        QString beers;
        while (metrics.horizontalAdvance(beers) <= 300)
            beers += "🍺я";
        const auto lines = WrapLines("a " + beers + " b", metrics, 100, 100);
        QVERIFY(lines);
        QVERIFY(lines->size() > 3);
        for (const QString& line : *lines) {
            QVERIFY(metrics.horizontalAdvance(line) <= 100);
            QVERIFY(!line.front().isLowSurrogate() && !line.back().isHighSurrogate());
        }
        QCOMPARE(lines->join("").remove(' '), "a" + beers + "b");
        QVERIFY(!WrapLines(beers, metrics, 100, 2));
        const QString fitted = FitText(beers, metrics, 100, 2);
        QVERIFY(fitted.startsWith("🍺") && fitted.endsWith("я") && fitted.contains(" … "));
        QVERIFY(WrapLines(fitted, metrics, 100, 2));
    }

    // A text that takes exactly the lines allowed is kept whole; one that takes a
    // line more is shortened, as little as it must be: one more character of each
    // end would not fit. Lines of "x" that just fit make the count exact.
    void wrappingAndShorteningStopAtTheLastLine_data() {
        QTest::addColumn<bool>("spaced"); // words a line long each, or one word
        QTest::addColumn<int>("lines");   // how many lines of x
        QTest::addColumn<int>("more");    // characters more, in the one word
        QTest::addColumn<bool>("whole");
        QTest::newRow("as many words as lines") << true << 3 << 0 << true;
        QTest::newRow("a word more") << true << 4 << 0 << false;
        QTest::newRow("one word as long as the lines") << false << 3 << 0 << true;
        QTest::newRow("one word a character longer") << false << 3 << 1 << false;
    }
    void wrappingAndShorteningStopAtTheLastLine() {
        QFETCH(bool, spaced);
        QFETCH(int, lines);
        QFETCH(int, more);
        QFETCH(bool, whole);
        constexpr int kWidth = 150, kLines = 3;
        const QFontMetrics metrics(QApplication::font("QMessageBox"));
        int perLine = 1;
        while (metrics.horizontalAdvance(QString(perLine + 1, 'x')) <= kWidth)
            ++perLine;
        const QString line(perLine, 'x');
        const QString text =
            spaced ? QStringList(lines, line).join(' ') : line.repeated(lines) + QString(more, 'x');
        const auto wrapped = WrapLines(text, metrics, kWidth, kLines);
        const QString fitted = FitText(text, metrics, kWidth, kLines);
        if (whole) {
            QVERIFY(wrapped);
            QCOMPARE(wrapped->size(), kLines);
            QCOMPARE(fitted, text);
            return;
        }
        QVERIFY(!wrapped);
        const auto ends = [&](qsizetype kept) {
            return text.left(kept) + " … " + text.right(kept);
        };
        const qsizetype kept = fitted.indexOf(" … ");
        QVERIFY(kept > 0);
        QCOMPARE(fitted, ends(kept));
        QVERIFY(WrapLines(fitted, metrics, kWidth, kLines));
        QVERIFY(!WrapLines(ends(kept + 1), metrics, kWidth, kLines));
    }

    void aLongNoticeWrapsAtHalfTheScreen() {
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        BoxAnswerer boxes(*w, Qt::Key_Escape);
        w->N3Click(w->N3);
        QCOMPARE(boxes.seen.size(), 1);
        const Box& shown = boxes.seen[0];
        QCOMPARE(shown.button, "OK");
        QVERIFY(shown.textWidth > 0 && shown.textWidth <= screen.width() / 2);
        QVERIFY(std::abs(shown.frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(shown.frame.center().y() - screen.center().y()) <= 1);
    }

    // Under both of Qt's own styles: the text as far from the left edge as from the
    // right, the button centred, the style's spacing between them.
    void aNoticeIsLaidOutEvenly_data() { AddStyleRows(); }
    void aNoticeIsLaidOutEvenly() {
        QFETCH(QString, style);
        BoxAnswerer boxes(*w);
        {
            const StyleInUse styled(style);
            w->Edit1->setText("3");
            w->Button1Click(w->Button1);
        }
        QCOMPARE(boxes.seen.size(), 1);
        const Box& box = boxes.seen[0];
        QCOMPARE(box.text, "Меньше градус не бывает");
        const int left = box.textAt.left(), right = box.size.width() - 1 - box.textAt.right();
        QVERIFY2(std::abs(left - right) <= 1,
                 qPrintable(QString::number(left) + " vs " + QString::number(right)));
        const int okLeft = box.okAt.left(), okRight = box.size.width() - 1 - box.okAt.right();
        QVERIFY(std::abs(okLeft - okRight) <= 1);
        QCOMPARE(box.okAt.size(), box.okHint); // as wide as its text needs, not stretched
        QVERIFY(box.spacing > 0);
        QVERIFY2(box.okAt.top() - box.textAt.bottom() - 1 >= box.spacing,
                 qPrintable(QString::number(box.okAt.top() - box.textAt.bottom() - 1)));
    }

    // Whatever a window manager allows: a box minimized alone takes the window it
    // blocks with it, and comes back when that window is restored.
    void aMinimizedBoxTakesItsWindowAlong() {
        bool minimizedTogether = false, back = false;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            box->showMinimized();
            minimizedTogether = w->isMinimized();
            w->showNormal();
            back = !box->isMinimized() && box->isVisible();
            box->accept();
        });
        w->N3Click(w->N3);
        QVERIFY(minimizedTogether);
        QVERIFY(back);
        QVERIFY(!w->isMinimized());
    }

    void anythingAHandlerThrowsGetsTheErrorBox() {
        BoxAnswerer boxes(*w);
        Application().Dispatch([] { throw 42; });
        Application().Dispatch([] { throw std::runtime_error("Плохо"); });
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[0].text, "Непредвиденная ошибка.");
        QCOMPARE(boxes.seen[1].text, "Плохо.");
        QVERIFY(!boxes.seen[0].icon.isNull() && !boxes.seen[1].icon.isNull());
    }

    // The error box shows the style's error icon, not its warning, under both of
    // Qt's own styles, drawn in the screen's own device pixels, not a bitmap of fewer
    // stretched over them (the scaled run has two device pixels a pixel).
    void theErrorBoxShowsTheErrorIconAtTheScreensDensity_data() { AddStyleRows(); }
    void theErrorBoxShowsTheErrorIconAtTheScreensDensity() {
        QFETCH(QString, style);
        const StyleInUse use(style);
        BoxAnswerer boxes(*w);
        Application().ShowException("x");
        QCOMPARE(boxes.seen.size(), 1);
        const QPixmap& pixmap = boxes.seen[0].icon;
        QVERIFY(!pixmap.isNull());
        const qreal ratio = w->screen()->devicePixelRatio();
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(QSizeF(pixmap.size()), pixmap.deviceIndependentSize() * ratio);
        QVERIFY(pixmap.width() >= 32 * ratio);
        const QImage error = StyleIcon(QStyle::SP_MessageBoxCritical, pixmap);
        QVERIFY(error != StyleIcon(QStyle::SP_MessageBoxWarning, pixmap));
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), error);
    }

    // The error box's text: a full stop after the message unless it ends in one (or
    // in a character that sorts before it, as "!" does). What the message quotes is
    // the user's, set apart in a directional isolate (U+2068 ... U+2069, which shows
    // nothing), so that no direction control the user typed reorders the box's own
    // words; the user's characters stay as they were.
    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "'abc' is not a valid integer value"
                                << "'\u2068abc\u2069' is not a valid integer value.";
        QTest::newRow("already a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("sorts before the full stop") << "Stop!"
                                                    << "Stop!";
        QTest::newRow("just before the full stop") << "2-"
                                                   << "2-";
        QTest::newRow("just after the full stop") << "/usr/"
                                                  << "/usr/.";
        QTest::newRow("Cyrillic") << "Ошибка"
                                  << "Ошибка.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("long, kept whole")
            << "'" + QString(1000, 'x') + "' is not a valid integer value"
            << "'\u2068" + QString(1000, 'x') + "\u2069' is not a valid integer value.";
        const QString words = "' is not a valid integer value";
        QTest::newRow("an unended right-to-left override")
            << "'\u202E04" + words << "'\u2068\u202E04\u2069" + words + ".";
        QTest::newRow("apostrophes inside")
            << "'it's 4" + words << "'\u2068it's 4\u2069" + words + ".";
        QTest::newRow("an isolate ended that was never begun")
            << "'4\u2069\u202E0" + words << "'\u2068\u20684\u2069\u202E0\u2069" + words + ".";
        QTest::newRow("an isolate begun that never ends")
            << "'\u20674\u202E0" + words << "'\u2068\u20674\u202E0\u2069\u2069" + words + ".";
        QTest::newRow("nothing quoted") << "Плохо"
                                        << "Плохо.";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        const QString shown = ErrorBoxText(message.toStdString());
        QCOMPARE(shown, text);
        if (shown.contains("' is not"))
            QVERIFY2(ReadsLeftToRight(shown, QApplication::font("QMessageBox")), qPrintable(shown));
    }

    // As the user meets it: typed into the strength, or pasted at the end of a text
    // long enough for the box to break it into lines.
    void aDirectionControlTypedReordersNothingInTheBox() {
        QApplication::clipboard()->setText("\u202E04");
        w->Edit1->selectAll();
        QTest::keyClick(w->Edit1, Qt::Key_V, Qt::ControlModifier);
        BoxAnswerer boxes(*w);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, "'\u2068\u202E04\u2069' is not a valid integer value.");
        QVERIFY(ReadsLeftToRight(boxes.seen[0].text, boxes.seen[0].font));

        QString typed;
        while (typed.size() < 300)
            typed += "abc ";
        typed += "\u202E04";
        const TMessageBox box(
            w.get(), "fendo2",
            ErrorBoxText("'" + typed.toStdString() + "' is not a valid integer value"),
            QStyle::SP_MessageBoxCritical);
        const auto* label = box.findChild<QLabel*>("text");
        QVERIFY(label);
        QVERIFY(label->text().contains(QChar::LineSeparator));
        QVERIFY2(ReadsLeftToRight(label->text(), label->font()), qPrintable(label->text()));
    }
};

FENDO2_TEST_MAIN(BoxesTest)

#include "boxes_test.moc"
