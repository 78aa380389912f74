#pragma once
// Messages and yes/no questions for the pilot: one queue of 8 slots, shown by
// the display refresh, answered by the button handling and delivered to the
// asker in the next navigation cycle. Also a small queue of debug messages.
#include <cstdint>

#include "core/mltext.h"

constexpr int QUESTION_SLOTS = 8;
constexpr int DYNAMIC_QUESTION_CHARS = 136;
constexpr int DEBUG_MESSAGE_QUEUE_BYTES = 1024;
constexpr int DEBUG_MESSAGE_MAX_CHARS = 128;

// Receives the answer: true for yes (Enter), false for no (Help).
using QuestionCallback = void (*)(bool yes);

// Queues a question (a message when callback is null). False for a null
// text, a text already queued, or a full queue. quiet: no beep, no log line.
bool askQuestion(MLText text, QuestionCallback callback, uint8_t quiet);
bool showMessage(MLText text);
bool askYesNo(MLText text, QuestionCallback callback);
// A question or message with a text built at run time (shown in both
// languages). Only one can be queued at a time.
bool askDynamic(const char* text, QuestionCallback callback);
bool showDynamicMessage(const char* text);
// The identity of the dynamic question.
MLText dynamicQuestionText();

// Removes the question with this text from the queue, if it is there.
bool withdrawQuestion(MLText text);
// The first unanswered question (and its quiet value), or nullptr.
MLText currentQuestion(uint8_t* quiet = nullptr);
// Answers the first unanswered question: 0 none pending, 1 a message was
// dismissed, 2 a question was answered (delivered in the next cycle).
int answerQuestion(bool yes);
// Navigation cycle: removes the first answered question and calls its
// callback; at most one per cycle.
void deliverAnswers();
// Counts queue changes (new questions, shifts that reach the last slot).
int32_t questionChangeCount();

// Start-up step "questionInit": empties the debug message queue.
void questionInit();
// Queues a debug message (at most 128 characters); a message that finds the
// queue empty is logged at once as "; DEBUG MSG: ..." and removed again.
void queueDebugMessage(const char* text, int length);

// Empties the question and message queue (program start).
void questions_reset();
