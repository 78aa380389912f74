/*
 * Tests the variable database: table sizes, name lookup and ordering, the DB lock, the ways a
 * pending delta becomes a value, the type catalogue, and the dispatch of change, leave and enter
 * routines. The dispatch tests borrow the highest slots of the routine tables with
 * bindChangeRoutine, bindLeaveRoutine and bindEnterRoutine, point a variable's packed routines at
 * them with makeRoutines and record what ran. Each binds the owners' routines back afterwards,
 * DispatchTest in TearDown. Setting sched_ColdStart_Init_Completed turns on the rule that
 * applyDelta needs the lock and raises AssertionFailure otherwise.
 */
#include <cstring>
#include <string>
#include <vector>

#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "core/type_catalogue.h"
#include "test_host.h"

class VariablesTest : public InstrumentTest {};

TEST_F(VariablesTest, FixedCountsOfTablesAndRoutines) {
    int n = 0;
    while (nav_variables[n]) ++n;
    // The table holds 388 variables, and the names table ends with nullptr at the same index.
    EXPECT_EQ(n, 388);
    EXPECT_EQ(nav_variable_names[388], nullptr);
    // The 41 type rows include row 0, which no named type uses, as ValueTypesAreTheCataloguesRows
    // shows.
    EXPECT_EQ(kTypeCount, 41);
    // Each count is also the highest valid index of its table, which is why the dispatch tests use
    // the counts as slots.
    EXPECT_EQ(kChangeRoutineCount, 75);
    EXPECT_EQ(kLeaveRoutineCount, 2);
    EXPECT_EQ(kEnterRoutineCount, 54);
}

TEST_F(VariablesTest, EveryNameResolvesToItsOwnVariable) {
    for (int i = 0; nav_variables[i]; ++i) {
        int index = -1;
        // findExact reports the table position through its second argument, and nameOf must be its
        // inverse.
        EXPECT_EQ(findExact(nav_variable_names[i], &index), nav_variables[i]) << nav_variable_names[i];
        EXPECT_EQ(index, i);
        EXPECT_STREQ(nameOf(nav_variables[i]), nav_variable_names[i]);
        EXPECT_TRUE(isKnownType(nav_variables[i]->type)) << int(nav_variables[i]->type);
    }
}

TEST_F(VariablesTest, ArrayElementsAreNamedWithTheirIndex) {
    EXPECT_EQ(findExact("gpsWind_age[3]"), &gpsWind_age[3]);
    // Lookup folds case, so the upper-case spelling finds the same element.
    EXPECT_EQ(findExact("GPSWIND_AGE[3]"), &gpsWind_age[3]);
    // Elements of one array can differ in type: [11] is TurnOrContingencyPoint while [10] is
    // Turnpoint.
    EXPECT_EQ(findExact("taskPoints[11]")->type, ValueType::TurnOrContingencyPoint);
    EXPECT_EQ(findExact("taskPoints[10]")->type, ValueType::Turnpoint);
}

TEST_F(VariablesTest, UnlistedVariableIsUnknown) {
    // A zero-initialised variable outside nav_variables has no name to report.
    NAV_Variable stray{};
    EXPECT_STREQ(nameOf(&stray), "Unknown Variable");
}

TEST_F(VariablesTest, FindByNamePrefixRules) {
    // A unique prefix finds its variable; an exact name wins over longer names.
    EXPECT_EQ(findByName("altitude_ICAO"), &altitude_ICAO_std);
    EXPECT_EQ(findByName("altitude"), &altitude);
    // Several names begin with "alt_" and none equals it.
    EXPECT_EQ(findByName("alt_"), nullptr);
    EXPECT_EQ(findByName("no_such_variable"), nullptr);
    // findExact takes no prefixes: the text that findByName resolves above gives nullptr here.
    EXPECT_EQ(findExact("altitude_ICAO"), nullptr);
}

TEST_F(VariablesTest, CompareNamesFoldsCaseAndComparesDigitRunsByValue) {
    EXPECT_EQ(compareNames("abc", "ABC"), 0);
    // Digit runs compare as whole numbers, so 2 < 10 even though '1' < '2', and leading zeros do
    // not count.
    EXPECT_LT(compareNames("x[2]", "x[10]"), 0);
    EXPECT_EQ(compareNames("x[02]", "x[2]"), 0);
    EXPECT_GT(compareNames("abd", "abc"), 0);
    // A name that is a prefix of another sorts first.
    EXPECT_LT(compareNames("ab", "abc"), 0);
}

TEST_F(VariablesTest, LockReportsMisuseInsteadOfNesting) {
    // The second lock neither nests nor blocks: lock_count stays 1 and a line is logged. The first
    // unlock already brings the count to 0, so the second unlock only logs.
    DB_LOCK();
    DB_LOCK();
    EXPECT_EQ(lock_count, 1);
    DB_UNLOCK();
    DB_UNLOCK();
    EXPECT_EQ(lock_count, 0);
    EXPECT_TRUE(testHost.hasLine("& Database already locked when DB_LOCK attempted."));
    EXPECT_TRUE(testHost.hasLine("& Database lock already unlocked when DB_UNLOCK attempted."));
}

TEST_F(VariablesTest, LockRuleAppliesOnlyAfterStartUp) {
    NAV_Variable v{};
    v.delta = 5;
    applyDelta(&v);  // during start-up no lock is needed
    EXPECT_EQ(v.value, 5);
    sched_ColdStart_Init_Completed = true;
    v.delta = 1;
    // Without DB_LOCK the call throws, and the value stays 5 with delta 1, so the locked call then
    // gives 5 + 1 = 6.
    EXPECT_THROW(applyDelta(&v), AssertionFailure);
    DB_LOCK();
    applyDelta(&v);
    DB_UNLOCK();
    EXPECT_EQ(v.value, 6);
    // A locked applyDelta leaves valueChanged equal to CHG_NOT_SELF.
    EXPECT_EQ(v.valueChanged, CHG_NOT_SELF);
}

TEST_F(VariablesTest, ApplyDeltaOnNoValue) {
    NAV_Variable v{};
    v.value = BIG_AMNT;
    // A no-value variable with delta 0 passes through untouched; any nonzero delta trips the
    // assertion whose text is checked below.
    applyDelta(&v);
    EXPECT_EQ(v.value, BIG_AMNT);
    v.delta = 3;
    try {
        applyDelta(&v);
        FAIL();
    } catch (const AssertionFailure& e) {
        EXPECT_NE(std::string(e.what()).find("ASSERT failed: value!=BIG_AMNT || delta==0"),
                  std::string::npos);
    }
}

TEST_F(VariablesTest, StepUpRules) {
    struct Case {
        uint8_t flags;
        int32_t value, expected;
    } cases[] = {
        {0, 3, 3},                    // not adjustable: unchanged
        {VF_ADJ, 3, 4},               // one step up
        {VF_ADJ, 9, 9},               // stops at maxval
        {VF_ADJ | VF_WRAP, 9, 0},     // wraps to minval
    };
    for (const Case& c : cases) {
        NAV_Variable v{};
        v.flags = c.flags;
        v.value = c.value;
        // The delta of 7 is discarded: stepUp moves one step, clears delta and sets deltaChanged
        // to CHG_ALL in every case, even when the variable cannot be adjusted.
        v.delta = 7;
        v.minval = 0;
        v.maxval = 9;
        stepUp(&v);
        EXPECT_EQ(v.value, c.expected);
        EXPECT_EQ(v.delta, 0);
        EXPECT_EQ(v.deltaChanged, CHG_ALL);
    }
    NAV_Variable none{};
    none.flags = VF_ADJ;
    none.value = BIG_AMNT;
    // A no-value variable has nothing to step from, so stepUp asserts.
    EXPECT_THROW(stepUp(&none), AssertionFailure);
}

TEST_F(VariablesTest, SetValueConsumingKeepsTheRestOfTheDelta) {
    NAV_Variable v{};
    v.delta = 10;
    // Sets the value and takes the second argument off the delta, returning true only once the
    // delta is used up: 10 - 4 leaves 6, and consuming 6 more leaves 0.
    EXPECT_FALSE(setValueConsuming(&v, 4, 4));
    EXPECT_EQ(v.value, 4);
    EXPECT_EQ(v.delta, 6);
    EXPECT_TRUE(setValueConsuming(&v, 10, 6));
    EXPECT_EQ(v.delta, 0);
}

TEST_F(VariablesTest, RoundToUnitUsesTheUnitInUse) {
    // Height in metres with 0 decimals: 12345 cm + 60 cm rounds to 124 m.
    hght_units.value = 1;
    // Carries hght_units 1 into the unit selection before rounding; the delta is folded in first,
    // giving 12405 cm.
    updateUnitSelection();
    NAV_Variable v{};
    v.type = ValueType::Height;
    v.value = 12345;
    v.delta = 60;
    roundToUnit(&v);
    EXPECT_EQ(v.value, 12400);
    EXPECT_EQ(v.delta, 0);
}

namespace {
// Count the runs of each borrowed routine.
int changeRuns = 0, leaveRuns = 0, enterRuns = 0;
void countChange(NAV_Variable* v) {
    ++changeRuns;
    // defaultChange still applies the delta, which is how the value reaches 2 below.
    defaultChange(v);
}
void countLeave(NAV_Variable*) { ++leaveRuns; }
void countEnter(NAV_Variable*) { ++enterRuns; }
}  // namespace

TEST_F(VariablesTest, DispatchRunsEnterChangeAndLeaveOnlyWhenTouched) {
    // Borrow the last slot of each table; the owners' routines come back after.
    const VarRoutine ownChange = changeRoutine(kChangeRoutineCount);
    const VarRoutine ownLeave = leaveRoutine(kLeaveRoutineCount);
    const VarRoutine ownEnter = enterRoutine(kEnterRoutineCount);
    bindChangeRoutine(kChangeRoutineCount, countChange);
    bindLeaveRoutine(kLeaveRoutineCount, countLeave);
    bindEnterRoutine(kEnterRoutineCount, countEnter);
    changeRuns = leaveRuns = enterRuns = 0;
    NAV_Variable v{};
    // makeRoutines packs the three indices into routines; the list ends with nullptr, like
    // nav_variables.
    v.routines = makeRoutines(kChangeRoutineCount, kLeaveRoutineCount, kEnterRoutineCount);
    NAV_Variable* list[] = {&v, nullptr};

    v.pending = 0x04;  // leave without a change first: no leave routine
    // A false result means no routine ran.
    EXPECT_FALSE(runActionRoutines(list, CHG_DISPATCH));
    EXPECT_EQ(leaveRuns, 0);

    v.delta = 2;
    v.deltaChanged = CHG_ALL;
    // With a delta marked and both leave and enter pending, each routine runs exactly once and the
    // dispatch returns true.
    v.pending = 0x04 | 0x40;
    EXPECT_TRUE(runActionRoutines(list, CHG_DISPATCH));
    EXPECT_EQ(enterRuns, 1);
    EXPECT_EQ(changeRuns, 1);
    EXPECT_EQ(leaveRuns, 1);
    EXPECT_EQ(v.value, 2);
    // applyDelta marked 0x0B: the change routine does not run again.
    EXPECT_FALSE(runActionRoutines(list, CHG_DISPATCH));
    EXPECT_EQ(changeRuns, 1);
    // Binds the owners back so later tests see the real routines.
    bindChangeRoutine(kChangeRoutineCount, ownChange);
    bindLeaveRoutine(kLeaveRoutineCount, ownLeave);
    bindEnterRoutine(kEnterRoutineCount, ownEnter);
}

TEST_F(VariablesTest, TypeCatalogueUnits) {
    EXPECT_STREQ(typeCatalogue[typeIndex(ValueType::Pressure)].unitNames[0], "\"Hg");
    // ZoneSize selects unit 2, and WaterVolume has 5 units even though water_units offers only
    // four of them.
    EXPECT_EQ(selectedUnit(ValueType::ZoneSize), 2);
    EXPECT_EQ(typeCatalogue[typeIndex(ValueType::Temperature)].units[1].offset, 32);
    EXPECT_EQ(unitCount(ValueType::WaterVolume), 5);
}

// The named types are the instrument's type codes: the code, the catalogue
// row's name and the number of units of each.
TEST_F(VariablesTest, ValueTypesAreTheCataloguesRows) {
    struct Case {
        ValueType type;
        int code;
        const char* name;
        int units;
    };
    using T = ValueType;
    const Case cases[] = {
        {T::Button, 1, "(none)", 0},
        {T::Integer, 2, "Integer", 0},
        {T::Number, 3, "Number", 0},
        {T::Character, 4, "Character", 0},
        {T::String, 5, "String", 0},
        {T::Turnpoint, 6, "Turnpoint", 0},
        {T::LandingPoint, 7, "Landing Point", 0},
        {T::Percent, 8, "Percent", 0},
        {T::TimeOfDay, 9, "Time of day", 0},
        {T::Minutes, 10, "Amount of time", 0},
        {T::Seconds, 11, "Amount of time", 0},
        {T::Choice, 12, "Choice", 0},
        {T::Latitude, 13, "Coordinate of latitude/longitude", 4},
        {T::Longitude, 14, "Coordinate of longitude/latitude", 4},
        {T::Angle, 15, "Angle", 0},
        {T::Variation, 16, "Variation", 0},
        {T::Distance, 17, "Distance", 3},
        {T::RightLeft, 18, "Right Left", 3},
        {T::Height, 19, "Height", 2},
        {T::SignedHeight, 20, "Height", 2},
        {T::Speed, 21, "Speed", 3},
        {T::HeadTailSpeed, 22, "Speed", 3},
        {T::ClimbRate, 23, "Climb rate", 3},
        {T::WaterVolume, 24, "Water volume", 5},
        {T::Weight, 25, "Weight", 2},
        {T::Pressure, 26, "Pressure", 3},
        {T::Temperature, 27, "Temperature", 2},
        {T::Area, 28, "Area", 0},
        {T::Frequency, 29, "Frequency", 0},
        {T::TrackSpeed, 30, "Speed", 3},
        {T::TaskSpeed, 31, "Speed", 3},
        {T::Bearing, 32, "Bearing (special case of angle)", 0},
        {T::TurnOrContingencyPoint, 33, "Turn or contingency point", 0},
        {T::PointSequenceNumber, 34, "Point sequence number", 0},
        {T::MultiLingualChoice, 35, "Multi-Lingual Choice List", 0},
        {T::GliderName, 36, "Sorted Glider Names", 0},
        {T::CoordinateMinutes, 37, "Minutes portion of coordinate of longitude/latitude", 4},
        {T::ZoneSize, 38, "Distance", 3},
        {T::HeadwindSpeed, 39, "Headwind Speed", 3},
        {T::WindAltitudeBand, 40, "GPS Wind altitude band", 0},
    };
    // Row 0 has no named type, so the cases cover kTypeCount - 1 = 40 codes.
    ASSERT_EQ(std::size(cases), size_t(kTypeCount - 1));
    for (const Case& c : cases) {
        // Several types share a row name, such as "Speed" for 21, 22, 30 and 31, yet each keeps
        // its own code and row.
        EXPECT_EQ(typeIndex(c.type), c.code) << c.name;
        EXPECT_TRUE(isKnownType(c.type)) << c.code;
        EXPECT_STREQ(typeCatalogue[c.code].name, c.name) << c.code;
        EXPECT_EQ(unitCount(c.type), c.units) << c.code;
    }
    // Codes just outside 1..40, and a negative one, are unknown.
    for (int code : {0, 41, -1}) EXPECT_FALSE(isKnownType(ValueType(code))) << code;
}

namespace {
// The routines that ran, in order, compared as a whole by the tests.
std::vector<std::string> dispatched;
void firstChanged(NAV_Variable* v) {
    dispatched.push_back("first changed");
    defaultChange(v);
}
void firstEntered(NAV_Variable*) { dispatched.push_back("first entered"); }
// Raises a change of the first variable, which this scan has already passed.
void lastChanged(NAV_Variable* v) {
    dispatched.push_back("last changed");
    defaultChange(v);
    DbLock lock;
    setDeltaChanged(nav_variables[0], CHG_ALL);
}

// Gives the first and the last variable of the table borrowed routines, and
// puts everything back afterwards.
class DispatchTest : public VariablesTest {
protected:
    // References into the live table; savedFirst and savedLast hold copies so TearDown can restore
    // every field the tests overwrite.
    NAV_Variable& first = *nav_variables[0];
    NAV_Variable& last = *nav_variables[kVariableCount - 1];
    NAV_Variable savedFirst{}, savedLast{};
    VarRoutine ownChange1 = nullptr, ownChange2 = nullptr, ownEnter = nullptr;

    void SetUp() override {
        VariablesTest::SetUp();
        savedFirst = first;
        savedLast = last;
        ownChange1 = changeRoutine(kChangeRoutineCount);
        // Two adjacent change slots are borrowed: the top one for first and the next one down for
        // last.
        ownChange2 = changeRoutine(kChangeRoutineCount - 1);
        ownEnter = enterRoutine(kEnterRoutineCount);
        bindChangeRoutine(kChangeRoutineCount, firstChanged);
        bindChangeRoutine(kChangeRoutineCount - 1, lastChanged);
        bindEnterRoutine(kEnterRoutineCount, firstEntered);
        // first gets a change and an enter routine, last only a change routine; 0 means none.
        first.routines = makeRoutines(kChangeRoutineCount, 0, kEnterRoutineCount);
        last.routines = makeRoutines(kChangeRoutineCount - 1, 0, 0);
        // Zero values let the tests read the deltas that defaultChange applies directly, e.g.
        // last.value 3.
        first.value = last.value = 0;
        dispatchActionRoutines(CHG_DISPATCH);  // take what the reset left
        // The log is cleared after the settling dispatch so each test sees only its own runs.
        dispatched.clear();
    }
    void TearDown() override {
        first = savedFirst;
        last = savedLast;
        bindChangeRoutine(kChangeRoutineCount, ownChange1);
        bindChangeRoutine(kChangeRoutineCount - 1, ownChange2);
        bindEnterRoutine(kEnterRoutineCount, ownEnter);
        VariablesTest::TearDown();
    }
};
}  // namespace

TEST_F(DispatchTest, EveryWriterOfADispatchBitOrEventWakesTheDispatch) {
    struct Case {
        const char* writer;
        void (*write)(NAV_Variable*);
        const char* routine;
    };
    const Case cases[] = {
        {"markChanged", [](NAV_Variable* v) { markChanged(v); }, "first changed"},
        {"setValueAll", [](NAV_Variable* v) { setValueAll(v, 5); }, "first changed"},
        {"stepUp", [](NAV_Variable* v) { stepUp(v); }, "first changed"},
        {"setDeltaChanged", [](NAV_Variable* v) { DbLock lock; setDeltaChanged(v, CHG_DISPATCH); }, "first changed"},
        {"raisePending ENTER", [](NAV_Variable* v) { DbLock lock; raisePending(v, 0x40); }, "first entered"},
    };
    for (const Case& c : cases) {
        dispatched.clear();
        // Confirms that nothing waits before the write, so a true result afterwards comes from
        // that writer alone.
        EXPECT_FALSE(dispatchActionRoutines(CHG_DISPATCH)) << c.writer << ": nothing waits yet";
        c.write(&first);
        EXPECT_TRUE(dispatchActionRoutines(CHG_DISPATCH)) << c.writer;
        // Exactly one routine must run for each writer.
        EXPECT_EQ(dispatched, std::vector<std::string>{c.routine}) << c.writer;
    }
}

TEST_F(DispatchTest, ChangeRaisedOnAPassedVariableRunsInTheNextDispatch) {
    {
        DbLock lock;
        last.delta = 3;
        // The delta and its marker are set together under the lock.
        setDeltaChanged(&last, CHG_ALL);
    }
    EXPECT_TRUE(dispatchActionRoutines(CHG_DISPATCH));
    // Only last runs in the first dispatch: lastChanged raises first's change, but this scan has
    // already passed index 0.
    EXPECT_EQ(dispatched, std::vector<std::string>{"last changed"});
    EXPECT_TRUE(dispatchActionRoutines(CHG_DISPATCH));
    // The second dispatch picks up first's change; the third finds nothing, and last keeps the 3
    // its delta gave it.
    EXPECT_EQ(dispatched, (std::vector<std::string>{"last changed", "first changed"}));
    EXPECT_FALSE(dispatchActionRoutines(CHG_DISPATCH));
    EXPECT_EQ(last.value, 3);
}

TEST_F(DispatchTest, ResetLetsTheFirstDispatchLookAtEverything) {
    resetAllModules();
    // Set again after the reset so that first still uses the borrowed routines.
    first.routines = makeRoutines(kChangeRoutineCount, 0, kEnterRoutineCount);
    first.deltaChanged = CHG_ALL;  // as a module's reset might leave it
    // Only the change routine runs, because no enter event is pending.
    EXPECT_TRUE(dispatchActionRoutines(CHG_DISPATCH));
    EXPECT_EQ(dispatched, std::vector<std::string>{"first changed"});
}
