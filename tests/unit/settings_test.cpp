// Persistent settings: every saved integer survives S, changes and R; a
// damaged area is refused with its messages and nothing changes; the
// reset pages' invalidations; the instrument dump's lines.
#include <functional>
#include <string>
#include <vector>

#include "core/mathpak.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "core/settings.h"
#include "core/type_catalogue.h"
#include "flight/glider_library.h"
#include "links/reset_questions.h"
#include "simcmd/interpreter.h"
#include "test_host.h"

namespace {

// A line as the log window shows it: tabs to the next multiple of 8 columns.
std::string shown(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c != '\t') {
            out.push_back(c);
            continue;
        }
        // The do loop writes at least one space, so a tab at a column that is already a multiple
        // of 8 moves a full eight columns; for example "ab\t" becomes "ab" plus six spaces.
        do out.push_back(' ');
        while (out.size() % 8 != 0);
    }
    return out;
}

class SettingsTest : public InstrumentTest {
protected:
    // Interpret returns null on success and text otherwise; null is turned into "<ok>" so that
    // results compare as strings.
    static std::string run(const char* line) {
        const char* result = Interpret(line);
        return result ? result : "<ok>";
    }
    // A value for slot i that no other slot holds and no default equals.
    static int32_t marker(int i, int round) { return 100000 * (round + 1) + i; }
    // Gives every user slot, through userSlotTarget, its marker for the round.
    static void setAllUserIntegers(int round) {
        for (int i = 0; i < kUserSlots; ++i) *userSlotTarget(i) = marker(i, round);
    }
    static std::vector<int32_t> userIntegers() {
        std::vector<int32_t> v;
        for (int i = 0; i < kUserSlots; ++i) v.push_back(*userSlotTarget(i));
        return v;
    }
    // Counts log lines that begin with prefix; rfind from position 0 matches only at the start.
    int linesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const std::string& l : testHost.lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(SettingsTest, EverySavedIntegerSurvivesSaveChangeRestore) {
    // Slots that name the same variable twice (the turnpoint notifier's
    // type and size) keep the later slot's marker.
    setAllUserIntegers(0);
    const std::vector<int32_t> saved = userIntegers();
    // The trims belong to the factory area: R leaves them alone, and restoreFactory brings them
    // back below.
    OAT_trim.value = 17;
    lcd_bias_trim.value = -3;
    lcd_temp_trim.value = 42;
    EXPECT_EQ(run("S"), "<ok>");
    saveFactory();
    setAllUserIntegers(1);
    OAT_trim.value = lcd_bias_trim.value = lcd_temp_trim.value = 0;
    // Clearing valueChanged first lets the check below show that the restore marks every variable
    // with CHG_ALL.
    for (int i = 0; nav_variables[i]; ++i) nav_variables[i]->valueChanged = 0;
    EXPECT_EQ(run("R"), "<ok>");
    EXPECT_EQ(userIntegers(), saved);
    EXPECT_EQ(OAT_trim.value, 0) << "R restores only the user area";
    EXPECT_TRUE(restoreFactory(true));
    EXPECT_EQ(OAT_trim.value, 17);
    EXPECT_EQ(lcd_bias_trim.value, -3);
    EXPECT_EQ(lcd_temp_trim.value, 42);
    for (int i = 0; nav_variables[i]; ++i) EXPECT_EQ(nav_variables[i]->valueChanged, CHG_ALL) << nameOf(nav_variables[i]);
    // Restoring also leaves lock_count at 0.
    EXPECT_EQ(lock_count, 0);
}

TEST_F(SettingsTest, TheSlotsAreTheDocumentedIntegers) {
    struct Case {
        int slot;
        const int32_t* target;
    };
    // Consecutive glider rows start ten slots apart (49 and 59), and slots 9 and 48 both map to
    // dummyVariable.
    const Case cases[] = {
        {0, &area_units.value},         {7, &hght_units.value},
        {9, &dummyVariable.value},      {21, &varios_scale.value},
        {22, &air_cal[0].value},        {41, &air_ind[9].value},
        {42, &glider_type.value},       {48, &dummyVariable.value},
        {49, &gliderRow(0).dryGrossWeight}, {52, &gliderRow(0).speed[0]},
        {53, &gliderRow(0).sink[0]},   {57, &gliderRow(0).sink[2]},
        {59, &gliderRow(1).dryGrossWeight}, {77, &gliderRow(2).sink[2]},
        {116, &siteNumber.value},       {143, &languageInUse.value},
        {194, &datalog_pilot[9].value}, {198, &lcd_bias_slave_trim.value},
        {235, &customPage_DoubleHeight[13].value}, {262, &datalog_finishNotifySize.value},
        {276, &option_enable_moving_map_alternates.value}, {289, &option_enable_airspace_warnings.value},
        {296, &option_enable_MOA.value},
    };
    for (const Case& c : cases) EXPECT_EQ(userSlotTarget(c.slot), c.target) << "slot " << c.slot;
    // One past the last slot has no target.
    EXPECT_EQ(userSlotTarget(kUserSlots), nullptr);
}

TEST_F(SettingsTest, RestoredUnitsTakeEffect) {
    hght_units.value = 1;  // metres
    updateUnitSelection();
    run("S");
    hght_units.value = 0;  // feet
    updateUnitSelection();
    ASSERT_EQ(selectedUnit(ValueType::Height), 0);
    // R applies the restored hght_units itself, with no call to updateUnitSelection, so both
    // height types switch back to metres.
    run("R");
    EXPECT_EQ(hght_units.value, 1);
    EXPECT_EQ(selectedUnit(ValueType::Height), 1) << "heights are shown in metres again";
    EXPECT_EQ(selectedUnit(ValueType::SignedHeight), 1);
}

TEST_F(SettingsTest, DamagedAreasAreRefused) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool restores;
        std::vector<std::string> lines;
    };
    // A changed sequence alone still restores, with a note, while a changed major version, data
    // byte, checksum or size is refused. Size 1196 is 299 integers of 4 bytes, 0xFFFFFFF0 is
    // printed as -16, and 1195 is no multiple of 4.
    const Case cases[] = {
        {"nothing saved", [] { saveAreaDescriptor(NV_USER) = SaveAreaDescriptor{}; }, false,
         {";Restore User is getting different VERSION_SEQUENCE.", ";    VERSION_SEQUENCE found 0 expected 7",
          "& Could not restore User INT32s.", "&    Major version mismatch:",
          "&    Major version found 0 sequence 0 (expected 0)"}},
        {"invalidated by the reset page", [] { invalidateUser(); }, false,
         {"&    Major version found 0 sequence 0 (expected 0)"}},
        {"another major version", [] { saveAreaDescriptor(NV_USER).major = 1; }, false,
         {"& Could not restore User INT32s.", "&    Major version found 1 sequence 7 (expected 0)"}},
        {"another sequence: restored with a note", [] { saveAreaDescriptor(NV_USER).sequence = 6; }, true,
         {";Restore User is getting different VERSION_SEQUENCE.", ";    VERSION_SEQUENCE found 6 expected 7"}},
        {"a data byte changed", [] { reinterpret_cast<uint8_t*>(saveAreaData(NV_USER))[123] ^= 0x40; }, false,
         {"& Checksum Mismatch: Could not restore User INT32s.", "&    Size in RAM: 1196 Size to be stored next time 299",
          "&    Cell 0 value:\t100000", "&    Cell 298 value:\t100298"}},
        {"the checksum changed", [] { saveAreaDescriptor(NV_USER).checksum ^= 1; }, false,
         {"& Checksum Mismatch: Could not restore User INT32s."}},
        {"a size beyond the area", [] { saveAreaDescriptor(NV_USER).size = 0xFFFFFFF0u; }, false,
         {"& Checksum Mismatch: Could not restore User INT32s.",
          "&    Size in RAM: -16 Size to be stored next time 299"}},
        {"a size that is no whole number of integers", [] { saveAreaDescriptor(NV_USER).size = 1195; }, false,
         {"& Checksum Mismatch: Could not restore User INT32s."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting each case from a fresh instrument keeps one case's damage out of the next.
        TearDown();
        SetUp();
        setAllUserIntegers(0);
        run("S");
        setAllUserIntegers(1);
        c.damage();
        testHost.lines.clear();
        // restoreUser is called directly and then again through R, so each message appears twice;
        // slots 5 and 298 hold their round 0 markers only where the case restores.
        EXPECT_EQ(restoreUser(true), c.restores);
        EXPECT_EQ(run("R"), "<ok>") << "the command itself succeeds";
        EXPECT_EQ(*userSlotTarget(5), marker(5, c.restores ? 0 : 1));
        EXPECT_EQ(*userSlotTarget(298), marker(298, c.restores ? 0 : 1));
        for (const std::string& line : c.lines) EXPECT_TRUE(testHost.hasLine(shown(line))) << line;
        if (std::string(c.what) == "a data byte changed") {
            // Each refused restore lists every cell of the area, and two restores ran, hence twice
            // kUserSlots lines.
            EXPECT_EQ(linesStartingWith("&    Cell "), 2 * kUserSlots) << "every cell, for both restores";
            // The test expects the computed checksum to differ from the stored one by the flipped
            // bit 0x40 in its low byte, with both printed as two hex digits.
            EXPECT_TRUE(testHost.hasLine("&    Computed: " + [] {
                char t[8];
                std::snprintf(t, sizeof t, "%02x", (unsigned)(saveAreaDescriptor(NV_USER).checksum ^ 0x40) & 0xFF);
                return std::string(t);
            }() + " expected: " + [] {
                char t[8];
                std::snprintf(t, sizeof t, "%02x", (unsigned)saveAreaDescriptor(NV_USER).checksum & 0xFF);
                return std::string(t);
            }()));
        }
    }
}

TEST_F(SettingsTest, ShorterAndLongerStoredAreas) {
    setAllUserIntegers(0);
    run("S");
    setAllUserIntegers(1);
    // An older save of 100 integers: those are restored, the rest stay.
    SaveAreaDescriptor& d = saveAreaDescriptor(NV_USER);
    // Size 400 is 100 integers, and the checksum is recomputed over those bytes so that only the
    // size differs: slots 0 to 99 get their round 0 markers back and slot 100 keeps round 1.
    d.size = 400;
    d.checksum = settingsChecksum(reinterpret_cast<const uint8_t*>(saveAreaData(NV_USER)), 400);
    EXPECT_TRUE(restoreUser(true));
    EXPECT_TRUE(testHost.hasLine(";Restore User has fewer values than will be saved."));
    EXPECT_EQ(*userSlotTarget(99), marker(99, 0));
    EXPECT_EQ(*userSlotTarget(100), marker(100, 1));
    // A newer save of 300: the extra one is not restored anywhere.
    saveAreaData(NV_USER)[299] = 77;
    // Size 1200 is 300 integers, one more than there are slots; the extra cell holds 77, and slot
    // 298, the last, still gets its round 0 marker.
    d.size = 1200;
    d.checksum = settingsChecksum(reinterpret_cast<const uint8_t*>(saveAreaData(NV_USER)), 1200);
    EXPECT_TRUE(restoreUser(true));
    EXPECT_TRUE(testHost.hasLine(";More User values were stored than can be restored."));
    EXPECT_EQ(*userSlotTarget(298), marker(298, 0));
}

TEST_F(SettingsTest, InvalidationsOfTheResetPages) {
    setAllUserIntegers(0);
    run("S");
    saveFactory();
    // Each invalidation hits only its own area: the user area fails while the factory area
    // restores, then the reverse happens after S saves the user area again.
    invalidateUser();
    EXPECT_FALSE(restoreUser(true));
    EXPECT_TRUE(restoreFactory(true)) << "the factory area still restores";
    run("S");
    invalidateFactory();
    EXPECT_FALSE(restoreFactory(true));
    EXPECT_TRUE(restoreUser(true));
    saveFactory();
    // invalidateAllButFactory zeroes the descriptor of every area except NV_FACTORY, which the
    // loop below checks by summing each descriptor's four fields.
    invalidateAllButFactory();
    EXPECT_FALSE(restoreUser(true));
    EXPECT_TRUE(restoreFactory(true));
    for (int area = 0; area < kSaveAreaCount; ++area) {
        if (area == NV_FACTORY) continue;
        const SaveAreaDescriptor& a = saveAreaDescriptor(area);
        EXPECT_EQ(a.sequence + a.major + a.checksum + a.size, 0u) << "area " << area;
    }
}

TEST_F(SettingsTest, InstrumentDumpLines) {
    setAllUserIntegers(0);
    run("S");
    *userSlotTarget(7) = -5;  // the dump shows the current values, not the saved copies
    OAT_trim.value = 12;
    enterRoutine(ER_DUMP)(&dump_button);
    // The six header lines come first, then one line per user slot from index 6, then the factory
    // slots from index 6 + 299; factory slot 0 shows OAT_trim.
    const std::vector<std::string> head = {"; ===== Instrument Dump  =====",
                                           "; Version 2.49",
                                           "; NV USER save area: used 299 out of 512 slots",
                                           "; NV FACTORY save area: used 3 out of 384 slots",
                                           "! Values of all saved INT32s",
                                           "$VERSION 3"};
    ASSERT_GE(testHost.lines.size(), head.size() + kUserSlots + kFactorySlots);
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(testHost.lines[i], head[i]);
    EXPECT_EQ(testHost.lines[6], shown("$VARIABLE  USER 0\t100000"));
    // Slot 7 was changed after S, and its line shows -5.
    EXPECT_EQ(testHost.lines[6 + 7], shown("$VARIABLE  USER 7\t-5"));
    EXPECT_EQ(testHost.lines[6 + 298], shown("$VARIABLE  USER 298\t100298"));
    EXPECT_EQ(testHost.lines[6 + 299], shown("$VARIABLE  FACTORY 0\t12"));
    EXPECT_EQ(testHost.lines[6 + 301], shown("$VARIABLE  FACTORY 2\t0"));
    EXPECT_EQ(linesStartingWith("$VARIABLE  USER "), kUserSlots);
    EXPECT_EQ(linesStartingWith("$VARIABLE  FACTORY "), kFactorySlots);
}

TEST_F(SettingsTest, SaveCalibrationButtonSaysSo) {
    OAT_trim.value = 33;
    // The button stores the factory calibration and shows a confirmation whose second-language
    // text is German.
    enterRoutine(ER_SAVE_CAL)(&save_cal_button);
    EXPECT_STREQ(mlText(currentQuestion()), "Factory calibration stored OK");
    EXPECT_STREQ(mlTextIn(currentQuestion(), 1), "Die Kalibrierung ist richtig gespeichert.");
    OAT_trim.value = 0;
    EXPECT_TRUE(restoreFactory(true));
    EXPECT_EQ(OAT_trim.value, 33);
}

}  // namespace

namespace {

TEST_F(SettingsTest, ResetQuestionsInvalidateTheirAreas) {
    struct Case {
        NAV_Variable* button;
        int routine;
        bool userRestores, factoryRestores;
    };
    // Reboot keeps both areas, resetting options and clearing permanents invalidate the user area,
    // and clearing factory invalidates the factory area.
    const Case cases[] = {
        {&reboot_button, ER_REBOOT, true, true},
        {&reset_options_button, ER_RESET_OPTIONS, false, true},
        {&clear_permanents_button, ER_CLEAR_PERMANENTS, false, true},
        {&clear_factory_button, ER_CLEAR_FACTORY, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.button));
        // Both areas are saved again at the start of each case, so one case's invalidation does
        // not carry into the next.
        run("S");
        saveFactory();
        enterRoutine(c.routine)(c.button);
        answerQuestion(true);
        // Confirming a reset ends the program, which shows up as ProgramExit when the answers are
        // delivered.
        EXPECT_THROW(deliverAnswers(), ProgramExit);
        EXPECT_EQ(restoreUser(true), c.userRestores);
        EXPECT_EQ(restoreFactory(true), c.factoryRestores);
    }
}

}  // namespace
