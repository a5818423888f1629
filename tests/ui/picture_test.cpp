// SPDX-License-Identifier: MIT
// The picture and the window's icon: the built-in images, how the picture is
// decoded, which density is drawn, and where.
#include "forms/jpeg.h"
#include "tests/icon_check.h"
#include "tests/ui/window_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

QColor Mean(const QImage& image, QRect area) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

} // namespace

class PictureTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Both pictures are baseline JFIF with three components, of the same scene.
    void thePictureComesInTwoDensities_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("normal") << ":/picture.jpg" << QSize(213, 198);
        QTest::newRow("doubled") << ":/picture@2x.jpg" << QSize(426, 396);
    }
    void thePictureComesInTwoDensities() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(data.startsWith("\xff\xd8\xff\xe0") && data.mid(6, 5) == QByteArray("JFIF\0", 5));
        const qsizetype frame = data.indexOf("\xff\xc0"); // baseline
        QVERIFY(frame > 0);
        QCOMPARE(data.indexOf("\xff\xc2"), -1); // not progressive
        const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
        QCOMPARE(
            QSize(byte(frame + 7) << 8 | byte(frame + 8), byte(frame + 5) << 8 | byte(frame + 6)),
            size);
        QCOMPARE(byte(frame + 9), 3u); // components

        const QImage picture = DecodeJpeg(data);
        QCOMPARE(picture.size(), size);
        const int k = size.width() / 213;
        QVERIFY(qGray(picture.pixel(2 * k, 195 * k)) > 245); // the white ground
        QVERIFY(qGray(picture.pixel(208 * k, 5 * k)) > 245);
        const QColor cork = Mean(picture, QRect(158 * k, 33 * k, 8 * k, 6 * k));
        QVERIFY2(cork.red() > cork.blue() + 40, qPrintable(cork.name()));
        const QColor glass = Mean(picture, QRect(90 * k, 150 * k, 40 * k, 30 * k));
        QVERIFY2(qGray(glass.rgb()) < 250 && qGray(glass.rgb()) > 150, qPrintable(glass.name()));
    }

    // What the user sees at a scale: the doubled picture from 1.5 device pixels a
    // pixel up, the normal one below, either at the same logical size. Each run, at
    // 1, 1.25, 1.5 or 2, shows just what the picture for its scale, decoded here on
    // its own, looks like drawn there.
    void theDensityDecidesWhichPictureIsUsed() {
        const std::pair<qreal, QString> pictures[] = {{1, ":/picture.jpg"},
                                                      {1.25, ":/picture.jpg"},
                                                      {1.5, ":/picture@2x.jpg"},
                                                      {2, ":/picture@2x.jpg"}};
        const qreal ratio = w->Image2->devicePixelRatioF();
        const auto wanted = std::find_if(std::begin(pictures), std::end(pictures),
                                         [&](const auto& row) { return row.first == ratio; });
        QVERIFY2(wanted != std::end(pictures), qPrintable("no run at " + QString::number(ratio)));
        QFile file(wanted->second);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QImage picture = DecodeJpeg(file.readAll());
        picture.setDevicePixelRatio(wanted->second.contains("@2x") ? 2 : 1);
        const QImage drawn = w->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(drawn.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(drawn.devicePixelRatio());
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.drawImage(QPoint(0, 0), picture);
        painter.end();
        QVERIFY(drawn == expected);
    }

    // Drawn from the control's corner at its natural size; the control clips it.
    void thePictureIsDrawnUnscaledAndClipped() {
        const QImage drawn = w->Image2->grab().toImage();
        QCOMPARE(drawn.deviceIndependentSize(), QSizeF(209, 193));
        const QImage& picture = w->Image2->Picture();
        const qreal ratio = picture.devicePixelRatio();
        for (QPoint at : {QPoint(160, 36), QPoint(100, 160), QPoint(205, 190)}) {
            const QPoint pixel = at * ratio;
            QCOMPARE(QColor(drawn.pixel(pixel)), QColor(picture.pixel(pixel)));
        }
    }

    void aDamagedPictureDecodesToNothing() {
        QFile picture(":/picture.jpg");
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray whole = picture.readAll();
        QVERIFY(!DecodeJpeg(whole).isNull());
        QVERIFY(DecodeJpeg(whole.left(whole.size() / 3)).isNull());
        QVERIFY(DecodeJpeg("not a picture").isNull());
        QVERIFY(DecodeJpeg({}).isNull());
    }

    // A picture more than 4096 pixels a side, far beyond the program's own, is
    // refused: its header alone could ask for gigabytes. Those here are whole and
    // valid, so that nothing but their size can have them refused.
    void aPictureOver4096PixelsASideIsRefused_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("4096 wide") << QSize(4096, 8) << true;
        QTest::newRow("4097 wide") << QSize(4097, 8) << false;
        QTest::newRow("4096 high") << QSize(8, 4096) << true;
        QTest::newRow("4097 high") << QSize(8, 4097) << false;
    }
    void aPictureOver4096PixelsASideIsRefused() {
        QFETCH(QSize, size);
        QFETCH(bool, decoded);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "JPEG"));
        const QImage image = DecodeJpeg(jpeg);
        QCOMPARE(!image.isNull(), decoded);
        if (decoded)
            QCOMPARE(image.size(), size);
    }

    void theBuiltInIconShowsOnAnyBackground() { CheckIcon(":/fendo2.png", 32); }

    // The larger window icons are the 32-px design's very pixels, each repeated.
    void theLargerIconsAreTheSameDesign_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("factor");
        QTest::newRow("64 px") << ":/fendo2-2x.png" << 2;
        QTest::newRow("128 px") << ":/fendo2-4x.png" << 4;
    }
    void theLargerIconsAreTheSameDesign() {
        QFETCH(QString, path);
        QFETCH(int, factor);
        const QImage design = QImage(":/fendo2.png").convertToFormat(QImage::Format_ARGB32);
        const QImage large = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(large.size(), design.size() * factor);
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                if (large.pixel(x, y) != design.pixel(x / factor, y / factor))
                    QFAIL(qPrintable(QString("differs at (%1, %2)").arg(x).arg(y)));
    }

    // Every scale finds a sharp image: 32 px for scale 1, 64 for 2, 128 for 4.
    void theWindowHandsOutTheIcon() {
        const QImage icon = w->windowIcon().pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(w->windowIcon().availableSizes(),
                 (QList<QSize>{QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
    }
};

FENDO2_TEST_MAIN(PictureTest)

#include "picture_test.moc"
