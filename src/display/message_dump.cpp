// The "M" command's dump: every field help text is posted as a message, each
// one twice in a row; dismissing a posted text (Enter or Help) posts the next.
#include "display/message_dump.h"

#include "core/debuglog.h"
#include "core/questions.h"
#include "display/help_texts.h"

namespace {

constexpr int kPostsPerText = 2;
int postsDone = 0;

void postNext(bool) {
    if (postsDone >= kPostsPerText * helpTextCount) return;
    const MLText text = allHelpTexts[postsDone / kPostsPerText];
    if (!askQuestion(text, postNext, 0)) {
        XXXprintf("& Message dump stopped at text %d: the question queue refused it\n", postsDone / kPostsPerText);
        postsDone = kPostsPerText * helpTextCount;
        return;
    }
    ++postsDone;
}

}  // namespace

int startMessageDump() {
    postsDone = 0;
    postNext(true);
    return helpTextCount;
}
