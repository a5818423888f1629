// SPDX-License-Identifier: MIT
#include "forms/dialogs.h"

#include "forms/application.h"
#include "forms/box_text.h"
#include "forms/message_box.h"

// Passes the text to TMessageBox::Show, whose exec() blocks until the box closes.
void ShowMessage(const QString& text) {
    TMessageBox::Show(Application().Title(), {text});
}
