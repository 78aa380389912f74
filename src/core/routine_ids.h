#pragma once
// Numbers of the action routines in the three routine tables (0 = none).
// The module that owns a routine binds it to its number with
// bindChangeRoutine / bindLeaveRoutine / bindEnterRoutine; the comment after
// each number names the owner. The turnpoint-editing numbers (and 1 and 25)
// are fixed by the instrument's documented tables; the others were assigned
// here. Unused numbers are kept as reserved slots so the tables keep their
// sizes (75 change, 2 leave, 54 ENTER routines).

enum ChangeRoutineId : int {
    CR_NONE = 0,
    CR_DEFAULT = 1,                 // core: defaultChange, take the delta over
    CR_UNITS = 2,                   // core: unit settings, refill the unit-selection table
    CR_TASK_SPEED_UNITS = 3,        // core: unit of the task average speed
    CR_NOTICE_UNITS = 4,            // flight events: notifier size unit
    CR_NOTIFIER_ZONE = 5,           // flight events: notifier types and sizes
    CR_DATALOG_DEBUG_MODE = 6,      // flight events: recorder mode chosen directly
    CR_DATALOG_PILOT_ID = 7,        // flight events: pilot name and contest id characters
    CR_ALTITUDE = 8,                // air data: altitude entered, sets the altimeter
    CR_ALT_SETTING = 9,             // air data: altimeter setting entered
    CR_AIRSPEED_CAPTURE = 10,       // air data: airspeed calibration point captured
    CR_G_CAPTURE = 11,              // air data: g-meter calibration point captured
    CR_G_TRIM = 12,                 // air data: g-meter trim
    CR_SENSOR_TEMP_CAL = 13,        // air data: sensor-temperature line settings
    CR_FLAP_SWITCH_OPTION = 14,     // air data: climb/cruise from the flap switch
    CR_GLIDER_TYPE = 15,            // polar: select a glider type (sorted stepping)
    CR_POLAR_EDIT = 16,             // polar: polar points and weights edited
    CR_WATER_LOAD = 17,             // polar: water ballast
    CR_POINT_STEP = 18,             // turnpoint editing: step currentPointID
    CR_BUG_LOAD = 19,               // polar: bug contamination
    CR_MACCREADY = 20,              // polar: MacCready setting
    CR_MC_FROM_SPEED = 21,          // polar: MacCready from an entered cruise speed
    CR_ARRIVAL_ALT = 22,            // task: arrival height above the landing point
    CR_START_TIME_INTERVAL = 23,    // task: start time interval
    CR_VARIATION = 24,              // turnpoint editing: magnetic variation
    CR_TASK_MAX_TIME = 25,          // task: maximum task time
    CR_START_BUTTON = 26,           // task: start button
    CR_TASK_POINT = 27,             // task: a task point changed
    CR_MONKEY_DISTANCE = 28,        // task: simple final glide distance entered
    CR_SET_WIND = 29,               // wind: wind set by the pilot
    CR_WIND_BAND_SCROLL = 30,       // wind: scroll the wind profile bands
    CR_POSITION_CORRECTION = 31,    // wind: position corrected by the pilot (drift wind)
    CR_COMPETITION_RULES = 32,      // assigned area task: task rules
    CR_POINT_POSITION = 33,         // turnpoint editing: latitude/longitude parts
    CR_AAT_AREA_NO = 34,            // assigned area task: area being edited
    CR_TWO_SEAT = 35,               // turnpoint editing: two-seat mirror display
    CR_AAT_POINT = 36,              // assigned area task: area reference point
    CR_AAT_GEOMETRY = 37,           // assigned area task: area type, radii, radials
    CR_CONTINGENCY_ORDER = 38,      // alternates: ordinal of a contingency slot
    CR_CONTINGENCY_TURN = 39,       // alternates: point of a contingency slot
    CR_MAP_ALTERNATE_SELECT = 40,   // alternates: map alternate selection
    CR_SITE = 41,                   // turnpoint editing: current site
    CR_POINT_NAME = 42,             // turnpoint editing: name characters
    CR_MAP_ALTERNATES_OPTION = 43,  // alternates: moving-map alternates option
    CR_CLUB_GOTO = 44,              // club mode: destination choice
    CR_CLUB_ALTERNATE_ORDINAL = 45, // club mode: alternate by ordinal
    CR_CLUB_DESTINATION = 46,       // club mode: destination point
    CR_GPS_TYPE = 47,               // GPS: receiver type
    CR_NMEA_BAUD_RATE = 48,         // GPS: NMEA link speed
    CR_HOME_POINT = 49,             // turnpoint editing: home point
    CR_POINT_ELEVATION = 50,        // turnpoint editing: elevation
    CR_TOGGLE_LANDABLE = 51,        // turnpoint editing: attribute L
    CR_TOGGLE_STARTPOINT = 52,      // turnpoint editing: attribute S
    CR_TOGGLE_AIRPORT = 53,         // turnpoint editing: attribute A
    CR_TOGGLE_FINISHPOINT = 54,     // turnpoint editing: attribute F
    CR_TOGGLE_TURNPOINT = 55,       // turnpoint editing: attribute T
    CR_TOGGLE_MARKED = 56,          // turnpoint editing: attribute M
    CR_POINT_ICAO = 57,             // turnpoint editing: ICAO code characters
    CR_MAP_SCROLL = 58,             // map information: scroll (or drag an area target)
    CR_MAP_MODE = 59,               // map information: map mode
    CR_OPTIONAL_PAGES = 60,         // pages: optional pages shown or hidden
    CR_FACTORY_COMBINATION = 61,    // pages: service codes and factory mode
    CR_CUSTOM_FIELD_SELECT = 62,    // custom page: field choice
    CR_CUSTOM_DOUBLE_HEIGHT = 63,   // custom page: double-height selector
    CR_CUSTOM_PAGE_ENABLED = 64,    // custom page: custom pages enabled
    CR_DATE = 65,                   // time keeping: day, month, year
    CR_FLARM_TARGET_SELECT = 66,    // FLARM: selected target
    CR_VOLUME_SCALE = 67,           // vario audio: volume coefficient
    // 68 to 75: reserved
};

enum LeaveRoutineId : int {
    LR_NONE = 0,
    LR_START_TIME_INTERVAL = 1,  // time keeping: restart question after editing the interval
    LR_TIME_OF_DAY = 2,          // time keeping: time-set question after editing the time
};

enum EnterRoutineId : int {
    ER_NONE = 0,
    ER_FINISH_BUTTON = 1,        // task: finish button
    ER_TASK_POINT_TOGGLE = 2,    // task: task point achieved toggle
    ER_ACCEPT_GPS_WIND = 3,      // wind: take the GPS wind for final glide
    ER_ACAL_RESET = 4,           // air data: reset the airspeed calibration
    ER_POINT_DELETE = 5,         // turnpoint editing: delete or restore a point
    ER_CONTINGENCY_GO = 6,       // alternates: go direct to a contingency slot
    ER_CONTINGENCY_RESTORE = 7,  // alternates: restore the saved task
    ER_MAP_GO_DIRECT = 8,        // alternates: go direct to the map alternate
    ER_MAP_ENTER = 9,            // map information: north-up toggle or target snap
    ER_GPS_MARK = 10,            // GPS: mark the current position
    ER_START_TIME_INTERVAL = 11, // time keeping: restart question for the interval
    ER_TIME_OF_DAY = 12,         // time keeping: time-set question
    ER_SAVE_CAL = 13,            // persistent settings: store the factory calibration
    ER_DUMP = 14,                // persistent settings: instrument dump
    ER_RESET_OPTIONS = 15,       // persistent settings: reset options question
    ER_REBOOT = 16,              // persistent settings: reboot question
    ER_CLEAR_PERMANENTS = 17,    // persistent settings: clear user settings question
    ER_CLEAR_FACTORY = 18,       // persistent settings: clear calibration question
    ER_FLASH = 19,               // persistent settings: software reload question
    ER_DATALOG_START_STOP = 20,  // flight events: start or stop recording
    ER_DATALOG_RESET = 21,       // flight events: erase the stored flight
    ER_DUMP_IGC = 22,            // flight events: write the stored flight as IGC
    ER_FLARM_ACK = 23,           // FLARM: acknowledge the collision page
    ER_RESET_CUSTOM_PAGE = 24,   // custom page: default layout
    ER_STEP_UP = 25,             // core: stepUp
    ER_PDA_TASK_REFRESH = 26,    // NMEA output: send the task to the PDA again
    ER_MARK_NEXT_POINT = 27,     // task: confirm the next task point
    ER_PCL_FINISHED = 28,        // PC link page: stop the PC link
    ER_PCL_DOWNLOAD = 29,        // PC link page: send the flight log
    ER_PCL_LOAD_TEST_LOG = 30,   // PC link page: load the test flight log
    ER_USB_SAVE_LOG = 31,        // USB link page: save the flight log
    ER_USB_LOAD_SOFTWARE = 32,   // USB link page: software reload
    ER_LOAD_DATABASE = 33,       // PC and USB link pages: load the chosen database file
    // 34 to 38: reserved
    ER_SITE_ERASE = 39,          // turnpoint editing: erase the site
    ER_TOGGLE_LANDABLE = 40,     // turnpoint editing: attribute L
    ER_TOGGLE_STARTPOINT = 41,   // turnpoint editing: attribute S
    ER_TOGGLE_AIRPORT = 42,      // turnpoint editing: attribute A
    ER_TOGGLE_FINISHPOINT = 43,  // turnpoint editing: attribute F
    ER_TOGGLE_TURNPOINT = 44,    // turnpoint editing: attribute T
    ER_TOGGLE_MARKED = 45,       // turnpoint editing: attribute M
    // 46: reserved
    ER_CLEAR_POINT_EDITS = 47,   // turnpoint editing: clear all point edits
    // 48 to 54: reserved
};

// The numbers no routine has, kept so the tables keep their sizes.
constexpr int kReservedChangeRoutines[] = {68, 69, 70, 71, 72, 73, 74, 75};
constexpr int kReservedEnterRoutines[] = {34, 35, 36, 37, 38, 46, 48, 49, 50, 51, 52, 53, 54};
