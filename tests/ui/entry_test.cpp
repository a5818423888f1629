// SPDX-License-Identifier: MIT
// The entry fields' rules, whichever way text comes into a field: typed, pasted,
// dropped, committed by an input method, or inserted by a screen reader's client
// through the accessibility interface. Each way, at the field's start, middle and
// end, leaves the same text and the cursor in the same place.
#include "tests/ui/window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QRawFont>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum class Way { Typed, Pasted, Dropped, InputMethod, ScreenReader };
constexpr Way kWays[] = {Way::Typed, Way::Pasted, Way::Dropped, Way::InputMethod,
                         Way::ScreenReader};

const char* Name(Way way) {
    switch (way) {
    case Way::Typed: return "typed";
    case Way::Pasted: return "pasted";
    case Way::Dropped: return "dropped";
    case Way::InputMethod: return "an input method's";
    case Way::ScreenReader: break;
    }
    return "a screen reader's";
}

// Puts text into the field at the position given, the cursor there before.
void Enter(TEdit* edit, Way way, int at, const QString& text) {
    edit->setFocus();
    edit->setCursorPosition(at);
    switch (way) {
    case Way::Typed:
        // Key by key, each with the code Qt gives the key that types it in any script.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        break;
    case Way::Pasted:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Dropped: {
        // Dragged in from another program and dropped where the cursor is drawn for
        // that position.
        const QPoint where = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        break;
    }
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
        break;
    }
    case Way::ScreenReader:
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->insertText(at, text);
        break;
    }
}

// Whether the face of this family is installed and has the character.
bool Draws(const QString& family, char32_t c) {
    const QRawFont face = QRawFont::fromFont(QFont(family));
    return face.familyName() == family && face.supportsCharacter(c);
}

} // namespace

class EntryTest : public WindowFixture {
    Q_OBJECT

private slots:
    // A field keeps what it held, takes the first line of what comes, and refuses
    // whole what would make it hold more than it may: three characters for the
    // strength, 32,767 for any field. The cursor ends after what was taken, or,
    // where nothing was, where it was.
    void textEntersAFieldAlikeWhicheverWayItComes_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("way");
        const QString most(32767, u'7'), oneShort(32766, u'7'), megabyte(1 << 20, u'7');
        struct Row {
            const char* name;
            const char* field;
            QString before;
            int at;
            QString entered, after;
            int cursor;
            bool typed = true; // typed key by key, it gives the same
            bool screenReader = true;
        };
        const Row rows[] = {
            {"at the start", "Edit2", "20", 0, "5", "520", 1},
            {"in the middle", "Edit2", "20", 1, "5", "250", 2},
            {"at the end", "Edit2", "20", 2, "5", "205", 3},
            {"two digits in the middle", "Edit2", "20", 1, "56", "2560", 3},
            {"two lines at the start", "Edit2", "20", 0, "5\n6", "520", 1, false},
            {"two lines in the middle", "Edit2", "20", 1, "5\n6", "250", 2, false},
            {"two lines at the end", "Edit2", "20", 2, "5\r\n6", "205", 3, false},
            {"an empty first line in the middle", "Edit2", "25", 1, "\n9\r", "25", 1, false},
            {"a cell's line break in the middle", "Edit2", "20", 1, "5\r", "250", 2, false},
            // Where the line put in ends in what comes after it, the field's own
            // edits still know where it ended; a text set whole does not.
            {"a first line ending as the field goes on", "Edit2", "20", 1, "0\n", "200", 2, false,
             false},
            {"a megabyte's first line", "Edit2", "20", 2, "5\n" + megabyte, "205", 3, false},
            {"a second line repeating what follows", "Edit2", "22", 1, "\n2", "22", 1, false},
            {"strength: a third character", "Edit1", "40", 1, "5", "450", 2},
            {"strength: a fourth character at the start", "Edit1", "400", 0, "5", "400", 0},
            {"strength: a fourth character in the middle", "Edit1", "400", 1, "5", "400", 1},
            {"strength: a fourth character at the end", "Edit1", "400", 3, "5", "400", 3},
            {"strength: nine digits", "Edit1", "40", 2, "123456789", "40", 2, false},
            {"strength: four digits on the first line", "Edit1", "", 0, "1234\n5", "", 0, false},
            {"the most a field holds", "Edit2", oneShort, 16383, "1",
             oneShort.left(16383) + "1" + oneShort.mid(16383), 16384},
            {"one past the most at the start", "Edit2", most, 0, "1", most, 0},
            {"one past the most in the middle", "Edit2", most, 16383, "1", most, 16383},
            {"one past the most at the end", "Edit2", most, 32767, "1", most, 32767},
            {"a megabyte in the middle", "Edit3", "20", 1, megabyte, "20", 1, false},
        };
        for (const Row& row : rows) {
            for (Way way : kWays) {
                if ((way == Way::Typed && !row.typed) ||
                    (way == Way::ScreenReader && !row.screenReader))
                    continue;
                QTest::addRow("%s, %s", row.name, Name(way))
                    << QString(row.field) << row.before << row.at << row.entered << row.after
                    << row.cursor << int(way);
            }
        }
    }
    void textEntersAFieldAlikeWhicheverWayItComes() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(QString, entered);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QFETCH(int, way);
        auto* edit = w->findChild<TEdit*>(field);
        QVERIFY(edit);
        edit->SetText(before);
        QCOMPARE(edit->text(), before);
        Enter(edit, Way(way), at, entered);
        QCOMPARE(edit->text(), after);
        QCOMPARE(edit->cursorPosition(), cursor);
    }

    // What a field holds in a script its face lacks is drawn in a face that has it,
    // named after the field's own faces, which stay first and as they were: however
    // it comes, a letter or as much as the field takes, at the ends or in the middle
    // of a long number, after a key, and as the program sets it. Where the field's
    // own faces draw all it holds, its face is as it was.
    void aFieldNamesFacesForWhatItsOwnLack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("script"); // of the face named; none where it is -1
        QTest::addColumn<int>("way");
        const QString cjk = u"\u4e2d\u6587\u5b57"_s, devanagari = u"\u0915\u0916\u0917"_s,
                      cyrillic = u"\u041f\u044f\u0442\u044c"_s, number(2000, u'7');
        const int chinese = QFontDatabase::SimplifiedChinese;
        struct Row {
            const char* name;
            const char* field;
            QString before;
            int at;
            QString entered, after;
            int script;
            bool typed = true;
        };
        const Row rows[] = {
            {"CJK in the strength", "Edit1", "4", 1, cjk.first(2), "4" + cjk.first(2), chinese},
            {"CJK in the window's face", "Edit3", "20", 2, cjk, "20" + cjk, chinese},
            {"CJK, the most a field holds", "Edit2", "70", 2, QString(32765, cjk[0]),
             "70" + QString(32765, cjk[0]), chinese, false},
            {"CJK in the middle of a long number", "Edit2", number, 1000, cjk,
             number.left(1000) + cjk + number.mid(1000), chinese},
            {"CJK on the first of two lines", "Edit2", "70", 2, cjk.first(2) + "\n" + cjk[2],
             "70" + cjk.first(2), chinese, false},
            {"Devanagari", "Edit2", "70", 2, devanagari, "70" + devanagari,
             QFontDatabase::Devanagari},
            {"Cyrillic, in the field's own face", "Edit3", "20", 2, cyrillic, "20" + cyrillic, -1},
        };
        for (const Row& row : rows)
            for (Way way : kWays)
                if (way != Way::Typed || row.typed)
                    QTest::addRow("%s, %s", row.name, Name(way))
                        << QString(row.field) << row.before << row.at << row.entered << row.after
                        << row.script << int(way);
    }
    void aFieldNamesFacesForWhatItsOwnLack() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, at);
        QFETCH(QString, entered);
        QFETCH(QString, after);
        QFETCH(int, script);
        QFETCH(int, way);
        if (script >= 0 && QFontDatabase::families(QFontDatabase::WritingSystem(script)).isEmpty())
            QSKIP("no face for the script is installed");
        auto* edit = w->findChild<TEdit*>(field);
        QVERIFY(edit);
        edit->SetText(before);
        const QFont own = edit->font();
        const qsizetype count = own.families().size();
        // Its own faces first, as they were, and after them one for the script, if any.
        const auto faces = [&] {
            const QStringList families = edit->font().families();
            if (families.first(std::min(count, families.size())) != own.families())
                return false;
            if (script < 0)
                return families.size() == count;
            const char32_t c = entered.front().unicode();
            const auto draws = [&](const QString& family) { return Draws(family, c); };
            return std::any_of(families.begin() + count, families.end(), draws);
        };
        Enter(edit, Way(way), at, entered);
        QCOMPARE(edit->text(), after);
        QVERIFY2(faces(), qPrintable(edit->font().families().join(", ")));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text().size(), after.size() - 1);
        QVERIFY2(faces(), qPrintable(edit->font().families().join(", ")));
        edit->selectAll();
        QTest::keyClicks(edit, "12");
        QCOMPARE(edit->text(), "12");
        QCOMPARE(edit->font().families(), own.families());
        QVERIFY(edit->font() == own);
        edit->SetText(entered);
        QVERIFY2(faces(), qPrintable(edit->font().families().join(", ")));
    }

    // A screen reader's client that sets a field's text whole, refused, leaves what
    // the field held; what was given back then is no pass for later: once the
    // program has set the field anew (as an estimate corrects it, its notice open),
    // the field, disabled under the box, takes nothing, that text neither.
    void aTextGivenBackIsNoPassLater() {
        auto* field = QAccessible::queryAccessibleInterface(w->Edit1);
        QVERIFY(field);
        QCOMPARE(w->Edit1->text(), "40");
        field->setText(QAccessible::Value, "1234");
        QCOMPARE(w->Edit1->text(), "40");
        w->Edit1->SetText("5");
        w->Client()->setEnabled(false);
        const auto enabled = qScopeGuard([&] { w->Client()->setEnabled(true); });
        field->setText(QAccessible::Value, "40");
        QCOMPARE(w->Edit1->text(), "5");
    }

    // A field given a face of its own keeps it, whatever its text, in a script its
    // face has or not: its size and its first family stay as given.
    void aFieldKeepsTheFaceItIsGiven() {
        QFont given(u"Liberation Serif"_s);
        given.setPixelSize(23);
        w->Edit2->SetFont(given);
        for (const QString& text : {u"70"_s, u"7\u4e2d"_s}) {
            w->Edit2->SetText(text);
            QCOMPARE(w->Edit2->font().pixelSize(), 23);
            QCOMPARE(w->Edit2->font().families().first(), u"Liberation Serif"_s);
        }
    }

    // What a screen reader's client deletes goes, and the cursor is where it was,
    // though the text round it repeats what went.
    void aScreenReadersDeletionLeavesTheCursorThere_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("after");
        QTest::newRow("the last of two alike") << "22" << 1 << 2 << "2";
        QTest::newRow("in the middle") << "2250" << 1 << 2 << "250";
        QTest::newRow("at the start") << "120" << 0 << 1 << "20";
    }
    void aScreenReadersDeletionLeavesTheCursorThere() {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, after);
        w->Edit2->SetText(before);
        QAccessible::queryAccessibleInterface(w->Edit2)->editableTextInterface()->deleteText(from,
                                                                                             to);
        QCOMPARE(w->Edit2->text(), after);
        QCOMPARE(w->Edit2->cursorPosition(), from);
    }

    // The program's own corrections leave the cursor at the field's end, wherever
    // the new text shares the old one's digits: an age of 5 becomes 15.
    void aCorrectionLeavesTheCursorAtTheEnd() {
        w->Edit3->SetText("5");
        BoxAnswerer boxes(*w);
        QTest::keyClick(w->Edit3, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(w->Edit3->text(), "15");
        QCOMPARE(w->Edit3->cursorPosition(), 2);
    }
};

FENDO2_TEST_MAIN(EntryTest)

#include "entry_test.moc"
