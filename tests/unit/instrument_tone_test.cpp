// The sound of simulated time: as many samples as the T commands applied,
// each stretch with the tone the instrument had when it began, and a cycle
// notice to the host after every command that ran one.
#include "simworld/instrument_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "simcmd/execute.h"
#include "simcmd_test_support.h"

namespace {

class CycleCountingHost : public TestHost {
public:
    int cycles = 0;
    void cycleDone() override { ++cycles; }
};

class InstrumentToneTest : public SimcmdTest {
protected:
    CycleCountingHost host;
    std::vector<int16_t> heard;

    void SetUp() override {
        SimcmdTest::SetUp();
        setHost(&host);
        bootInstrument();
    }
    // Runs a command, then lets the sound follow it.
    void run(SimulatedTimeTone& tone, const char* command, int64_t limit = INT64_MAX) {
        ASSERT_EQ(ExecuteCommand(command, false), nullptr) << command;
        tone.follow(
            [this](const int16_t* s, size_t n) {
                heard.insert(heard.end(), s, s + n);
                return true;
            },
            limit);
    }
    int peakFrom(size_t from) const {
        int peak = 0;
        for (size_t i = from; i < heard.size(); ++i) peak = std::max(peak, std::abs(int(heard[i])));
        return peak;
    }
};

TEST_F(InstrumentToneTest, EverySimulatedSecondIsASecondOfSound) {
    constexpr int kRate = 8000;  // not a whole number of samples per tick
    SimulatedTimeTone tone(kRate);
    run(tone, "! start");
    run(tone, "= time_of_day");
    EXPECT_EQ(heard.size(), 0u) << "no time, no sound";
    for (const char* step : {"T 1", "T 7", "T 400", "T 2"}) run(tone, step);
    EXPECT_EQ(heard.size(), size_t(410 * kRate));
    EXPECT_EQ(tone.samples(), 410 * kRate);
}

// The T command's cycle computes the tone at the end of its time: the time
// itself sounds with the tone set before it.
TEST_F(InstrumentToneTest, AStretchSoundsWithTheToneBeforeIt) {
    SimulatedTimeTone tone(22050);
    for (const char* c : {"I A 1000", "I P 100", "I V 2.5", "B D F", "T 5"}) run(tone, c);
    ASSERT_TRUE(instrumentTone().on);
    size_t from = heard.size();
    run(tone, ": audio_mode 0");
    EXPECT_FALSE(instrumentTone().on);
    run(tone, "T 1");
    EXPECT_EQ(peakFrom(from + 100), 0) << "silent after the audio was turned off";
    from = heard.size();
    run(tone, ": audio_mode 9");
    run(tone, "T 1");
    EXPECT_GT(peakFrom(from), 10000) << "sounding once it is on again";
    from = heard.size();
    run(tone, ": audio_mode 0");
    run(tone, "T 1");
    EXPECT_EQ(peakFrom(from + 100), 0);
}

// A device that cannot keep up takes only what it has room for; the rest of
// the time passes unheard and the next stretch starts at the right time.
TEST_F(InstrumentToneTest, TimeBeyondTheLimitPassesUnheard) {
    SimulatedTimeTone tone(22050);
    run(tone, "! start");
    run(tone, "T 10", 22050);
    EXPECT_EQ(heard.size(), 22050u);
    EXPECT_EQ(tone.samples(), 10 * 22050);
    run(tone, "T 1");
    EXPECT_EQ(heard.size(), 2u * 22050);
}

TEST_F(InstrumentToneTest, TheHostHearsOfEveryCycle) {
    host.cycles = 0;
    ASSERT_EQ(ExecuteCommand("T 1", false), nullptr);
    ASSERT_EQ(ExecuteCommand("= time_of_day", false), nullptr);
    EXPECT_EQ(host.cycles, 2);
    EXPECT_NE(ExecuteCommand("no such command", false), nullptr);
    EXPECT_EQ(host.cycles, 2) << "a failed command runs no cycle";
}

}  // namespace
