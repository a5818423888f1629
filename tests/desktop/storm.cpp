// SPDX-License-Identifier: MIT
// The program's own window and entry, for the storm: it tells the storm test where
// the window is and where, within it, the fields, answers and button lie, so that
// the test can reach them with real input; when the window is closed it tells what
// the result label shows, and ends as the program does. The sanitizers report
// anything worse on their own.
// Usage: fendo2_storm   (started by storm-test)
#include "forms/application.h"
#include "ui/Unit1.h"

#include <cstdio>
#include <initializer_list>

namespace {

// "target NAME X Y": the centre of a control, by its name, in device pixels from the
// top-left corner of the window's client area.
void PrintTarget(const TFendo2& window, const QWidget& control) {
    const QPoint centre = control.mapTo(&window, control.rect().center());
    const qreal ratio = window.devicePixelRatioF();
    std::printf("target %s %d %d\n", control.objectName().toUtf8().constData(),
                qRound(centre.x() * ratio), qRound(centre.y() * ratio));
}

} // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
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
