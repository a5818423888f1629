// SPDX-License-Identifier: MIT
#include "forms/application.h"

#include "forms/controls.h"
#include "forms/message_box.h"
#include "forms/utf8.h"
#include "runtime/conversions.h"

#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(TitleFromExecutable(applicationFilePath())) {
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

// The window a box belongs to: the program's form that is on screen.
QWidget* OwnerOfBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TForm*>(window) && window->isVisible())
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

QString ErrorBoxText(std::string_view message) {
    QString text = FromUtf8(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += u'.';
    return text;
}

void ShowMessage(const QString& text) {
    TMessageBox::Show(OwnerOfBoxes(), Application().Title(), text);
}
