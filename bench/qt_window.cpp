// SPDX-License-Identifier: MIT
// The program's window written straight in Qt, in one function: the same widgets at
// the same places, in the same faces, with the same texts, picture and icon, and none
// of the program's own code between. This is what start-up costs for a program of
// this look; the start-up script measures it and the program side by side.
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <cstdio>
#include <jpeglib.h>

using namespace Qt::StringLiterals;

// Everything is built top to bottom, so fonts exist before the widgets that measure with them. The
// widgets hang below window, which deletes them as it goes out of scope, also on the early return
// when the picture cannot be opened.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QIcon icon;
    for (const QString& file : {u":/fendo2.png"_s, u":/fendo2-2x.png"_s, u":/fendo2-4x.png"_s})
        icon.addFile(file);
    application.setWindowIcon(icon);

    // The frame's buttons are named one by one, and maximize is not among them.
    QMainWindow window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(u"Fendo2"_s);
    window.setWindowIcon(icon);
    auto* client = new QWidget;
    client->setFixedSize(570, 415);
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    // The layout holds the window at its size hint, so the menu bar's height is added to the
    // client's 570 by 415 and the user cannot resize the window.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QStringList installed = QFontDatabase::families();
    // Keeps the installed families in their order of preference. With none installed the full list
    // goes to Qt, which then substitutes a face itself. Sizes are in pixels, so they fit the fixed
    // coordinates below.
    auto face = [&](const QStringList& families, int pixels, bool bold = false) {
        QStringList found;
        for (const QString& family : families)
            if (installed.contains(family, Qt::CaseInsensitive))
                found.append(family);
        QFont font;
        font.setFamilies(found.isEmpty() ? families : found);
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    };
    const QStringList arialFaces = {u"Arial Unicode MS"_s, u"Arial"_s, u"Liberation Sans"_s};
    // Child widgets inherit this font unless they are given one of their own: the age field, two
    // of the groups and the version line rely on it.
    window.setFont(face({u"MS Sans Serif"_s, u"Liberation Sans"_s}, 11));
    const QFont arial = face(arialFaces, 11), large = face(arialFaces, 16),
                largeBold = face(arialFaces, 16, true);

    auto place = [&](QWidget* widget, QRect bounds, const QFont* font) {
        if (font)
            widget->setFont(*font);
        widget->setGeometry(bounds);
    };
    // Only the height of bounds is final. The width is refitted to the text, so a wider substitute
    // face is not cut off; the font and text must be set first, as the size hint depends on both.
    auto label = [&](const QString& text, QRect bounds, const QFont* font = nullptr) {
        auto* label = new QLabel(client);
        label->setTextFormat(Qt::PlainText);
        place(label, bounds, font);
        label->setText(text);
        label->resize(label->sizeHint().width(), bounds.height());
        return label;
    };
    auto edit = [&](const QString& text, QRect bounds, const QFont* font = nullptr) {
        auto* edit = new QLineEdit(client);
        place(edit, bounds, font);
        edit->setText(text);
        return edit;
    };
    auto group = [&](const QString& caption, const QStringList& items, int selected, QRect bounds,
                     const QFont* font = nullptr) {
        auto* box = new QGroupBox(caption, client);
        place(box, bounds, font);
        auto* buttons = new QButtonGroup(box);
        const int count = static_cast<int>(items.size());
        // The caption's height depends on the font, so place has to run before this.
        const int title = box->fontMetrics().height();
        // The rows share what is left below the caption, less 2 pixels, and half of any remainder
        // goes above the first. For height 73, four items and a 13-pixel caption: 58 / 4 gives
        // rows of 14, the remainder 2 adds 1, and the rows start at 14, 28, 42 and 56.
        const int share = (bounds.height() - title - 2) / count;
        const int top = title + (bounds.height() - title - 2) % count / 2;
        for (int i = 0; i < count; ++i) {
            auto* button = new QRadioButton(items[i], box);
            button->setGeometry(6, top + i * share, bounds.width() - 8, share);
            buttons->addButton(button, i);
        }
        // selected must be an index into items: the ids are those indexes, and button() returns
        // null for any other.
        buttons->button(selected)->setChecked(true);
    };

    QLabel* strengthLabel = label(u"Крепость напитка"_s, {7, 16, 90, 15}, &arial);
    QPalette black = strengthLabel->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    strengthLabel->setPalette(black);
    QLineEdit* strength = edit(u"40"_s, {110, 16, 33, 23}, &arial);
    strength->setMaxLength(3);
    // The caption has no &, so the buddy gives no shortcut key; it ties the caption to its field
    // for assistive tools.
    strengthLabel->setBuddy(strength);
    group(u"Пивом запивать будем ?"_s, {u"Будем"_s, u"Не будем"_s}, 0, {7, 48, 137, 49}, &arial);
    group(u"Ваш пол"_s, {u"Мужской"_s, u"Женский"_s}, 0, {7, 96, 137, 49}, &arial);
    label(u"Ваш возраст"_s, {7, 152, 65, 15}, &arial)->setBuddy(edit(u"20"_s, {7, 168, 121, 21}));
    label(u"Ваш Вес"_s, {8, 191, 44, 15}, &arial)
        ->setBuddy(edit(u"70"_s, {7, 206, 121, 23}, &arial));
    group(u"Похмелье"_s, {u"Бывает"_s, u"Бывает часто"_s, u"Не бывает"_s}, 0, {6, 237, 137, 57},
          &arial);
    group(u"Результат"_s, {u"Расслабиться"_s, u"Напиться"_s, u"Напиться до поросячего визга"_s}, 0,
          {155, 8, 190, 57}, &arial);
    group(u"Закуска"_s, {u"Без закуски"_s, u"Запивать"_s, u"Холодная"_s, u"Горячая"_s}, 1,
          {155, 64, 190, 73}, &arial);
    group(u"Ваш уровень"_s, {u"Начинающий"_s, u"Любитель"_s, u"Проффи"_s, u"Мастер !"_s}, 1,
          {156, 136, 189, 73}, &arial);
    group(u"Курю ли я"_s, {u"Да, ну и что ?"_s, u"Нет, нафиг надо..."_s, u"Ну, когда выпью."_s}, 2,
          {156, 215, 189, 57}, &arial);
    group(u"За какое время"_s, {u"За вечер"_s, u"За сутки"_s, u"Одним махом"_s}, 0,
          {157, 280, 188, 57});

    // The picture for the screen's density, decoded by libjpeg straight into the
    // format the screen paints from.
    const int ratio = QGuiApplication::primaryScreen()->devicePixelRatio() >= 1.5 ? 2 : 1;
    QFile file(ratio == 2 ? u":/picture@2x.jpg"_s : u":/picture.jpg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray jpeg = file.readAll();
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors;
    // The error manager must be in place before the decompressor is created. The standard one
    // prints a fatal error and exits the process, so the calls below have no failure checks.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads from this buffer without copying it, so jpeg has to live until decoding is
    // finished.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Format_RGB32 is a native-endian 32-bit value, so its bytes lie as B, G, R, X on
    // little-endian machines and X, R, G, B on big-endian ones. The choice comes after
    // jpeg_read_header, which sets the default, and before decompression starts.
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    QImage picture(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB32);
    // jpeg_read_scanlines advances output_scanline, which both picks the next row and ends the
    // loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // At ratio 2 the picture takes half its pixel size in the window.
    picture.setDevicePixelRatio(ratio);
    auto* image = new QLabel(client);
    image->setGeometry(352, 16, 209, 193);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setAccessibleName(u"Бутылка с пробкой над гранёным стаканом"_s);
    image->setPixmap(QPixmap::fromImage(picture));

    group(u"Где будем пить"_s, {u"Дома"_s, u"На улице"_s, u"На природе"_s}, 0, {352, 216, 185, 57});
    auto* button = new QPushButton(client);
    place(button, {352, 312, 129, 25}, &arial);
    button->setText(u"РАСЧЕТ"_s);
    button->setDefault(true);
    label(u"Вы можете выпить:"_s, {0, 328, 143, 21}, &large);
    label(u"ПОКА НЕ ИЗВЕСТНО"_s, {0, 357, 182, 21}, &largeBold);
    label(u"Версия 1.4 "_s, {9, 400, 58, 13});

    QMenuBar* menuBar = window.menuBar();
    // Without this the menu bar would inherit the window's 11-pixel font instead of the platform's
    // menu font.
    menuBar->setFont(QApplication::font("QMenu"));
    QMenu* about = menuBar->addMenu(u"О программе"_s);
    about->addAction(u"Версия"_s);
    about->addAction(u"Благодарности"_s);
    about->addAction(u"ВАЖНО !!!"_s);

    // Focus asked for before show() takes effect once the window is active; with the text
    // selected, typing replaces the 40.
    strength->setFocus();
    strength->selectAll();
    window.move(189, 102);
    window.show();
    return application.exec();
}
