// The custom page's field menu: for each choice the prototype field whose
// label, variable, help and value flags a result field takes over (mostly
// the field of that variable on the cruise page), and the wind block.
#include "display/custom_page.h"
#include "display/page_fields.h"

using namespace pagedef;

namespace {

// Line, column and width are the layout's; only the rest is copied.
constexpr uint16_t P = at(0, 1, 7);

const Field kPrototypes[kCustomMenuChoices] = {
    fld(P, "Alt", &altitude, STOP | RIGHT, H(altitude)),                              // 0 Alt
    fld(P, "Avg", &te_avg_climb, STOP | RIGHT, H(te_avg_climb)),                      // 1 Avg 20
    fld(P, NOLABEL, &avg_selectable, STOP | RIGHT, H(avg_selectable)),                // 2 AvgSel
    fld(P, "Spd", &task_true_avg_speed, STOP | RIGHT, H(task_true_avg_speed)),        // 3 AvgSpd
    fld(P, NOLABEL, &bearing_to_look, STOP, H(bearing_to_look)),                      // 4 Bear
    fld(P, "Bugs", &bug_load, STOP | RIGHT, H(bug_load)),                             // 5 Bugs
    fld(P, "CR", &mc_glide_cal_airspeed, STOP | RIGHT, H(mc_glide_cal_airspeed)),     // 6 CruSpd
    fld(P, "Out", &distance_out, STOP | RIGHT, H(distance_out)),                      // 7 DisOut
    fld(P, "ETF", &est_finish_time, STOP | RIGHT | POS(7), H(est_finish_time)),       // 8 ETF
    fld(P, "Fin", &finish_alt_MSL, STOP | RIGHT, H(finish_alt_MSL)),                  // 9 Fin
    fld(P, "Dist", &task_remaining_distance, STOP | RIGHT | POS(7), H(task_remaining_distance)),  // 10 FinDis
    fld(P, "MC", &true_mc_setting, STOP | RIGHT, H(true_mc_setting)),                 // 11 MC
    fld(P, "\x95", &nextDestinationPt, STOP | RIGHT, H(nextDestinationPt)),           // 12 NextPt
    fld(P, "Q", &alt_setting, STOP | RIGHT, H(alt_setting)),                          // 13 Q
    fld(P, "Rem", &task_remaining_time, STOP | RIGHT | POS(7), H(task_remaining_time)),  // 14 Remain
    fld(P, NOLABEL, &right_left, STOP, H(right_left)),                                // 15 Right
    fld(P, "STI", &sti_remaining, STOP | RIGHT, H(sti_remaining)),                    // 16 STI
    fld(P, "TAv", &thermal_avg_climb, STOP | RIGHT, H(thermal_avg_climb)),            // 17 TAvg
    fld(P, NOLABEL, &GPStrackSpeed, STOP | POS(1), H(GPStrackSpeed)),                 // 18 Track
    fld(P, "Water", &water_load, STOP | RIGHT, H(water_load)),                        // 19 Water
    fld(P, NOLABEL, nullptr, 0, nullptr),                                             // 20 wind block
    fld(P, "Wind", &wind_direction, STOP | RIGHT, H(wind_direction)),                 // 21 WindD
    fld(P, "at", &wind_speed, STOP | RIGHT, H(wind_speed)),                           // 22 WindS
    fld(P, NOLABEL, &alt_reserve, STOP | RIGHT, H(alt_reserve)),                      // 23 ++--
    fld(P, NOLABEL, nullptr, 0, nullptr),                                             // 24 empty
};

}  // namespace

// The wind block's five fields, lines counted from the block's first line
// and columns from the block's first cell: the arrow takes the first two
// lines on the left, the label stands right of it, the measured wind below
// and the wind set for final glide at the bottom.

const Field kCustomWindBlockFields[kCustomWindBlockFieldCount] = {
    text(at(1, 4, 4), "Wind"),
    fld(at(2, 1, 4), "   \xC5", &gpsWind_curDirection, STOP, H(gpsWind_curDirection)),
    fld(at(2, 5, 3), NOLABEL, &gpsWind_curStrength, STOP | RIGHT, H(gpsWind_curStrength)),
    fld(at(3, 1, 4), "   \xC5", &wind_direction, STOP, H(wind_direction)),
    fld(at(3, 5, 3), NOLABEL, &wind_speed, STOP | RIGHT, H(wind_speed)),
};

const Field* customPrototype(int choice) {
    if (choice < 0 || choice >= kCustomMenuChoices || choice == kCustomWindBlock) return nullptr;
    return &kPrototypes[choice];
}
