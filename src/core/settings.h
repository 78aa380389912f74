#pragma once
// Persistent settings: the save areas that stand for the instrument's
// non-volatile memory. A save copies a fixed list of 32-bit integers (mostly
// variable values) into an area with a version and a checksum; a restore
// checks both and copies them back. The desktop instrument keeps the areas
// in memory for the run.
#include <cstdint>

constexpr int kSaveAreaCount = 16;
constexpr int NV_USER = 1;
constexpr int NV_FACTORY = 2;

constexpr int kUserSlots = 299;
constexpr int kUserCapacity = 512;
constexpr uint16_t kUserMajorVersion = 0;
constexpr uint16_t kUserVersionSequence = 7;
constexpr int kFactorySlots = 3;
constexpr int kFactoryCapacity = 384;
constexpr uint16_t kFactoryMajorVersion = 2;
constexpr uint16_t kFactoryVersionSequence = 5;

struct SaveAreaDescriptor {
    uint16_t sequence;  // VERSION_SEQUENCE; 0: nothing saved
    uint16_t major;
    uint32_t checksum;  // low byte used
    uint32_t size;      // bytes
};

// Empty areas and the USER slots on their own integers (before the modules
// bind theirs).
void settings_reset();

// The stored areas (tests corrupt them as a failing memory would).
SaveAreaDescriptor& saveAreaDescriptor(int area);
int32_t* saveAreaData(int area);

// The integer a USER slot saves; the "extra" slots hold integers of their
// own until the module that owns the integer binds it.
int32_t* userSlotTarget(int slot);
void settings_bindUserSlot(int slot, int32_t* target);
// Runs after a successful user restore so that derived state follows the
// restored values (bound by the modules that need it).
void settings_setAfterRestore(void (*fn)());

bool saveArea(int area, int32_t* const* slots, int32_t* data, int count, uint16_t major, uint16_t sequence);
bool restoreArea(int area, const int32_t* data, int32_t* const* slots, int count, uint16_t major, uint16_t sequence,
                 const char* name, bool locked);

void saveUser();
bool restoreUser(bool locked);
void saveFactory();
bool restoreFactory(bool locked);
void invalidateUser();
void invalidateFactory();
void invalidateAllButFactory();

// The dump button: every saved integer's current value as "Instrument Dump" lines.
void instrumentDump();

// ENTER routines of save_cal_button and dump_button.
struct NAV_Variable;
void settings_saveCalibrationButton(NAV_Variable* var);
void settings_dumpButton(NAV_Variable* var);

#include "core/mltext.h"
extern const MLPair factoryCalibrationStoredMessage;
