// SPDX-License-Identifier: MIT
// A bare Qt Widgets program, with Qt's own message handling: what the program's
// messages are compared with. Its window is titled "Bare".
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(200, 100);
    window.show();
    return application.exec();
}
