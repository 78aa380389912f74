// The texts that the choice variables offer, indexed by value: plain texts
// for "Choice" variables, English/German pairs for multi-lingual ones.
#include "core/variable_choices.h"

#include <cstddef>

#include "core/mltext.h"
#include "core/navstruc.h"
#include "core/type_catalogue.h"

namespace {

// One row of the wiring table: a run of consecutive variables (elements of them, starting at
// first) that all get the same list pointer and the same entry count.
struct ChoiceList {
    NAV_Variable* first;  // the variable, or the first element of an array
    int elements;         // how many consecutive elements share the list
    // The pointer is stored untyped so that plain-text lists and English/German pair lists fit in
    // one table. Nothing in the row records which kind it is.
    const void* choices;  // const char* const* or const MLPair*
    // The number of entries offered, which choiceCount reports. For unit settings this can be
    // fewer than the five names a catalogue row holds.
    int count;
};

// N is deduced from the array, so count always equals the array's length. With elements left at 1
// the row covers one variable. For example, texts(customPage_FieldSelect[0], kCustomField, 16)
// gives each of 16 elements the same 25 texts.
template <std::size_t N>
constexpr ChoiceList texts(NAV_Variable& var, const char* const (&list)[N], int elements = 1) {
    return {&var, elements, list, int(N)};
}
// The same as texts, for arrays of English/German pairs.
template <std::size_t N>
constexpr ChoiceList pairs(NAV_Variable& var, const MLPair (&list)[N], int elements = 1) {
    return {&var, elements, list, int(N)};
}
// A unit setting offers the first count unit names of its type.
constexpr ChoiceList units(NAV_Variable& var, ValueType type, int count) {
    // Points at the names array inside the catalogue row, so the row's first count names are
    // offered in catalogue order. The count is not checked against the five names a row holds.
    return {&var, 1, typeCatalogue[typeIndex(type)].unitNames, count};
}

// ---- texts shared by several settings
const char* const kCheckBox[] = {"\xBE", "\x94"};  // empty box, ticked box
// The shared arrays below are indexed by the variable's value: 0 selects the first text, so kOffOn
// gives "Off" for 0 and "On" for 1.
const char* const kOffOn[] = {"Off", "On"};
const char* const kNoYes[] = {"No", "Yes"};

// A single entry, so choiceCount for area_units is 1.
const char* const kNoAreaUnit[] = {""};  // no variable holds an area
const char* const kAreaType[] = {"Cylinder", "Sector"};
// One array shared by avg_mode_climb and avg_mode_cruise: both offer the same five modes under the
// same indices.
const char* const kAverageMode[] = {"Last 20 seconds", "This thermal", "20 min climb",
                                    "Performance", "Netto 20 sec"};
const char* const kFlightMode[] = {"Setup", "Flight"};
const char* const kRecorderMode[] = {"Off", "4 second", "1 second", "Engineer", "Compass"};
// Eight states shown by diag_audio_status, indices 0..7.
const char* const kAudioStatus[] = {"Climb>=MC", "Climb<MC", "Sink",    "Silent",
                                    "Too slow",  "In band",  "Too fast", "Other"};
// Index i names multiplexer channel i, so diag_mux_chan 0..7 selects the channel of the same
// number.
const char* const kMuxChannel[] = {"Mux0 Static",  "Mux1 Pitot",   "Mux2 Vario 1",
                                   "Mux3 Vario 2", "Mux4 G meter", "Mux5 Sens.temp",
                                   "Mux6 LCD temp", "Mux7 Battery"};
// Index 0 means no GPS and index 1 means NMEA input.
const char* const kGpsType[] = {"None", "NMEA"};
// Value 0 selects 4800 and value 1 selects 19200.
const char* const kBaudRate[] = {"4800", "19200"};
// One cell per GPS state: none, no fix yet, navigating, lost, lost long, silent.
const char* const kGpsBlinker[] = {" ", "?", "*", "!", "!", "X"};
// Value 0 means no fix, 1 a 2D fix and 2 a 3D fix.
const char* const kFixType[] = {"No", "2D", "3D"};
// The index doubles as the language code: languageInUse value 1 is the German text, as the
// output-only help below tests.
const char* const kLanguage[] = {"English", "Deutsch"};
const char* const kMapMode[] = {"M", "A"};  // moving map, assigned areas
// A single file name, shared by the PCL and the USB load settings.
const char* const kDatabaseFile[] = {"SITE.NDB"};
// Ten entries, index 0 being "Off"; PerfMeasureSelect picks the block to measure.
const char* const kPerfBlock[] = {"Off",  "NAV",  "Vario", "Airspeed", "Altitude",
                                  "GPS",  "Task", "Wind",  "Audio",    "Display"};
const char* const kStartButton[] = {"Start", "Reset"};
// Four task states, read through task_in_progress.
const char* const kTaskState[] = {"Before Start", "Task Started", "Task Finished",
                                  "Task Suspended"};
// Index 0 is January, so clock_month runs 0..11 rather than 1..12.
const char* const kMonth[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The whole sentence is one choice, so the field shows the option's name along with its state.
const char* const kFlapSwitch[] = {"Flap switch: off", "Flap switch: on"};
const char* const kVarioMode[] = {"Cruise", "Climb"};
// Four scale steps, from the finest (index 0) to the coarsest (index 3).
const char* const kVarioScale[] = {"1.25m/s", "2.5 m/s", "5 m/s", "10 m/s"};
const char* const kVarioDamping[] = {"Fast", "Normal", "Slow"};
const char* const kStripGraphic[] = {"f", "s"};  // final-glide strip, speed-command bar
// 25 entries, the last of them empty; one list serves all 16 custom-page field selectors.
const char* const kCustomField[] = {
    "Alt",    "Avg 20", "AvgSel", "AvgSpd", "Bear",   "Bugs",   "CruSpd",
    "DisOut", "ETF",    "Fin",    "FinDis", "MC",     "NextPt", "Q",
    "Remain", "Right",  "STI",    "TAvg",   "Track",  "Water",  "Wind:\nSock,\nEst,\n& Set",
    "WindD",  "WindS",  "++--",   ""};
// Shared by 14 elements of customPage_DoubleHeight: value 0 shows "1" and value 1 shows "2".
const char* const kDoubleHeight[] = {"1", "2"};
const char* const kDeleteRestore[] = {"Delete", "Restore"};
// North for 0 and south for 1; kEastWest does the same with east for 0.
const char* const kNorthSouth[] = {"N", "S"};
const char* const kEastWest[] = {"E", "W"};
// Eleven modes shared by the six meter_mode elements.
const char* const kMeterMode[] = {"Off",        "Netto",      "Relative",   "Total E",
                                  "S To Fly",   "20 Sec Avg", "20SecNetto", "ThermalAvg",
                                  "20MinClimb", "FinalGlide", "Perf Index"};

// ---- English/German choices
const MLPair kAudioMode[] = {
    {"------Off------", "------Aus------"},
    {"---Switched----\nStandard:\nClimb: beeps\nCruise: warbles",
     "--Geschaltet---\nStandard:\nSteigen: Piepen\nFlug: Trillern"},
    {"---Switched----\nClimb: warbles\nCruise: warbles",
     "--Geschaltet---\nSteigen: Triller\nFlug: Trillern"},
    {"---Switched----\nClimb: beeps\nCruise: off", "--Geschaltet---\nSteigen: Piepen\nFlug: aus"},
    {"---Switched----\nClimb: off\nCruise: warbles",
     "--Geschaltet---\nSteigen: aus\nFlug: Trillern"},
    {"--Unswitched---\nClimb: beeps\nSlow: warbles\nFast: solid",
     "-Ungeschaltet--\nSteigen: Piepen\nLangsam: Triller\nSchnell: Ton"},
    {"--Unswitched---\nClimb: beeps\nSlow: fast beeps\nFast: solid",
     "-Ungeschaltet--\nSteigen: Piepen\nLangsam: schnell\npiepen\nSchnell: Ton"},
    {"--Unswitched---\nClimb: beeps\nSlow: med. beeps\nFast: solid",
     "-Ungeschaltet--\nSteigen: Piepen\nLangsam: mittel\npiepen\nSchnell: Ton"},
    {"---Switched----\nClimb or fast:\n beeps\nSlow or sink:\n solid",
     "--Geschaltet---\nSteigen,schnell:\n Piepen\nLangsam,Sinken:\n Ton"},
    {"---Switched----\nStandard:\nClimb: warbles\nCruise: beeps",
     "--Geschaltet---\nStandard:\nSteigen: Triller\nFlug: Piepen"},
};
// Each pair below holds the English text first and the German text second.
const MLPair kTaskRules[] = {{"Standard", "Standard"}, {"AAT", "AAT"}};
// Index 0 is shown when no task is saved and index 1 offers the restore.
const MLPair kRestoreTask[] = {{"No saved task", "Keine Aufgabe"},
                               {"Restore task", "Aufgabe zur\xBB" "ck"}};
// Recorder states 0..2: off, recording and saved.
const MLPair kRecorderStatus[] = {{"Off", "Aus"}, {"Recording", "Aktiv"}, {"Saved", "Gesichert"}};
const MLPair kStartStop[] = {{"Start", "Start"}, {"Stop", "Stopp"}};
// Turnpoint notification offers three zone kinds. The start and finish list below adds "Line" at
// index 3, so the shared indices 0..2 mean the same in both.
const MLPair kTurnZone[] = {{"None", "Keine"}, {"Cyl", "Zyl"}, {"FAI", "FAI"}};
// One array shared by the start and the finish notification settings.
const MLPair kStartFinishZone[] = {{"None", "Keine"}, {"Cyl", "Zyl"}, {"FAI", "FAI"}, {"Line", "Line"}};
const MLPair kDeadband[] = {{"Narrow", "Schmal"}, {"Medium", "Mittel"}, {"Wide", "Breit"}};
// A single entry: the button only has its label to show.
const MLPair kDownloadLog[] = {{"Send Log to PC", "Log zum PC"}};
const MLPair kTouringMode[] = {{"Standard", "Standard"}, {"DMST Touring", "DMST Reise"}};
// Club-mode destination: home, alternate or select, with a line break inside each text.
const MLPair kClubGoTo[] = {{"Go To:\nHome", "Ziel:\nHeimat"},
                            {"Go To:\nAltern.", "Ziel:\nAusw."},
                            {"Go To:\nSelect", "Ziel:\nWahl"}};

// Constant-initialised, so it can be read during static initialisation.
constexpr ChoiceList kChoiceLists[] = {
    // ---- unit settings
    units(dist_units, ValueType::Distance, 3),
    units(hght_units, ValueType::Height, 2),
    units(speed_units, ValueType::Speed, 3),
    units(climb_units, ValueType::ClimbRate, 3),
    units(water_units, ValueType::WaterVolume, 4),  // "Imp.Gal" is never offered
    units(weight_units, ValueType::Weight, 2),
    units(press_units, ValueType::Pressure, 3),
    units(temp_units, ValueType::Temperature, 2),
    texts(area_units, kNoAreaUnit),
    units(lat_units, ValueType::Latitude, 4),
    units(task_true_avg_speed_units, ValueType::TaskSpeed, 3),
    units(datalog_notice_units, ValueType::ZoneSize, 3),

    // ---- on/off settings shown as check boxes
    texts(audio_suppress_speedUpNoise, kCheckBox),
    texts(camera_option, kCheckBox),
    texts(option_enable_moving_map_alternates, kCheckBox),
    texts(option_enable_PDA_output, kCheckBox),
    texts(enableKelmoVario, kCheckBox),
    texts(clubModeEnabled_option, kCheckBox),
    texts(option_enable_heightband_page, kCheckBox),
    texts(option_enable_predictionsLD_page, kCheckBox),
    texts(option_enable_tallMonkey_page, kCheckBox),
    texts(option_enable_FLARM_warning_page, kCheckBox),
    texts(option_enable_FLARM_targets_page, kCheckBox),
    texts(option_enable_ArrowsInClimb, kCheckBox),
    texts(option_enable_airspace_warnings, kCheckBox),
    texts(option_enable_MOA, kCheckBox),
    texts(CustPageEnabled_option, kCheckBox),
    texts(pt_isLandable, kCheckBox),
    texts(pt_isStartpoint, kCheckBox),
    texts(pt_isAirport, kCheckBox),
    texts(pt_isFinishpoint, kCheckBox),
    texts(pt_isTurnport, kCheckBox),
    texts(pt_isMarked, kCheckBox),

    // ---- other choices
    texts(aats_AreaType, kAreaType),
    texts(avg_mode_climb, kAverageMode),
    texts(avg_mode_cruise, kAverageMode),
    texts(flight_NotSetup_mode, kFlightMode),
    texts(compassIsInstalled, kNoYes),
    texts(datalog_debug_mode, kRecorderMode),
    texts(diag_audio_status, kAudioStatus),
    texts(diag_mode, kOffOn),
    texts(diag_mux_chan, kMuxChannel),
    texts(gliderIsCircling, kNoYes),
    texts(gpsTypeInUse, kGpsType),
    texts(NMEA_baud_rate, kBaudRate),
    texts(GPSblinker, kGpsBlinker),
    texts(GPSfixType, kFixType),
    texts(GPSmode, kOffOn),
    texts(languageInUse, kLanguage),
    texts(lift_alert, kOffOn),
    texts(map_ModeSelect, kMapMode),
    texts(pcl_load_database_filename, kDatabaseFile),
    texts(USB_load_database_filename, kDatabaseFile),
    texts(PerfMeasureSelect, kPerfBlock),
    texts(photo_start_option, kOffOn),
    texts(start_button, kStartButton),
    texts(task_in_progress, kTaskState),
    texts(temp_option, kOffOn),
    texts(clock_month, kMonth),
    texts(two_seat_option, kOffOn),
    texts(use_flap_switch_option, kFlapSwitch),
    texts(variosInClimbMode, kVarioMode),
    texts(varios_scale, kVarioScale),
    texts(vario_damping, kVarioDamping),
    texts(customPage_graphic_selection, kStripGraphic),
    texts(customPage_FieldSelect[0], kCustomField, 16),
    texts(customPage_DoubleHeight[0], kDoubleHeight, 14),
    texts(tp_delete_button, kDeleteRestore),
    texts(tpLatNS, kNorthSouth),
    texts(tpLongEW, kEastWest),
    texts(meter_mode[0], kMeterMode, 6),

    // ---- English/German choices
    pairs(audio_mode, kAudioMode),
    pairs(competitionRules, kTaskRules),
    pairs(contingencyRestoreButton, kRestoreTask),
    pairs(datalog_status, kRecorderStatus),
    pairs(datalog_startStopButton, kStartStop),
    pairs(datalog_TPnotifyType, kTurnZone),
    pairs(datalog_startNotifyType, kStartFinishZone),
    pairs(datalog_finishNotifyType, kStartFinishZone),
    pairs(deadband, kDeadband),
    pairs(pcl_datalog_download_button, kDownloadLog),
    pairs(DMST_touring_mode_option, kTouringMode),
    pairs(clubmode_GoTo_Where, kClubGoTo),
};

// A linear scan of kChoiceLists in table order; the first row whose address range holds var wins.
// For a row of one variable only its own address matches. For meter_mode[3], the row starting at
// meter_mode[0] with 6 elements matches.
const ChoiceList* findList(const NAV_Variable* var) {
    for (const ChoiceList& list : kChoiceLists)
        if (var >= list.first && var < list.first + list.elements) return &list;
    return nullptr;
}

}  // namespace

// The count comes from the matching row, so a variable outside every row gives 0. meter_mode[3]
// gives 11 and a unit setting gives the count its row was built with.
int choiceCount(const NAV_Variable* var) {
    const ChoiceList* list = findList(var);
    return list ? list->count : 0;
}

// Writes each row's pointer into every element it covers. This must follow resetVariables, which
// replaces each variable with a fresh definition whose choices field is zeroed; run before it, the
// lists would be wiped.
void installVariableChoices() {
    for (const ChoiceList& list : kChoiceLists)
        for (int i = 0; i < list.elements; ++i) list.first[i].choices = list.choices;
}

