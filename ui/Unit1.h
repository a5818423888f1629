// SPDX-License-Identifier: MIT
#pragma once
// The main window: its controls at their fixed places, and the event handlers the
// user reaches through them. The estimate itself lives in the core; the window
// lends it its fields, choices, notices and result label, and is the one place
// that knows which numbered control holds which of the estimate's inputs.

#include "core/estimate.h"
#include "forms/extctrls.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/stdctrls.h"

class TFendo2 : public TForm, private fendo2::EstimateWindow {
    Q_OBJECT
public:
    TFendo2();

    TLabel* Label1;
    TEdit* Edit1;
    TRadioGroup* RadioGroup3;
    TRadioGroup* RadioGroup5;
    TLabel* Label7;
    TEdit* Edit3;
    TLabel* Label6;
    TEdit* Edit2;
    TRadioGroup* RadioGroup7;
    TRadioGroup* RadioGroup2;
    TRadioGroup* RadioGroup4;
    TRadioGroup* RadioGroup6;
    TRadioGroup* RadioGroup1;
    TRadioGroup* RadioGroup9;
    TImage* Image2;
    TRadioGroup* RadioGroup8;
    TButton* Button1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* VersionLabel;
    TMainMenu* MainMenu1;
    TMenuItem* N1;
    TMenuItem* texct1;
    TMenuItem* N2;
    TMenuItem* N3;

    void Button1Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, QChar Key);
    void texct1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);

private:
    std::string EntryText(fendo2::Entry entry) const override;
    void SetEntryText(fendo2::Entry entry, std::string_view text) override;
    fendo2::Answers SelectedAnswers() const override;
    void ShowNotice(std::string_view text) override;
    void SetResultCaption(std::string_view caption) override;

    TEdit* EntryOf(fendo2::Entry entry) const;
};
