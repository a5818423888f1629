// SPDX-License-Identifier: MIT
// The picture and the window's icon: the built-in images, how the picture is
// decoded, which density is drawn, and where.
#include "forms/jpeg.h"
#include "tests/icon_check.h"
#include "tests/ui/window_fixture.h"

#include <QBuffer>
#include <QFile>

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

    // At one or two device pixels per pixel the JPEG of that density as decoded,
    // drawn pixel for pixel; at any other, the nearest denser one (the doubled past
    // it) scaled to the screen's pixels; always the same logical size. Made once, not
    // at every paint. Each run, at 1, 1.25, 1.5 or 2, shows its own.
    void theDensityDecidesWhichPictureIsUsed() {
        QCOMPARE(TImage::SourceRatio(0.75), 1);
        QCOMPARE(TImage::SourceRatio(1.0), 1);
        QCOMPARE(TImage::SourceRatio(1.25), 2);
        QCOMPARE(TImage::SourceRatio(1.75), 2);
        QCOMPARE(TImage::SourceRatio(2.0), 2);
        QCOMPARE(TImage::SourceRatio(3.0), 2);
        const qreal ratio = w->Image2->devicePixelRatioF();
        const QImage& shown = w->Image2->Picture();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), (QSizeF(213, 198) * ratio).toSize());
        if (ratio == 1 || ratio == 2) {
            QFile file(ratio == 2 ? ":/picture@2x.jpg" : ":/picture.jpg");
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QImage jpeg = DecodeJpeg(file.readAll());
            QVERIFY(shown == jpeg);
            QImage drawn = w->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
            drawn.setDevicePixelRatio(1);
            QVERIFY(drawn == jpeg.copy(drawn.rect()).convertToFormat(QImage::Format_RGB32));
        }
        const uchar* made = shown.constBits();
        w->Image2->grab();
        QCOMPARE(w->Image2->Picture().constBits(), made);
    }

    // Stretched pixel by pixel to a screen's density, a picture repeats a column
    // every few (every fifth at 1.25, every third at 3); scaled smoothly, or at its
    // own density, each column with any detail differs from the next.
    void noColumnOfThePictureIsRepeated() {
        const QImage drawn = w->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto column = [&](int x) {
            QList<QRgb> pixels;
            for (int y = 0; y < drawn.height(); ++y)
                pixels.append(drawn.pixel(x, y));
            return pixels;
        };
        QList<int> repeated;
        int detailed = 0;
        for (int x = 0; x + 1 < drawn.width(); ++x) {
            const QList<QRgb> pixels = column(x);
            if (pixels.count(pixels[0]) == pixels.size())
                continue; // the white ground only
            ++detailed;
            if (column(x + 1) == pixels)
                repeated.append(x);
        }
        QVERIFY(detailed > drawn.width() / 2);
        QVERIFY2(repeated.isEmpty(),
                 qPrintable(QString("%1 of %2 columns repeated, the first at %3")
                                .arg(repeated.size())
                                .arg(detailed)
                                .arg(repeated.value(0))));
    }

    // Thinned pixel by pixel to a screen's density, a picture shows only pixels of
    // the JPEG it comes from, each the one nearest its place: stair steps along
    // every edge. Scaled smoothly, most pixels where there is detail are blends.
    void thePictureIsNotThinnedPixelByPixel() {
        const qreal ratio = w->Image2->devicePixelRatioF();
        const int source = TImage::SourceRatio(ratio);
        if (ratio == source)
            QSKIP("drawn at the density of one of its JPEGs");
        QFile file(source == 2 ? ":/picture@2x.jpg" : ":/picture.jpg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QImage jpeg = DecodeJpeg(file.readAll()).convertToFormat(QImage::Format_RGB32);
        const QImage drawn = w->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int detailed = 0, nearest = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y);
                if (qGray(pixel) > 245)
                    continue; // the white ground
                ++detailed;
                nearest += pixel == jpeg.pixel(int((x + 0.5) * source / ratio),
                                               int((y + 0.5) * source / ratio));
            }
        QVERIFY2(nearest < detailed / 2, qPrintable(QString("%1 of %2 pixels where there is detail "
                                                            "are the nearest of the JPEG")
                                                        .arg(nearest)
                                                        .arg(detailed)));
    }

    // Drawn from the control's corner at its natural size; the control clips it.
    void thePictureIsDrawnUnscaledAndClipped() {
        const QImage drawn = w->Image2->grab().toImage();
        const qreal ratio = w->Image2->devicePixelRatioF();
        QCOMPARE(drawn.size(), (QSizeF(209, 193) * ratio).toSize());
        const QImage& picture = w->Image2->Picture();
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
