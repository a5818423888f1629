// SPDX-License-Identifier: MIT
#pragma once
// The program's notice: the application's title over a text and an "OK" button.

#include <QString>

// A modal notice with the application's title and an "OK" button; returns once the
// user has closed it.
void ShowMessage(const QString& text);
