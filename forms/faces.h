// SPDX-License-Identifier: MIT
#pragma once
// The faces a text is drawn in. For each character that a font's faces lack, Qt
// looks through all of the desktop's faces, in fontconfig's order, each time it lays
// the text out: with a desktop's many, a long text in a script of none of the font's
// own (32,767 CJK characters) takes half a second at every layout. A face named
// among the font's families is found at once. Private to the controls and boxes.

#include <QFont>
#include <QString>
#include <QStringList>

// The families, and after them those of the faces that Qt draws the sample in with
// the font, each once: the faces of a font's file, not the empty boxes drawn where
// no face has a character.
QStringList WithFaces(QStringList families, const QFont& font, const QString& sample);
