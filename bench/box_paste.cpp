// SPDX-License-Identifier: MIT
// The window as a user meets it with a long paste (bench/box-paste sends the keys):
// the time from the paste's key (Ctrl+V in the weight field) to the field drawn with
// what it took, and from Enter to the error box drawn, each until the drawing has
// reached the display; and the peak memory above what the idle window held. It says
// "ready" once the window is active with the weight field in focus, "pasted" once
// the field is drawn, and its figures once the box is drawn, then closes the box and
// ends.
// Usage: fendo2_box_paste
#include "forms/application.h"
#include "forms/message_box.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A line of /proc/self/status, in kilobytes.
long StatusKilobytes(const char* field) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

// The peak resident size counted afresh from now.
void ResetPeak() {
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Watches the application's events: the time from a key to the next drawing of a
// widget after it, and the box.
class Watch : public QObject {
public:
    explicit Watch(TFendo2& window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched == window_.Edit2) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste) || key->key() == Qt::Key_Return) {
                pasting_ = key->key() != Qt::Key_Return;
                clock_.start();
            }
        } else if (event->type() == QEvent::Paint && clock_.isValid() && !waiting_ &&
                   (pasting_ ? watched == window_.Edit2 && window_.Edit2->text().size() > 2
                             : qobject_cast<TMessageBox*>(watched) != nullptr)) {
            // Drawn once this paint and the rest of its update have been sent.
            waiting_ = true;
            QTimer::singleShot(0, this, [this] { Drawn(); });
        }
        return false;
    }

private:
    void Drawn() {
        waiting_ = false;
        const qint64 elapsed = clock_.elapsed();
        clock_.invalidate();
        if (pasting_) {
            pasted_ = elapsed;
            Say("pasted");
            return;
        }
        std::printf("%lld ms from the paste's key to the field drawn, %lld ms from Enter to the "
                    "box drawn, peak %ld MB above the idle window\n",
                    static_cast<long long>(pasted_.value_or(-1)), static_cast<long long>(elapsed),
                    (StatusKilobytes("VmHWM:") - idle_) / 1024);
        std::fflush(stdout);
        if (auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

public:
    long idle_ = 0;

private:
    TFendo2& window_;
    QElapsedTimer clock_;
    bool pasting_ = false, waiting_ = false;
    std::optional<qint64> pasted_;
};

} // namespace

int main(int argc, char** argv) {
    auto application = TApplication::Start(argc, argv);
    TFendo2 window;
    Watch watch(window);
    window.show();
    window.Edit2->setFocus();
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (!window.isActiveWindow() || !window.Edit2->hasFocus())
            return;
        ready.stop();
        watch.idle_ = StatusKilobytes("VmRSS:");
        ResetPeak();
        application.installEventFilter(&watch);
        Say("ready");
    });
    ready.start(100);
    return application.exec();
}
