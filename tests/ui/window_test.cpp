// SPDX-License-Identifier: MIT
// The main window driven as a user drives it: keys, clicks and the real modal boxes,
// which a poller answers as they appear.
#include "forms/application.h"
#include "forms/jpeg.h"
#include "forms/message_box.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

struct Box {
    QString title, text; // the text as shown, before it is broken into lines
    QString lines;       // the label's lines, joined by newlines
    bool icon;
    QString edit1; // what the strength field held while the box was open
    QRect frame;
    int textWidth;
    bool textFits; // all of the text is visible in the box, wrapped
    QString button;
    QSize size;         // the box without its frame
    QRect textAt, okAt; // within the box
    int spacing;        // the style's between text and button
};

bool TextFits(const QLabel& label) {
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, label.width(), std::numeric_limits<int>::max()), Qt::TextWordWrap,
        label.text());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// Answers every modal box that opens while it lives, recording what it showed.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(const TFendo2& window, int key = Qt::Key_Return)
        : window_(window), key_(key) {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll);
        timer_.start(20);
    }
    QList<Box> seen;

private:
    void Poll() {
        auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const auto* text = box->findChild<QLabel*>("text");
        const auto* ok = box->findChild<QPushButton*>("OK");
        seen.append({box->windowTitle(), box->Text(), text ? text->text() : "(no text)",
                     box->findChild<QLabel*>("icon") != nullptr, window_.Edit1->text(),
                     box->frameGeometry(), text ? text->width() : 0, text && TextFits(*text),
                     ok ? ok->text() : "(no button)", box->size(),
                     text ? text->geometry() : QRect(), ok ? ok->geometry() : QRect(),
                     box->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, box)});
        QTest::keyClick(box, static_cast<Qt::Key>(key_));
    }
    const TFendo2& window_;
    int key_;
    QTimer timer_;
};

// The rows of a test run under each of Qt's own styles.
void AddStyleRows() {
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << "fusion";
    QTest::newRow("windows") << "windows";
}

// The application's style switched for as long as it lives.
class StyleInUse {
public:
    explicit StyleInUse(const QString& style) : before_(QApplication::style()->name()) {
        QApplication::setStyle(style);
    }
    ~StyleInUse() { QApplication::setStyle(before_); }

private:
    QString before_;
};

QRadioButton* Item(TRadioGroup* group, int index) {
    return qobject_cast<QRadioButton*>(group->Buttons().at(index));
}

QColor Mean(const QImage& image, QRect area) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

template <class Test> int Count(const QImage& image, QRect area, Test test) {
    int n = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

QString AccessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFendo2> w;

    // Makes every estimate end at the weight with the error box: one box per run.
    void BreakWeight() { w->Edit2->setText("x"); }

private slots:
    void init() {
        w = std::make_unique<TFendo2>();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() { w.reset(); }

    void startsWithInitialValuesAndFocusInStrength() {
        QCOMPARE(w->Label3->text(), "ПОКА НЕ ИЗВЕСТНО");
        QCOMPARE(QApplication::focusWidget(), w->Edit1);
        QCOMPARE(w->windowTitle(), "Fendo2");
        QCOMPARE(w->Edit1->text(), "40");
        QCOMPARE(w->Edit3->text(), "20");
        QCOMPARE(w->Edit2->text(), "70");
        QCOMPARE(w->VersionLabel->text(), "Версия 1.4 ");
        const std::pair<TRadioGroup*, int> selected[] = {
            {w->RadioGroup1, 2}, {w->RadioGroup2, 0}, {w->RadioGroup3, 0},
            {w->RadioGroup4, 1}, {w->RadioGroup5, 0}, {w->RadioGroup6, 1},
            {w->RadioGroup7, 0}, {w->RadioGroup8, 0}, {w->RadioGroup9, 0}};
        for (auto [group, index] : selected)
            QCOMPARE(group->ItemIndex(), index);
        QCOMPARE(w->RadioGroup2->Caption(), "Результат");
        QCOMPARE(w->RadioGroup2->Buttons().at(2)->text(), "Напиться до поросячего визга");
        QVERIFY(!w->Image2->Picture().isNull());
    }

    // The intended layout, control by control: where it sits, in which faces it asks
    // to be drawn, in order of preference, and at what height. A label's width
    // follows its text.
    void controlsSitAtTheirPlacesInTheirFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        const QStringList arial = {"Arial Unicode MS", "Arial", "Liberation Sans"};
        const QStringList window = {"MS Sans Serif", "Liberation Sans"};
        struct Row {
            const char* name;
            QRect bounds;
            const QStringList& families;
            int pixels = 11;
            bool bold = false;
        };
        const Row rows[] = {
            {"Label1", {7, 16, 90, 15}, arial},
            {"Edit1", {110, 16, 33, 23}, arial},
            {"RadioGroup3", {7, 48, 137, 49}, arial},
            {"RadioGroup5", {7, 96, 137, 49}, arial},
            {"Label7", {7, 152, 65, 15}, arial},
            {"Edit3", {7, 168, 121, 21}, window},
            {"Label6", {8, 191, 44, 15}, arial},
            {"Edit2", {7, 206, 121, 23}, arial},
            {"RadioGroup7", {6, 237, 137, 57}, arial},
            {"RadioGroup2", {155, 8, 190, 57}, arial},
            {"RadioGroup4", {155, 64, 190, 73}, arial},
            {"RadioGroup6", {156, 136, 189, 73}, arial},
            {"RadioGroup1", {156, 215, 189, 57}, arial},
            {"RadioGroup9", {157, 280, 188, 57}, window},
            {"Image2", {352, 16, 209, 193}, window},
            {"RadioGroup8", {352, 216, 185, 57}, window},
            {"Button1", {352, 312, 129, 25}, arial},
            {"Label2", {0, 328, 143, 21}, arial, 16},
            {"Label3", {0, 357, 182, 21}, arial, 16, true},
            {"VersionLabel", {9, 400, 58, 13}, window},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name)
                << QString(row.name) << row.bounds << row.families << row.pixels << row.bold;
    }
    void controlsSitAtTheirPlacesInTheirFaces() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QStringList, families);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        auto* control = w->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), w->Client());
        if (auto* label = qobject_cast<TLabel*>(control)) {
            QCOMPARE(label->pos(), bounds.topLeft());
            QCOMPARE(label->height(), bounds.height());
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            QVERIFY(label->fontMetrics().height() <= bounds.height() + 1);
        } else {
            QCOMPARE(control->geometry(), bounds);
        }
        QCOMPARE(control->font().families(), families);
        QCOMPARE(QFontInfo(control->font()).pixelSize(), pixels);
        QCOMPARE(QFontInfo(control->font()).bold(), bold);
    }

    void strengthLabelIsBlack() {
        QCOMPARE(w->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Under both of Qt's own styles (and in the scaled run at scale 2): every item
    // inside its group's frame below the caption, wholly shown, and clear of every
    // other control; every caption on its frame.
    void noItemTextIsClippedOrOverlapped_data() { AddStyleRows(); }
    void noItemTextIsClippedOrOverlapped() {
        QFETCH(QString, style);
        const StyleInUse styled(style);
        const QList<QWidget*> controls =
            w->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto* group : w->findChildren<TRadioGroup*>()) {
            const int caption = group->fontMetrics().height();
            QVERIFY(6 + group->fontMetrics().horizontalAdvance(group->Caption()) + 4 <
                    group->width());
            for (QAbstractButton* item : group->Buttons()) {
                const QString name = item->objectName();
                const QRect at = item->geometry();
                QVERIFY2(at.top() >= caption && at.bottom() < group->height() - 1,
                         qPrintable(name));
                QVERIFY2(at.left() >= 2 && at.right() < group->width() - 1, qPrintable(name));
                // The circle and a line of text fit the row's height.
                QVERIFY2(item->fontMetrics().height() <= at.height(), qPrintable(name));
                QVERIFY2(item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr,
                                                    item) <= at.height(),
                         qPrintable(name));
                QVERIFY2(item->sizeHint().width() <= at.width(), qPrintable(name));
                const QRect inClient = at.translated(group->pos());
                for (QWidget* other : controls)
                    if (other != group && other->isVisible())
                        QVERIFY2(!inClient.intersects(other->geometry()),
                                 qPrintable(name + " overlaps " + other->objectName()));
            }
        }
        QVERIFY(w->Button1->sizeHint().width() <= w->Button1->width());
    }

    void windowHasAFixedSize() {
        QCOMPARE(w->Client()->size(), QSize(570, 415));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const QSize before = w->size();
        w->resize(800, 600);
        QCOMPARE(w->size(), before);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowSystemMenuHint);
    }

    void enterAtOnceGivesTheEstimate() {
        BoxAnswerer boxes(*w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");
        QVERIFY(w->Label3->width() >=
                w->Label3->fontMetrics().horizontalAdvance(w->Label3->text()));
        QVERIFY(boxes.seen.isEmpty());
    }

    void clickOnTheButtonGivesTheEstimate() {
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");
    }

    void oneEstimatePerPlainEnter_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("estimates");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Enter in strength") << "Edit1" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Enter in age") << "Edit3" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("keypad Enter in weight") << "Edit2" << int(Qt::Key_Enter) << keypad << 1;
        QTest::newRow("Enter on a radio button")
            << "RadioGroup4.1" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Enter on the button") << "Button1" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Shift+Enter on the button")
            << "Button1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Shift+Enter in an entry")
            << "Edit1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Enter in an entry")
            << "Edit3" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Alt+keypad Enter on a radio button")
            << "RadioGroup1.2" << int(Qt::Key_Enter) << (int(Qt::AltModifier) | keypad) << 0;
    }
    void oneEstimatePerPlainEnter() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, estimates);
        BreakWeight();
        auto* control = w->findChild<QWidget*>(focus);
        QVERIFY(control);
        control->setFocus();
        BoxAnswerer boxes(*w);
        QTest::keyClick(control, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(boxes.seen.size(), estimates);
    }

    // With no control focused, keys reach the window itself.
    void keysToTheWindowItself_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("estimates");
        QTest::newRow("Enter: the default button") << int(Qt::Key_Return) << 0 << "\r" << 1;
        QTest::newRow("Shift+Enter: a carriage return")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "\r" << 1;
        QTest::newRow("Ctrl+M: a carriage return")
            << int(Qt::Key_M) << int(Qt::ControlModifier) << "\r" << 1;
        QTest::newRow("Ctrl+Enter: nothing")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << "" << 0;
        QTest::newRow("a letter: nothing") << int(Qt::Key_A) << 0 << "a" << 0;
    }
    void keysToTheWindowItself() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, estimates);
        BreakWeight();
        QApplication::focusWidget()->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        BoxAnswerer boxes(*w);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(w.get(), &press);
        QCOMPARE(boxes.seen.size(), estimates);
    }

    void strengthTakesAtMostThreeCharacters() {
        w->Edit1->clear();
        QTest::keyClicks(w->Edit1, "1234");
        QCOMPARE(w->Edit1->text(), "123");
        w->Edit2->clear();
        QTest::keyClicks(w->Edit2, "12345 abc");
        QCOMPARE(w->Edit2->text(), "12345 abc");
    }

    void tabGoesThroughTheControlsInOrder() {
        const QStringList expected = {"Edit2",         "RadioGroup1.2", "RadioGroup2.0",
                                      "RadioGroup3.0", "RadioGroup4.1", "RadioGroup5.0",
                                      "RadioGroup6.1", "Edit3",         "RadioGroup7.0",
                                      "RadioGroup8.0", "Button1",       "RadioGroup9.0"};
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->Button1);
    }

    void tabIntoAnEntrySelectsItsText() {
        QTest::keyClick(w->Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Edit2);
        QCOMPARE(w->Edit2->selectedText(), "70");
    }

    // Down and Right to the next item, Up and Left to the one before, round the group.
    void arrowsGoRoundAGroup_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("Up") << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("Left") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("Down from the last to the first") << 3 << int(Qt::Key_Down) << 0;
        QTest::newRow("Right from the last to the first") << 3 << int(Qt::Key_Right) << 0;
        QTest::newRow("Up from the first to the last") << 0 << int(Qt::Key_Up) << 3;
        QTest::newRow("Left from the first to the last") << 0 << int(Qt::Key_Left) << 3;
    }
    void arrowsGoRoundAGroup() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        w->RadioGroup4->SetItemIndex(from);
        Item(w->RadioGroup4, from)->setFocus();
        QTest::keyClick(Item(w->RadioGroup4, from), static_cast<Qt::Key>(key));
        QCOMPARE(w->RadioGroup4->ItemIndex(), to);
        QCOMPARE(QApplication::focusWidget(), Item(w->RadioGroup4, to));
        QCOMPARE(w->RadioGroup1->ItemIndex(), 2); // other groups untouched
    }

    // Anywhere on an item's row inside the frame, right of its text too.
    void anItemTakesClicksAcrossItsRow() {
        QRadioButton* item = Item(w->RadioGroup3, 1);
        const QPoint farRight(item->width() - 3, item->height() / 2);
        QVERIFY(farRight.x() > item->fontMetrics().horizontalAdvance(item->text()) + 30);
        QTest::mouseClick(item, Qt::LeftButton, {}, farRight);
        QCOMPARE(w->RadioGroup3->ItemIndex(), 1);
        QTest::mouseClick(Item(w->RadioGroup3, 0), Qt::LeftButton);
        QTest::mouseClick(Item(w->RadioGroup3, 0), Qt::LeftButton); // the selected one stays
        QCOMPARE(w->RadioGroup3->ItemIndex(), 0);
    }

    void theFirstKeysTypedReplaceTheStrength() {
        QCOMPARE(QApplication::focusWidget(), w->Edit1);
        QCOMPARE(w->Edit1->selectedText(), "40");
        QTest::keyClicks(w->Edit1, "50");
        QCOMPARE(w->Edit1->text(), "50");
    }

    // After a box, the focus comes back to the field as it was: no selection.
    void theFocusComesBackFromABoxUnselected() {
        w->Edit1->setText("100");
        w->Edit1->setCursorPosition(1);
        BoxAnswerer boxes(*w);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        w->activateWindow(); // as the window manager does when the box has gone
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), w->Edit1);
        QCOMPARE(w->Edit1->text(), "96");
        QVERIFY(!w->Edit1->hasSelectedText());
    }

    // Drawn as the style draws a default button, under both of Qt's own styles.
    void theDefaultButtonLooksLikeOne_data() { AddStyleRows(); }
    void theDefaultButtonLooksLikeOne() {
        QFETCH(QString, style);
        QVERIFY(w->Button1->isDefault());
        const std::unique_ptr<QStyle> drawing(QStyleFactory::create(style));
        QVERIFY(drawing);
        QPushButton plain(w->Button1->text(), w->Client());
        plain.setGeometry(w->Button1->geometry());
        plain.setFont(w->Button1->font());
        plain.setStyle(drawing.get());
        w->Button1->setStyle(drawing.get());
        const QImage asDefault = w->Button1->grab().toImage();
        const QImage asPlain = plain.grab().toImage();
        w->Button1->setStyle(nullptr);
        QVERIFY(asDefault != asPlain);
    }

    void aNoticeComesBeforeItsRewrite() {
        w->Edit1->setText("100");
        BoxAnswerer boxes(*w, Qt::Key_Escape);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, "Больше в спирте не бывает :)");
        QCOMPARE(boxes.seen[0].title, Application().Title());
        QVERIFY(!boxes.seen[0].icon);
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
        QVERIFY(boxes.seen[1].icon);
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
        QVERIFY(boxes.seen[0].text.startsWith("'777"));
        QVERIFY(boxes.seen[0].text.endsWith("' is not a valid integer value."));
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
                                  << "'двадцать' is not a valid integer value.";
        QTest::newRow("full-width digits")
            << QByteArray("２０") << "'２０' is not a valid integer value.";
        QTest::newRow("emoji") << QByteArray("20🍺") << "'20🍺' is not a valid integer value.";
        QTest::newRow("a lone invalid byte") << QByteArray("2\xff"
                                                           "0")
                                             << "'2\uFFFD0' is not a valid integer value.";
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
        QVERIFY(!boxes.seen[0].icon);
        QCOMPARE(w->Label3->text(), "ПОКА НЕ ИЗВЕСТНО");
        QCOMPARE(w->Edit1->text() + w->Edit3->text() + w->Edit2->text(), "402070");
        QCOMPARE(w->RadioGroup6->ItemIndex(), 3);
    }

    // Qt's own texts are Russian too, whatever the locale (the plain run has LANG=C).
    void theEntryFieldsContextMenuIsRussian() {
        const std::unique_ptr<QMenu> menu(w->Edit2->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        QCOMPARE(texts, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                     "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
    }

    void theMenuBarIsInTheMenusFont() {
        QCOMPARE(w->MainMenu1->font(), QApplication::font("QMenu"));
        QCOMPARE(w->N1->menu()->font(), QApplication::font("QMenu"));
    }

    // Alt alone or F10 highlights "О программе"; Down opens it; Esc, then Esc again,
    // goes back to the field that had the focus.
    void theMenuBarFromTheKeyboard_data() {
        QTest::addColumn<bool>("alt");
        QTest::newRow("Alt") << true;
        QTest::newRow("F10") << false;
    }
    void theMenuBarFromTheKeyboard() {
        QFETCH(bool, alt);
        w->Edit3->setFocus();
        const QRect item = w->MainMenu1->actionGeometry(w->N1);
        const QImage idle = w->MainMenu1->grab(item).toImage();
        if (alt) {
            QTest::keyPress(w->Edit3, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(w->Edit3, Qt::Key_Alt);
        } else {
            QTest::keyClick(w->Edit3, Qt::Key_F10);
        }
        QCOMPARE(w->MainMenu1->activeAction(), w->N1);
        QCOMPARE(QApplication::focusWidget(), w->MainMenu1);
        QVERIFY(w->MainMenu1->grab(item).toImage() != idle); // drawn highlighted
        QTest::keyClick(w->MainMenu1, Qt::Key_Down);
        QTRY_VERIFY(w->N1->menu()->isVisible());
        QTest::keyClick(w->N1->menu(), Qt::Key_Escape);
        QTRY_VERIFY(!w->N1->menu()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), w->Edit3);
        QCOMPARE(w->MainMenu1->activeAction(), nullptr);
    }

    void theMenuHasItsItemsInOrder() {
        QCOMPARE(w->MainMenu1->actions(), QList<QAction*>{w->N1});
        QCOMPARE(w->N1->text(), "О программе");
        QCOMPARE(w->N1->menu()->actions(), (QList<QAction*>{w->texct1, w->N2, w->N3}));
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

    void aScreenReaderHearsLabelsAndItems() {
        QCOMPARE(AccessibleName(w->Edit1), "Крепость напитка");
        QCOMPARE(AccessibleName(w->Edit3), "Ваш возраст");
        QCOMPARE(AccessibleName(w->Edit2), "Ваш Вес");
        QCOMPARE(AccessibleName(Item(w->RadioGroup5, 1)), "Женский");
        QCOMPARE(AccessibleName(w->RadioGroup5), "Ваш пол");
        QCOMPARE(AccessibleName(w->Label3), "ПОКА НЕ ИЗВЕСТНО");
        QCOMPARE(AccessibleName(w->Button1), "РАСЧЕТ");
        QVERIFY(!AccessibleName(w->Image2).isEmpty());
    }

    // Both pictures are baseline JFIF with three components, of the same scene.
    void thePictureComesInTwoDensities_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("normal") << ":/picture.jpg" << QSize(213, 198);
        QTest::newRow("doubled") << ":/picture@2x.jpg" << QSize(426, 396);
    }
    void thePictureComesInTwoDensities() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(data.startsWith("\xff\xd8\xff\xe0") && data.mid(6, 5) == QByteArray("JFIF\0", 5));
        const qsizetype frame = data.indexOf("\xff\xc0"); // baseline
        QVERIFY(frame > 0);
        QCOMPARE(data.indexOf("\xff\xc2"), -1); // not progressive
        const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
        QCOMPARE(
            QSize(byte(frame + 7) << 8 | byte(frame + 8), byte(frame + 5) << 8 | byte(frame + 6)),
            size);
        QCOMPARE(byte(frame + 9), 3u); // components

        const QImage picture = DecodeJpeg(data);
        QCOMPARE(picture.size(), size);
        const int k = size.width() / 213;
        QVERIFY(qGray(picture.pixel(2 * k, 195 * k)) > 245); // the white ground
        QVERIFY(qGray(picture.pixel(208 * k, 5 * k)) > 245);
        const QColor cork = Mean(picture, QRect(158 * k, 33 * k, 8 * k, 6 * k));
        QVERIFY2(cork.red() > cork.blue() + 40, qPrintable(cork.name()));
        const QColor glass = Mean(picture, QRect(90 * k, 150 * k, 40 * k, 30 * k));
        QVERIFY2(qGray(glass.rgb()) < 250 && qGray(glass.rgb()) > 150, qPrintable(glass.name()));
    }

    void theDensityDecidesWhichPictureIsUsed() {
        QVERIFY(!TImage::WantsDoubled(1.0));
        QVERIFY(!TImage::WantsDoubled(1.25));
        QVERIFY(TImage::WantsDoubled(1.5));
        QVERIFY(TImage::WantsDoubled(2.0));
        const QImage& shown = w->Image2->Picture();
        const qreal ratio = TImage::WantsDoubled(w->Image2->devicePixelRatioF()) ? 2 : 1;
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), QSize(213, 198) * ratio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(213, 198)); // the same logical size
    }

    // Drawn from the control's corner at its natural size; the control clips it.
    void thePictureIsDrawnUnscaledAndClipped() {
        const QImage drawn = w->Image2->grab().toImage();
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(209, 193));
        const QImage& picture = w->Image2->Picture();
        const qreal ratio = picture.devicePixelRatio();
        for (QPoint at : {QPoint(160, 36), QPoint(100, 160), QPoint(205, 190)}) {
            const QPoint pixel = at * ratio;
            QCOMPARE(QColor(drawn.pixel(pixel)), QColor(picture.pixel(pixel)));
        }
    }

    void aDamagedPictureDecodesToNothing() {
        QFile picture(":/picture.jpg");
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray whole = picture.readAll();
        QVERIFY(!DecodeJpeg(whole).isNull());
        QVERIFY(DecodeJpeg(whole.left(whole.size() / 3)).isNull());
        QVERIFY(DecodeJpeg("not a picture").isNull());
        QVERIFY(DecodeJpeg({}).isNull());

        // A header that claims 65535 x 65535 pixels gives no picture, and allocates none.
        QByteArray huge = whole;
        const qsizetype frame = huge.indexOf("\xff\xc0");
        QVERIFY(frame > 0);
        huge.replace(frame + 5, 4, "\xff\xff\xff\xff");
        QVERIFY(DecodeJpeg(huge).isNull());
    }

    // The window's icon and every installed one: transparent ground, the name in
    // black along the top, a green 2 in the lower right; the 32-px one in 16 colours.
    void theIconShowsOnAnyBackground_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::newRow("built in") << ":/fendo2.png" << 32;
        const QString icons = QStringLiteral(FENDO2_INSTALL_TREE "/usr/share/icons/hicolor/");
        for (int px : {32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(px) + " px installed"))
                << icons + QString::number(px) + "x" + QString::number(px) +
                       "/apps/" FENDO2_ID ".png"
                << px;
    }
    void theIconShowsOnAnyBackground() {
        QFETCH(QString, path);
        QFETCH(int, size);
        QVERIFY2(QFile::exists(path), qPrintable(path + " is missing (ctest installs it)"));
        const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        // Below the name, left of the 2, is open ground.
        QCOMPARE(Count(icon, QRect(0, size / 2, size / 4, size / 2),
                       [](QRgb p) { return qAlpha(p) > 0; }),
                 0);
        const auto black = [](QRgb p) {
            return qAlpha(p) > 200 && std::max({qRed(p), qGreen(p), qBlue(p)}) < 50;
        };
        const auto green = [](QRgb p) {
            return qAlpha(p) > 200 && qGreen(p) > qRed(p) + 50 && qGreen(p) > qBlue(p) + 50;
        };
        const int area = size * size;
        QVERIFY(Count(icon, QRect(0, 0, size, size / 4), black) > area / 40);
        QCOMPARE(Count(icon, QRect(0, size * 3 / 8, size, size), black), 0);
        QVERIFY(Count(icon, QRect(size / 2, size / 2, size / 2, size / 2), green) > area / 16);
        QCOMPARE(Count(icon, QRect(0, 0, size, size / 4), green), 0);
        if (size == 32) {
            QSet<QRgb> colours;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    colours.insert(icon.pixel(x, y));
            QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        }
    }

    void theWindowHandsOutTheIcon() {
        const QImage icon = w->windowIcon().pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(w->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    void anythingAHandlerThrowsGetsTheErrorBox() {
        BoxAnswerer boxes(*w);
        Application().Dispatch([] { throw 42; });
        Application().Dispatch([] { throw std::runtime_error("Плохо"); });
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[0].text, "Непредвиденная ошибка.");
        QCOMPARE(boxes.seen[1].text, "Плохо.");
        QVERIFY(boxes.seen[0].icon && boxes.seen[1].icon);
    }

    void titleComesFromTheExecutable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/fendo2"
                                   << "fendo2";
        QTest::newRow("capitals after the first") << "C:/Prog/FENDO2.EXE"
                                                  << "Fendo2";
        QTest::newRow("cut at the first dot") << "/opt/my.app.bin"
                                              << "my";
        QTest::newRow("no name") << ""
                                 << "";
    }
    void titleComesFromTheExecutable() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TitleFromExecutable(path), title);
    }

    void errorBoxAddsAFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "'abc' is not a valid integer value"
                                << "'abc' is not a valid integer value.";
        QTest::newRow("already a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("sorts before the full stop") << "Stop!"
                                                    << "Stop!";
        QTest::newRow("Cyrillic") << "Ошибка"
                                  << "Ошибка.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("long, kept whole")
            << "'" + QString(1000, 'x') + "' is not a valid integer value"
            << "'" + QString(1000, 'x') + "' is not a valid integer value.";
    }
    void errorBoxAddsAFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message.toStdString()), text);
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
