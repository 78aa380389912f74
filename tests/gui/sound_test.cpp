// File, Vario Tone Sound: the vario tone is off at start, plays the simulated time
// once turned on, and a machine without a sound device says so and runs on.
#include <gtest/gtest.h>
#include <wx/menu.h>

#include <cstdlib>

#include "gui_harness.h"
#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/vario_sound.h"
#include "simcmd/execute.h"

namespace {

void chooseMenu(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    mainFrame->GetEventHandler()->ProcessEvent(event);
    runFor(50);
}

bool soundItemChecked() { return mainFrame->GetMenuBar()->IsChecked(KV42Main::ID_SOUND); }

}  // namespace

TEST(SoundMenu, TheToneFollowsTheSimulatedTimeOnceTurnedOn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing
    startProgram({"-D"});
    EXPECT_FALSE(soundItemChecked());
    EXPECT_FALSE(mainFrame->varioSound().isOpen());
    ASSERT_EQ(ExecuteCommand("T 1", false), nullptr);
    EXPECT_EQ(mainFrame->varioSound().queuedSeconds(), 0.0);

    chooseMenu(KV42Main::ID_SOUND);
    EXPECT_TRUE(recordedBoxes().empty());
    EXPECT_TRUE(soundItemChecked());
    ASSERT_TRUE(mainFrame->varioSound().isOpen());
    // Commands that take no simulated time make no sound; a second does.
    ASSERT_EQ(ExecuteCommand("I V 2", false), nullptr);
    ASSERT_EQ(ExecuteCommand("B D F", false), nullptr);
    EXPECT_EQ(mainFrame->varioSound().queuedSeconds(), 0.0);
    ASSERT_EQ(ExecuteCommand("T 1", false), nullptr);
    EXPECT_GT(mainFrame->varioSound().queuedSeconds(), 0.5);
    // A long step is heard for a couple of seconds only.
    ASSERT_EQ(ExecuteCommand("T 60", false), nullptr);
    EXPECT_LE(mainFrame->varioSound().queuedSeconds(), 2.0);

    chooseMenu(KV42Main::ID_SOUND);
    EXPECT_FALSE(soundItemChecked());
    EXPECT_FALSE(mainFrame->varioSound().isOpen());
    EXPECT_EQ(ExecuteCommand("T 1", false), nullptr);
}

TEST(SoundMenu, WithoutASoundDeviceTheDemonstrationGoesOnSilent) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    startProgram({"-D"});
    chooseMenu(KV42Main::ID_SOUND);
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Sound");
    EXPECT_EQ(recordedBoxes()[0].text.rfind("The vario tone cannot be played: ", 0), 0u) << recordedBoxes()[0].text;
    EXPECT_FALSE(soundItemChecked());
    EXPECT_FALSE(mainFrame->varioSound().isOpen());
    EXPECT_EQ(ExecuteCommand("T 1", false), nullptr);
    EXPECT_EQ(ExecuteCommand("= time_of_day", false), nullptr);
}
