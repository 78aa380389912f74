// Persistent settings: the USER and FACTORY save areas, save and restore
// with version and checksum, the invalidations of the reset pages and the
// instrument dump.
#include "core/settings.h"

#include <array>
#include <initializer_list>

#include "core/debuglog.h"
#include "core/mathpak.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/type_catalogue.h"

// Message pair shown by settings_saveCalibrationButton after the factory slots are saved.
const MLPair factoryCalibrationStoredMessage = {"Factory calibration stored OK",
                                                "Die Kalibrierung ist richtig gespeichert."};

namespace {

// Printed in the dump header only; it is independent of the save-area version numbers.
constexpr const char* kDumpVersion = "2.49";

// The variables of the USER slots, as runs from a first slot number; the
// slots between the runs are "extra" integers of the modules that own them.
struct SlotRun {
    // Slot of the first variable; the rest follow in consecutive slots, so {42, glider_type,
    // use_flap_switch_option, vario_damping} fills slots 42 to 44.
    int first;
    std::initializer_list<NAV_Variable*> variables;
};
// A variable listed twice is bound to two slots. dummyVariable takes several, and
// datalog_TPnotifyType sits at 196 and 257, so on restore the higher slot's value is the one that
// stays.
const SlotRun kUserVariableRuns[] = {
    {0, {&area_units, &audio_mode, &camera_option, &climb_units, &compassIsInstalled, &deadband, &dist_units,
         &hght_units, &lat_units, &dummyVariable, &press_units, &speed_units, &temp_units, &water_units,
         &weight_units, &meter_mode[0], &meter_mode[1], &meter_mode[2], &meter_mode[3], &meter_mode[4],
         &meter_mode[5], &varios_scale}},
    {22, {&air_cal[0], &air_cal[1], &air_cal[2], &air_cal[3], &air_cal[4], &air_cal[5], &air_cal[6], &air_cal[7],
          &air_cal[8], &air_cal[9], &air_ind[0], &air_ind[1], &air_ind[2], &air_ind[3], &air_ind[4], &air_ind[5],
          &air_ind[6], &air_ind[7], &air_ind[8], &air_ind[9]}},
    {42, {&glider_type, &use_flap_switch_option, &vario_damping}},
    {48, {&dummyVariable}},
    {58, {&dummyVariable}},
    {68, {&dummyVariable}},
    {115, {&temp_option, &siteNumber, &avg_mode_climb, &avg_mode_cruise, &lift_alert}},
    {122, {&gpsTypeInUse, &GPSmode}},
    {126, {&volume_scale_factor}},
    {129, {&photo_start_option, &g_trim, &task_true_avg_speed_units}},
    {142, {&dummyVariable, &languageInUse}},
    {182, {&datalog_contestID[0], &datalog_contestID[1], &datalog_contestID[2], &datalog_pilot[0],
           &datalog_pilot[1], &datalog_pilot[2], &datalog_pilot[3], &datalog_pilot[4], &datalog_pilot[5],
           &datalog_pilot[6], &datalog_pilot[7], &datalog_pilot[8], &datalog_pilot[9], &dummyVariable,
           &datalog_TPnotifyType, &datalog_TPnotifySize, &lcd_bias_slave_trim}},
    {201, {&DMST_touring_mode_option, &competitionRules, &clubModeEnabled_option, &CustPageEnabled_option,
           &customPage_graphic_selection}},
    {206, {&customPage_FieldSelect[0], &customPage_FieldSelect[1], &customPage_FieldSelect[2],
           &customPage_FieldSelect[3], &customPage_FieldSelect[4], &customPage_FieldSelect[5],
           &customPage_FieldSelect[6], &customPage_FieldSelect[7], &customPage_FieldSelect[8],
           &customPage_FieldSelect[9], &customPage_FieldSelect[10], &customPage_FieldSelect[11],
           &customPage_FieldSelect[12], &customPage_FieldSelect[13], &customPage_FieldSelect[14],
           &customPage_FieldSelect[15]}},
    {222, {&customPage_DoubleHeight[0], &customPage_DoubleHeight[1], &customPage_DoubleHeight[2],
           &customPage_DoubleHeight[3], &customPage_DoubleHeight[4], &customPage_DoubleHeight[5],
           &customPage_DoubleHeight[6], &customPage_DoubleHeight[7], &customPage_DoubleHeight[8],
           &customPage_DoubleHeight[9], &customPage_DoubleHeight[10], &customPage_DoubleHeight[11],
           &customPage_DoubleHeight[12], &customPage_DoubleHeight[13]}},
    {256, {&datalog_notice_units, &datalog_TPnotifyType, &datalog_TPnotifySize, &datalog_startNotifyType,
           &datalog_startNotifySize, &datalog_finishNotifyType, &datalog_finishNotifySize}},
    {271, {&audio_suppress_speedUpNoise, &option_enable_heightband_page, &option_enable_predictionsLD_page,
           &option_enable_tallMonkey_page, &option_enable_ArrowsInClimb, &option_enable_moving_map_alternates,
           &option_enable_PDA_output}},
    {284, {&NMEA_baud_rate, &option_enable_FLARM_warning_page, &option_enable_FLARM_targets_page}},
    {289, {&option_enable_airspace_warnings}},
    {296, {&option_enable_MOA}},
};

// All mutable state is held in one value, so settings_reset can return it to program start by
// assignment.
struct SettingsState {
    std::array<SaveAreaDescriptor, kSaveAreaCount> descriptors{};
    std::array<int32_t, kUserCapacity> userData{};
    std::array<int32_t, kFactoryCapacity> factoryData{};
    std::array<int32_t*, kUserSlots> userSlots{};
    // Each slot owns one, so a slot without a variable still saves and restores a value.
    std::array<int32_t, kUserSlots> extraIntegers{};  // extra slots nobody has bound
    void (*afterRestore)() = nullptr;
};
SettingsState s;

// Not part of SettingsState, so settings_reset leaves these three bindings alone.
int32_t* factorySlots[kFactorySlots] = {&OAT_trim.value, &lcd_bias_trim.value, &lcd_temp_trim.value};

}  // namespace

void settings_reset() {
    s = SettingsState{};
    // Every slot first points at its own extra integer, and the runs then overwrite their slots,
    // so the order of the two loops matters. Bindings made by settings_bindUserSlot before a reset
    // are lost.
    for (int i = 0; i < kUserSlots; ++i) s.userSlots[size_t(i)] = &s.extraIntegers[size_t(i)];
    for (const SlotRun& run : kUserVariableRuns) {
        int slot = run.first;
        for (NAV_Variable* v : run.variables) s.userSlots[size_t(slot++)] = &v->value;
    }
}

namespace {

// Any other area has capacity 0, so saveArea's assertion admits only a count of 0 for it.
int capacityOf(int area) {
    if (area == NV_USER) return kUserCapacity;
    if (area == NV_FACTORY) return kFactoryCapacity;
    return 0;
}

// The checksum covers the integers' bytes in memory order.
uint8_t checksumOf(const int32_t* data, uint32_t bytes) {
    return settingsChecksum(reinterpret_cast<const uint8_t*>(data), bytes);
}

}  // namespace

// Taken modulo the area count, so every area number picks some descriptor.
SaveAreaDescriptor& saveAreaDescriptor(int area) { return s.descriptors[size_t(area) % kSaveAreaCount]; }

// Only USER and FACTORY have data; the other descriptors exist without storage.
int32_t* saveAreaData(int area) {
    if (area == NV_USER) return s.userData.data();
    if (area == NV_FACTORY) return s.factoryData.data();
    return nullptr;
}

// Returns nullptr for a slot outside 0..kUserSlots-1.
int32_t* userSlotTarget(int slot) { return slot >= 0 && slot < kUserSlots ? s.userSlots[size_t(slot)] : nullptr; }

// Lets a module put its own integer behind a slot; asserts that the slot is in range.
void settings_bindUserSlot(int slot, int32_t* target) {
    NAV_ASSERT(slot >= 0 && slot < kUserSlots);
    s.userSlots[size_t(slot)] = target;
}

void settings_setAfterRestore(void (*fn)()) { s.afterRestore = fn; }

// Fills data from the slot pointers and then describes it; restoreArea later checks major and
// sequence against its own constants.
bool saveArea(int area, int32_t* const* slots, int32_t* data, int count, uint16_t major, uint16_t sequence) {
    NAV_ASSERT(count <= capacityOf(area));
    {
        DbLock lock;
        // Copied while a DbLock is held; an unbound slot is saved as 0.
        for (int i = 0; i < count; ++i) data[i] = slots[i] ? *slots[i] : 0;
    }
    SaveAreaDescriptor& d = saveAreaDescriptor(area);
    // The descriptor records the size in bytes, 4 per integer, with the checksum over exactly
    // those bytes; saving always returns true.
    d.checksum = checksumOf(data, uint32_t(count) * 4);
    d.size = uint32_t(count) * 4;
    d.major = major;
    d.sequence = sequence;
    return true;
}

// Checks the version, size and checksum before touching any slot; on any failure no slot changes.
bool restoreArea(int area, const int32_t* data, int32_t* const* slots, int count, uint16_t major, uint16_t sequence,
                 const char* name, bool locked) {
    const SaveAreaDescriptor& d = saveAreaDescriptor(area);
    // A sequence mismatch is only logged. The restore fails below only on a major mismatch or on
    // sequence 0, the value the invalidate functions write.
    if (d.sequence != sequence) {
        XXXprintf(";Restore %s is getting different VERSION_SEQUENCE.\n", name);
        XXXprintf(";    VERSION_SEQUENCE found %d expected %d\n", d.sequence, sequence);
    }
    if (d.major != major || d.sequence == 0) {
        XXXprintf("& Could not restore %s INT32s.\n", name);
        XXXprintf("&    Major version mismatch:\n");
        XXXprintf("&    Major version found %d sequence %d (expected %d)\n", d.major, d.sequence, major);
        return false;
    }
    // A size beyond the area or not in whole integers can only be damage:
    // nothing outside the area is read and the restore fails as on a bad checksum.
    const uint32_t capacityBytes = uint32_t(capacityOf(area)) * 4;
    const bool sizeSound = d.size <= capacityBytes && d.size % 4 == 0;
    // For an unsound size the checksum is taken over the whole area only so that there is a value
    // to log; the restore fails either way.
    const uint8_t computed = checksumOf(data, sizeSound ? d.size : capacityBytes);
    if (!sizeSound || computed != uint8_t(d.checksum)) {
        XXXprintf("& Checksum Mismatch: Could not restore %s INT32s.\n", name);
        XXXprintf("&    Size in RAM: %d Size to be stored next time %d\n", int(d.size), count);
        XXXprintf("&    Computed: %02x expected: %02lx\n", computed, (unsigned long)(d.checksum & 0xFF));
        for (int i = 0; i < count; ++i)
            if (slots[i]) XXXprintf("&    Cell %d value:\t%ld\n", i, long(data[i]));
        return false;
    }
    // Restores min(stored, count) values: a size of 12 bytes with a count of 5 restores three
    // slots and logs that fewer were stored.
    const int stored = int(d.size / 4);
    if (locked) DB_LOCK();
    for (int i = 0; i < stored; ++i) {
        if (i >= count) {
            XXXprintf(";More %s values were stored than can be restored.\n", name);
            break;
        }
        if (slots[i]) *slots[i] = data[i];
    }
    if (locked) DB_UNLOCK();
    if (stored < count) XXXprintf(";Restore %s has fewer values than will be saved.\n", name);
    // Every navigation variable, not only the restored ones, is marked CHG_ALL; the list ends at a
    // null pointer.
    for (int i = 0; nav_variables[i]; ++i) nav_variables[i]->valueChanged = CHG_ALL;
    return true;
}

void saveUser() { saveArea(NV_USER, s.userSlots.data(), s.userData.data(), kUserSlots, kUserMajorVersion, kUserVersionSequence); }

bool restoreUser(bool locked) {
    if (!restoreArea(NV_USER, s.userData.data(), s.userSlots.data(), kUserSlots, kUserMajorVersion, kUserVersionSequence,
                     "User", locked))
        return false;
    // The units of the restored unit settings take effect at once.
    updateUnitSelection();
    // The hook set by settings_setAfterRestore runs last, after the units are updated, and only on
    // success.
    if (s.afterRestore) s.afterRestore();
    return true;
}

void saveFactory() {
    saveArea(NV_FACTORY, factorySlots, s.factoryData.data(), kFactorySlots, kFactoryMajorVersion, kFactoryVersionSequence);
}

bool restoreFactory(bool locked) {
    return restoreArea(NV_FACTORY, s.factoryData.data(), factorySlots, kFactorySlots, kFactoryMajorVersion,
                       kFactoryVersionSequence, "FACTORY", locked);
}

void invalidateUser() {
    SaveAreaDescriptor& d = saveAreaDescriptor(NV_USER);
    // Sequence 0 alone makes the next restore fail, whatever the major version constant is.
    d.sequence = 0;
    d.major = 0;
}

void invalidateFactory() {
    SaveAreaDescriptor& d = saveAreaDescriptor(NV_FACTORY);
    d.sequence = 0;
    d.major = 0;
}

void invalidateAllButFactory() {
    // The other descriptors are zeroed entirely; the data arrays keep their contents but can no
    // longer be restored.
    for (int area = 0; area < kSaveAreaCount; ++area)
        if (area != NV_FACTORY) s.descriptors[size_t(area)] = SaveAreaDescriptor{};
}

void instrumentDump() {
    XXXprintf("; ===== Instrument Dump  =====\n");
    XXXprintf("; Version %s\n", kDumpVersion);
    // Reports the slot counts as used against capacity; unbound slots are still counted.
    XXXprintf("; NV USER save area: used %d out of %d slots\n", kUserSlots, kUserCapacity);
    XXXprintf("; NV FACTORY save area: used %d out of %d slots\n", kFactorySlots, kFactoryCapacity);
    XXXprintf("! Values of all saved INT32s\n");
    XXXprintf("$VERSION 3\n");
    for (int i = 0; i < kUserSlots; ++i)
        if (s.userSlots[size_t(i)]) XXXprintf("$VARIABLE  USER %d\t%ld\n", i, long(*s.userSlots[size_t(i)]));
    for (int i = 0; i < kFactorySlots; ++i)
        if (factorySlots[i]) XXXprintf("$VARIABLE  FACTORY %d\t%ld\n", i, long(*factorySlots[i]));
}

void settings_saveCalibrationButton(NAV_Variable*) {
    // The message is shown unconditionally, since saveFactory reports nothing.
    saveFactory();
    showMessage(&factoryCalibrationStoredMessage);
}

void settings_dumpButton(NAV_Variable*) { instrumentDump(); }
