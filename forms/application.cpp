// SPDX-License-Identifier: MIT
#include "forms/application.h"

#include "forms/message_box.h"

#include <QFileInfo>

#include <exception>

namespace {
TApplication* the_application = nullptr;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    the_application = this;
    title_ = TitleFromExecutable(applicationFilePath());
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error.what());
    }
}

void TApplication::ShowException(std::string_view message) {
    TMessageBox::Show(title_, ErrorBoxText(message), QStyle::SP_MessageBoxCritical);
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TApplication& Application() {
    return *the_application;
}

QString TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    name.truncate(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(std::string_view message) {
    QString text = FromUtf8(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += '.';
    // A pasted megabyte would make a box larger than any screen: keep both ends.
    constexpr qsizetype kKept = 40;
    if (text.size() > 3 * kKept) {
        qsizetype head = kKept, tail = text.size() - kKept;
        if (text[head - 1].isHighSurrogate())
            --head;
        if (text[tail].isLowSurrogate())
            ++tail;
        text = text.left(head) + " … " + text.mid(tail);
    }
    return text;
}

void ShowMessage(std::string_view text) {
    TMessageBox::Show(Application().Title(), FromUtf8(text));
}
