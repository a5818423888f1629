// SPDX-License-Identifier: MIT
// The smallest Qt Widgets window that shows a line of text: what start-up costs
// before the program adds anything of its own. Without the text Qt would not even
// load its font database, which any real window needs. The start-up script
// measures this and the program side by side.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    window.setCentralWidget(new QLabel("Вы можете выпить:"));
    window.resize(570, 415);
    window.show();
    return application.exec();
}
