/*
 * Draws the emulated display into a one-bit greyscale PNG, enlarging each pixel into a
 * scale-by-scale block. The result is an empty string on success or an error message on failure.
 * The file is written through a ReplacingFile stream, and success depends on its commit. libpng
 * errors longjmp back to the setjmp check, which frees the write structures and reports failure.
 * Builds without KV42_HAVE_PNG still check scale and then report that PNG output is unavailable.
 */
#include "display/png_output.h"

#include <cstdio>
#include <vector>

#include "core/regular_files.h"
#include "display/dpyemu.h"

#ifdef KV42_HAVE_PNG
#include <png.h>
#endif

std::string writeScreenPng(const char* fileName, int scale) {
    // This check runs before the build check, so a bad scale is reported even where PNG output is
    // missing.
    if (scale < 1 || scale > 16) return "scale must be 1 to 16";
#ifndef KV42_HAVE_PNG
    (void)fileName;
    return "PNG output is not available in this build";
#else
    // Written beside the target and renamed over it when complete.
    ReplacingFile replacing(fileName);
    FILE* f = replacing.stream();
    if (!f) return std::string("cannot open ") + fileName + ": " + replacing.error();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A later libpng error jumps back to this point with a nonzero setjmp value and takes this
    // branch.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::string("cannot write ") + fileName;
    }
    const int width = DPY_PIXELS_PER_RASTER * scale;
    const int height = DPY_RASTERS_PER_SCREEN * scale;
    png_init_io(png, f);
    // One bit per pixel, grey: 1 is white, as in the composite bitmap.
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 1, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The row needs one bit per pixel, rounded up to whole bytes. For example, a width of 100
    // needs 13 bytes, and the last 4 bits stay zero as padding.
    std::vector<png_byte> row(size_t((width + 7) / 8));
    for (int y = 0; y < DPY_RASTERS_PER_SCREEN; ++y) {
        // The row must be cleared on each pass, because bits are only ORed in.
        std::fill(row.begin(), row.end(), 0);
        // Dividing x by scale widens each source pixel. Light pixels set their bit most
        // significant first, so x = 9 sets mask 0x40 in byte 1.
        for (int x = 0; x < width; ++x)
            if (!dpy_pixelDark(x / scale, y)) row[size_t(x / 8)] |= png_byte(0x80 >> (x % 8));
        // Writing the same row scale times gives the vertical enlargement.
        for (int k = 0; k < scale; ++k) png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The file only counts as written once commit succeeds.
    if (!replacing.commit()) return std::string("cannot write ") + fileName + ": " + replacing.error();
    return std::string();
#endif
}
