/*
 * Checks the question queue: messages and yes/no questions wait in asking order, a repeat or a
 * ninth entry is refused, and answered questions hand their callbacks over one per cycle. Dynamic
 * texts and debug messages are covered too. answerA and answerB append to the shared answers log,
 * which SetUp empties, so every test starts with no delivered callbacks.
 */
#include "core/questions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduler.h"
#include "test_host.h"

namespace {

// Nine texts, one more than the queue holds. The tests tell questions apart by these addresses.
const MLPair kTexts[9] = {{"Q0", nullptr}, {"Q1", nullptr}, {"Q2", nullptr},
                          {"Q3", nullptr}, {"Q4", nullptr}, {"Q5", nullptr},
                          {"Q6", nullptr}, {"Q7", nullptr}, {"Q8", nullptr}};

// Holds entries such as "A:yes", showing which callback ran, with which answer, and in what order.
std::vector<std::string> answers;
void answerA(bool yes) { answers.push_back(std::string("A:") + (yes ? "yes" : "no")); }
void answerB(bool yes) { answers.push_back(std::string("B:") + (yes ? "yes" : "no")); }

class QuestionTest : public InstrumentTest {
protected:
    // answers is a global that outlives each test, so it is emptied here after the base setup.
    void SetUp() override {
        InstrumentTest::SetUp();
        answers.clear();
    }
};

// Asking the same text again is refused even with another callback, and a null message is refused
// too.
TEST_F(QuestionTest, SameQuestionIsQueuedOnce) {
    EXPECT_TRUE(askYesNo(&kTexts[0], answerA));
    EXPECT_FALSE(askYesNo(&kTexts[0], answerB));
    EXPECT_FALSE(showMessage(nullptr));
    EXPECT_EQ(currentQuestion(), &kTexts[0]);
    // 2 marks a yes/no answer waiting for delivery; the refused second ask left no entry behind.
    EXPECT_EQ(answerQuestion(true), 2);
    EXPECT_EQ(answerQuestion(true), 0);  // nothing else was queued
}

// Eight messages fill every slot, so the ninth is refused until a withdrawal frees one.
TEST_F(QuestionTest, NinthQuestionIsRefusedUntilOneLeaves) {
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(showMessage(&kTexts[i])) << i;
    EXPECT_FALSE(showMessage(&kTexts[8]));
    const int32_t before = questionChangeCount();
    EXPECT_TRUE(withdrawQuestion(&kTexts[3]));
    EXPECT_EQ(questionChangeCount(), before + 1);  // the shift reached the last slot
    EXPECT_FALSE(withdrawQuestion(&kTexts[3]));
    EXPECT_TRUE(showMessage(&kTexts[8]));
    // The order of asking is kept.
    std::vector<MLText> shown;
    // Stops when currentQuestion returns null; each plain message answers with 1.
    while (MLText q = currentQuestion()) {
        shown.push_back(q);
        EXPECT_EQ(answerQuestion(true), 1);
    }
    EXPECT_EQ(shown, (std::vector<MLText>{&kTexts[0], &kTexts[1], &kTexts[2], &kTexts[4], &kTexts[5],
                                          &kTexts[6], &kTexts[7], &kTexts[8]}));
}

TEST_F(QuestionTest, AnswersAreDeliveredOnePerCycle) {
    ASSERT_TRUE(showMessage(&kTexts[0]));
    ASSERT_TRUE(askYesNo(&kTexts[1], answerA));
    ASSERT_TRUE(askYesNo(&kTexts[2], answerB));
    EXPECT_EQ(answerQuestion(true), 1);   // the message is dismissed at once
    EXPECT_EQ(currentQuestion(), &kTexts[1]);
    // A yes/no question leaves the display here, but its callback has not run yet.
    EXPECT_EQ(answerQuestion(true), 2);   // stays queued for delivery
    EXPECT_EQ(currentQuestion(), &kTexts[2]);
    EXPECT_EQ(answerQuestion(false), 2);
    EXPECT_EQ(currentQuestion(), nullptr);
    EXPECT_TRUE(answers.empty());
    // deliverAnswers runs only the oldest waiting callback; the next one waits for the following
    // do_nav cycle.
    deliverAnswers();
    EXPECT_EQ(answers, std::vector<std::string>{"A:yes"});
    do_nav();
    EXPECT_EQ(answers, (std::vector<std::string>{"A:yes", "B:no"}));
    do_nav();
    EXPECT_EQ(answers.size(), 2u);
    // Once its callback is delivered, the same text no longer counts as a duplicate.
    EXPECT_TRUE(askYesNo(&kTexts[1], answerA));  // delivered questions can be asked again
}

TEST_F(QuestionTest, QuietIsReportedWithTheQuestion) {
    uint8_t quiet = 9;
    // quiet starts at 9 so the test shows that an empty queue writes 0 into it.
    EXPECT_EQ(currentQuestion(&quiet), nullptr);
    EXPECT_EQ(quiet, 0);
    ASSERT_TRUE(askQuestion(&kTexts[0], answerA, 1));
    EXPECT_EQ(currentQuestion(&quiet), &kTexts[0]);
    EXPECT_EQ(quiet, 1);
    // A quiet question adds no line to the host log.
    EXPECT_TRUE(testHost.lines.empty());
}

TEST_F(QuestionTest, DynamicQuestionKeepsTheTextBeingAnswered) {
    EXPECT_TRUE(askDynamic("Land at\nHOME?", answerA));
    EXPECT_STREQ(mlTextIn(currentQuestion(), 1), "Land at\nHOME?");  // German shows it too
    // A second dynamic text is refused while the first one waits for its answer.
    EXPECT_FALSE(showDynamicMessage("Other text"));
    EXPECT_STREQ(mlText(dynamicQuestionText()), "Land at\nHOME?");
    answerQuestion(true);
    deliverAnswers();
    // After the answer is delivered, a 200-character text is accepted and cut to
    // DYNAMIC_QUESTION_CHARS.
    EXPECT_TRUE(showDynamicMessage(std::string(200, 'x').c_str()));
    EXPECT_EQ(std::string(mlText(currentQuestion())).size(), size_t(DYNAMIC_QUESTION_CHARS));
}

TEST_F(QuestionTest, DebugMessagesAreLoggedAtOnce) {
    queueDebugMessage("PDA Task refresh triggered...", 29);
    // The second argument limits the length, so 8 keeps "cut here" and drops the rest.
    queueDebugMessage("cut here|not logged", 8);
    // A length above the limit is cut to DEBUG_MESSAGE_MAX_CHARS.
    queueDebugMessage(std::string(300, 'y').c_str(), 300);
    ASSERT_EQ(testHost.lines.size(), 3u);
    EXPECT_EQ(testHost.lines[0], "; DEBUG MSG: PDA Task refresh triggered...");
    EXPECT_EQ(testHost.lines[1], "; DEBUG MSG: cut here");
    EXPECT_EQ(testHost.lines[2], "; DEBUG MSG: " + std::string(DEBUG_MESSAGE_MAX_CHARS, 'y'));
}

}  // namespace
