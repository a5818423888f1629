// SPDX-License-Identifier: MIT
#pragma once
// The application object: its title, and the one place where an error that no
// handler caught is shown. Handlers of the controls run through Dispatch, so no
// exception ever unwinds through Qt.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <optional>
#include <string_view>

class TApplication : public QApplication {
    Q_OBJECT
public:
    // The application, started with Qt's messages held back until it is known
    // whether Qt could start: where it cannot, the program says why and exits
    // with 1.
    static TApplication Start(int& argc, char** argv);

    // Taken from the executable's file name, as the taskbar and every box show it.
    QString Title() const { return title_; }

    // Runs an event handler; whatever it throws is shown in the error box and the
    // event loop goes on.
    void Dispatch(const std::function<void()>& handler);

    // The error box for a failure no handler caught; the message is UTF-8.
    void ShowException(std::string_view message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TApplication(int& argc, char** argv);

    QString title_;
    QTranslator russian_; // Qt's own texts, whatever the user's locale
    // The cursor's blink stops, the cursor drawn, after a while without a key or
    // click in any of the program's windows, so that a window left open does not
    // wake the machine; the next key or click starts it again.
    QTimer blinkIdle_{this};
    std::optional<int> stoppedFlashTime_; // while the blink is stopped, the desktop's
};

// The application of this process, as the controls reach it.
TApplication& Application();

// The executable's file name without its folder, cut at the first ".", every
// character after the first in lower case.
QString TitleFromExecutable(const QString& path);
