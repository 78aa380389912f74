/*
 * Checks the instrument's variable table against its intended definitions: defaults, ranges and
 * flags of sample variables, table-wide consistency of ranges and routine indices, and that every
 * choice text fits a 16-column display. Later tests drive the unit-setting routines through the
 * real dispatch. requestChange adds to a variable's delta under DbLock and marks it, dispatchAll
 * runs the action routines over nav_variables, and the tests then read unitSelection, selectedUnit
 * and the decimals packed into flags. Setting sched_ColdStart_Init_Completed first makes any
 * unlocked applyDelta throw, so these tests also show that the routines take the lock.
 */
#include <cstring>
#include <string>

#include "core/mltext.h"
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "core/type_catalogue.h"
#include "core/unit_routines.h"
#include "core/variable_choices.h"
#include "test_host.h"

class VariableDefinitionsTest : public InstrumentTest {};

namespace {

// One expected definition: the name looked up with findExact, the default value, the range, and
// whether the adjustable and wrap flags are set.
struct Telling {
    const char* name;
    int32_t dflt, minval, maxval;
    bool adjustable, wraps;
    int decimals;  // -1: not stated
};

// The samples cover negative ranges, variables that cannot be adjusted, wrapping ones and an array
// element named with its index.
const Telling kTelling[] = {
    {"altitude", 0, -50000, BIG_AMNT, true, false, 0},
    {"alt_reserve", 0, -BIG_AMNT, BIG_AMNT, false, false, -1},
    {"alt_setting", 101325, 0, BIG_AMNT, true, false, 2},
    {"alt_AGL_arrival", 15000, 0, BIG_AMNT, true, false, -1},
    {"aats_Radial_1", 0, 0, 36000, true, true, -1},
    {"aats_Max_Radius", 50000, 0, 25000000, true, false, 1},
    {"bestHeading", 36000, 0, 36000, false, true, -1},
    {"audio_mode", 9, 0, 9, true, true, -1},
    {"datalog_startNotifySize", 804670, 0, 3218680, true, false, 1},
    {"datalog_contestID[0]", 0, 0, 66, true, false, -1},
    {"start_time_interval", 270000, 0, 2700000, true, false, -1},
    {"time_of_day", 2700000, 0, 6479999, true, true, -1},
    {"contingencyBearing1", 36000, 1, 36000, false, false, -1},
};

// Every line of a choice text fits the 16 columns of the display.
bool fitsTheDisplay(const char* text) {
    // A newline resets the column to 0 without counting itself, so "abc\nde" peaks at column 3.
    // The 17th character of any line returns false at once, and an empty text returns true.
    int column = 0;
    for (; *text; ++text) {
        column = *text == '\n' ? 0 : column + 1;
        if (column > 16) return false;
    }
    return true;
}

}  // namespace

TEST_F(VariableDefinitionsTest, TellingDefinitions) {
    for (const Telling& t : kTelling) {
        SCOPED_TRACE(t.name);
        // A missing name ends the whole test here, so the dereferences below never see a null
        // pointer.
        NAV_Variable* var = findExact(t.name);
        ASSERT_NE(var, nullptr);
        EXPECT_EQ(var->value, t.dflt);
        // Every definition starts with no pending change.
        EXPECT_EQ(var->delta, 0);
        EXPECT_EQ(var->minval, t.minval);
        EXPECT_EQ(var->maxval, t.maxval);
        EXPECT_EQ((var->flags & VF_ADJ) != 0, t.adjustable);
        EXPECT_EQ((var->flags & VF_WRAP) != 0, t.wraps);
        if (t.decimals >= 0) {
            EXPECT_EQ(decimalsOf(var->flags), t.decimals);
        }
    }
}

TEST_F(VariableDefinitionsTest, RoutinesOfStartTimeIntervalAndTimeOfDay) {
    // A routine index of 0 means no routine, so each of these must name a real one; the change
    // routine of time_of_day is not checked.
    EXPECT_NE(changeRoutineOf(start_time_interval), 0);
    EXPECT_NE(leaveRoutineOf(start_time_interval), 0);
    EXPECT_NE(enterRoutineOf(start_time_interval), 0);
    EXPECT_NE(leaveRoutineOf(time_of_day), 0);
    EXPECT_NE(enterRoutineOf(time_of_day), 0);
}

TEST_F(VariableDefinitionsTest, EveryDefinitionIsConsistent) {
    // nav_variables ends with a null pointer, and nav_variable_names runs parallel to it, index
    // for index.
    for (int i = 0; nav_variables[i]; ++i) {
        const NAV_Variable& v = *nav_variables[i];
        SCOPED_TRACE(nav_variable_names[i]);
        EXPECT_LE(v.minval, v.maxval);
        EXPECT_GE(v.minval, -BIG_AMNT);
        // A default is either in range or "no value".
        if (v.value != BIG_AMNT) {
            EXPECT_GE(v.value, v.minval);
            EXPECT_LE(v.value, v.maxval);
        }
        // Routine indices run from 0 (none) up to and including each table's count, and all three
        // must fit in the low 16 bits of routines.
        EXPECT_GE(changeRoutineOf(v), 0);
        EXPECT_LE(changeRoutineOf(v), kChangeRoutineCount);
        EXPECT_LE(leaveRoutineOf(v), kLeaveRoutineCount);
        EXPECT_LE(enterRoutineOf(v), kEnterRoutineCount);
        EXPECT_EQ(v.routines & ~uint32_t(0xFFFF), 0u);
        // The pilot's changes need a routine that takes the delta over, or
        // one that acts on the change when the pilot leaves the field.
        if ((v.flags & VF_ADJ) && leaveRoutineOf(v) == 0) {
            EXPECT_NE(changeRoutineOf(v), 0);
        }
    }
}

TEST_F(VariableDefinitionsTest, ChoiceVariablesFitTheirChoices) {
    for (int i = 0; nav_variables[i]; ++i) {
        const NAV_Variable& v = *nav_variables[i];
        SCOPED_TRACE(nav_variable_names[i]);
        // Only the two choice types may carry choices; every other type must report a count of 0.
        if (v.type != ValueType::Choice && v.type != ValueType::MultiLingualChoice) {
            EXPECT_EQ(choiceCount(&v), 0);
            continue;
        }
        ASSERT_NE(v.choices, nullptr);
        const int count = choiceCount(&v);
        ASSERT_GT(count, 0);
        EXPECT_GE(v.minval, 0);
        // The range must cover exactly the choice indices, so a value never indexes past the
        // array: 5 choices give minval 0 and maxval 4.
        EXPECT_EQ(v.maxval, count - 1);
        for (int c = v.minval; c <= v.maxval; ++c) {
            SCOPED_TRACE(c);
            if (v.type == ValueType::Choice) {
                // Plain choices are an array of C strings and multilingual ones an array of
                // MLPair; the type decides which cast is right.
                const char* text = static_cast<const char* const*>(v.choices)[c];
                ASSERT_NE(text, nullptr);
                EXPECT_TRUE(fitsTheDisplay(text)) << text;
            } else {
                const MLPair& pair = static_cast<const MLPair*>(v.choices)[c];
                ASSERT_NE(pair.english, nullptr);
                EXPECT_TRUE(fitsTheDisplay(pair.english)) << pair.english;
                // A missing German text is allowed; only the English one must exist.
                if (pair.german) {
                    EXPECT_TRUE(fitsTheDisplay(pair.german)) << pair.german;
                }
            }
        }
    }
}

TEST_F(VariableDefinitionsTest, UnitSettingsOfferTheUnitsOfTheirType) {
    EXPECT_STREQ(static_cast<const char* const*>(press_units.choices)[0], "\"Hg");
    EXPECT_STREQ(static_cast<const char* const*>(dist_units.choices)[1], "Kilometers");
    EXPECT_EQ(water_units.maxval, 3);  // the fifth unit is never offered
    // Speed, climb, task speed and notice units default to index 2, height units to index 0.
    EXPECT_EQ(speed_units.value, 2);
    EXPECT_EQ(climb_units.value, 2);
    EXPECT_EQ(task_true_avg_speed_units.value, 2);
    EXPECT_EQ(datalog_notice_units.value, 2);
    EXPECT_EQ(hght_units.value, 0);
}

TEST_F(VariableDefinitionsTest, ChoicesSurviveAReset) {
    // Clearing the pointer first shows that resetAllModules sets the choices again rather than
    // leaving them as found.
    hght_units.choices = nullptr;
    resetAllModules();
    EXPECT_NE(hght_units.choices, nullptr);
}

namespace {
void dispatchAll() {
    // Dispatches with the CHG_DISPATCH mask over the whole variable table.
    runActionRoutines(nav_variables, CHG_DISPATCH);
}
// Requests a change the way the Value button does.
void requestChange(NAV_Variable& var, int32_t delta) {
    DbLock lock;
    // The request goes into delta, not value; the variable's change routine applies it during
    // dispatch, which is why delta reads 0 afterwards.
    var.delta += delta;
    markChanged(&var);
}
}  // namespace

TEST_F(VariableDefinitionsTest, UnitRoutineFillsTheSelectionAndPressureDecimals) {
    struct Case {
        // press_units 0 gives alt_setting 2 decimals and pressure 3; units 1 and 2 both give 1 and
        // 2.
        int32_t press, altDecimals, pressureDecimals;
    } cases[] = {{0, 2, 3}, {1, 1, 2}, {2, 1, 2}};
    sched_ColdStart_Init_Completed = true;  // routines must hold the lock
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Asking for the difference lands the value on c.press whatever the previous case left;
        // from 0 to 1 the delta is 1.
        requestChange(press_units, c.press - press_units.value);
        // Cleared so the CHG_DISPLAY check below sees only what this dispatch set.
        alt_setting.valueChanged = 0;
        dispatchAll();
        EXPECT_EQ(press_units.value, c.press);
        EXPECT_EQ(press_units.delta, 0);
        EXPECT_EQ(selectedUnit(ValueType::Pressure), c.press);
        EXPECT_EQ(decimalsOf(alt_setting.flags), c.altDecimals);
        EXPECT_EQ(decimalsOf(pressure.flags), c.pressureDecimals);
        EXPECT_TRUE(alt_setting.flags & VF_ADJ);  // other flags kept
        EXPECT_EQ(alt_setting.valueChanged & CHG_DISPLAY, CHG_DISPLAY);
    }
    // Three settings change in one dispatch: speed from its default 2 to 1, height from 0 to 1,
    // and latitude by 3.
    requestChange(speed_units, -1);  // knots -> km/h
    requestChange(hght_units, 1);
    requestChange(lat_units, 3);
    dispatchAll();
    // Codes 21, 22, 30 and 39 are Speed, HeadTailSpeed, TrackSpeed and HeadwindSpeed in the type
    // catalogue, so one speed setting selects the unit of all four.
    for (int type : {21, 22, 30, 39}) EXPECT_EQ(unitSelection[type], 1) << type;
    EXPECT_EQ(selectedUnit(ValueType::Height), 1);
    EXPECT_EQ(selectedUnit(ValueType::SignedHeight), 1);
    // Codes 13, 14 and 37 are Latitude, Longitude and CoordinateMinutes, all following lat_units.
    for (int type : {13, 14, 37}) EXPECT_EQ(unitSelection[type], 3) << type;
}

TEST_F(VariableDefinitionsTest, TaskSpeedUnitRoutineRedrawsTheSpeed) {
    sched_ColdStart_Init_Completed = true;
    task_true_avg_speed.valueChanged = 0;
    // From the default 2, a delta of -2 selects unit 0.
    requestChange(task_true_avg_speed_units, -2);
    dispatchAll();
    EXPECT_EQ(task_true_avg_speed_units.value, 0);
    EXPECT_EQ(selectedUnit(ValueType::TaskSpeed), 0);
    EXPECT_EQ(task_true_avg_speed.valueChanged & CHG_DISPLAY, CHG_DISPLAY);
}

TEST_F(VariableDefinitionsTest, StartUpRunOfTheUnitRoutinesUsesTheDefaults) {
    // Called directly with nullptr and without any requested change, the routines set the
    // selections from the settings' defaults.
    unitSettingChanged(nullptr);
    taskSpeedUnitsChanged(nullptr);
    EXPECT_EQ(selectedUnit(ValueType::Speed), 2);
    EXPECT_EQ(selectedUnit(ValueType::ClimbRate), 2);
    EXPECT_EQ(selectedUnit(ValueType::TaskSpeed), 2);
    EXPECT_EQ(selectedUnit(ValueType::ZoneSize), 2);
    EXPECT_EQ(selectedUnit(ValueType::Height), 0);
    EXPECT_EQ(decimalsOf(alt_setting.flags), 2);
}

namespace {
// One expected choice text: a null german selects the plain string array, otherwise the MLPair
// array is read.
struct ChoiceText {
    NAV_Variable* var;
    int value;
    const char* english;
    const char* german;  // nullptr for plain choices
};
}  // namespace

TEST_F(VariableDefinitionsTest, ChoiceTextsOfTheInstrument) {
    const ChoiceText cases[] = {
        {&datalog_status, 1, "Recording", "Aktiv"},
        {&datalog_startNotifyType, 3, "Line", "Line"},
        {&datalog_TPnotifyType, 1, "Cyl", "Zyl"},
        {&deadband, 0, "Narrow", "Schmal"},
        {&audio_mode, 0, "------Off------", "------Aus------"},
        {&datalog_debug_mode, 3, "Engineer", nullptr},
        {&meter_mode[4], 9, "FinalGlide", nullptr},
        {&avg_mode_cruise, 0, "Last 20 seconds", nullptr},
        {&customPage_FieldSelect[15], 23, "++--", nullptr},
        {&tp_delete_button, 1, "Restore", nullptr},
        {&tpLongEW, 1, "W", nullptr},
        {&pt_isMarked, 1, "\x94", nullptr},
        {&option_enable_MOA, 0, "\xBE", nullptr},
        {&gpsTypeInUse, 1, "NMEA", nullptr},
        {&NMEA_baud_rate, 1, "19200", nullptr},
        {&customPage_graphic_selection, 1, "s", nullptr},
    };
    // Each value indexes the choices directly; ChoiceVariablesFitTheirChoices already shows that
    // every value within the range lies inside its array.
    for (const ChoiceText& c : cases) {
        SCOPED_TRACE(nameOf(c.var));
        ASSERT_NE(c.var->choices, nullptr);
        if (c.german) {
            const MLPair& pair = static_cast<const MLPair*>(c.var->choices)[c.value];
            EXPECT_STREQ(pair.english, c.english);
            EXPECT_STREQ(pair.german, c.german);
        } else {
            EXPECT_STREQ(static_cast<const char* const*>(c.var->choices)[c.value], c.english);
        }
    }
}
