// SPDX-License-Identifier: MIT
#include "forms/faces.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

// Lays the sample out once and reads from its glyph runs which faces Qt picked.
QStringList WithFaces(QStringList families, const QFont& font, const QString& sample) {
    QTextLayout layout(sample, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        // The boxes for missing characters come from no font file, so their "head" table is empty.
        if (!face.fontTable("head").isEmpty() && !families.contains(face.familyName()))
            families << face.familyName();
    }
    return families;
}
