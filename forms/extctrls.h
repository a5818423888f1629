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
// control. It comes as a JPEG at one and at two device pixels per pixel: on a screen
// of either density it is drawn pixel for pixel; on any other, the nearest denser
// one (the doubled past it) is scaled smoothly to the screen's pixels. Only what the
// screen needs is decoded and scaled, once, when it is first needed.
class TImage : public TControl<QWidget> {
    Q_OBJECT
public:
    TImage(TForm* owner, const QString& name);
    // Resource paths of the two JPEGs.
    void SetPicture(const QString& normal, const QString& doubled);
    // What a screen reader says the picture shows.
    void SetDescription(const QString& description) { setAccessibleName(description); }
    // The picture in the pixels of the screen the control is on now.
    const QImage& Picture();
    // The density, 1 or 2, of the JPEG a screen of this device pixel ratio is drawn from.
    static int SourceRatio(qreal ratio) { return ratio <= 1 ? 1 : 2; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString normal_, doubled_;
    QImage picture_;
    qreal madeFor_ = 0; // the device pixel ratio picture_ is for, 0 before it is made
};
