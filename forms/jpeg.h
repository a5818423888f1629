// SPDX-License-Identifier: MIT
#pragma once
// Decodes a baseline JFIF picture with libjpeg. A damaged picture gives a null image.

#include <QByteArray>
#include <QImage>

QImage DecodeJpeg(const QByteArray& data);
