#pragma once
// Golden pictures of the display (tests/data/golden): the screen compared
// pixel by pixel with a PNG; KV42_REBASELINE=1 rewrites the PNG instead
// (look at it before you commit).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "display/dpyemu.h"
#include "display/png_output.h"

#ifdef KV42_HAVE_PNG
#include <png.h>

// The dark pixels of a 240 x 160 PNG, or an empty vector.
inline std::vector<bool> readDarkPixels(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = PNG_FORMAT_GRAY;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return {};
    if (image.width != 240 || image.height != 160) return {};
    std::vector<bool> dark(buffer.size());
    for (size_t i = 0; i < buffer.size(); ++i) dark[i] = buffer[i] < 128;
    return dark;
}

// Compares the screen with tests/data/golden/NAME.png (or rewrites it).
inline void expectScreenLikeGolden(const std::string& name) {
    const std::filesystem::path golden = std::filesystem::path(KV42_TEST_DATA) / "golden" / (name + ".png");
    const char* rebaseline = std::getenv("KV42_REBASELINE");
    if (rebaseline && std::string(rebaseline) == "1") {
        ASSERT_EQ(writeScreenPng(golden.c_str(), 1), "");
        GTEST_SKIP() << "rewrote " << golden;
    }
    const std::vector<bool> dark = readDarkPixels(golden);
    ASSERT_FALSE(dark.empty()) << "cannot read " << golden;
    int mismatches = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x) mismatches += dark[size_t(y * 240 + x)] != dpy_pixelDark(x, y);
    EXPECT_EQ(mismatches, 0) << golden;
}
#endif
