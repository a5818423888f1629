// SPDX-License-Identifier: MIT
#pragma once
// The extra controls: a choice group of radio buttons and a picture.

#include "forms/controls.h"
#include "forms/form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>

// A framed group of radio buttons, one column, exactly one item selected. The
// arrow keys go round the items, the selection following; each item takes clicks
// across its whole row.
class TRadioGroup : public TControl<QGroupBox> {
    Q_OBJECT
public:
    TRadioGroup(TForm* owner, const QString& name);
    // The caption on the frame line; screen readers name the group by it.
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetItems(const QStringList& items, int itemIndex);
    int ItemIndex() const { return buttons_.checkedId(); }
    void SetItemIndex(int index);
    QList<QAbstractButton*> Buttons() const { return buttons_.buttons(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    QString caption_;
    QButtonGroup buttons_;
};

// A picture drawn at its natural size from the top-left corner, clipped to the
// control. It comes as a JPEG at one and at two device pixels per pixel; only the
// one that suits the screen is decoded, when it is first needed.
class TImage : public TControl<QWidget> {
    Q_OBJECT
public:
    TImage(TForm* owner, const QString& name);
    // Resource paths of the two JPEGs.
    void SetPicture(const QString& normal, const QString& doubled);
    // What a screen reader says the picture shows.
    void SetDescription(const QString& description) { setAccessibleName(description); }
    // The decoded picture for the screen the control is on now.
    const QImage& Picture();
    // Whether a screen of this device pixel ratio is given the doubled picture.
    static bool WantsDoubled(qreal ratio) { return ratio >= 1.5; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString normal_, doubled_;
    QImage picture_;
    int decodedAt_ = 0; // the device pixels per pixel of picture_, 0 before decoding
};
