/*
 * Keeps the pilot's questions and messages in a fixed array of slots in which every occupied slot
 * comes before the empty ones. askQuestion fills the first empty slot, answerQuestion marks or
 * removes the first pending one, and deliverAnswers removes the first answered one and calls its
 * callback. removeSlot shifts later slots up to keep the array packed. A question is known by its
 * MLText pointer; the dynamic question is known by the single pair over its shared buffer. A
 * separate byte queue holds debug messages.
 */
#include "core/questions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/debuglog.h"
#include "core/navstruc.h"

namespace {

enum SlotState : int32_t { EMPTY = 0, PENDING = 1, ANSWERED_YES = 2, ANSWERED_NO = 3 };

struct Slot {
    int32_t state;
    MLText text;
    QuestionCallback callback;
    uint8_t quiet;
};

Slot slots[QUESTION_SLOTS];
// Grows when a question is queued and when a removal shifts through to the last slot; read by
// questionChangeCount.
int32_t changeCount = 0;

char dynamicBuffer[DYNAMIC_QUESTION_CHARS + 1];
// The German entry is null, so mlText shows the English buffer in both languages.
const MLPair dynamicPair{dynamicBuffer, nullptr};

char debugQueue[DEBUG_MESSAGE_QUEUE_BYTES];
int debugWritePos = 0;

void clearDebugQueue() {
    debugQueue[0] = debugQueue[1] = '\0';
    debugWritePos = 0;
}

}  // namespace

void questions_reset() {
    std::fill(std::begin(slots), std::end(slots), Slot{});
    changeCount = 0;
    dynamicBuffer[0] = '\0';
    clearDebugQueue();
}

namespace {

// Moves the slots after index up by one, stopping once an empty slot has
// moved; a shift that reaches the end empties the last slot.
void removeSlot(int index) {
    // For example, with all 8 slots full, removing index 2 moves slots 3 to 7 up, empties slot 7
    // and counts a change. If slot 5 is empty, the loop stops once that slot has moved to 4.
    for (int i = index; i < QUESTION_SLOTS - 1; ++i) {
        slots[i] = slots[i + 1];
        if (slots[i].state == EMPTY) return;
    }
    ++changeCount;
    slots[QUESTION_SLOTS - 1] = Slot{};
}

bool isQueued(MLText text) {
    for (const Slot& s : slots)
        if (s.state != EMPTY && s.text == text) return true;
    return false;
}

}  // namespace

bool askQuestion(MLText text, QuestionCallback callback, uint8_t quiet) {
    if (!text) return false;
    DbLock lock;
    for (Slot& s : slots) {
        // Because the slots are packed, the duplicate check can stop at the first empty slot.
        if (s.state != EMPTY && s.text == text) return false;
        if (s.state == EMPTY) {
            s = Slot{PENDING, text, callback, quiet};
            ++changeCount;
            return true;
        }
    }
    return false;
}

bool showMessage(MLText text) { return askQuestion(text, nullptr, 0); }
bool askYesNo(MLText text, QuestionCallback callback) { return askQuestion(text, callback, 0); }

MLText dynamicQuestionText() { return &dynamicPair; }

bool askDynamic(const char* text, QuestionCallback callback) {
    // While one dynamic question waits, its text must stay what the pilot
    // is answering: a newer one is refused before it touches the buffer.
    if (isQueued(&dynamicPair)) return false;
    // snprintf cuts the text at 136 characters and always terminates it.
    std::snprintf(dynamicBuffer, sizeof dynamicBuffer, "%s", text ? text : "");
    return askQuestion(&dynamicPair, callback, 0);
}

bool showDynamicMessage(const char* text) { return askDynamic(text, nullptr); }

bool withdrawQuestion(MLText text) {
    DbLock lock;
    for (int i = 0; i < QUESTION_SLOTS; ++i) {
        if (slots[i].state != EMPTY && slots[i].text == text) {
            removeSlot(i);
            return true;
        }
    }
    return false;
}

MLText currentQuestion(uint8_t* quiet) {
    for (const Slot& s : slots) {
        if (s.state == PENDING) {
            if (quiet) *quiet = s.quiet;
            return s.text;
        }
    }
    if (quiet) *quiet = 0;
    return nullptr;
}

int answerQuestion(bool yes) {
    DbLock lock;
    for (int i = 0; i < QUESTION_SLOTS; ++i) {
        Slot& s = slots[i];
        switch (s.state) {
        case EMPTY:
            // An empty slot ends the occupied part of the queue, so no question is pending.
            return 0;
        case ANSWERED_YES:
        case ANSWERED_NO:
            continue;
        case PENDING:
            // A message has no callback, so it is dismissed at once instead of waiting for
            // delivery.
            if (!s.callback) {
                removeSlot(i);
                return 1;
            }
            s.state = yes ? ANSWERED_YES : ANSWERED_NO;
            return 2;
        default:
            XXXprintf("& questionAnswerGiven unrecognized state\n");
            return 0;
        }
    }
    return 0;
}

void deliverAnswers() {
    QuestionCallback callback = nullptr;
    bool yes = false;
    {
        DbLock lock;
        for (int i = 0; i < QUESTION_SLOTS; ++i) {
            if (slots[i].state == ANSWERED_YES || slots[i].state == ANSWERED_NO) {
                callback = slots[i].callback;
                yes = slots[i].state == ANSWERED_YES;
                removeSlot(i);
                break;
            }
        }
    }
    // Called after the lock is released, so the callback may queue a new question, which takes the
    // lock itself.
    if (callback) callback(yes);
}

int32_t questionChangeCount() { return changeCount; }

void questionInit() { clearDebugQueue(); }

void queueDebugMessage(const char* text, int length) {
    const int room = DEBUG_MESSAGE_QUEUE_BYTES - 1 - debugWritePos;
    if (!text || room <= 0) return;
    const bool wasEmpty = debugWritePos == 0;
    // For example, length 200 with a 50-character text gives limit 128 and n 50, and the write
    // position moves to 51, past the terminator.
    const int limit = std::max(0, std::min({length, DEBUG_MESSAGE_MAX_CHARS, room}));
    const int n = int(strnlen(text, size_t(limit)));
    std::memcpy(debugQueue + debugWritePos, text, size_t(n));
    debugQueue[debugWritePos + n] = '\0';
    debugWritePos += n + 1;
    if (wasEmpty) {
        XXXprintf("; DEBUG MSG: %s\n", debugQueue);
        clearDebugQueue();
    }
}
