// SPDX-License-Identifier: MIT
#include "forms/extctrls.h"

#include "forms/jpeg.h"

#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionFrame>

namespace {

// A choice group's item: its whole row, not only its circle and text, takes clicks.
class TRadioItem : public QRadioButton {
public:
    TRadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

TRadioGroup::TRadioGroup(TForm* owner, const QString& name) : TControl(owner->Client(), name) {
    buttons_.setExclusive(true);
    // Tab enters the group at its selected item only; arrows move between the items.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        buttons_.button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

void TRadioGroup::SetItems(const QStringList& items, int itemIndex) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new TRadioItem(items[i], this);
        button->installEventFilter(this);
        button->setObjectName(objectName() + u'.' + QString::number(i));
        button->setFocusPolicy(Qt::ClickFocus);
        buttons_.addButton(button, i);
    }
    SetItemIndex(itemIndex);
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_.button(index))
        button->setChecked(true);
}

// Down and Right go to the next item, Up and Left to the one before, round the
// group; the selection follows.
bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (event->type() != QEvent::KeyPress || !button)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    default: return false;
    }
    const int count = static_cast<int>(buttons_.buttons().size());
    QAbstractButton* next = buttons_.button((buttons_.id(button) + step + count) % count);
    next->setChecked(true);
    next->setFocus(Qt::TabFocusReason);
    return true;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

// The style draws the frame; the caption sits on its top edge, as on a classic
// group box, which leaves the items the room they need at these small sizes. The
// group box's own title stays empty, or styles that put the title above the frame
// (Fusion) would move the frame down to make room for it. The frame is whole round
// the caption: only its top edge is left out behind the caption's text, one pixel
// either side of it, and the caption is drawn on what lies behind it there, the
// window's face above the edge and the group's own inside.
void TRadioGroup::paintEvent(QPaintEvent*) {
    const int caption = fontMetrics().height();
    const QRect label(6, 0, fontMetrics().horizontalAdvance(caption_) + 4, caption);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, caption / 2, 0, 0);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    const qreal ratio = devicePixelRatioF();
    QImage drawn((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
    // The top edge behind the caption's text: down the middle of it, in device
    // pixels, from the frame's first row to the first that is as its inside is.
    const QRect gap = label.adjusted(1, 0, -1, 0);
    const int x = qRound(gap.center().x() * ratio), middle = drawn.height() / 2;
    const QRgb inside = drawn.pixel(x, middle);
    int edge = 0;
    while (edge < middle && qAlpha(drawn.pixel(x, edge)) == 0)
        ++edge;
    while (edge < middle && drawn.pixel(x, edge) != inside)
        ++edge;
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRectF(gap.left(), 0, gap.width(), edge / ratio), Qt::transparent);
    painter.end();

    painter.begin(this);
    painter.drawImage(QPoint(0, 0), drawn);
    style()->drawItemText(&painter, label, Qt::AlignCenter, palette(), isEnabled(), caption_,
                          QPalette::WindowText);
}

// One column below the caption, the rest of the frame's height shared evenly
// between the items.
void TRadioGroup::ArrangeButtons() {
    const auto buttons = buttons_.buttons();
    if (buttons.isEmpty())
        return;
    const int count = static_cast<int>(buttons.size());
    const int caption = fontMetrics().height();
    const int free = height() - caption - 2;
    const int top = caption + (free % count) / 2;
    for (QAbstractButton* button : buttons)
        button->setGeometry(6, top + buttons_.id(button) * (free / count), width() - 8,
                            free / count);
}

TImage::TImage(TForm* owner, const QString& name) : TControl(owner->Client(), name) {}

void TImage::SetPicture(const QString& normal, const QString& doubled) {
    normal_ = normal;
    doubled_ = doubled;
    picture_ = {};
    madeFor_ = 0;
    update();
}

const QImage& TImage::Picture() {
    const qreal ratio = devicePixelRatioF();
    if (madeFor_ != ratio) {
        const int source = SourceRatio(ratio);
        QFile file(source == 2 ? doubled_ : normal_);
        picture_ = file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
        if (ratio != source && !picture_.isNull())
            picture_ = picture_.scaled((QSizeF(picture_.size()) * ratio / source).toSize(),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture_.setDevicePixelRatio(ratio);
        madeFor_ = ratio;
    }
    return picture_;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Picture());
}
