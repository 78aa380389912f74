#pragma once
// The custom page: the pilot composes one flight page from a menu of
// quantities on custom_layoutPage (two columns of eight choices with
// double-height selectors, and the middle-strip graphic); custom_page shows
// the result, its seventeen field records rewritten from prototype fields
// whenever the layout changes.
#include <cstdint>

#include "display/page_types.h"

constexpr int CUSTOM_PAGE_FIELD_COUNT = 17;
constexpr int CUSTOM_PAGE_FIELD_CHOICES_DISPLAYED = 16;
constexpr int kCustomMenuChoices = 25;
constexpr int kCustomWindBlock = 20;   // the wind block: four lines of one column
constexpr int kCustomWindD = 21;       // where a refused wind block steps to, up
constexpr int kCustomWater = 19;       // and down
constexpr int kCustomEmpty = 24;
constexpr int kCustomWindBlockLines = 4;
constexpr int kCustomGraphicFinalGlide = 0;  // customPage_graphic_selection "f"
constexpr int kCustomGraphicSpeedBar = 1;    // "s"

// Rebuilds the result fields and the editor's selectors from the settings
// and asks for the page to be drawn again.
void buildCustomPage();
// The default layout and the speed-command bar.
void setDefaultCustomLayout();

// The wind block's five fields, lines and columns counted from the block's
// first line and cell.
constexpr int kCustomWindBlockFieldCount = 5;
extern const Field kCustomWindBlockFields[kCustomWindBlockFieldCount];

// The choice that result field i shows (-1: hidden).
int customResultChoice(int resultIndex);
// The prototype field of a menu choice (nullptr for the wind block).
const Field* customPrototype(int choice);

// Action routines.
void customPage_fieldSelectChanged(NAV_Variable* var);
void customPage_doubleHeightChanged(NAV_Variable* var);
void customPage_enabledChanged(NAV_Variable* var);
void customPage_resetLayout(NAV_Variable* var);
// Start-up (cold start): the default layout when none was ever chosen.
void customPage_setup(int unused);
// The page's graphic routine: the chosen strip, the wind arrow, the bars.
void graph_customPage(bool pageChanged);
// The detail screen of a result field, laid out for the overlay.
void customPage_detail(const Field* field, char* out);

void customPage_reset();
