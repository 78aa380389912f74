#include "replay/gps_warnings.h"

#include <algorithm>

namespace igcreplay {
namespace {

constexpr int64_t kLostNavSeconds = 10;
constexpr int64_t kLostLongSeconds = 120;
constexpr int64_t kNotTalkingSeconds = 30;
constexpr int64_t kRepeatSeconds = 120;

}  // namespace

GpsWarnings::GpsWarnings(int64_t start)
    : lastSentence_(start), lastNoInputWarning_(start), lastNotNavigatingWarning_(start), lostReference_(start) {}

void GpsWarnings::show(Warning w) {
    // A message already waiting is not queued twice.
    if (std::find(queue_.begin(), queue_.end(), w) == queue_.end()) queue_.push_back(w);
}

void GpsWarnings::noSentence(int64_t now) {
    const bool due = state_ == State::NotTalking ? now - lastNoInputWarning_ > kRepeatSeconds
                                                 : now - lastSentence_ > kNotTalkingSeconds;
    if (!due) return;
    show(Warning::NoInput);
    lastNoInputWarning_ = now;
    state_ = State::NotTalking;
}

void GpsWarnings::lossTiming(int64_t now) {
    const int64_t since = now - std::max(fixTime_, lostReference_);
    if (state_ == State::Navigating && since > kLostNavSeconds) state_ = State::LostNav;
    if ((state_ == State::NoFixesYet || state_ == State::LostNav) && since > kLostLongSeconds) {
        state_ = State::LostLongTime;
        show(Warning::NotNavigating);
        lastNotNavigatingWarning_ = now;
    } else if (state_ == State::LostLongTime && now - lastNotNavigatingWarning_ >= kRepeatSeconds) {
        show(Warning::NotNavigating);
        lastNotNavigatingWarning_ = now;
    }
}

int GpsWarnings::second(int64_t now, bool sentences, bool validFix) {
    // The second's first command: its sentences are not complete yet.
    noSentence(now);
    lossTiming(now);
    if (!sentences) return 0;
    // A later command: the sentences have arrived.
    lastSentence_ = now;
    if (validFix) {
        state_ = State::Navigating;
        fixTime_ = now;
    } else if (state_ == State::NotTalking) {
        state_ = State::NoFixesYet;
        lostReference_ = now;
    }
    lossTiming(now);
    // The pilot answers what the returning GPS has made stale: "No GPS
    // input" once sentences come, "not navigating" only once a fix comes.
    int answers = 0;
    while (!queue_.empty() && (validFix || queue_.front() == Warning::NoInput)) {
        queue_.erase(queue_.begin());
        ++answers;
    }
    return answers;
}

}  // namespace igcreplay
