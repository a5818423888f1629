// SPDX-License-Identifier: MIT
#pragma once
// What the window tests share: the shown window, a poller that answers every modal
// box as it appears and records what it showed, and rows for Qt's own styles.
#include "forms/application.h"
#include "forms/box_text.h"
#include "forms/message_box.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <memory>

struct Box {
    QString title, text; // the text as shown, before it is broken into lines
    QString lines;       // the label's lines as drawn, joined by newlines
    QFont font;          // the label's
    QPixmap icon;        // none where the box shows none
    QString edit1;       // what the strength field held while the box was open
    QRect frame;
    int textWidth;
    bool textFits; // all of the text is visible in the box, wrapped
    QString button;
    QSize size;         // the box without its frame
    QRect textAt, okAt; // within the box
    QSize okHint;       // the button's own size
    int spacing;        // the style's between text and button
    QFont okFont;       // the button's
};

// The box's label draws rich text, in a document of its own.
inline const QTextDocument& DocumentOf(const QLabel& label) {
    return *label.findChild<QTextDocument*>();
}

inline bool TextFits(const QLabel& label) {
    const QSizeF needed = DocumentOf(label).size();
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// Answers every modal box that opens while it lives, recording what it showed.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(const TFendo2& window, int key = Qt::Key_Return)
        : window_(window), key_(key) {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll);
        timer_.start(20);
    }
    QList<Box> seen;

private:
    void Poll() {
        auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const auto* text = box->findChild<QLabel*>("text");
        const auto* ok = box->findChild<QPushButton*>("OK");
        const auto* icon = box->findChild<QLabel*>("icon");
        seen.append(
            {box->windowTitle(), box->Text(),
             text ? DocumentOf(*text).toRawText().replace(QChar::LineSeparator, '\n') : "(no text)",
             text ? text->font() : QFont(), icon ? icon->pixmap() : QPixmap(),
             window_.Edit1->text(), box->frameGeometry(), text ? text->width() : 0,
             text && TextFits(*text), ok ? ok->text() : "(no button)", box->size(),
             text ? text->geometry() : QRect(), ok ? ok->geometry() : QRect(),
             ok ? ok->sizeHint() : QSize(),
             box->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, box),
             ok ? ok->font() : QFont()});
        QTest::keyClick(box, static_cast<Qt::Key>(key_));
    }
    const TFendo2& window_;
    int key_;
    QTimer timer_;
};

// The rows of a test run under each of Qt's own styles.
inline void AddStyleRows() {
    QTest::addColumn<QString>("style");
    QTest::newRow("fusion") << "fusion";
    QTest::newRow("windows") << "windows";
}

// The application's style switched for as long as it lives.
class StyleInUse {
public:
    explicit StyleInUse(const QString& style) : before_(QApplication::style()->name()) {
        QApplication::setStyle(style);
    }
    ~StyleInUse() { QApplication::setStyle(before_); }

private:
    QString before_;
};

// A test object whose every test starts with the window as the program shows it,
// active and ready for keys, and ends with it gone.
class WindowFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TFendo2> w;

private slots:
    void init() {
        w = std::make_unique<TFendo2>();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() { w.reset(); }
};

// A test's entry: the program's own application object, then the test object.
#define FENDO2_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        TApplication application = TApplication::Start(argc, argv);                                \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
