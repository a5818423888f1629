// SPDX-License-Identifier: MIT
// Every text of the program in a proportional face, whichever fonts are installed:
// the window's controls, the menu bar and its menu, a notice, the error box and the
// entry fields' context menu. One run sees only the fonts of the packages the
// program depends on.
#include "tests/ui/window_fixture.h"

#include <QFontInfo>
#include <QMenu>

class FontsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void everyTextIsInAProportionalFace() {
        QList<std::pair<QString, QFont>> texts = {{"the menu bar", w->MainMenu1->font()},
                                                  {"its menu", w->N1->menu()->font()}};
        for (const QWidget* control : w->Client()->findChildren<QWidget*>())
            texts.append({control->objectName(), control->font()});
        const std::unique_ptr<QMenu> context(w->Edit2->createStandardContextMenu());
        texts.append({"the context menu", context->font()});
        BoxAnswerer boxes(*w);
        w->N3Click(w->N3);
        w->Edit2->setText("x");
        QTest::keyClick(w->Edit2, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), 2);
        const QString shown[] = {"a notice", "the error box"};
        for (int i = 0; i < 2; ++i) {
            texts.append({shown[i], boxes.seen[i].font});
            texts.append({shown[i] + "'s button", boxes.seen[i].okFont});
        }
        QStringList typewriter;
        for (const auto& [what, font] : texts)
            if (QFontInfo(font).fixedPitch())
                typewriter << what + " (" + QFontInfo(font).family() + ")";
        QVERIFY2(typewriter.isEmpty(), qPrintable("fixed-pitch: " + typewriter.join(", ")));
    }
};

FENDO2_TEST_MAIN(FontsTest)

#include "fonts_test.moc"
