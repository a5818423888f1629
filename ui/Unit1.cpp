// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "forms/dialogs.h"
#include "forms/utf8.h"

#include <QFontDatabase>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace {

// The faces the window was designed in come first; Liberation Sans, which has
// Arial's metrics and Cyrillic, stands in where they are not installed. A list is cut
// to its installed faces here, once: Qt asks fontconfig for substitutes of a missing
// first face before it tries the next one, and would for every control. Where none
// is installed the whole list stays, and fontconfig's substitutes decide.
QFont Face(const QStringList& families, int pixels, bool bold = false) {
    // Filled on the first call and kept for the life of the program. QFontDatabase needs the
    // application object, so Face must not run before that exists, and a font installed later goes
    // unnoticed.
    static const QStringList known = QFontDatabase::families();
    // Keeps the caller's order of preference. With only Arial and Liberation Sans installed, the
    // list from Arial() shrinks to those two and Arial is used. Case is ignored, so a face listed
    // under another capitalisation still counts as installed.
    QStringList installed;
    for (const QString& family : families)
        if (known.contains(family, Qt::CaseInsensitive))
            installed.append(family);
    QFont font;
    font.setFamilies(installed.isEmpty() ? families : installed);
    // Pixels rather than points, because the controls' bounds are in pixels too: an 11 px face has
    // to fit a label 15 px high whatever the screen's dots per inch.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
QFont WindowFont() {
    return Face({u"MS Sans Serif"_s, u"Liberation Sans"_s}, 11);
}
QFont Arial(int pixels, bool bold = false) {
    return Face({u"Arial Unicode MS"_s, u"Arial"_s, u"Liberation Sans"_s}, pixels, bold);
}

// The _s on the last piece applies to the whole joined literal, so the text is stored in the
// program and this global needs no allocation at start-up.
const QString kCredits = u"Автор: Пупкин В., Программинг: Сидоров П. (2:5020/9999.99) и Пупкин В. "
                         u"Новые версии прграммы можно обнаружить на http://fendo2.example.org/"_s;
const QString kThanks = u"Особые благодарности: Иванову А. и Петрову Б. Также компании "
                        u"\"Пример Софт\" http://www.example.com "_s;
const QString kWarning = u"Господа ! Помните - в учебнике по судебной медицине написано, что 400гр "
                         u"единоразового приема водки ведет к смертельному исходу "_s;

// A control drawn in a face other than the window's is given it before its text, so
// that the text is laid out once, in the face it is shown in.
template <class Control>
Control* Make(TForm* owner, const QString& name, QRect bounds, const QFont* face) {
    auto* control = new Control(owner, name);
    // A null face leaves the control's own font alone, which is how a control keeps the window
    // font.
    if (face)
        control->SetFont(*face);
    // QRect is used here as left, top, width, height. Its right() and bottom() would be one pixel
    // short of left + width and top + height, so they are not used.
    control->SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
    return control;
}

TLabel* MakeLabel(TForm* owner, const QString& name, const QString& caption, QRect bounds,
                  const QFont* face = nullptr) {
    auto* label = Make<TLabel>(owner, name, bounds, face);
    label->SetCaption(caption);
    return label;
}

TEdit* MakeEdit(TForm* owner, const QString& name, const QString& text, QRect bounds,
                const QFont* face = nullptr) {
    auto* edit = Make<TEdit>(owner, name, bounds, face);
    edit->SetText(text);
    return edit;
}

TRadioGroup* MakeGroup(TForm* owner, const QString& name, const QString& caption,
                       const QStringList& items, int itemIndex, QRect bounds,
                       const QFont* face = nullptr) {
    auto* group = Make<TRadioGroup>(owner, name, bounds, face);
    group->SetCaption(caption);
    // Items and chosen index go in together, and the index counts from 0 within this list:
    // RadioGroup1 passes 2 and starts on its third choice.
    group->SetItems(items, itemIndex);
    return group;
}

// The program's icon: its 16-colour 32 x 32 design, and the same pixels at 64 and
// 128 px, so that a title bar or task switcher on a denser screen finds a sharp one.
QIcon Fendo2Icon() {
    // QIcon picks among the added files by the size asked for and does not enlarge a pixmap beyond
    // its own size, hence the separate larger files.
    QIcon icon;
    for (const QString& file : {u":/fendo2.png"_s, u":/fendo2-2x.png"_s, u":/fendo2-4x.png"_s})
        icon.addFile(file);
    return icon;
}

} // namespace

// The order matters: the window font comes before the controls, and all the controls exist before
// anything below refers to them. The pointers have no initial value, so a handler, focus link or
// tab order set up earlier would read an unset one.
TFendo2::TFendo2() : TForm(u"Fendo2"_s, 570, 415) {
    SetCaption(u"Fendo2"_s);
    SetIcon(Fendo2Icon());
    SetFont(WindowFont());
    // The window font is everyone's but those given Arial here.
    const QFont arial = Arial(11), large = Arial(16), largeBold = Arial(16, true);

    Label1 = MakeLabel(this, u"Label1"_s, u"Крепость напитка"_s, {7, 16, 90, 15}, &arial);
    Label1->SetFontColor(Qt::black);
    Edit1 = MakeEdit(this, u"Edit1"_s, u"40"_s, {110, 16, 33, 23}, &arial);
    Edit1->SetMaxLength(3);
    // The order of the strings in each group is part of the estimate's input: SelectedAnswers
    // passes on the index, not the text. Reordering, adding or removing a choice changes what a
    // number means there.
    RadioGroup3 = MakeGroup(this, u"RadioGroup3"_s, u"Пивом запивать будем ?"_s,
                            {u"Будем"_s, u"Не будем"_s}, 0, {7, 48, 137, 49}, &arial);
    RadioGroup5 = MakeGroup(this, u"RadioGroup5"_s, u"Ваш пол"_s, {u"Мужской"_s, u"Женский"_s}, 0,
                            {7, 96, 137, 49}, &arial);
    Label7 = MakeLabel(this, u"Label7"_s, u"Ваш возраст"_s, {7, 152, 65, 15}, &arial);
    // No face is passed, so this field has the window font, unlike the other two entry fields.
    Edit3 = MakeEdit(this, u"Edit3"_s, u"20"_s, {7, 168, 121, 21});
    Label6 = MakeLabel(this, u"Label6"_s, u"Ваш Вес"_s, {8, 191, 44, 15}, &arial);
    Edit2 = MakeEdit(this, u"Edit2"_s, u"70"_s, {7, 206, 121, 23}, &arial);
    RadioGroup7 =
        MakeGroup(this, u"RadioGroup7"_s, u"Похмелье"_s,
                  {u"Бывает"_s, u"Бывает часто"_s, u"Не бывает"_s}, 0, {6, 237, 137, 57}, &arial);
    RadioGroup2 = MakeGroup(this, u"RadioGroup2"_s, u"Результат"_s,
                            {u"Расслабиться"_s, u"Напиться"_s, u"Напиться до поросячего визга"_s},
                            0, {155, 8, 190, 57}, &arial);
    RadioGroup4 = MakeGroup(this, u"RadioGroup4"_s, u"Закуска"_s,
                            {u"Без закуски"_s, u"Запивать"_s, u"Холодная"_s, u"Горячая"_s}, 1,
                            {155, 64, 190, 73}, &arial);
    RadioGroup6 = MakeGroup(this, u"RadioGroup6"_s, u"Ваш уровень"_s,
                            {u"Начинающий"_s, u"Любитель"_s, u"Проффи"_s, u"Мастер !"_s}, 1,
                            {156, 136, 189, 73}, &arial);
    RadioGroup1 = MakeGroup(this, u"RadioGroup1"_s, u"Курю ли я"_s,
                            {u"Да, ну и что ?"_s, u"Нет, нафиг надо..."_s, u"Ну, когда выпью."_s},
                            2, {156, 215, 189, 57}, &arial);
    RadioGroup9 =
        MakeGroup(this, u"RadioGroup9"_s, u"За какое время"_s,
                  {u"За вечер"_s, u"За сутки"_s, u"Одним махом"_s}, 0, {157, 280, 188, 57});
    Image2 = Make<TImage>(this, u"Image2"_s, {352, 16, 209, 193}, nullptr);
    Image2->SetDescription(u"Бутылка с пробкой над гранёным стаканом"_s);
    Image2->SetPicture(u":/picture.jpg"_s, u":/picture@2x.jpg"_s);
    RadioGroup8 = MakeGroup(this, u"RadioGroup8"_s, u"Где будем пить"_s,
                            {u"Дома"_s, u"На улице"_s, u"На природе"_s}, 0, {352, 216, 185, 57});
    Button1 = Make<TButton>(this, u"Button1"_s, {352, 312, 129, 25}, &arial);
    Button1->SetCaption(u"РАСЧЕТ"_s);
    Label2 = MakeLabel(this, u"Label2"_s, u"Вы можете выпить:"_s, {0, 328, 143, 21}, &large);
    // Placeholder until SetResultCaption replaces it with the estimate's result.
    Label3 = MakeLabel(this, u"Label3"_s, u"ПОКА НЕ ИЗВЕСТНО"_s, {0, 357, 182, 21}, &largeBold);
    VersionLabel = MakeLabel(this, u"VersionLabel"_s, u"Версия 1.4 "_s, {9, 400, 58, 13});

    // The pairs follow the captions, not the numbers: Label7 asks for the age and belongs to
    // Edit3, Label6 for the weight and belongs to Edit2. EntryOf relies on the same pairing.
    Label1->SetFocusControl(Edit1);
    Label7->SetFocusControl(Edit3);
    Label6->SetFocusControl(Edit2);

    MainMenu1 = new TMainMenu(this, u"MainMenu1"_s);
    N1 = new TMenuItem(this, u"N1"_s, u"О программе"_s);
    texct1 = new TMenuItem(this, u"texct1"_s, u"Версия"_s);
    N2 = new TMenuItem(this, u"N2"_s, u"Благодарности"_s);
    N3 = new TMenuItem(this, u"N3"_s, u"ВАЖНО !!!"_s);
    N1->Add(texct1);
    N1->Add(N2);
    N1->Add(N3);
    MainMenu1->Add(N1);

    // The handlers capture this, so they are valid only as long as the window is.
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    OnKeyPress = [this](TObject* sender, QChar key) { FormKeyPress(sender, key); };
    texct1->OnClick = [this](TObject* sender) { texct1Click(sender); };
    N2->OnClick = [this](TObject* sender) { N2Click(sender); };
    N3->OnClick = [this](TObject* sender) { N3Click(sender); };
    SetDefaultButton(Button1);

    // The order is neither that of the screen nor that of creation: the weight comes second, the
    // age ninth, and RadioGroup9 follows the button. All three fields, nine groups and the button
    // are listed; a new input control needs a place here.
    QWidget* order[] = {Edit1,       Edit2,       RadioGroup1, RadioGroup2, RadioGroup3,
                        RadioGroup4, RadioGroup5, RadioGroup6, Edit3,       RadioGroup7,
                        RadioGroup8, Button1,     RadioGroup9};
    SetTabOrder(order);
    Edit1->SetFocus();

    PlaceAt({189, 102});
}

void TFendo2::Button1Click(TObject*) {
    // The window passes itself as the estimate's EstimateWindow. That base is private, so the
    // conversion compiles only inside the class, and the private overrides below are reached
    // through the interface.
    fendo2::RunEstimate(*this);
}

void TFendo2::FormKeyPress(TObject* Sender, QChar Key) {
    // Enter arrives as a carriage return; other characters cause nothing here.
    if (Key == u'\r')
        Button1Click(Sender);
}

void TFendo2::texct1Click(TObject*) {
    ShowMessage(kCredits);
}
void TFendo2::N2Click(TObject*) {
    ShowMessage(kThanks);
}
void TFendo2::N3Click(TObject*) {
    ShowMessage(kWarning);
}

TEdit* TFendo2::EntryOf(fendo2::Entry entry) const {
    // There is no default, so a compiler can warn when a new Entry is not handled. Weight leaves
    // the switch for the final return, which gives each path a value; an unlisted entry would also
    // land on the weight field.
    switch (entry) {
    case fendo2::Entry::Strength: return Edit1;
    case fendo2::Entry::Age: return Edit3;
    case fendo2::Entry::Weight: break;
    }
    return Edit2;
}

std::string TFendo2::EntryText(fendo2::Entry entry) const {
    // The text goes out as typed, with no trimming or number check, so the receiver must cope with
    // an empty or non-numeric field.
    return ToUtf8(EntryOf(entry)->Text());
}

void TFendo2::SetEntryText(fendo2::Entry entry, std::string_view text) {
    EntryOf(entry)->SetText(FromUtf8(text));
}

fendo2::Answers TFendo2::SelectedAnswers() const {
    using fendo2::Answer;
    // Filled by position, so the order must match the fields of Answers. It follows the group
    // numbers except that RadioGroup1 comes sixth, after RadioGroup6. Each template number equals
    // the count of choices in its group. The starting choices give 0, 0, 1, 0, 1, 2, 0, 0, 0.
    // Swapping two groups of the same size would still compile.
    return {Answer<3>(RadioGroup2->ItemIndex()), Answer<2>(RadioGroup3->ItemIndex()),
            Answer<4>(RadioGroup4->ItemIndex()), Answer<2>(RadioGroup5->ItemIndex()),
            Answer<4>(RadioGroup6->ItemIndex()), Answer<3>(RadioGroup1->ItemIndex()),
            Answer<3>(RadioGroup7->ItemIndex()), Answer<3>(RadioGroup8->ItemIndex()),
            Answer<3>(RadioGroup9->ItemIndex())};
}

void TFendo2::ShowNotice(std::string_view text) {
    ShowMessage(FromUtf8(text));
}

void TFendo2::SetResultCaption(std::string_view caption) {
    // Replaces the whole caption, so the previous result does not remain beside the new one.
    Label3->SetCaption(FromUtf8(caption));
}
