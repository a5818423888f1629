// SPDX-License-Identifier: MIT
#include "forms/application.h"

#include "forms/message_box.h"
#include "forms/utf8.h"
#include "runtime/conversions.h"

#include <QFileInfo>
#include <QMainWindow>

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

// Holds Qt's messages back from here until the application has started.
int& Starting(int& argc) {
    passOn = qInstallMessageHandler(WhileStarting);
    return argc;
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

TApplication::TApplication(int& argc, char** argv)
    : QApplication(Starting(argc), argv), title_(TitleFromExecutable(applicationFilePath())) {
    Started();
    if (russian_.load(u":/translations/qtbase_ru.qm"_s))
        installTranslator(&russian_);
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EConvertError& error) {
        ShowException(error.Message()); // the text quoted whole, past any NUL in it
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        // Nothing of ours throws anything else, but nothing may unwind through Qt.
        ShowException("Непредвиденная ошибка");
    }
}

namespace {

// The window a box belongs to: the program's form (a main window) that is on screen.
QWidget* OwnerOfBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

void TApplication::ShowException(std::string_view message) {
    TMessageBox::Show(OwnerOfBoxes(), title_, ErrorBoxText(message), QStyle::SP_MessageBoxCritical);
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

namespace {

// The text in a directional isolate of its own, so that no direction control in it
// (an unended U+202E, say) reorders what comes after it. Isolates the text ends
// without beginning them, or begins without ending them, are matched by more of
// the outer ones, which keeps it whole.
QString Isolated(const QString& text) {
    qsizetype open = 0, unmatched = 0;
    for (QChar ch : text) {
        if (ch == u'\u2066' || ch == u'\u2067' || ch == u'\u2068') // LRI, RLI, FSI
            ++open;
        else if (ch == u'\u2069') // PDI
            open > 0 ? --open : ++unmatched;
    }
    return QString(unmatched + 1, u'\u2068') + text + QString(open + 1, u'\u2069');
}

} // namespace

QString ErrorBoxText(std::string_view message) {
    QString text = FromUtf8(message);
    // What the message quotes is the user's.
    const qsizetype open = text.indexOf(u'\''), close = text.lastIndexOf(u'\'');
    if (open >= 0 && close > open)
        text = text.first(open + 1) + Isolated(text.sliced(open + 1, close - open - 1)) +
               text.sliced(close);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += u'.';
    return text;
}

void ShowMessage(const QString& text) {
    TMessageBox::Show(OwnerOfBoxes(), Application().Title(), text);
}
