// SPDX-License-Identifier: MIT
// The window under a storm of real input: the program's own window and entry, on a
// real display with a window manager, while storm-events sends keys and clicks.
// Afterwards the window must still compute from the initial entries and choices,
// and close on the window manager's request with exit code 0; the sanitizers
// report anything worse on their own.
// Usage: fendo2_storm STORM-EVENTS-SCRIPT SEED SECONDS
#include "forms/application.h"
#include "ui/Unit1.h"

#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s STORM-EVENTS SEED SECONDS\n", argv[0]);
        return 2;
    }
    TFendo2 Fendo2;
    Fendo2.show();
    const QString id = QString::number(Fendo2.winId());
    std::printf("storm: seed %s (replay: %s %s %s %s)\n", argv[2], argv[0], argv[1], argv[2],
                argv[3]);
    std::fflush(stdout);

    QProcess storm;
    storm.setProcessChannelMode(QProcess::ForwardedChannels);
    bool over = false;
    QObject::connect(&storm, &QProcess::finished, [&] { over = true; });
    storm.start(QString::fromLocal8Bit(argv[1]),
                {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), id});

    // Once the storm is over: close whatever it left open, then check the window.
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!over)
            return;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
            return;
        }
        check.stop();
        Fendo2.showNormal();
        Fendo2.Edit1->setText(QStringLiteral("40"));
        Fendo2.Edit3->setText(QStringLiteral("20"));
        Fendo2.Edit2->setText(QStringLiteral("70"));
        const std::pair<TRadioGroup*, int> initial[] = {
            {Fendo2.RadioGroup1, 2}, {Fendo2.RadioGroup2, 0}, {Fendo2.RadioGroup3, 0},
            {Fendo2.RadioGroup4, 1}, {Fendo2.RadioGroup5, 0}, {Fendo2.RadioGroup6, 1},
            {Fendo2.RadioGroup7, 0}, {Fendo2.RadioGroup8, 0}, {Fendo2.RadioGroup9, 0}};
        for (auto [group, index] : initial)
            group->SetItemIndex(index);
        Fendo2.Button1->click();
        const QString result = Fendo2.Label3->text();
        std::printf("storm: afterwards \"%s\"\n", result.toUtf8().constData());
        if (result != QStringLiteral("221 граммов при крепкости напитка 40°")) {
            std::printf("FAIL: the window no longer computes\n");
            QApplication::exit(1);
            return;
        }
        // As a user closes it: the window manager asks, the program ends.
        QProcess::execute(QStringLiteral("wmctrl"),
                          {QStringLiteral("-i"), QStringLiteral("-c"), id});
    });
    check.start(50);
    return application.exec();
}
