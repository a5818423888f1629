// SPDX-License-Identifier: MIT
#include "forms/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// Far beyond any picture of the program's; a header that claims more is damaged.
constexpr JDIMENSION kLargestSide = 4096;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

// libjpeg's default reaction to an error ends the process; leave the decoding instead.
[[noreturn]] void Escape(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// A warning means damaged data (a truncated file, say): refuse it as well, rather
// than show a picture padded with grey.
void Strict(j_common_ptr info, int level) {
    if (level < 0)
        Escape(info);
}

#ifdef JCS_EXTENSIONS
// libjpeg-turbo writes straight into the format the screen paints from, so no
// paint converts it.
constexpr J_COLOR_SPACE kOutput = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
constexpr QImage::Format kFormat = QImage::Format_RGB32;
#else
// Plain libjpeg knows only packed RGB; the picture is converted once, after decoding.
constexpr J_COLOR_SPACE kOutput = JCS_RGB;
constexpr QImage::Format kFormat = QImage::Format_RGB888;
#endif

// Only C objects and a QImage that is assigned, never constructed, in this frame;
// leaving it by longjmp skips no destructor.
bool Decode(jpeg_decompress_struct& info, const QByteArray& data, QImage& image) {
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Escape;
    errors.base.emit_message = Strict;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = kOutput;
    if (info.image_width > kLargestSide || info.image_height > kLargestSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    image =
        QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), kFormat);
    if (image.isNull()) { // out of memory
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data) {
    jpeg_decompress_struct info{};
    QImage image;
    if (!Decode(info, data, image))
        return {};
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    return image;
}
