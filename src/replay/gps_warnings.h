#pragma once
// When the instrument shows its GPS warnings during a replay: "No GPS input !"
// after more than 30 s without a sentence, "GPS is not navigating!" after more
// than 120 s without a fix. The replay script answers each (with Help, as
// the messages ask) once the GPS is back, so that a gap in the recording does
// not leave the warning over every page for the rest of the flight. The rules
// are the instrument's GPS supervision, seen second by second from the
// replay's side: in the first command of a second no sentence is complete
// yet, in a later one the fix's sentences have arrived.
#include <cstdint>
#include <vector>

namespace igcreplay {

class GpsWarnings {
public:
    // The GPS link started (or restarted) at this instrument second.
    explicit GpsWarnings(int64_t start);

    // One second of the replay; returns how many warnings to answer after
    // the second's commands.
    int second(int64_t now, bool sentences, bool validFix);

    // Warnings still shown.
    int pending() const { return int(queue_.size()); }

private:
    enum class Warning { NoInput, NotNavigating };
    enum class State { NoFixesYet, Navigating, LostNav, LostLongTime, NotTalking };
    void show(Warning w);
    void noSentence(int64_t now);
    void lossTiming(int64_t now);

    State state_ = State::NoFixesYet;
    int64_t lastSentence_, lastNoInputWarning_, lastNotNavigatingWarning_;
    int64_t fixTime_ = 0, lostReference_;
    std::vector<Warning> queue_;  // in the order shown; answers take the first
};

}  // namespace igcreplay
