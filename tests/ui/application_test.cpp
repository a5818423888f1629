// SPDX-License-Identifier: MIT
// The application object: the title it takes from the executable's name.
#include "tests/ui/window_fixture.h"

// The data slot pairs paths with expected titles, and the test slot runs once for each row,
// comparing exactly.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void titleComesFromTheExecutable_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << "/usr/bin/fendo2"
                                   << "fendo2";
        // The first letter keeps its case, as the small f above shows; the capitals after it are
        // lowered.
        QTest::newRow("capitals after the first") << "C:/Prog/FENDO2.EXE"
                                                  << "Fendo2";
        // The cut leaves "my", not "my.app", as cutting at the last dot would.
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
};

FENDO2_TEST_MAIN(ApplicationTest)

#include "application_test.moc"
