#pragma once
// Instrument variables: the record, the lock, the operations on one variable,
// the action-routine dispatch and the name table.
#include <cstddef>
#include <cstdint>

#include "core/value_types.h"

constexpr int32_t BIG_AMNT = 2147483647;
constexpr int32_t NOBIG = -BIG_AMNT;

// Consumer bits of valueChanged, deltaChanged, pending and touched.
constexpr uint8_t CHG_DISPLAY = 0x01;
constexpr uint8_t CHG_DISPATCH = 0x04;
constexpr uint8_t CHG_ALL = 0x0F;       // written by ordinary writers
constexpr uint8_t CHG_NOT_SELF = 0x0B;  // written from inside a change routine

// flags bits
constexpr uint8_t VF_WRAP = 0x10;
constexpr uint8_t VF_ADJ = 0x20;
constexpr uint8_t VF_DEC(int n) { return uint8_t(n << 6); }
inline int decimalsOf(uint8_t flags) { return flags >> 6; }

struct NAV_Variable {
    int32_t value;
    int32_t delta;
    int32_t minval;
    int32_t maxval;
    const void* choices;  // const char* const* (Choice) or const MLPair* (MultiLingualChoice)
    uint8_t flags;
    uint8_t valueChanged;
    uint8_t deltaChanged;
    uint32_t pending;     // bits 0-3 leave events, bits 4-7 ENTER events (one per consumer)
    uint8_t touched;
    ValueType type;
    uint32_t routines;    // bits 0-6 change, 7-9 leave, 10-15 ENTER routine number
};

inline int changeRoutineOf(const NAV_Variable& v) { return v.routines & 0x7F; }
inline int leaveRoutineOf(const NAV_Variable& v) { return (v.routines >> 7) & 0x7; }
inline int enterRoutineOf(const NAV_Variable& v) { return (v.routines >> 10) & 0x3F; }
constexpr uint32_t makeRoutines(int change, int leave, int enter) {
    return uint32_t(change) | (uint32_t(leave) << 7) | (uint32_t(enter) << 10);
}

// ---- the shared-data lock
extern uint8_t lock_count;
void DB_LOCK();
void DB_UNLOCK();
// RAII form of DB_LOCK/DB_UNLOCK for a group of writes.
struct DbLock {
    DbLock() { DB_LOCK(); }
    ~DbLock() { DB_UNLOCK(); }
    DbLock(const DbLock&) = delete;
    DbLock& operator=(const DbLock&) = delete;
};

// Set by the application right after the first start-up sequence.
extern bool sched_ColdStart_Init_Completed;

// ---- operations on one variable
int32_t applyDelta(NAV_Variable* var);          // caller holds the lock
void clearDelta(NAV_Variable* var);             // caller holds the lock
void setValue(NAV_Variable* var, int32_t v);    // takes the lock
void setValueAll(NAV_Variable* var, int32_t v); // takes the lock, notifies the dispatcher too
void clearDeltaLocked(NAV_Variable* var);
void defaultChange(NAV_Variable* var);          // change routine 1
bool setValueConsuming(NAV_Variable* var, int32_t v, int32_t used);
void roundToUnit(NAV_Variable* var);
void stepUp(NAV_Variable* var);                 // ENTER routine 25
// Marks a variable as changed for every consumer (value and delta bits).
void markChanged(NAV_Variable* var);

// ---- waiting action routines
// Consumer bits for which some variable may have an action routine waiting.
// Every write of deltaChanged or pending goes through the two setters below,
// which add their bits here, so that the cycle's dispatch can skip its scan of
// all variables when nothing waits.
extern uint8_t actionRoutineWork;
inline void setDeltaChanged(NAV_Variable* var, uint8_t bits) {
    var->deltaChanged = bits;
    actionRoutineWork |= bits;
}
// The pending events of a variable: a leave event (bits 0-3) and an ENTER
// event (bits 4-7) for each of the four consumers.
constexpr uint32_t kLeaveEvents = 0x0F;
constexpr int kEnterEventShift = 4;
constexpr uint32_t kEnterEvents = kLeaveEvents << kEnterEventShift;
// Raises leave or ENTER events (bits of kLeaveEvents, kEnterEvents).
inline void raisePending(NAV_Variable* var, uint32_t bits) {
    var->pending |= bits;
    actionRoutineWork |= uint8_t((bits | bits >> kEnterEventShift) & CHG_ALL);
}

// ---- routine tables
using VarRoutine = void (*)(NAV_Variable*);
constexpr int kChangeRoutineCount = 75;
constexpr int kLeaveRoutineCount = 2;
constexpr int kEnterRoutineCount = 54;
bool bindChangeRoutine(int number, VarRoutine fn);
bool bindLeaveRoutine(int number, VarRoutine fn);
bool bindEnterRoutine(int number, VarRoutine fn);
VarRoutine changeRoutine(int number);
VarRoutine leaveRoutine(int number);
VarRoutine enterRoutine(int number);

// Runs the pending ENTER, change and leave routines of every variable of a
// null-terminated list for the consumers in mask. Returns whether any ran.
bool runActionRoutines(NAV_Variable* const* list, uint8_t mask);
// The same over all variables, scanning them only when a setter above noted
// work for mask since the last scan.
bool dispatchActionRoutines(uint8_t mask);

// ---- the name table (388 variables, null-terminated)
constexpr int kVariableCount = 388;
extern NAV_Variable* const nav_variables[kVariableCount + 1];
extern const char* const nav_variable_names[kVariableCount + 1];

const char* nameOf(const NAV_Variable* var);  // "Unknown Variable" if unlisted
// Equal name, else the one name that begins with text; nullptr otherwise.
NAV_Variable* findByName(const char* text, int* index = nullptr);
NAV_Variable* findExact(const char* text, int* index = nullptr);
// Case-folded comparison in which runs of digits compare by value.
int compareNames(const char* a, const char* b);

// Calls fn for every field of every page that shows var (page table module).
struct Field;
using FieldVisitor = void (*)(const Field* field, void* user);
void forEachFieldOfVariable(const NAV_Variable* var, FieldVisitor fn, void* user);
// The page module installs the walker of its page table.
using FieldWalker = void (*)(const NAV_Variable* var, FieldVisitor fn, void* user);
void setFieldWalker(FieldWalker walker);

// Puts every variable back to its definition (program-start values).
void resetVariables();

// Variables by name for the instrument's code: declared from variables.def.
#define ARRAY(name, count) extern NAV_Variable name[count];
#define VAR(name, type, dflt, lo, hi, flags, chg, lv, ent) extern NAV_Variable name;
#include "core/variables.def"

// The lock, the start-up flag and the dispatcher's work back to program start.
void navstruc_reset();
