// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "forms/application.h"
#include "forms/jpeg.h"

#include <QFile>
#include <QIcon>

namespace {

// The original faces are not on Linux; Liberation Sans has Arial's metrics and
// Cyrillic, and stands in for both the labels' face and the window's.
QFont FontOfHeight(int pixels, bool bold = false) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

const char kCredits[] = "Автор: Пупкин В., Программинг: Сидоров П. (2:5020/9999.99) и Пупкин В. "
                        "Новые версии прграммы можно обнаружить на http://fendo2.example.org/";
const char kThanks[] = "Особые благодарности: Иванову А. и Петрову Б. Также компании "
                       "\"Пример Софт\" http://www.example.com ";
const char kWarning[] = "Господа ! Помните - в учебнике по судебной медицине написано, что 400гр "
                        "единоразового приема водки ведет к смертельному исходу ";

TLabel* MakeLabel(TForm* owner, const QString& name, const char* caption, QRect bounds) {
    auto* label = new TLabel(owner, name);
    label->setGeometry(bounds);
    label->SetCaption(caption);
    return label;
}

TEdit* MakeEdit(TForm* owner, const QString& name, const char* text, QRect bounds) {
    auto* edit = new TEdit(owner, name);
    edit->setGeometry(bounds);
    edit->SetText(text);
    return edit;
}

TRadioGroup* MakeGroup(TForm* owner, const QString& name, const QString& caption,
                       const QStringList& items, int itemIndex, QRect bounds) {
    auto* group = new TRadioGroup(owner, name);
    group->setTitle(caption);
    group->setGeometry(bounds);
    group->SetItems(items, itemIndex);
    return group;
}

} // namespace

TFendo2::TFendo2() : TForm(570, 415) {
    setObjectName("Fendo2");
    setWindowTitle("Fendo2");
    setWindowIcon(QIcon(":/fendo2.png"));
    setFont(FontOfHeight(11));

    Label1 = MakeLabel(this, "Label1", "Крепость напитка", {7, 16, 90, 15});
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Edit1 = MakeEdit(this, "Edit1", "40", {110, 16, 33, 23});
    Edit1->setMaxLength(3);
    RadioGroup3 = MakeGroup(this, "RadioGroup3", "Пивом запивать будем ?", {"Будем", "Не будем"}, 0,
                            {7, 48, 137, 49});
    RadioGroup5 =
        MakeGroup(this, "RadioGroup5", "Ваш пол", {"Мужской", "Женский"}, 0, {7, 96, 137, 49});
    Label7 = MakeLabel(this, "Label7", "Ваш возраст", {7, 152, 65, 15});
    Edit3 = MakeEdit(this, "Edit3", "20", {7, 168, 121, 21});
    Label6 = MakeLabel(this, "Label6", "Ваш Вес", {8, 191, 44, 15});
    Edit2 = MakeEdit(this, "Edit2", "70", {7, 206, 121, 23});
    RadioGroup7 = MakeGroup(this, "RadioGroup7", "Похмелье",
                            {"Бывает", "Бывает часто", "Не бывает"}, 0, {6, 237, 137, 57});
    RadioGroup2 = MakeGroup(this, "RadioGroup2", "Результат",
                            {"Расслабиться", "Напиться", "Напиться до поросячего визга"}, 0,
                            {155, 8, 190, 57});
    RadioGroup4 =
        MakeGroup(this, "RadioGroup4", "Закуска",
                  {"Без закуски", "Запивать", "Холодная", "Горячая"}, 1, {155, 64, 190, 73});
    RadioGroup6 =
        MakeGroup(this, "RadioGroup6", "Ваш уровень",
                  {"Начинающий", "Любитель", "Проффи", "Мастер !"}, 1, {156, 136, 189, 73});
    RadioGroup1 = MakeGroup(this, "RadioGroup1", "Курю ли я",
                            {"Да, ну и что ?", "Нет, нафиг надо...", "Ну, когда выпью."}, 2,
                            {156, 215, 189, 57});
    RadioGroup9 = MakeGroup(this, "RadioGroup9", "За какое время",
                            {"За вечер", "За сутки", "Одним махом"}, 0, {157, 280, 188, 57});
    Image2 = new TImage(this, "Image2");
    Image2->setGeometry(352, 16, 209, 193);
    Image2->setAccessibleName("Бутылка с пробкой над гранёным стаканом");
    if (QFile picture(":/picture.jpg"); picture.open(QIODevice::ReadOnly))
        Image2->SetPicture(DecodeJpeg(picture.readAll()));
    RadioGroup8 = MakeGroup(this, "RadioGroup8", "Где будем пить",
                            {"Дома", "На улице", "На природе"}, 0, {352, 216, 185, 57});
    Button1 = new TButton(this, "Button1");
    Button1->setGeometry(352, 312, 129, 25);
    Button1->setText("РАСЧЕТ");
    Label2 = MakeLabel(this, "Label2", "Вы можете выпить:", {0, 328, 143, 21});
    Label2->setFont(FontOfHeight(16));
    Label3 = MakeLabel(this, "Label3", "ПОКА НЕ ИЗВЕСТНО", {0, 357, 182, 21});
    Label3->setFont(FontOfHeight(16, true));
    VersionLabel = MakeLabel(this, "VersionLabel", "Версия 1.4 ", {9, 400, 58, 13});

    Label1->setBuddy(Edit1);
    Label7->setBuddy(Edit3);
    Label6->setBuddy(Edit2);

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    N1 = new TMenuItem(this, "N1", "О программе");
    texct1 = new TMenuItem(this, "texct1", "Версия");
    N2 = new TMenuItem(this, "N2", "Благодарности");
    N3 = new TMenuItem(this, "N3", "ВАЖНО !!!");
    N1->Add(texct1);
    N1->Add(N2);
    N1->Add(N3);
    MainMenu1->addAction(N1);

    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    OnKeyPress = [this](TObject* sender, QChar& key) { FormKeyPress(sender, key); };
    texct1->OnClick = [this](TObject* sender) { texct1Click(sender); };
    N2->OnClick = [this](TObject* sender) { N2Click(sender); };
    N3->OnClick = [this](TObject* sender) { N3Click(sender); };
    SetDefaultButton(Button1);

    QWidget* order[] = {Edit1,       Edit2,       RadioGroup1, RadioGroup2, RadioGroup3,
                        RadioGroup4, RadioGroup5, RadioGroup6, Edit3,       RadioGroup7,
                        RadioGroup8, Button1,     RadioGroup9};
    SetTabOrder(order);
    Edit1->setFocus();

    move(189, 102);
}

void TFendo2::Button1Click(TObject*) {
    fendo2::RunEstimate(*this);
}

void TFendo2::FormKeyPress(TObject* Sender, QChar& Key) {
    if (Key == QChar('\r'))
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
    switch (entry) {
    case fendo2::Entry::Edit1: return Edit1;
    case fendo2::Entry::Edit2: return Edit2;
    case fendo2::Entry::Edit3: return Edit3;
    }
    return nullptr;
}

std::string TFendo2::EntryText(fendo2::Entry entry) const {
    return EntryOf(entry)->Text();
}

void TFendo2::SetEntryText(fendo2::Entry entry, std::string_view text) {
    EntryOf(entry)->SetText(text);
}

int TFendo2::ItemIndex(fendo2::Group group) const {
    const TRadioGroup* groups[] = {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup5,
                                   RadioGroup6, RadioGroup7, RadioGroup8, RadioGroup9};
    return groups[static_cast<int>(group)]->ItemIndex();
}

void TFendo2::ShowNotice(std::string_view text) {
    ShowMessage(text);
}

void TFendo2::SetResultCaption(std::string_view caption) {
    Label3->SetCaption(caption);
}
