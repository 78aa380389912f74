// The club mode questions fit the overlay in both languages with the widest
// figures they can carry: a line lost at the bottom would hide what HELP does.
#include <cstdio>
#include <string>

#include "core/mltext.h"
#include "display/help.h"
#include "display/screen_text.h"
#include "flight/club.h"
#include "test_host.h"

namespace {

std::string modeQuestion(const char* format) { return format; }

std::string homeQuestion(const char* format) {
    char text[256];
    std::snprintf(text, sizeof text, format, "Leverku", "  9999", "Meters", "Leverku");
    return text;
}

std::string windQuestion(const char* format) {
    char text[256];
    std::snprintf(text, sizeof text, format, 359, 9999, "Knots", 359, 9999, "Knots");
    return text;
}

struct QuestionCase {
    const char* what;
    const MLPair* text;
    std::string (*fill)(const char* format);  // with the widest arguments
};

const QuestionCase kQuestions[] = {
    {"mode question", &clubModeQuestion, modeQuestion},
    {"home question", &clubHomeQuestion, homeQuestion},
    {"wind question", &clubWindQuestion, windQuestion},
};

class ClubQuestionsTest : public InstrumentTest {};

TEST_F(ClubQuestionsTest, EveryQuestionFitsTheOverlayInBothLanguages) {
    char out[OVERLAY_TEXT_SIZE];
    for (int language = 0; language < 2; ++language) {
        for (const QuestionCase& question : kQuestions) {
            testHost.lines.clear();
            formatScreenText(question.fill(mlTextIn(question.text, language)).c_str(), out);
            EXPECT_TRUE(testHost.lines.empty()) << question.what << " in language " << language << ": "
                                                << (testHost.lines.empty() ? "" : testHost.lines[0]);
        }
    }
}

}  // namespace
