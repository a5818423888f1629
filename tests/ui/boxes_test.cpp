// SPDX-License-Identifier: MIT
// Notices and the error box as the window shows them: what the estimate, the menu
// and a failing handler show, how a box lays out its text on the screen, what it
// hands on, and how it stays with its window.
#include "tests/ui/reading_order.h"
#include "tests/ui/window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBoundaryFinder>

namespace {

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

const QString kWarning = "Господа ! Помните - в учебнике по судебной медицине написано, что 400гр "
                         "единоразового приема водки ведет к смертельному исходу ";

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
        QCOMPARE(boxes.seen[1].text, "'' is not a valid integer value.");
        QVERIFY(!boxes.seen[1].icon.isNull());
        QCOMPARE(boxes.seen[1].title, Application().Title());
        QCOMPARE(w->Edit1->text(), "5");
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");

        QTest::keyClicks(w->Edit3, "20");
        QTest::keyClick(w->Edit3, Qt::Key_Return);
        QCOMPARE(w->Label3->text(), "1509 граммов при крепкости напитка 5°");
        QCOMPARE(boxes.seen.size(), 2);
    }

    // All a field holds, pasted: the box shows the quote's two ends.
    void aPasteOfAllAFieldHoldsGetsAUsableErrorBox_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("weight") << "Edit2";
        QTest::newRow("age") << "Edit3";
    }
    void aPasteOfAllAFieldHoldsGetsAUsableErrorBox() {
        QFETCH(QString, field);
        auto* edit = w->findChild<TEdit*>(field);
        QVERIFY(edit);
        const QString most(32767, '7');
        QApplication::clipboard()->setText(most);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), most);

        BoxAnswerer boxes(*w);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.startsWith("'777"));
        QVERIFY(boxes.seen[0].text.endsWith("7' is not a valid integer value."));
        QVERIFY(boxes.seen[0].text.contains("7 … 7")); // both ends, as much as fits
        QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(boxes.seen[0].frame));
        QVERIFY(boxes.seen[0].textFits);
        QCOMPARE(edit->text(), most);
        QCOMPARE(w->Label3->text(), "ПОКА НЕ ИЗВЕСТНО");

        edit->setText(field == "Edit2" ? "70" : "20");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");
    }

    void foreignCharactersAreRefusedWithTheExactMessage_data() {
        QTest::addColumn<QByteArray>("pasted"); // UTF-8, as another program offers it
        QTest::addColumn<QString>("message");
        QTest::newRow("Cyrillic") << QByteArray("двадцать")
                                  << "'двадцать' is not a valid integer value.";
        QTest::newRow("full-width digits")
            << QByteArray("２０") << "'２０' is not a valid integer value.";
        QTest::newRow("emoji") << QByteArray("20🍺") << "'20🍺' is not a valid integer value.";
        QTest::newRow("a lone invalid byte") << QByteArray("2\xff"
                                                           "0")
                                             << "'2\uFFFD0' is not a valid integer value.";
        // A control character reads as its visible symbol: on the screen, and to a
        // screen reader, which would stop at a NUL.
        QTest::newRow("a NUL inside")
            << QByteArray("12\0 34", 6) << "'12\u2400 34' is not a valid integer value.";
        QTest::newRow("a NUL first") << QByteArray("\0"
                                                   "12",
                                                   3)
                                     << "'\u240012' is not a valid integer value.";
        QTest::newRow("a tab, an escape, a delete")
            << QByteArray("1\t2\x1b"
                          "3\x7f")
            << "'1\u24092\u241B3\u2421' is not a valid integer value.";
        QTest::newRow("a cell, with its line break")
            << QByteArray("x\n") << "'x' is not a valid integer value.";
        QTest::newRow("lines of a text, CR LF between")
            << QByteArray("abc\r\ndef\r\n") << "'abc' is not a valid integer value.";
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

    // A paste, whichever way it comes, takes what is offered up to its first line
    // break, as a spreadsheet's cell offers it; what the field held round the cursor
    // stays. Into the age, holding "20": all of it selected, or the cursor after "2".
    void aPasteTakesItsFirstLine_data() {
        QTest::addColumn<QByteArray>("pasted");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("cursor"); // -1: all selected
        QTest::addColumn<QString>("held");
        QTest::newRow("one line") << QByteArray("25") << "Ctrl+V" << -1 << "25";
        QTest::newRow("LF") << QByteArray("25\n") << "Ctrl+V" << -1 << "25";
        QTest::newRow("CR LF") << QByteArray("25\r\n") << "Ctrl+V" << -1 << "25";
        QTest::newRow("CR") << QByteArray("25\r") << "Ctrl+V" << -1 << "25";
        QTest::newRow("lines") << QByteArray("25\n30\n") << "Ctrl+V" << -1 << "25";
        QTest::newRow("an empty first line") << QByteArray("\r\n25") << "Ctrl+V" << -1 << "";
        QTest::newRow("into the middle") << QByteArray("5\n6") << "Ctrl+V" << 1 << "250";
        QTest::newRow("Shift+Insert") << QByteArray("25\n") << "Shift+Insert" << -1 << "25";
        QTest::newRow("the context menu") << QByteArray("25\r\n") << "menu" << -1 << "25";
    }
    void aPasteTakesItsFirstLine() {
        QFETCH(QByteArray, pasted);
        QFETCH(QString, way);
        QFETCH(int, cursor);
        QFETCH(QString, held);
        auto* mime = new QMimeData;
        mime->setData("text/plain;charset=utf-8", pasted);
        QApplication::clipboard()->setMimeData(mime);
        w->Edit3->setFocus();
        if (cursor < 0)
            w->Edit3->selectAll();
        else
            w->Edit3->setCursorPosition(cursor);
        if (way == "Ctrl+V") {
            QTest::keyClick(w->Edit3, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "Shift+Insert") {
            QTest::keyClick(w->Edit3, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // The menu's item, named for its shortcut in any language.
            const QString shortcut =
                '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction* item : menu->actions())
                    if (item->text().endsWith(shortcut))
                        item->trigger();
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    w->Edit3->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(w->Edit3, &event);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QCOMPARE(w->Edit3->text(), held);
    }

    // What was typed is quoted as it was typed: markup is shown, not obeyed. The box's
    // rich text draws just as a plain-text label draws the same text, the label made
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
            if (!text || !box->isVisible() || !box->isActiveWindow())
                return; // drawn as the user sees it, in front
            lines = DocumentOf(*text).toRawText();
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
        QCOMPARE(lines.remove(QChar::LineSeparator),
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
                                 << "ВАЖНО !!!" << kWarning;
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
    // fits on it: lines break after spaces, and inside a word only where the word is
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
        // A small screen (the scaled run's is 400 x 400) has no room for the longest.
        if (screen.height() < 500 && message.size() > 1000) {
            QVERIFY(box.text.contains(" … "));
            QVERIFY(screen.contains(box.frame));
            return;
        }
        QCOMPARE(box.text, ErrorBoxText(message.toStdString()).text);
        QString joined = box.lines;
        joined.remove(QRegularExpression("[\u2068\u2069]")); // the isolate round the quote
        if (spaces) // every break where it may be: after a space
            QVERIFY(!joined.contains(QRegularExpression("[^ ]\n")));
        QCOMPARE(joined.remove('\n'), box.text); // nothing lost
        QVERIFY(screen.contains(box.frame));
        QVERIFY(box.textFits);
        QVERIFY(box.textWidth <= screen.width() / 2);
        if (message.size() > 200)
            QVERIFY(box.lines.count('\n') >= 1);
    }

    // A notice's lines break where Unicode lets a line break: after a space, or after
    // the "//" of an address on a narrow screen, never inside a word that fits.
    void theThanksBreakWhereUnicodeLetsThem() {
        BoxAnswerer boxes(*w);
        w->N2Click(w->N2);
        QCOMPARE(boxes.seen.size(), 1);
        const QStringList lines = boxes.seen[0].lines.split('\n');
        QVERIFY(lines.size() > 1);
        const QString text = lines.join(QString());
        QCOMPARE(text, boxes.seen[0].text);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype i = 1, at = 0; i < lines.size(); ++i) {
            breaks.setPosition(at += lines[i - 1].size());
            QVERIFY2(breaks.isAtBoundary(), qPrintable(lines[i]));
        }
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

    // However small the screen, a notice, which quotes nothing, is shown whole: the
    // run at a scale of 3 on a screen of 800 x 600 (267 x 200) has no room for the
    // warning's lines, which the box shows all the same.
    void aNoticeIsShownWholeOnAnyScreen() {
        BoxAnswerer boxes(*w);
        w->N3Click(w->N3);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, kWarning);
        QVERIFY(!boxes.seen[0].lines.contains("…"));
        QVERIFY(boxes.seen[0].textFits);
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        if (screen.height() <= 200) // no room left for a window manager's frame
            QVERIFY(boxes.seen[0].size.height() + 64 > screen.height());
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

    // The shortest notice, and a box under a longer title: each as wide as its title
    // in the title bar's bold face, with room for four buttons of a title bar's height.
    void aBoxIsWideEnoughForItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("the program's") << Application().Title();
        QTest::newRow("a long one") << "Сколько можно выпить: очень длинный заголовок";
    }
    void aBoxIsWideEnoughForItsTitle() {
        QFETCH(QString, title);
        const TMessageBox box(w.get(), title, {"Рановато еще пить"}, std::nullopt);
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
        QVERIFY2(box.width() >= QFontMetrics(font).horizontalAdvance(title) + buttons,
                 qPrintable(QString::number(box.width())));
    }

    // Whatever a window manager allows: a box minimized alone takes the window it
    // blocks with it, and comes back, in front and active, when that window is
    // restored or activated.
    void aMinimizedBoxTakesItsWindowAlong_data() {
        QTest::addColumn<bool>("restored"); // else activated
        QTest::newRow("the window restored") << true;
        QTest::newRow("the window activated") << false;
    }
    void aMinimizedBoxTakesItsWindowAlong() {
        QFETCH(bool, restored);
        bool minimizedTogether = false, back = false, active = false;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            box->showMinimized();
            minimizedTogether = w->isMinimized();
            if (restored) {
                w->showNormal();
            } else {
                QEvent activate(QEvent::WindowActivate);
                QCoreApplication::sendEvent(w.get(), &activate);
            }
            back = !box->isMinimized() && box->isVisible();
            w->showNormal();
            active = QTest::qWaitFor([box] { return box->isActiveWindow(); });
            box->accept();
        });
        w->N3Click(w->N3);
        QVERIFY(minimizedTogether);
        QVERIFY(back);
        QVERIFY(active);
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

    // Where the box's label draws its text: the program's sentence from left to
    // right, whatever script or direction control it quotes, in lines of its own.
    void theLabelDrawsTheSentenceLeftToRight_data() {
        QTest::addColumn<QString>("quote");
        QTest::newRow("Hebrew after digits") << "25 שנה";
        QTest::newRow("an unended right-to-left override") << "\u202E04";
        QTest::newRow("an unended left-to-right isolate") << "\u206625 שנה";
        QTest::newRow("a line feed") << "abc\n\u202Edef";
        QTest::newRow("long enough for lines") << QString("שלום abc ").repeated(50) + "\n\u202E04";
    }
    void theLabelDrawsTheSentenceLeftToRight() {
        QFETCH(QString, quote);
        const BoxText text =
            ErrorBoxText(("'" + quote + "' is not a valid integer value").toStdString());
        const TMessageBox box(w.get(), "fendo2", text, QStyle::SP_MessageBoxCritical);
        const auto* label = box.findChild<QLabel*>("text");
        QVERIFY(label);
        QVERIFY2(LaidOutLeftToRight(DocumentOf(*label)),
                 qPrintable(DocumentOf(*label).toRawText()));
        QCOMPARE(box.Text(), text.text); // what it reads keeps the user's breaks
    }

    // A box is as large as what it holds, and the user can make it no larger nor
    // smaller; its icon stands at the top of a text of many lines, not in the middle.
    void aBoxFitsWhatItHolds_data() { AddStyleRows(); }
    void aBoxFitsWhatItHolds() {
        QFETCH(QString, style);
        const StyleInUse use(style);
        const BoxText text = ErrorBoxText(
            ("'" + QString("7 ").repeated(400) + "' is not a valid integer value").toStdString());
        const TMessageBox box(w.get(), "fendo2", text, QStyle::SP_MessageBoxCritical);
        QCOMPARE(box.minimumSize(), box.sizeHint());
        QCOMPARE(box.maximumSize(), box.sizeHint());
        const auto* label = box.findChild<QLabel*>("text");
        const auto* icon = box.findChild<QLabel*>("icon");
        QVERIFY(label && icon);
        QVERIFY(label->height() > 2 * icon->height());
        QCOMPARE(icon->y(), label->y());
    }

    // A press in the box's text begins a new selection, even on what is selected, so
    // that no drag takes the drawn text along; with Shift it extends the selection.
    void aPressInTheBoxsTextSelectsAfresh() {
        const BoxText text = ErrorBoxText("'1234567890' is not a valid integer value");
        TMessageBox box(w.get(), "fendo2", text, QStyle::SP_MessageBoxCritical);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* label = box.findChild<QLabel*>("text");
        QVERIFY(label);
        const QPoint middle = label->rect().center(), end(label->width() - 1, middle.y());
        label->setSelection(0, int(DocumentOf(*label).characterCount() - 1));
        QVERIFY(label->hasSelectedText());
        QTest::mousePress(label, Qt::LeftButton, {}, middle);
        QVERIFY(!label->hasSelectedText());
        QTest::mouseRelease(label, Qt::LeftButton, {}, middle);
        label->setSelection(5, 3);
        QTest::mousePress(label, Qt::LeftButton, Qt::ShiftModifier, end);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::ShiftModifier, end);
        QCOMPARE(label->selectionStart(), 5);
        QVERIFY(label->selectedText().size() > 3);
    }

    // As the user meets it: typed into the strength.
    void aDirectionControlTypedReordersNothingInTheBox() {
        QApplication::clipboard()->setText("\u202E04");
        w->Edit1->selectAll();
        QTest::keyClick(w->Edit1, Qt::Key_V, Qt::ControlModifier);
        BoxAnswerer boxes(*w);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, "'\u202E04' is not a valid integer value.");
        QVERIFY(
            boxes.seen[0].lines.startsWith("'\u2068\u200B\u202FRLO\u202F\u200B04\u2069' is not"));
    }

    // As long as a field takes, of each kind of text that costs most to lay out: the
    // box shows the quote whole where it fits (a digit under its marks is one
    // character), else its ends, its own words whole, and fits on the screen.
    void aQuoteAsLongAsAFieldTakesGetsABoxOfItsEnds_data() {
        QTest::addColumn<QString>("quote");
        QTest::addColumn<bool>("whole");
        constexpr qsizetype kMost = 32767;
        QTest::newRow("digits between spaces") << QString("7 ").repeated(kMost / 2) << false;
        QTest::newRow("combining marks") << "7" + QString(kMost - 1, QChar(0x0301)) << true;
        QTest::newRow("pop-isolate marks") << QString(kMost, QChar(0x2069)) << false;
        QTest::newRow("CJK") << QString(kMost, QChar(0x4E2D)) << false;
        QTest::newRow("Hebrew words and digits") << QString("25 שנה ").repeated(kMost / 7) << false;
    }
    void aQuoteAsLongAsAFieldTakesGetsABoxOfItsEnds() {
        QFETCH(QString, quote);
        QFETCH(bool, whole);
        const QString words = "' is not a valid integer value.";
        const TMessageBox box(w.get(), "fendo2", {"'" + quote + words, 1, quote.size() + 1},
                              QStyle::SP_MessageBoxCritical);
        QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(box.geometry()));
        if (whole) {
            QCOMPARE(box.Text(), "'" + quote + words);
            return;
        }
        const qsizetype cut = box.Text().indexOf(" … ");
        QVERIFY(cut > 1);
        const qsizetype right = box.Text().size() - cut - 3 - words.size();
        QVERIFY(right > 0);
        QCOMPARE(box.Text(), "'" + quote.left(cut - 1) + " … " + quote.right(right) + words);
    }

    // Faces that draw some characters taller than the box's font: the box, measured
    // as it is laid out, stays on the screen with its whole frame, its text all
    // visible. The message font is the package's own DejaVu Sans; what draws the
    // rest is what fontconfig finds here (Droid Sans Fallback, Noto).
    void tallFacesKeepTheBoxOnTheScreen_data() {
        QTest::addColumn<QString>("quote");
        QTest::newRow("CJK") << QString(4000, QChar(0x4E2D));
        QTest::newRow("pop-isolate marks") << QString(20000, QChar(0x2069));
        QTest::newRow("Tibetan") << QString(4000, QChar(0x0F40));
    }
    void tallFacesKeepTheBoxOnTheScreen() {
        QFETCH(QString, quote);
        const QFont before = QApplication::font("QMessageBox");
        const auto restore = qScopeGuard([&] { QApplication::setFont(before, "QMessageBox"); });
        QFont dejaVu("DejaVu Sans");
        dejaVu.setPixelSize(16);
        QApplication::setFont(dejaVu, "QMessageBox");
        const TMessageBox box(w.get(), "fendo2",
                              ErrorBoxText("'" + quote.toStdString() + "' is not a valid"),
                              QStyle::SP_MessageBoxCritical);
        const auto* label = box.findChild<QLabel*>("text");
        QVERIFY(label);
        const auto* document = label->findChild<QTextDocument*>();
        QVERIFY(document);
        QVERIFY(document->size().height() <= label->height());
        // The box as a window manager frames it: with room for a title bar.
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        QVERIFY2(box.height() + 64 <= screen.height(), qPrintable(QString::number(box.height())));
    }

    // A screen reader, and whatever is copied of the box, get the text as it reads:
    // the control characters as their symbols, not their marks, no isolate, the
    // user's breaks of a line as typed and no others.
    void theBoxHandsOnWhatItReads() {
        QString quote = QString("12") + QChar(0) + "34\u202E\n";
        while (quote.size() < 400)
            quote += "abc ";
        const QString reading =
            "'12\u240034\u202E\n" + quote.mid(7) + "' is not a valid integer value.";
        const TMessageBox box(
            w.get(), "fendo2",
            ErrorBoxText(("'" + quote + "' is not a valid integer value").toStdString()),
            QStyle::SP_MessageBoxCritical);
        auto* label = box.findChild<QLabel*>("text");
        QVERIFY(label);
        const QString drawn = DocumentOf(*label).toRawText();
        QVERIFY(drawn.contains(QChar::LineSeparator)); // lines of its own
        QCOMPARE(box.Text(), reading);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), reading);
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<TMessageBox*>(&box))
                     ->text(QAccessible::Description),
                 reading);

        label->setSelection(0, int(drawn.size()));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), reading);
        // A part: from the NUL's mark to the end of the quote.
        const qsizetype from = drawn.indexOf("\u202FNUL");
        const qsizetype to = drawn.lastIndexOf("' is");
        label->setSelection(int(from), int(to - from));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 reading.mid(3, reading.lastIndexOf("' is") - 3));
        // The label's menu, with nothing selected: all of it selected, then copied.
        QApplication::clipboard()->clear();
        label->setSelection(0, 0);
        QStringList menus; // each menu's items, those greyed out in brackets
        const auto choose = [&](int index) {
            QTimer::singleShot(50, [&, index] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QStringList items;
                for (QAction* action : menu->actions())
                    if (!action->isSeparator())
                        items << (action->isEnabled() ? action->text()
                                                      : '(' + action->text() + ')');
                menus << items.join(", ");
                menu->actions().value(index)->trigger();
                menu->close();
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
            QApplication::sendEvent(label, &event);
        };
        choose(2); // after the separator
        choose(0);
        QCOMPARE(menus, QStringList({"(&Копировать), Выделить всё", "&Копировать, Выделить всё"}));
        QCOMPARE(QApplication::clipboard()->text(), reading);
    }
};

FENDO2_TEST_MAIN(BoxesTest)

#include "boxes_test.moc"
