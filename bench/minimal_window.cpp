// SPDX-License-Identifier: MIT
// The smallest Qt Widgets window like the program's: a client area of the same size
// under a menu bar with one menu, and a line of text. This is what start-up costs
// before the program adds anything of its own. Without the text Qt would not even
// load its font database, which any real window needs. The start-up script
// measures this and the program side by side.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    window.menuBar()->addMenu("О программе");
    auto* text = new QLabel("Вы можете выпить:");
    text->setFixedSize(570, 415);
    window.setCentralWidget(text);
    window.show();
    return application.exec();
}
