// SPDX-License-Identifier: MIT
// The program where Qt's Russian file is not installed: beside this test lies a
// qt.conf that names a translations folder without it. The window starts and works
// as ever, and Qt's own texts, the entry fields' context menu among them, are Qt's
// English ones.
#include "tests/ui/window_fixture.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMenu>

class WithoutQtRussianTest : public WindowFixture {
    Q_OBJECT

private slots:
    void qtsOwnTextsAreEnglish() {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY2(!QFile::exists(folder + "/qtbase_ru.qm"),
                 qPrintable(folder + " holds Qt's Russian file: the test's qt.conf is not read"));
        const std::unique_ptr<QMenu> menu(w->Edit2->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        QCOMPARE(texts, (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
                                     "Select All"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w->Label3->text(), "221 граммов при крепкости напитка 40°");
    }
};

FENDO2_TEST_MAIN(WithoutQtRussianTest)

#include "without_qt_russian_test.moc"
