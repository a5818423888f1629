// SPDX-License-Identifier: MIT
#include "forms/message_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// A word too wide to wrap at the box's width is shown with its middle elided.
QString FitWords(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList words = text.split(u' ');
    for (QString& word : words)
        if (metrics.horizontalAdvance(word) > width)
            word = metrics.elidedText(word, Qt::ElideMiddle, width);
    return words.join(u' ');
}

} // namespace

TMessageBox::TMessageBox(const QString& title, const QString& text,
                         std::optional<QStyle::StandardPixmap> icon)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setModal(true);
    setAccessibleName(title);
    setAccessibleDescription(text);

    // The icon, if any, beside the text; the button centred below, the style's
    // spacing between them; the same margins all round.
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this));
    auto* row = new QHBoxLayout;
    row->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this));
    column->addLayout(row);
    if (icon) {
        auto* picture = new QLabel(this);
        picture->setObjectName(u"icon"_s);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(*icon, nullptr, this).pixmap(size, size));
        row->addWidget(picture, 0, Qt::AlignTop);
    }

    auto* label = new QLabel(this);
    label->setObjectName(u"text"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(QApplication::font("QMessageBox"));
    const QScreen* screen = QApplication::primaryScreen();
    const int half = screen ? screen->availableGeometry().width() / 2 : 400;
    label->setText(FitWords(text, label->fontMetrics(), half));
    // A short text keeps its natural width; a long one wraps at half the screen.
    label->setMaximumWidth(half);
    label->setMinimumWidth(
        std::min(half, label->fontMetrics().horizontalAdvance(label->text()) + 2));
    row->addWidget(label, 1, Qt::AlignHCenter);

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"OK"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    ok->setFocus();
}

void TMessageBox::Show(const QString& title, const QString& text,
                       std::optional<QStyle::StandardPixmap> icon) {
    TMessageBox box(title, text, icon);
    box.exec(); // Esc rejects, which closes it just as OK does
}

void TMessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
