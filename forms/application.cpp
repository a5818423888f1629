// SPDX-License-Identifier: MIT
#include "forms/application.h"

#include "forms/dialogs.h"
#include "runtime/exception.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Qt's messages while the application starts, held back until it is known whether
// it could open a display.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // While the application starts, Qt gives up only when no platform plugin could
    // be initialized, which for a desktop's platform means that no display could be
    // opened. Qt would advise reinstalling the program and abort; one line says what
    // is wrong, and the exit code that it failed.
    if (type == QtFatalMsg) {
        std::fputs("fendo2: не удалось открыть дисплей, нужен графический сеанс\n", stderr);
        std::_Exit(1);
    }
    const auto copy = [](const char* s) { return std::string(s ? s : ""); };
    const std::lock_guard lock(heldLock);
    held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                    context.line, text});
}

void Started() {
    qInstallMessageHandler(passOn);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held)
        passOn(message.type,
               QMessageLogContext(message.file.c_str(), message.line, message.function.c_str(),
                                  message.category.c_str()),
               message.text);
    held.clear();
}

} // namespace

TApplication TApplication::Start(int& argc, char** argv) {
    passOn = qInstallMessageHandler(WhileStarting);
    return TApplication(argc, argv);
}

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(TitleFromExecutable(applicationFilePath())) {
    Started();
    if (russian_.load(u":/translations/qtbase_ru.qm"_s))
        installTranslator(&russian_);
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
