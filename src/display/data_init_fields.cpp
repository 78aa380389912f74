// Cold-start set-up of page fields: after a cold start the NMEA baud rate is
// shown on the options page but the cursor passes it by.
#include "core/navstruc.h"
#include "display/pages.h"

void dataInitFields(int) {
    Field* fields = pageFields(options_page);
    for (int i = 0; i < pageFieldCount(options_page); ++i) {
        if (fields[i].variable != &NMEA_baud_rate) continue;
        fields[i].flags = uint8_t((fields[i].flags & ~FF_STOP) | FF_REDRAW);
    }
}

