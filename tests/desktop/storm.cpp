// SPDX-License-Identifier: MIT
// The program's own window and entry, for the storm: it tells the storm test where
// the window is and where, within it, the fields, answers and button lie, so that
// the test can reach them with real input; it answers the test's F12 once it has
// handled every input before it; when the window is closed it tells what the result
// label shows, and ends as the program does. The sanitizers report anything worse
// on their own. It is given what the test will type and pick after the storm, and
// tells first what the estimate alone gives for that, worked behind a recording
// window rather than the real one.
// Usage: fendo2_storm STRENGTH AGE WEIGHT ANSWER...   (started by storm-test; the
// nine answers' indices in the estimate's order of questions)
#include "forms/application.h"
#include "tests/core/recording_window.h"
#include "ui/Unit1.h"
#include <QApplication>
#include <QKeyEvent>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace {

// The test's F12, a key the storm never presses, answered once every input before
// it has been handled: "synced BOX MENU", whether a box and a menu are open.
class SyncKey : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_F12)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            std::printf("synced %d %d\n", QApplication::activeModalWidget() != nullptr,
                        QApplication::activePopupWidget() != nullptr);
            std::fflush(stdout);
        }
        return true; // the window never sees it
    }
};

// "target NAME X Y": the centre of a control, by its name, in device pixels from the
// top-left corner of the window's client area.
void PrintTarget(const TFendo2& window, const QWidget& control) {
    const QPoint centre = control.mapTo(&window, control.rect().center());
    const qreal ratio = window.devicePixelRatioF();
    std::printf("target %s %d %d\n", control.objectName().toUtf8().constData(),
                qRound(centre.x() * ratio), qRound(centre.y() * ratio));
}

// "expected CAPTION": the estimate's result for these entries and answers.
void PrintExpected(char** given) {
    Inputs inputs{given[0], given[1], given[2]};
    const InputsAnswer answers[] = {&Inputs::goal,      &Inputs::beer,       &Inputs::snack,
                                    &Inputs::sex,       &Inputs::experience, &Inputs::smoking,
                                    &Inputs::hangovers, &Inputs::place,      &Inputs::time};
    for (int i = 0; i < int(std::size(answers)); ++i)
        inputs.*answers[i] = std::atoi(given[3 + i]);
    RecordingWindow window(inputs);
    fendo2::RunEstimate(window);
    std::printf("expected %s\n", window.caption.c_str());
}

} // namespace

int main(int argc, char** argv) {
    TApplication application = TApplication::Start(argc, argv);
    if (argc != 13) {
        std::fputs("usage: fendo2_storm STRENGTH AGE WEIGHT ANSWER... (nine answers)\n", stderr);
        return 2;
    }
    PrintExpected(argv + 1);
    SyncKey sync;
    application.installEventFilter(&sync);
    TFendo2 Fendo2;
    Fendo2.show();

    std::printf("window %llu\n", static_cast<unsigned long long>(Fendo2.winId()));
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             Fendo2.Edit1, Fendo2.Edit2, Fendo2.Edit3, Fendo2.Button1})
        PrintTarget(Fendo2, *control);
    for (const TRadioGroup* group : Fendo2.findChildren<TRadioGroup*>())
        for (const QAbstractButton* item : group->Buttons())
            PrintTarget(Fendo2, *item);
    std::printf("ready\n");
    std::fflush(stdout);

    const int status = application.exec();
    std::printf("result %s\n", Fendo2.Label3->text().toUtf8().constData());
    // Out before the process ends: LeakSanitizer, finding a leak, ends it at once.
    std::fflush(stdout);
    return status;
}
