// The composite bitmap written as a PNG picture.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "display/dpyemu.h"
#include "display/png_output.h"
#include "display/screenio.h"
#include "test_host.h"

#ifdef KV42_HAVE_PNG
#include <png.h>

namespace {

namespace fs = std::filesystem;

// A decoded picture: dark holds width * height flags, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<bool> dark;
};

// Reads any PNG as 8-bit grey; dark = below half intensity.
bool readPng(const fs::path& file, Picture* pic) {
    // Uses libpng's simplified API. The version must be set before begin_read, and setting the
    // format to PNG_FORMAT_GRAY afterwards makes finish_read convert any input to 8-bit grey. A
    // row stride of 0 means tightly packed rows.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_GRAY;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return false;
    pic->width = int(image.width);
    pic->height = int(image.height);
    pic->dark.resize(buffer.size());
    // Grey values below 128 count as dark.
    for (size_t i = 0; i < buffer.size(); ++i) pic->dark[i] = buffer[i] < 128;
    return true;
}

class PngTest : public InstrumentTest {};

// At scale 1 and at scale 3, output pixel (x, y) must equal screen pixel (x / scale, y / scale),
// so every screen pixel becomes a scale x scale block. An empty string from writeScreenPng means
// success.
TEST_F(PngTest, WritesTheScreenScaled) {
    scr_setCursor(0, 0);
    scr_writeText("KV42 \x96\xB9", 7, 0);
    scr_setCursor(7, 10);
    scr_writeText("Inv", 3, 1);
    // The process id in the name keeps concurrent runs apart.
    const fs::path file = fs::temp_directory_path() / ("kv42_png_" + std::to_string(::getpid()) + ".png");
    for (int scale : {1, 3}) {
        ASSERT_EQ(writeScreenPng(file.c_str(), scale), "");
        Picture pic;
        ASSERT_TRUE(readPng(file, &pic));
        ASSERT_EQ(pic.width, 240 * scale);
        ASSERT_EQ(pic.height, 160 * scale);
        int mismatches = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                mismatches += pic.dark[size_t(y * pic.width + x)] != dpy_pixelDark(x / scale, y / scale);
        EXPECT_EQ(mismatches, 0) << "scale " << scale;
    }
    fs::remove(file);
}

// Scales 0 and 17 are both rejected, as is a file in a directory that does not exist; each failure
// returns a non-empty message.
TEST_F(PngTest, BadScaleOrFileIsAnError) {
    EXPECT_NE(writeScreenPng("/tmp/unused.png", 0), "");
    EXPECT_NE(writeScreenPng("/tmp/unused.png", 17), "");
    EXPECT_NE(writeScreenPng("/nonexistent-dir/x.png", 1), "");
}

}  // namespace
#endif
