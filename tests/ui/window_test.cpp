// SPDX-License-Identifier: MIT
// The main window driven as a user drives it: its layout, keys, clicks, focus and
// menu bar, with the real modal boxes answered as they appear.
#include "tests/core/answer_rows.h"
#include "tests/core/recording_window.h"
#include "tests/ui/window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleHints>
#include <QStyleOptionButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

namespace {

QRadioButton* Item(TRadioGroup* group, int index) {
    return qobject_cast<QRadioButton*>(group->Buttons().at(index));
}

QString AccessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// A palette as a desktop's colour scheme gives it, whose text colours all differ:
// the scheme's own in the run that gives one through qt6ct, otherwise one made so
// from Qt's.
QPalette DistinctPalette() {
    QPalette palette = QApplication::palette();
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == "qt6ct")
        return palette;
    palette.setColor(QPalette::Window, QColor(0xef, 0xeb, 0xe7));
    palette.setColor(QPalette::Button, QColor(0xd8, 0xe0, 0xe8));
    palette.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    palette.setColor(QPalette::ButtonText, QColor(0x00, 0x80, 0x00));
    palette.setColor(QPalette::Base, QColor(0xff, 0xff, 0xf0));
    palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0xc0));
    return palette;
}

// Where a control draws its text, on the client area: a label's or button's whole
// area, a group's caption on its frame line, an item's text beside its circle, a
// field's inside its frame.
QRect TextArea(const QWidget& control, const TFendo2& window) {
    QRect area = control.rect();
    if (auto* group = qobject_cast<const TRadioGroup*>(&control)) {
        area = QRect(6, 0, group->fontMetrics().horizontalAdvance(group->Caption()) + 4,
                     group->fontMetrics().height());
    } else if (auto* item = qobject_cast<const QRadioButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        area = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    } else if (qobject_cast<const QLineEdit*>(&control) ||
               qobject_cast<const QPushButton*>(&control)) {
        area = control.rect().adjusted(4, 4, -4, -4);
    }
    return QRect(control.mapTo(window.Client(), area.topLeft()), area.size());
}

int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}
bool Near(QColor a, QColor b) {
    return Distance(a, b) <= 48;
}

// The colour text is drawn in: of the pixels painted, the one farthest from the
// background, which a glyph's stem covers whole.
QColor Ink(const QImage& image, QColor background) {
    QColor ink = background;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixel(x, y);
                Distance(pixel, background) > Distance(ink, background))
                ink = pixel;
    return ink;
}

// The colour a control's text is drawn on: the one most of its pixels have.
QColor Ground(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// The contrast of two colours as WCAG defines it, from their relative luminance.
double Contrast(QColor a, QColor b) {
    const auto luminance = [](QColor colour) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Which group holds the answer to which of the estimate's questions.
struct Question {
    const char* group;
    InputsAnswer answer;
};
const Question kQuestions[] = {
    {"RadioGroup2", &Inputs::goal},       {"RadioGroup3", &Inputs::beer},
    {"RadioGroup4", &Inputs::snack},      {"RadioGroup5", &Inputs::sex},
    {"RadioGroup6", &Inputs::experience}, {"RadioGroup1", &Inputs::smoking},
    {"RadioGroup7", &Inputs::hangovers},  {"RadioGroup8", &Inputs::place},
    {"RadioGroup9", &Inputs::time},
};

// How wide, in pixels, a line of text drawn across the middle of an image is: from
// the first column to the last that, in the middle third of the rows, where every
// letter is, has a pixel not of the ground's colour, the most common one. Lines the
// style draws along the edges are not the text: those above and below are outside
// the middle, those at the sides are columns of one colour.
qreal TextWidth(const QImage& image) {
    const int top = image.height() / 3, bottom = image.height() * 2 / 3;
    QHash<QRgb, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb ground =
        std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
            return a.second < b.second;
        })->first;
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x) {
        bool drawn = false, oneColour = true;
        for (int y = top; y < bottom; ++y) {
            drawn = drawn || image.pixel(x, y) != ground;
            oneColour = oneColour && image.pixel(x, y) == image.pixel(x, top);
        }
        if (drawn && !oneColour) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return right < left ? 0 : (right - left + 1) / image.devicePixelRatio();
}

// What a user, a screen reader's client or the keys and mouse, may ask of the window.
enum class Ask { Insert, Value, Press, Choose, Command, Enter, Click };

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void AskOf(TFendo2& window, Ask ask) {
    switch (ask) {
    case Ask::Insert: Accessible(window.Edit3)->editableTextInterface()->insertText(0, "1"); break;
    case Ask::Value: Accessible(window.Edit3)->setText(QAccessible::Value, "30"); break;
    case Ask::Press:
        Accessible(window.Button1)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Ask::Choose:
        Accessible(Item(window.RadioGroup4, 0))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Ask::Command: {
        // "Версия", the first command of the menu bar's first menu, as a screen reader
        // reaches it through the menu bar.
        QAccessibleInterface* menu = Accessible(window.MainMenu1)->child(0)->child(0);
        menu->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    case Ask::Enter: QTest::keyClick(window.Edit1, Qt::Key_Return); break;
    case Ask::Click: QTest::mouseClick(window.Button1, Qt::LeftButton); break;
    }
    // A press is a click animated over a moment: until it has ended, it may yet click.
    QTRY_VERIFY(!window.Button1->isDown());
}

// What the window holds that a user can change.
QStringList Held(const TFendo2& window) {
    QStringList held = {window.Edit1->text(), window.Edit2->text(), window.Edit3->text(),
                        window.Label3->text()};
    for (const TRadioGroup* group : window.findChildren<TRadioGroup*>())
        held << QString::number(group->ItemIndex());
    return held;
}
} // namespace

class WindowTest : public WindowFixture {
    Q_OBJECT

private:
    // Makes every estimate end at the weight with the error box: one box per run.
    void BreakWeight() { w->Edit2->setText("x"); }

private slots:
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

    // The intended layout, control by control: where it sits, in which faces it is
    // meant to be drawn, in order of preference, and at what height. A label's width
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
        // Drawn in the first of its faces that is installed (Liberation Sans here, at least).
        const QStringList installed = QFontDatabase::families();
        const auto face = std::find_if(families.begin(), families.end(), [&](const QString& f) {
            return installed.contains(f, Qt::CaseInsensitive);
        });
        QVERIFY(face != families.end());
        QCOMPARE(QFontInfo(control->font()).family(), *face);
        QCOMPARE(QFontInfo(control->font()).pixelSize(), pixels);
        QCOMPARE(QFontInfo(control->font()).bold(), bold);
    }

    // Under a desktop palette whose window text, button text and field text all
    // differ, as painted: every label in the window text but the strength's, which
    // is black; the groups' captions and items in the window text; the fields in
    // their text on their base; the button in its text; all on the button face, the
    // client area's. So whether the window is made under that palette or is open
    // when it comes.
    void controlsAreDrawnInTheDesktopsColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ink");        // a palette role, or -1 for black
        QTest::addColumn<int>("background"); // a palette role
        QTest::addColumn<bool>("onIt");      // drawn on it: the button is on the style's face
        const int windowText = QPalette::WindowText, face = QPalette::Button;
        QTest::newRow("the strength's label") << "Label1" << -1 << face << true;
        for (const char* label : {"Label7", "Label6", "Label2", "Label3", "VersionLabel"})
            QTest::newRow(label) << label << windowText << face << true;
        QTest::newRow("a group's caption") << "RadioGroup2" << windowText << face << true;
        QTest::newRow("a group's item") << "RadioGroup2.1" << windowText << face << true;
        QTest::newRow("a group's selected item") << "RadioGroup9.0" << windowText << face << true;
        QTest::newRow("a field") << "Edit2" << int(QPalette::Text) << int(QPalette::Base) << true;
        QTest::newRow("the button") << "Button1" << int(QPalette::ButtonText) << face << false;
    }
    void controlsAreDrawnInTheDesktopsColours() {
        QFETCH(QString, name);
        QFETCH(int, ink);
        QFETCH(int, background);
        QFETCH(bool, onIt);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        const QPalette palette = DistinctPalette();
        const auto color = [&](QPalette::ColorRole role) { return palette.color(role); };
        QVERIFY2(color(QPalette::WindowText) != color(QPalette::ButtonText) &&
                     color(QPalette::WindowText) != color(QPalette::Text),
                 "the theme gave no palette of distinct text colours (is qt6ct installed?)");
        QApplication::setPalette(palette);
        const TFendo2 made;
        QCoreApplication::processEvents(); // the change reaches open windows as an event
        const QColor expected =
            ink < 0 ? QColor(Qt::black) : palette.color(QPalette::ColorRole(ink));
        const QColor ground = palette.color(QPalette::ColorRole(background));
        for (const TFendo2* window : {&made, static_cast<const TFendo2*>(w.get())}) {
            const QWidget* control = window->findChild<QWidget*>(name);
            QVERIFY(control);
            const QImage shown = window->Client()->grab(TextArea(*control, *window)).toImage();
            const QColor drawn = Ink(shown, ground);
            QVERIFY2(Near(drawn, expected),
                     qPrintable(drawn.name() + " drawn, " + expected.name() + " expected"));
            // On the ground itself, or as a style shades it inside a group: not the
            // window colour (35 away under the odd scheme).
            const QColor on = Ground(shown);
            QVERIFY2(!onIt || Distance(on, ground) <= 12,
                     qPrintable("on " + on.name() + ", not " + ground.name()));
        }
        // Where no control sits, the client area shows the button face.
        const QImage corner = w->Client()->grab(QRect(560, 400, 8, 8)).toImage();
        QCOMPARE(QColor(corner.pixel(4, 4)), palette.color(QPalette::Button));
    }

    // The strength's label was designed black on a light face, and is black wherever
    // black reads on the window's face, a contrast of at least 4.5 : 1; on a face
    // where it would not, it is in the window text colour, as the other labels are.
    // So whether the window is made under those colours or is open when they come.
    void theStrengthsLabelIsBlackWhereBlackReads_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<bool>("black");
        QTest::newRow("Fusion's light face, 18.3 : 1")
            << QColor(0xef, 0xef, 0xef) << QColor(0x00, 0x00, 0xc0) << true;
        QTest::newRow("a grey face, 4.56 : 1")
            << QColor(117, 117, 117) << QColor(Qt::white) << true;
        // Coloured faces, where each of red, green and blue counts as WCAG weighs it.
        QTest::newRow("a red face, 4.70 : 1") << QColor(210, 70, 70) << QColor(Qt::white) << true;
        QTest::newRow("a green face, 5.71 : 1") << QColor(70, 150, 70) << QColor(Qt::white) << true;
        QTest::newRow("a grey face a shade darker, 4.49 : 1")
            << QColor(116, 116, 116) << QColor(Qt::white) << false;
        QTest::newRow("qt6ct's darker face, 2.10 : 1")
            << QColor(0x42, 0x42, 0x45) << QColor(Qt::white) << false;
        QTest::newRow("a dark face, 1.71 : 1")
            << QColor(0x35, 0x35, 0x35) << QColor(0xe0, 0xe0, 0xd0) << false;
        // The desktop's own colours, as they are in this run (a dark scheme in one).
        const QPalette desktop = QApplication::palette();
        const QColor face = desktop.color(QPalette::Button);
        QTest::newRow("the desktop's colours")
            << face << desktop.color(QPalette::WindowText) << (Contrast(Qt::black, face) >= 4.5);
    }
    void theStrengthsLabelIsBlackWhereBlackReads() {
        QFETCH(QColor, face);
        QFETCH(QColor, windowText);
        QFETCH(bool, black);
        if (qEnvironmentVariableIsSet("FENDO2_DARK_SCHEME"))
            QVERIFY2(Contrast(Qt::black, face) < 4.5, "no dark scheme (is qt6ct installed?)");
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QPalette palette = before;
        // The client area's face is the button face; the window colour, another, is
        // one on which black would read the other way.
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Window, black ? Qt::black : Qt::white);
        palette.setColor(QPalette::WindowText, windowText);
        QApplication::setPalette(palette);
        const TFendo2 made;
        QCoreApplication::processEvents(); // the change reaches open windows as an event
        const QColor expected = black ? QColor(Qt::black) : windowText;
        for (const TFendo2* window : {&made, static_cast<const TFendo2*>(w.get())}) {
            for (const TLabel* label : {window->Label1, window->Label7}) {
                const QImage shown = window->Client()->grab(label->geometry()).toImage();
                const QColor drawn = Ink(shown, face);
                const QColor wanted = label == window->Label1 ? expected : windowText;
                QVERIFY2(Near(drawn, wanted), qPrintable(label->objectName() + ": " + drawn.name() +
                                                         " drawn, " + wanted.name() + " expected"));
            }
        }
        // Disabled, as under a box, it is drawn as the other labels are.
        w->Client()->setEnabled(false);
        const auto restoreEnabled = qScopeGuard([&] { w->Client()->setEnabled(true); });
        const auto inkOf = [&](const TLabel* label) {
            return Ink(w->Client()->grab(label->geometry()).toImage(), face);
        };
        QVERIFY2(Near(inkOf(w->Label1), inkOf(w->Label7)),
                 qPrintable(inkOf(w->Label1).name() + " disabled, the others " +
                            inkOf(w->Label7).name()));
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

    // Each group's frame is whole round its caption, under both of Qt's own styles:
    // as the style draws the frame alone, corners and all, but for its top edge,
    // left out behind the caption's text and a pixel either side of it; and what
    // lies inside the frame there, below the edge, is the frame's inside, not a
    // notch of the window's face.
    void eachGroupsFrameIsWholeRoundItsCaption_data() { AddStyleRows(); }
    void eachGroupsFrameIsWholeRoundItsCaption() {
        QFETCH(QString, style);
        const StyleInUse styled(style);
        for (TRadioGroup* group : w->findChildren<TRadioGroup*>()) {
            const QString name = group->objectName();
            const qreal ratio = group->devicePixelRatioF();
            const int caption = group->fontMetrics().height();
            // The group alone (the one below it overlaps it by a row), its frame and
            // caption without the items.
            for (QAbstractButton* item : group->Buttons())
                item->hide();
            const QImage shown = group->grab().toImage();
            for (QAbstractButton* item : group->Buttons())
                item->show();
            // The frame alone, as the style draws it, on the window's face.
            QImage alone(shown.size(), QImage::Format_RGB32);
            alone.setDevicePixelRatio(ratio);
            const QColor face = w->Client()->palette().color(w->Client()->backgroundRole());
            alone.fill(face);
            QStyleOptionFrame frame;
            frame.initFrom(group);
            frame.rect = group->rect().adjusted(0, caption / 2, 0, 0);
            frame.lineWidth = 1;
            frame.midLineWidth = 0;
            QPainter painter(&alone);
            group->style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, group);
            painter.end();
            const int textWidth = group->fontMetrics().horizontalAdvance(group->Caption());
            // Behind the text and a pixel either side, the device pixels wholly or partly
            // there; the first and last wholly there.
            const int left = int(std::floor(7 * ratio)),
                      right = int(std::ceil((textWidth + 9) * ratio));
            const int first = int(std::ceil(7 * ratio)),
                      last = int(std::floor((textWidth + 9) * ratio)) - 1;
            const int rows = qRound(caption * ratio);
            const QRgb inside = alone.pixel(left, alone.height() / 2);
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb drawn = shown.pixel(x, y), bare = alone.pixel(x, y);
                    const bool behind = x >= left && x < right && y < rows;
                    const QString at = QString("%1 at %2, %3: ").arg(name).arg(x).arg(y);
                    if (!behind) {
                        QVERIFY2(drawn == bare,
                                 qPrintable(at + "the frame is not whole: " + QColor(drawn).name() +
                                            ", not " + QColor(bare).name()));
                    } else if (bare == inside && inside != face.rgb()) {
                        QVERIFY2(drawn != face.rgb(), qPrintable(at + "a notch in the frame"));
                    } else if ((x == first || x == last) && bare != face.rgb()) {
                        QVERIFY2(drawn == face.rgb(), qPrintable(at + "the edge runs on"));
                    }
                }
            }
        }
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
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    }

    // From the window as it opens, at once: the estimate, shown whole, and no box.
    void enterOrAClickGivesTheEstimate_data() {
        QTest::addColumn<bool>("click");
        QTest::newRow("Enter") << false;
        QTest::newRow("a click on the button") << true;
    }
    void enterOrAClickGivesTheEstimate() {
        QFETCH(bool, click);
        BoxAnswerer boxes(*w);
        if (click)
            QTest::mouseClick(w->Button1, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");
        QVERIFY(w->Label3->width() >=
                w->Label3->fontMetrics().horizontalAdvance(w->Label3->text()));
        QVERIFY(boxes.seen.isEmpty());
    }

    // Each answer counts for its own question, by its own share: a row per answer but
    // the one selected at start, every other group as at start, and the figure worked
    // out by hand for just those answers, the core's tests' rows.
    void eachAnswerCountsForItsOwnQuestion_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("grams");
        const TFendo2 window;
        for (const AnswerRow& row : kAnswerRows) {
            const auto question =
                std::find_if(std::begin(kQuestions), std::end(kQuestions),
                             [&](const Question& q) { return q.answer == row.answer; });
            QVERIFY(question != std::end(kQuestions));
            const auto* group = window.findChild<TRadioGroup*>(question->group);
            QVERIFY(group);
            QTest::addRow("%s: %s", qPrintable(group->Caption()),
                          qPrintable(group->Buttons().at(row.index)->text()))
                << QString(question->group) << row.index << row.grams;
        }
        // The rows hold every answer but the one selected at start.
        for (const Question& question : kQuestions) {
            const auto* group = window.findChild<TRadioGroup*>(question.group);
            for (int index = 0; index < group->Buttons().size(); ++index)
                QVERIFY2(index == group->ItemIndex() ||
                             std::any_of(std::begin(kAnswerRows), std::end(kAnswerRows),
                                         [&](const AnswerRow& row) {
                                             return row.answer == question.answer &&
                                                    row.index == index;
                                         }),
                         qPrintable(group->Buttons().at(index)->text() + " has no row"));
        }
    }
    void eachAnswerCountsForItsOwnQuestion() {
        QFETCH(QString, group);
        QFETCH(int, index);
        QFETCH(int, grams);
        auto* answers = w->findChild<TRadioGroup*>(group);
        QVERIFY(answers);
        QTest::mouseClick(Item(answers, index), Qt::LeftButton);
        QCOMPARE(answers->ItemIndex(), index);
        BoxAnswerer boxes(*w);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(w->Label3->text(), QString::number(grams) + " граммов при крепкости напитка 40°");
        QVERIFY(boxes.seen.isEmpty());
    }

    // While a box is open the window acts on nothing asked of it, whoever asks: a
    // screen reader's client no more than the keys and the mouse. So no entry or
    // choice changes under an estimate's notice, and no second estimate or notice
    // starts inside it. Once the box is closed, the same asking acts.
    void aBoxKeepsTheWindowFromActing_data() {
        QTest::addColumn<int>("ask");
        QTest::newRow("a screen reader's insertion into a field") << int(Ask::Insert);
        QTest::newRow("a screen reader's value for a field") << int(Ask::Value);
        QTest::newRow("a screen reader's press of the button") << int(Ask::Press);
        QTest::newRow("a screen reader's choice") << int(Ask::Choose);
        QTest::newRow("a screen reader's menu command") << int(Ask::Command);
        QTest::newRow("Enter") << int(Ask::Enter);
        QTest::newRow("a click on the button") << int(Ask::Click);
    }
    void aBoxKeepsTheWindowFromActing() {
        QFETCH(int, ask);
        w->Edit1->SetText("3");
        QStringList whileOpen;
        int boxes = 0;
        bool asked = false;
        QPointer<TMessageBox> first;
        // The first box is asked under, then closed; any other is closed as it opens.
        QTimer poll, others;
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
            if (asked || !box || !box->isVisible())
                return;
            asked = true;
            first = box;
            ++boxes;
            const QStringList before = Held(*w);
            AskOf(*w, Ask(ask));
            if (Held(*w) != before)
                whileOpen = Held(*w);
            QTest::keyClick(box, Qt::Key_Return);
        });
        connect(&others, &QTimer::timeout, [&] {
            auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == first)
                return;
            ++boxes;
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start(20);
        others.start(20);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QVERIFY2(whileOpen.isEmpty(), qPrintable("changed under the box: " + whileOpen.join(", ")));
        QCOMPARE(boxes, 1); // the strength's notice alone
        QCOMPARE(w->Label3->text(), "1509 граммов при крепкости напитка 5°");
        QCOMPARE(w->Edit3->text(), "20");
        QCOMPARE(w->RadioGroup4->ItemIndex(), 1);

        // With no box open the same asking changes the window or opens a box: an
        // estimate's notice, for a strength out of range again, or the menu's.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->Edit1->SetText("3");
        w->Edit1->setFocus();
        const QStringList before = Held(*w);
        boxes = 0;
        AskOf(*w, Ask(ask));
        QTRY_VERIFY(Held(*w) != before || boxes > 0);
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
        QTest::newRow("keypad Enter on the button")
            << "Button1" << int(Qt::Key_Enter) << keypad << 1;
        QTest::newRow("Shift+Enter on the button")
            << "Button1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Shift+keypad Enter on the button")
            << "Button1" << int(Qt::Key_Enter) << (int(Qt::ShiftModifier) | keypad) << 0;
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

    // Characters as the user sees them: an emoji, or a letter with its accents, is
    // one. A paste that would make more than three is refused whole, so the field
    // never holds half of one, nor a pasted number cut short into another.
    void theStrengthCountsCharactersAsTheUserSeesThem_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits and an emoji") << "40🍺"
                                             << "40🍺";
        QTest::newRow("a letter and its accent") << "40e\u0301"
                                                 << "40e\u0301";
        QTest::newRow("a letter and two accents") << "4e\u0301\u0302"
                                                  << "4e\u0301\u0302";
        QTest::newRow("a flag") << "12🇷🇺"
                                << "12🇷🇺";
        QTest::newRow("four digits") << "1234"
                                     << "40";
        QTest::newRow("an emoji too many") << "40🍺🍺"
                                           << "40";
        QTest::newRow("an accented letter too many") << "400e\u0301"
                                                     << "40";
        QTest::newRow("a cell: its line break left") << "96\n"
                                                     << "96";
        QTest::newRow("four digits on the first line") << "1234\r\n"
                                                       << "40";
        QTest::newRow("the first line only") << "4\r5678"
                                             << "4";
    }
    void theStrengthCountsCharactersAsTheUserSeesThem() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QApplication::clipboard()->setText(pasted);
        w->Edit1->selectAll();
        QTest::keyClick(w->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->Edit1->text(), kept);
    }

    // Tab goes through the controls in order and round to the first; Shift+Tab
    // goes back through the same controls, from the first round to the last.
    void tabGoesThroughTheControlsInOrder_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("back");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true;
    }
    void tabGoesThroughTheControlsInOrder() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, back);
        QStringList expected = {"Edit2",         "RadioGroup1.2", "RadioGroup2.0", "RadioGroup3.0",
                                "RadioGroup4.1", "RadioGroup5.0", "RadioGroup6.1", "Edit3",
                                "RadioGroup7.0", "RadioGroup8.0", "Button1",       "RadioGroup9.0",
                                "Edit1"};
        if (back) {
            std::reverse(expected.begin(), expected.end());
            expected.removeFirst();
            expected << "Edit1";
        }
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
    }

    void tabIntoAnEntrySelectsItsText() {
        QTest::keyClick(w->Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Edit2);
        QCOMPARE(w->Edit2->selectedText(), "70");
    }

    // Down and Right to the next item, Up and Left to the one before, round the group:
    // on the main keys, and on the keypad with Num Lock off, where its 2, 8, 4 and 6
    // are arrows. With Num Lock on they are digits, and move nothing.
    void arrowsGoRoundAGroup_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("to");
        const int main = Qt::NoModifier, keypad = Qt::KeypadModifier;
        struct Row {
            const char* name;
            int from, key, modifiers;
            const char* text;
            int to;
        };
        const Row rows[] = {
            {"Down", 1, Qt::Key_Down, main, "", 2},
            {"Right", 1, Qt::Key_Right, main, "", 2},
            {"Up", 1, Qt::Key_Up, main, "", 0},
            {"Left", 2, Qt::Key_Left, main, "", 1},
            {"Down from the last to the first", 3, Qt::Key_Down, main, "", 0},
            {"Right from the last to the first", 3, Qt::Key_Right, main, "", 0},
            {"Up from the first to the last", 0, Qt::Key_Up, main, "", 3},
            {"Left from the first to the last", 0, Qt::Key_Left, main, "", 3},
            {"keypad Down", 1, Qt::Key_Down, keypad, "", 2},
            {"keypad Right", 1, Qt::Key_Right, keypad, "", 2},
            {"keypad Up", 1, Qt::Key_Up, keypad, "", 0},
            {"keypad Left", 2, Qt::Key_Left, keypad, "", 1},
            {"keypad Down from the last to the first", 3, Qt::Key_Down, keypad, "", 0},
            {"keypad Up from the first to the last", 0, Qt::Key_Up, keypad, "", 3},
            {"keypad 2 with Num Lock", 1, Qt::Key_2, keypad, "2", 1},
            {"keypad 6 with Num Lock", 1, Qt::Key_6, keypad, "6", 1},
            {"keypad 8 with Num Lock", 1, Qt::Key_8, keypad, "8", 1},
            {"keypad 4 with Num Lock", 2, Qt::Key_4, keypad, "4", 2},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name)
                << row.from << row.key << row.modifiers << QString(row.text) << row.to;
    }
    void arrowsGoRoundAGroup() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, to);
        w->RadioGroup4->SetItemIndex(from);
        Item(w->RadioGroup4, from)->setFocus();
        const QStringList before = Held(*w);
        QTest::sendKeyEvent(QTest::Click, Item(w->RadioGroup4, from), Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->RadioGroup4->ItemIndex(), to);
        QCOMPARE(QApplication::focusWidget(), Item(w->RadioGroup4, to));
        // Nothing else changed: no other group, no field, no estimate.
        QStringList after = Held(*w), expected = before;
        expected[4 + w->findChildren<TRadioGroup*>().indexOf(w->RadioGroup4)] = QString::number(to);
        QCOMPARE(after, expected);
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

    // After a box, the focus comes back to the control that had it, a field as it
    // was: no selection.
    void theFocusComesBackFromABoxUnselected_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("field"); // the field out of range
        QTest::addColumn<QString>("corrected");
        QTest::newRow("the strength") << "Edit1"
                                      << "Edit1"
                                      << "96";
        QTest::newRow("the age") << "Edit3"
                                 << "Edit3"
                                 << "90";
        QTest::newRow("a choice") << "RadioGroup6.1"
                                  << "Edit1"
                                  << "96";
    }
    void theFocusComesBackFromABoxUnselected() {
        QFETCH(QString, focus);
        QFETCH(QString, field);
        QFETCH(QString, corrected);
        auto* control = w->findChild<QWidget*>(focus);
        auto* edit = w->findChild<TEdit*>(field);
        QVERIFY(control && edit);
        edit->setText("100");
        edit->setCursorPosition(1);
        control->setFocus();
        BoxAnswerer boxes(*w);
        QTest::keyClick(control, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        w->activateWindow(); // as the window manager does when the box has gone
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), control);
        QCOMPARE(edit->text(), corrected);
        QVERIFY(!edit->hasSelectedText());
    }

    // Left 10 s with no key or click, in the window or a box, the cursor stops
    // blinking, drawn, and nothing wakes the program again however long it is left;
    // the next key or click starts the blink again, and the 10 s anew. Here the
    // 10 s are shortened to a few frames, and each stay alone lasts several of them.
    void theCursorStopsBlinkingWhenLeftAlone_data() {
        QTest::addColumn<bool>("inABox");
        QTest::addColumn<bool>("click");
        QTest::newRow("a key in the window") << false << false;
        QTest::newRow("a click in the window") << false << true;
        QTest::newRow("a key in a box") << true << false;
        QTest::newRow("a click in a box") << true << true;
    }
    void theCursorStopsBlinkingWhenLeftAlone() {
        QFETCH(bool, inABox);
        QFETCH(bool, click);
        auto* idle = QApplication::instance()->findChild<QTimer*>("blinkIdle");
        QVERIFY(idle);
        QCOMPARE(idle->intervalAsDuration(), std::chrono::seconds(10));
        constexpr std::chrono::milliseconds kIdle(50);
        idle->setInterval(kIdle);
        const auto restore = qScopeGuard([idle] { idle->setInterval(std::chrono::seconds(10)); });
        int woken = 0;
        const QMetaObject::Connection counting =
            connect(idle, &QTimer::timeout, [&woken] { ++woken; });
        const auto disconnect = qScopeGuard([counting] { QObject::disconnect(counting); });
        QStyleHints* hints = QGuiApplication::styleHints();

        // Stopped once the idle time is over, and not woken again for four more.
        const auto leftAlone = [&] {
            woken = 0;
            QTRY_COMPARE(hints->cursorFlashTime(), 0);
            QTest::qWait(4 * int(kIdle.count()));
            QCOMPARE(woken, 1);
            QCOMPARE(hints->cursorFlashTime(), 0);
        };
        int blinking = 0;
        // A key or a click there: the blink as it was.
        const auto touched = [&](QWidget* keys, QWidget* clicked) {
            if (click)
                QTest::mouseClick(clicked, Qt::LeftButton);
            else
                QTest::keyClick(keys, Qt::Key_Home);
            QCOMPARE(hints->cursorFlashTime(), blinking);
        };

        QTest::keyClick(w->Edit1, Qt::Key_End); // the cursor moved, so drawn
        blinking = hints->cursorFlashTime();
        QVERIFY(blinking > 0);
        const QImage drawn = w->Edit1->grab().toImage();
        leftAlone();
        QCOMPARE(w->Edit1->grab().toImage(), drawn);
        if (inABox) {
            w->Edit1->setText("x");
            bool done = false;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible())
                    return;
                poll.stop();
                auto* text = box->findChild<QLabel*>("text");
                for (int stay = 0; stay < 2 && !QTest::currentTestFailed(); ++stay) {
                    leftAlone();
                    touched(box, text);
                }
                done = true;
                QTest::keyClick(box, Qt::Key_Return);
            });
            poll.start(20);
            QTest::keyClick(w->Edit1, Qt::Key_Return);
            QVERIFY(done);
        } else {
            for (int stay = 0; stay < 2 && !QTest::currentTestFailed(); ++stay) {
                touched(w->Edit1, w->Label3);
                leftAlone();
            }
            touched(w->Edit1, w->Label3);
        }
    }

    // Drawn as the style draws a default button, under both of Qt's own styles, and
    // still once the focus has been on it and moved on.
    void theDefaultButtonLooksLikeOne_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("focusedBefore");
        for (const char* style : {"fusion", "windows"}) {
            QTest::addRow("%s", style) << QString(style) << false;
            QTest::addRow("%s, the focus moved on", style) << QString(style) << true;
        }
    }
    void theDefaultButtonLooksLikeOne() {
        QFETCH(QString, style);
        QFETCH(bool, focusedBefore);
        if (focusedBefore) {
            w->Button1->setFocus(Qt::TabFocusReason);
            w->Edit1->setFocus(Qt::TabFocusReason);
        }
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

    // A keyboard user sees where the keys go: every control that the Tab key
    // reaches looks different while it has the focus, under both of Qt's styles.
    void everyControlShowsTheFocus_data() { AddStyleRows(); }
    void everyControlShowsTheFocus() {
        QFETCH(QString, style);
        const StyleInUse use(style);
        // A caret that does not blink, so that one grab of a field is like the next.
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        QStringList unmarked, reached;
        for (QWidget* control = QApplication::focusWidget();
             !reached.contains(control->objectName()); control = QApplication::focusWidget()) {
            reached << control->objectName();
            const QImage focused = control->grab().toImage();
            QTest::keyClick(control, Qt::Key_Tab);
            QVERIFY(!control->hasFocus());
            if (control->grab().toImage() == focused)
                unmarked << control->objectName();
        }
        QCOMPARE(reached.size(), 13);
        QVERIFY2(unmarked.isEmpty(), qPrintable("no focus shown: " + unmarked.join(", ")));
    }

    // Qt's own texts are Russian too, whatever the locale (the plain run has C.UTF-8).
    void theEntryFieldsContextMenuIsRussian() {
        const std::unique_ptr<QMenu> menu(w->Edit2->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        QCOMPARE(texts, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                     "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
    }

    // The menu bar and its menu show their texts in the desktop's menu font, not in
    // the window's: under a menu font far larger than the window's, each text is
    // as wide as that font draws it.
    void theMenuBarIsInTheMenusFont() {
        const QFont before = QApplication::font("QMenu");
        const auto restore = qScopeGuard([&] { QApplication::setFont(before, "QMenu"); });
        QFont menus("Liberation Serif");
        menus.setPixelSize(24);
        QApplication::setFont(menus, "QMenu");
        TFendo2 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenu* menu = window.N1->menu();
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const std::tuple<QWidget*, QRect, QString> texts[] = {
            {window.MainMenu1, window.MainMenu1->actionGeometry(window.N1), window.N1->text()},
            {menu, menu->actionGeometry(window.N2), window.N2->text()}};
        for (const auto& [shown, at, text] : texts) {
            const qreal ratio = shown->devicePixelRatioF();
            // The same text alone in that font, as high in a line as tall as the item.
            QImage alone(QSize(400, at.height()) * ratio, QImage::Format_RGB32);
            alone.setDevicePixelRatio(ratio);
            alone.fill(Qt::white);
            QPainter painter(&alone);
            painter.setFont(menus);
            painter.drawText(QRect(10, 0, 390, at.height()), Qt::AlignVCenter, text);
            painter.end();
            const qreal drawn = TextWidth(shown->grab(at).toImage());
            const qreal wanted = TextWidth(alone);
            QVERIFY2(std::abs(drawn - wanted) <= 1,
                     qPrintable(text + ": " + QString::number(drawn) + " px wide, not " +
                                QString::number(wanted)));
        }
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
};

FENDO2_TEST_MAIN(WindowTest)

#include "window_test.moc"
