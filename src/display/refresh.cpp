// refreshDisplay: after every navigation cycle, brings the screen up to date:
// a requested full redisplay, the title page, the question or help screen in
// the overlay, and otherwise the changed fields and graphics of the page.
#include "display/refresh.h"

#include <vector>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "display/buttons.h"
#include "display/draw_field.h"
#include "display/dumps.h"
#include "display/help.h"
#include "display/pages.h"
#include "display/screen_memory.h"
#include "display/screen_text.h"
#include "display/screenio.h"

namespace {

int titleCountdown = 0;
int pageBeforeTitle = title_page;

bool helpShown = false;
const Field* helpShownField = nullptr;
bool helpShownDetail = false;

MLText questionShown = nullptr;
int32_t questionCountShown = 0;
int32_t languageShown = 0;

int pageDrawnLast = -1;

}  // namespace

void refresh_reset() {
    titleCountdown = 0;
    pageBeforeTitle = title_page;
    helpShown = false;
    helpShownField = nullptr;
    helpShownDetail = false;
    questionShown = nullptr;
    questionCountShown = 0;
    languageShown = 0;
    pageDrawnLast = -1;
}

namespace {

void forgetHelp() {
    helpShown = false;
    helpShownField = nullptr;
    helpShownDetail = false;
}

}  // namespace

// redisplayAll's page work.
void reselectPage(bool withTitle) {
    if (withTitle) {
        if (titleCountdown == 0) pageBeforeTitle = currentPage();
        selectPage(title_page);
        titleCountdown = 1;
    } else {
        selectPage(currentPage());
    }
    forgetHelp();
    questionShown = nullptr;
}

namespace {

void showOverlayText(const char* text) {
    scr_writeOverlay(text);
    scr_showOverlay();
}

// Step 4: the first pending question over the page.
void refreshQuestion() {
    bool changed = false;
    if (languageInUse.value != languageShown) {
        languageShown = languageInUse.value;
        changed = true;
    }
    MLText question = currentQuestion();
    int32_t count = questionChangeCount();
    if (question == questionShown && count == questionCountShown && !changed) return;
    questionCountShown = count;
    if (question && titleCountdown == 0) {
        char text[OVERLAY_TEXT_SIZE];
        formatScreenText(mlText(question), text);
        showOverlayText(text);
        questionShown = question;
    } else {
        questionShown = nullptr;
        scr_hideOverlay();
    }
}

// Step 5: the help or detail screen of the current field; true when the
// overlay shows it.
bool refreshHelp() {
    if (questionShown || !helpRequested() || titleCountdown > 0) return false;
    const Field* field = currentField(currentPage());
    const bool detail = detailRequested() && hasDetail(field);
    if (helpShown && field == helpShownField && detail == helpShownDetail) return true;
    helpShownField = field;
    helpShownDetail = detail;
    char text[OVERLAY_TEXT_SIZE];
    if (detail)
        buildDetail(field, text);
    else
        buildHelpText(field, text);
    showOverlayText(text);
    helpShown = true;
    return true;
}

// Steps 6 to 10: the fields and the graphics of the current page.
void refreshPage() {
    const int page = currentPage();
    bool pageNew;
    {
        DbLock lock;
        pageNew = takePageChanged() || page != pageDrawnLast;
        pageDrawnLast = page;
    }
    if (pageNew) {
        clearScreenMemory();
        scr_clear();
    }

    // Which fields to draw is decided for all fields first, so that a
    // variable shown twice is drawn twice before its change bits are cleared.
    Field* fields = pageFields(page);
    std::vector<Field*> toDraw;
    for (int i = 0; i < pageFieldCount(page); ++i) {
        Field& f = fields[i];
        if (fieldLines(f) == 0 && !(f.flags & FF_REDRAW)) continue;
        const NAV_Variable* var = f.variable;
        bool varChanged = var && ((var->valueChanged | var->deltaChanged) & CHG_DISPLAY);
        if (pageNew || (f.flags & FF_REDRAW) || varChanged) toDraw.push_back(&f);
    }
    {
        DbLock lock;
        for (Field* f : toDraw) {
            if (!f->variable) continue;
            f->variable->valueChanged &= ~CHG_DISPLAY;
            f->variable->deltaChanged &= ~CHG_DISPLAY;
        }
    }
    Field* current = currentField(page);
    for (Field* f : toDraw) {
        drawField(f, f == current);
        f->flags &= ~FF_REDRAW;
    }
    if (!toDraw.empty() || pageNew) flushText();

    if (PerfMeasureSelect.value == 9) {
        XXXprintf(";Entering performance measurement block\n");
        XXXprintf(";Leaving  performance measurement block\n");
    }
    flushGraphics(pageGraphicRoutine(page), pageNew);
}

}  // namespace

bool helpOnDisplayForDump() { return helpShown; }

const char* questionTextForDump() {
    MLText question = currentQuestion();
    return question ? mlText(question) : nullptr;
}

void refreshEntry(int) { refreshDisplay(); }

void dispInitEntry(int) { disp_init(); }

void refreshDisplay() {
    bool withTitle = false;
    if (takeRedisplayRequest(&withTitle)) redisplayAll(withTitle);

    if (titleCountdown > 0 && --titleCountdown == 0) selectPage(pageBeforeTitle);

    if (helpShown && !helpRequested()) {
        forgetHelp();
        scr_hideOverlay();
    }
    if (!helpShown) refreshQuestion();
    if (refreshHelp()) return;
    refreshPage();
}

void disp_init() {
    updateOptionalPages();
    requestRedisplay(true);
}

bool helpScreenOnDisplay() { return helpShown; }
