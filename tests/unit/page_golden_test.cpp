// A few pages drawn from the variables' start values, compared pixel by pixel
// with golden pictures (tests/data/golden). KV42_REBASELINE=1 rewrites them
// after a deliberate change of fonts or layouts; look at them before you
// commit.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/navstruc.h"
#include "display/dpyemu.h"
#include "display/pages.h"
#include "display/png_output.h"
#include "display/refresh.h"
#include "test_host.h"

#ifdef KV42_HAVE_PNG
#include <png.h>

namespace {
namespace fs = std::filesystem;

// The dark pixels of a 240 x 160 PNG, or an empty vector.
std::vector<bool> readDarkPixels(const fs::path& file) {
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

class PageGoldenTest : public InstrumentTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageGoldenTest, PageLooksAsBefore) {
    const int page = GetParam();
    selectPage(page);
    refreshDisplay();
    const fs::path golden = fs::path(KV42_TEST_DATA) / "golden" / (std::string(pageTable[page].name) + ".png");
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

// Time layouts, a text block and double-height digits with labels.
INSTANTIATE_TEST_SUITE_P(Pages, PageGoldenTest,
                         ::testing::Values(int(timer_page), int(audio_mode_page),
                                           int(club_settings_page)),
                         [](const auto& info) { return std::string(pageTable[info.param].name); });

}  // namespace
#endif
