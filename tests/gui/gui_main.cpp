// The GUI tests: GoogleTest inside the desktop program's application object.
// Each test starts its own session of the program (run_gui_tests.sh runs
// every test in a process of its own under a virtual X server).
#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();  // no display needed
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    // The session's windows die with the process: a quick exit skips the
    // toolkit's teardown of windows that are still open.
    std::fflush(nullptr);
    std::_Exit(result);
}
