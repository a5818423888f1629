// SPDX-License-Identifier: MIT
// The error box for a paste of 16 MiB into the weight field: the time from Enter to
// the box on screen, and the peak memory it takes above what the window holds with
// the field filled. One kind of text per run, each 16 MiB as UTF-8: digits between
// spaces, a digit under combining marks, or pop-isolate marks.
// Usage: fendo2_box_paste words|combining|isolates
#include "forms/application.h"
#include "forms/box_text.h"
#include "forms/message_box.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A line of /proc/self/status, in kilobytes.
long StatusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

// The peak resident size counted afresh from now.
void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QString Pasted(const char* kind) {
    constexpr qsizetype kBytes = qsizetype(16) << 20;
    if (std::strcmp(kind, "words") == 0)
        return QString(u"7 "_s).repeated(kBytes / 2);
    if (std::strcmp(kind, "combining") == 0)
        return u'7' + QString((kBytes - 1) / 2, QChar(0x0301));
    if (std::strcmp(kind, "isolates") == 0)
        return QString(kBytes / 3, QChar(0x2069));
    return {};
}

} // namespace

int main(int argc, char** argv) {
    auto application = TApplication::Start(argc, argv);
    QString text = argc == 2 ? Pasted(argv[1]) : QString();
    if (text.isEmpty()) {
        std::fprintf(stderr, "usage: %s words|combining|isolates\n", argv[0]);
        return 2;
    }
    TFendo2 window;
    window.show();
    QApplication::processEvents();
    window.Edit2->setText(text);
    text.clear();
    QApplication::processEvents();

    QElapsedTimer clock;
    long before = 0, peak = 0;
    qint64 shown = -1;
    // The box is up once it has been painted: then it is known and the user sees it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown = clock.elapsed();
        peak = StatusKilobytes("VmHWM:");
        poll.stop();
        box->accept();
    });
    before = StatusKilobytes("VmRSS:");
    ResetPeak();
    poll.start(0);
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(window.Edit2, &press);
    if (shown < 0) {
        std::fprintf(stderr, "no box\n");
        return 1;
    }
    std::printf("%s: box up after %lld ms, peak %ld MB above the window with the field filled\n",
                argv[1], static_cast<long long>(shown), (peak - before) / 1024);
    return 0;
}
