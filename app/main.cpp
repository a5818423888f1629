// SPDX-License-Identifier: MIT
// The program: the application, its one window, and the event loop until it closes.
#include "forms/application.h"
#include "ui/Unit1.h"

#include <QIcon>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.setWindowIcon(QIcon(":/fendo2.png"));
    application.setDesktopFileName("org.example.fendo2");
    TFendo2 Fendo2;
    Fendo2.show();
    return application.exec();
}
