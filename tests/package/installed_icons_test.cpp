// SPDX-License-Identifier: MIT
// The icons as a desktop finds them in the installed tree, at every size installed.
#include "tests/icon_check.h"

#include <QFile>
#include <QGuiApplication>
#include <QMimeDatabase>

class InstalledIconsTest : public QObject {
    Q_OBJECT

private slots:
    void theIconShowsOnAnyBackground_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        const QString icons = QStringLiteral(FENDO2_INSTALL_TREE "/usr/share/icons/hicolor/");
        for (int px : {32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(px) + " px"))
                << icons + QString::number(px) + "x" + QString::number(px) +
                       "/apps/" FENDO2_ID ".png"
                << px;
    }
    void theIconShowsOnAnyBackground() {
        QFETCH(QString, path);
        QFETCH(int, size);
        CheckIcon(path, size);
    }

    // A catalogue generator or an icon loader tells the scalable icon's type by its
    // first bytes, where the root element of an SVG must open.
    void theScalableIconIsKnownByItsContent() {
        QFile svg(QStringLiteral(FENDO2_INSTALL_TREE
                                 "/usr/share/icons/hicolor/scalable/apps/" FENDO2_ID ".svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QCOMPARE(QMimeDatabase().mimeTypeForData(svg.readAll()).name(), "image/svg+xml");
    }
};

QTEST_GUILESS_MAIN(InstalledIconsTest)

#include "installed_icons_test.moc"
