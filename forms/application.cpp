// SPDX-License-Identifier: MIT
#include "forms/application.h"

#include "forms/box_text.h"
#include "forms/message_box.h"
#include "runtime/exception.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QStyleHints>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Qt's messages while the application starts, held back until it is known whether
// Qt could start. The context's strings are kept as Qt gave them, an
// absent one apart from an empty one, as Qt's formatting tells them apart (no
// category is the default one, printed without its ": ").
struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> file, function, category;
    int line;
    QString text;

    QMessageLogContext Context() const {
        const auto given = [](const std::optional<std::string>& s) {
            return s ? s->c_str() : nullptr;
        };
        return {given(file), line, given(function), given(category)};
    }
};
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

// Whether Qt said that it could not open the display: its X11 platform's words.
bool NoDisplay(const HeldMessage& message) {
    return message.category == "qt.qpa.xcb" &&
           message.text.startsWith(u"could not connect to display"_s);
}

// Qt gives up while the application starts when no platform plugin could be
// initialized; it would advise reinstalling the program and abort. Where the
// display could not be opened, one line says so; for any other failure a line says
// that the interface could not start, then what Qt said, as Qt prints it. Either
// way the exit code says that it failed.
[[noreturn]] void StartFailed() {
    if (std::any_of(held.begin(), held.end(), NoDisplay)) {
        std::fputs("fendo2: не удалось открыть дисплей, нужен графический сеанс\n", stderr);
        std::_Exit(1);
    }
    std::fputs("fendo2: не удалось запустить графический интерфейс, Qt сообщает:\n", stderr);
    for (const HeldMessage& message : held)
        std::fprintf(stderr, "%s\n",
                     qFormatLogMessage(message.type, message.Context(), message.text)
                         .toLocal8Bit()
                         .constData());
    std::_Exit(1);
}

// Whether Qt aborts, where asked to, as the handler of a message of this type
// returns: at a warning or a critical for QT_FATAL_WARNINGS, at a critical for
// QT_FATAL_CRITICALS.
bool MayAbort(QtMsgType type) {
    const bool warnings = !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
    return (type == QtWarningMsg && warnings) ||
           (type == QtCriticalMsg &&
            (warnings || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS")));
}

// The held messages to the handler that was in place before, Qt's own unless
// another was installed; heldLock is held.
void PassOnHeld() {
    for (const HeldMessage& message : held)
        passOn(message.type, message.Context(), message.text);
    held.clear();
}

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const auto kept = [](const char* s) {
        return s ? std::optional<std::string>(s) : std::nullopt;
    };
    const std::lock_guard lock(heldLock);
    held.push_back({type, kept(context.file), kept(context.function), kept(context.category),
                    context.line, text});
    if (type == QtFatalMsg)
        StartFailed();
    // Where Qt may abort at this one, what was held is said first, as Qt would.
    if (MayAbort(type))
        PassOnHeld();
}

// From here Qt's messages go to the handler that was in place before, the held
// ones first.
void Started() {
    qInstallMessageHandler(passOn);
    const std::lock_guard lock(heldLock);
    PassOnHeld();
}

} // namespace

TApplication TApplication::Start(int& argc, char** argv) {
    passOn = qInstallMessageHandler(WhileStarting);
    return TApplication(argc, argv);
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(TitleFromExecutable(applicationFilePath())) {
    Started();
    // Where Qt's Russian file is not installed, Qt's own texts stay English.
    if (russian_.load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&russian_);

    blinkIdle_.setObjectName(u"blinkIdle"_s);
    blinkIdle_.setSingleShot(true);
    blinkIdle_.setInterval(std::chrono::seconds(10));
    connect(&blinkIdle_, &QTimer::timeout, this, [this] {
        stoppedFlashTime_ = styleHints()->cursorFlashTime();
        styleHints()->setCursorFlashTime(0); // no blink, the cursor drawn
    });
    blinkIdle_.start();
    installEventFilter(this); // an application's filter sees the events of every object
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (stoppedFlashTime_) {
            styleHints()->setCursorFlashTime(*stoppedFlashTime_);
            stoppedFlashTime_.reset();
        }
        blinkIdle_.start();
        break;
    default: break;
    }
    return QApplication::eventFilter(watched, event);
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& error) {
        ShowException(error.Message()); // the text quoted whole, past any NUL in it
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        // Nothing of ours throws anything else, but nothing may unwind through Qt.
        ShowException("Непредвиденная ошибка");
    }
}

void TApplication::ShowException(std::string_view message) {
    TMessageBox::Show(title_, ErrorBoxText(message), QStyle::SP_MessageBoxCritical);
}

TApplication& Application() {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (!application)
        qFatal("The window's controls need a TApplication");
    return *application;
}

QString TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}
