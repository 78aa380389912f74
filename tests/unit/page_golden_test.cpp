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
#include "golden_png.h"
#include "test_host.h"

#ifdef KV42_HAVE_PNG
namespace {

class PageGoldenTest : public InstrumentTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageGoldenTest, PageLooksAsBefore) {
    const int page = GetParam();
    selectPage(page);
    refreshDisplay();
    expectScreenLikeGolden(pageTable[page].name);
}

// Time layouts, a text block and double-height digits with labels.
INSTANTIATE_TEST_SUITE_P(Pages, PageGoldenTest,
                         ::testing::Values(int(timer_page), int(audio_mode_page),
                                           int(club_settings_page)),
                         [](const auto& info) { return std::string(pageTable[info.param].name); });

}  // namespace
#endif
