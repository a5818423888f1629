// SPDX-License-Identifier: MIT
// The program: the application, its one window, and the event loop until it closes.
#include "forms/application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    TApplication application = TApplication::Start(argc, argv);
    // What a desktop ties the window to its entry by: on X11 the class of WM_CLASS,
    // the entry's StartupWMClass, whatever the executable's file is called; on
    // Wayland the desktop id.
    application.setApplicationName(QStringLiteral("fendo2"));
    application.setDesktopFileName(QStringLiteral(FENDO2_ID));
    TFendo2 Fendo2;
    application.setWindowIcon(Fendo2.windowIcon()); // the application's icon is the window's
    Fendo2.show();
    return application.exec();
}
