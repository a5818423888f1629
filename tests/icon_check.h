// SPDX-License-Identifier: MIT
#pragma once
// What every image of the program's icon shows, whatever its size: a transparent
// ground, the name in black along the top, a green 2 in the lower right; the
// window's own 32-px one in at most 16 colours.
#include <QImage>
#include <QSet>
#include <QtTest>

#include <algorithm>

template <class Test> int Count(const QImage& image, QRect area, Test test) {
    int n = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Fails the running test where the image at path is not the icon at that size.
inline void CheckIcon(const QString& path, int size) {
    QVERIFY2(QFile::exists(path), qPrintable(path + " is missing"));
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    const int last = size - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // Below the name, left of the 2, is open ground.
    QCOMPARE(
        Count(icon, QRect(0, size / 2, size / 4, size / 2), [](QRgb p) { return qAlpha(p) > 0; }),
        0);
    const auto black = [](QRgb p) {
        return qAlpha(p) > 200 && std::max({qRed(p), qGreen(p), qBlue(p)}) < 50;
    };
    const auto green = [](QRgb p) {
        return qAlpha(p) > 200 && qGreen(p) > qRed(p) + 50 && qGreen(p) > qBlue(p) + 50;
    };
    const int area = size * size;
    QVERIFY(Count(icon, QRect(0, 0, size, size / 4), black) > area / 40);
    QCOMPARE(Count(icon, QRect(0, size * 3 / 8, size, size), black), 0);
    QVERIFY(Count(icon, QRect(size / 2, size / 2, size / 2, size / 2), green) > area / 16);
    QCOMPARE(Count(icon, QRect(0, 0, size, size / 4), green), 0);
    if (size == 32) {
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(icon.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }
}
