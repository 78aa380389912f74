#include "simworld/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kFullScale = 32767.0;

std::vector<int16_t> render(ToneSynth& synth, const ToneSettings& tone, double seconds) {
    std::vector<int16_t> out(size_t(std::lround(seconds * kRate)));
    synth.render(tone, out.data(), out.size());
    return out;
}

ToneSettings continuous(int hz, double volume = 1.0) {
    ToneSettings t;
    t.on = true;
    t.highHz = t.lowHz = hz;
    t.volume = volume;
    return t;
}
ToneSettings chopped(int hz, int on, int off) {
    ToneSettings t = continuous(hz);
    t.onCounts = on;
    t.offCounts = off;
    return t;
}
ToneSettings warbling(int high, int low, int on, int off) {
    ToneSettings t = chopped(high, on, off);
    t.lowHz = low;
    t.warble = true;
    return t;
}

int samplesOfCounts(int counts) { return counts * kRate / kToneCountsPerSecond; }

// The frequency of a stretch from its sign changes; 0 when it is silent.
double measuredHz(const std::vector<int16_t>& s, size_t from, size_t to) {
    int16_t peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max<int16_t>(peak, int16_t(std::abs(s[i])));
    if (peak < 100) return 0.0;
    std::vector<size_t> ups;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ups.push_back(i);
    if (ups.size() < 2) return -1.0;
    return double(ups.size() - 1) * kRate / double(ups.back() - ups.front());
}

// The tone is heard as these stretches, one after another from its start.
struct Stretch {
    int counts;
    int hz;  // 0: silent
};
struct PatternCase {
    std::string name;
    ToneSettings tone;
    std::vector<Stretch> stretches;
};

TEST(ToneSynthTest, PitchAndPatternFollowTheSettings) {
    const std::vector<PatternCase> cases = {
        {"continuous lowest pitch", continuous(198), {{75, 198}}},
        {"continuous highest pitch", continuous(4812), {{75, 4812}}},
        {"silent", ToneSettings{}, {{75, 0}}},
        {"beeps, even", chopped(989, 13, 13), {{13, 989}, {13, 0}, {13, 989}, {13, 0}}},
        {"beeps, long on", chopped(700, 24, 7), {{24, 700}, {7, 0}, {24, 700}, {7, 0}}},
        {"fast beeps", chopped(800, 7, 9), {{7, 800}, {9, 0}, {7, 800}, {9, 0}}},
        {"warble", warbling(900, 774, 25, 12), {{25, 900}, {12, 774}, {25, 900}, {12, 774}}},
        {"only an off time", chopped(600, 0, 10), {{30, 0}}},
        {"only an on time", chopped(600, 10, 0), {{30, 600}}},
    };
    // Away from the edges, where the loudness ramps.
    const int margin = kRate / 200;
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToneSynth synth(kRate);
        int total = 0;
        for (const Stretch& s : c.stretches) total += s.counts;
        const std::vector<int16_t> out = render(synth, c.tone, double(total) / kToneCountsPerSecond);
        int start = 0;
        for (const Stretch& s : c.stretches) {
            const int end = start + samplesOfCounts(s.counts);
            const double hz = measuredHz(out, size_t(start + margin), size_t(end - margin));
            if (s.hz == 0)
                EXPECT_EQ(hz, 0.0) << "at sample " << start;
            else
                EXPECT_NEAR(hz, s.hz, s.hz * 0.01 + 2.0) << "at sample " << start;
            start = end;
        }
    }
}

TEST(ToneSynthTest, LoudnessFollowsTheVolume) {
    struct Case {
        double volume, expectedPeak;  // of full scale
    };
    const Case cases[] = {{1.0, 0.8}, {0.5, 0.4}, {0.0, 0.0}, {1.5, 0.8}, {-1.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        ToneSynth synth(kRate);
        const std::vector<int16_t> out = render(synth, continuous(441, c.volume), 0.1);
        int peak = 0;
        for (int16_t v : out) peak = std::max(peak, std::abs(int(v)));
        EXPECT_NEAR(peak / kFullScale, c.expectedPeak, 0.01);
    }
}

// A change of pitch, of pattern or of loudness never makes the wave jump:
// from one sample to the next it moves no further than the steepest sine
// of the two pitches plus one step of the loudness ramp. The change comes at
// several places in the wave, so that a jump cannot hide at a zero.
TEST(ToneSynthTest, ChangesDoNotClick) {
    struct Case {
        std::string name;
        ToneSettings before, after;
    };
    const std::vector<Case> cases = {
        {"pitch up", continuous(200), continuous(400)},
        {"pitch down", continuous(400), continuous(200)},
        {"tone off", continuous(200), ToneSettings{}},
        {"tone on", ToneSettings{}, continuous(200)},
        {"beeps start", ToneSettings{}, chopped(200, 2, 2)},
        {"louder", continuous(200, 0.2), continuous(200, 1.0)},
        {"quieter", continuous(200, 1.0), continuous(200, 0.2)},
        {"continuous to beeps", continuous(200), chopped(300, 1, 1)},
        {"warble to another warble", warbling(300, 200, 3, 2), warbling(250, 180, 1, 1)},
        {"warble to continuous", warbling(300, 200, 1, 1), continuous(200)},
    };
    const double rampStep = 1.0 / (0.002 * kRate);  // the loudness moves over 2 ms
    for (const Case& c : cases) {
        const int fastest = std::max({c.before.highHz, c.before.lowHz, c.after.highHz, c.after.lowHz});
        const double limit = kFullScale * (2.0 * std::numbers::pi * fastest / kRate + rampStep);
        for (int offset = 0; offset < 110; offset += 11) {
            SCOPED_TRACE(c.name + ", after " + std::to_string(offset) + " samples");
            ToneSynth synth(kRate);
            std::vector<int16_t> out = render(synth, c.before, 0.05 + double(offset) / kRate);
            const std::vector<int16_t> rest = render(synth, c.after, 0.1);
            out.insert(out.end(), rest.begin(), rest.end());
            double worst = 0.0;
            for (size_t i = 1; i < out.size(); ++i) worst = std::max(worst, std::abs(double(out[i]) - out[i - 1]));
            EXPECT_LE(worst, limit);
        }
    }
}

// The sound does not depend on how it is asked for: in one piece or in many
// pieces of any size, the samples and the beep pattern are the same.
TEST(ToneSynthTest, PiecesJoinSeamlessly) {
    const ToneSettings tones[] = {warbling(900, 774, 25, 12), chopped(989, 13, 7), continuous(3000)};
    const size_t pieceSizes[] = {1, 7, 294, 4096};
    for (const ToneSettings& tone : tones) {
        ToneSynth whole(kRate);
        const std::vector<int16_t> expected = render(whole, tone, 1.0);
        for (size_t piece : pieceSizes) {
            SCOPED_TRACE(piece);
            ToneSynth pieces(kRate);
            std::vector<int16_t> out(expected.size());
            for (size_t at = 0; at < out.size(); at += piece)
                pieces.render(tone, out.data() + at, std::min(piece, out.size() - at));
            EXPECT_EQ(out, expected);
        }
    }
}

// A tone that stops and starts again begins with its beep, as it did the
// first time; a beep pattern that only changes its pitch goes on where it was.
TEST(ToneSynthTest, PatternRestartsOnlyWithTheTone) {
    ToneSynth again(kRate);
    render(again, chopped(500, 15, 15), 0.1);
    render(again, ToneSettings{}, 0.05);
    const std::vector<int16_t> restarted = render(again, chopped(500, 15, 15), 0.4);
    const size_t beep = size_t(samplesOfCounts(15));
    const size_t margin = kRate / 200;
    EXPECT_NEAR(measuredHz(restarted, margin, beep - margin), 500, 7);
    EXPECT_EQ(measuredHz(restarted, beep + margin, 2 * beep - margin), 0.0);

    ToneSynth going(kRate);
    render(going, chopped(500, 15, 15), 0.1);  // half of the first beep
    const std::vector<int16_t> higher = render(going, chopped(700, 15, 15), 0.6);
    const size_t rest = beep - size_t(0.1 * kRate);
    EXPECT_NEAR(measuredHz(higher, margin, rest - margin), 700, 9);
    EXPECT_EQ(measuredHz(higher, rest + margin, rest + beep - margin), 0.0);
    EXPECT_NEAR(measuredHz(higher, rest + beep + margin, rest + 2 * beep - margin), 700, 9);
}

}  // namespace
