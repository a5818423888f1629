// SPDX-License-Identifier: MIT
#pragma once
// When the window manager's frame round a top-level window becomes known. A window
// placed before it was framed is placed again then, so that its frame too lands
// where it should.

#include <QWidget>

class FrameWatch {
public:
    // True once: the first time the window's frame and client area differ.
    bool JustKnown(const QWidget& window) {
        if (known_ || window.frameGeometry() == window.geometry())
            return false;
        known_ = true;
        return true;
    }

private:
    bool known_ = false;
};
