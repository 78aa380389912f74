/*
 * Holds the shared lock count, the three routine tables and the dispatcher's work bits. Writers
 * change a variable under the lock and set its change bits through setDeltaChanged, which also
 * records the work. dispatchActionRoutines, called by the navigation cycle with CHG_DISPATCH,
 * returns at once when no work is noted. Otherwise runActionRoutines calls, for each variable, the
 * ENTER, change and leave routines whose numbers are packed in routines. Names are looked up in
 * the parallel null-terminated arrays nav_variables and nav_variable_names.
 */
#include "core/navstruc.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/debuglog.h"
#include "core/routine_ids.h"
#include "core/type_catalogue.h"

// Lock depth; DB_LOCK and DB_UNLOCK keep it at 0 or 1 and refuse nesting with a log line.
uint8_t lock_count = 0;
bool sched_ColdStart_Init_Completed = false;
uint8_t actionRoutineWork = 0;

namespace {

// Each table is indexed by routine number from 1 to its count; entry 0 is never bound, so number 0
// means no routine.
VarRoutine changeTable[kChangeRoutineCount + 1];
VarRoutine leaveTable[kLeaveRoutineCount + 1];
VarRoutine enterTable[kEnterRoutineCount + 1];
FieldWalker fieldWalker = nullptr;

// A write needs the lock once start-up has completed; before that, unlocked writes pass.
void checkLockRule() {
    NAV_ASSERT(lock_count || !sched_ColdStart_Init_Completed);
}

// A variable holding BIG_AMNT, meaning no value, must not carry a delta.
void checkNoValueRule(const NAV_Variable* var) {
    NAV_ASSERT_TEXT(var->value != BIG_AMNT || var->delta == 0, "value!=BIG_AMNT || delta==0");
}

}  // namespace

void navstruc_reset() {
    lock_count = 0;
    sched_ColdStart_Init_Completed = false;
    actionRoutineWork = CHG_ALL;  // the first dispatch after a reset looks at everything
}

void DB_LOCK() {
    // An old count that is not zero means the lock is already held, so the increment is undone and
    // the count stays 1.
    if (lock_count++ != 0) {
        --lock_count;
        XXXprintf("& Database already locked when DB_LOCK attempted.\n");
    }
}

void DB_UNLOCK() {
    // Only a count of 1 may unlock; a count of 0 wraps to 255 here, and that is undone.
    if (--lock_count != 0) {
        ++lock_count;
        XXXprintf("& Database lock already unlocked when DB_UNLOCK attempted.\n");
    }
}

// Folds the pending delta into value and returns the delta taken. For example, value 100 with
// delta -30 gives value 70 and returns -30.
int32_t applyDelta(NAV_Variable* var) {
    checkLockRule();
    checkNoValueRule(var);
    int32_t taken = var->delta;
    // A sum beyond the 32-bit range saturates instead of wrapping.
    var->value = int32_t(std::clamp<int64_t>(int64_t(var->value) + var->delta, INT32_MIN, INT32_MAX));
    var->delta = 0;
    // CHG_NOT_SELF lacks the CHG_DISPATCH bit, so a change routine that applies its own delta does
    // not queue itself to run again.
    var->valueChanged = CHG_NOT_SELF;
    setDeltaChanged(var, CHG_NOT_SELF);
    return taken;
}

void clearDelta(NAV_Variable* var) {
    checkLockRule();
    var->delta = 0;
    var->valueChanged = CHG_NOT_SELF;
    setDeltaChanged(var, CHG_NOT_SELF);
}

// The lock is held before clearDelta so that its lock check passes.
void setValue(NAV_Variable* var, int32_t v) {
    DbLock lock;
    var->value = v;
    clearDelta(var);
}

// Unlike setValue, this sets CHG_ALL, so the dispatcher also runs the change routine of var.
void setValueAll(NAV_Variable* var, int32_t v) {
    DbLock lock;
    var->value = v;
    var->delta = 0;
    var->valueChanged = CHG_ALL;
    setDeltaChanged(var, CHG_ALL);
}

void clearDeltaLocked(NAV_Variable* var) {
    DbLock lock;
    clearDelta(var);
}

void defaultChange(NAV_Variable* var) {
    if (!var) return;
    DbLock lock;
    applyDelta(var);
}

// Takes used out of the delta. When used equals the whole delta, the delta is cleared and true is
// returned; delta 5 with used 2 leaves delta 3 and returns false. The value is set in both cases.
bool setValueConsuming(NAV_Variable* var, int32_t v, int32_t used) {
    DbLock lock;
    bool whole = used == var->delta;
    if (whole) {
        clearDelta(var);
    } else {
        var->delta -= used;
        // deltaChanged keeps its old value; only readers of the value are notified.
        var->valueChanged = CHG_ALL;
    }
    var->value = v;
    return whole;
}

void roundToUnit(NAV_Variable* var) {
    DbLock lock;
    int32_t localValue = var->value;
    int32_t localDelta = var->delta;
    NAV_ASSERT_TEXT(localValue != BIG_AMNT || localDelta == 0,
                    "localValue!=BIG_AMNT || localDelta==0");
    const UnitConversion& unit = unitInUse(var->type);
    int64_t m = unit.multiplier ? unit.multiplier : 1;
    int64_t d = unit.divisor ? unit.divisor : 1;
    int64_t scale = 1;
    for (int i = 0; i < decimalsOf(var->flags); ++i) scale *= 10;
    // Rounds value plus delta to the nearest step of the unit, adding half before cutting to a
    // multiple of d. For example, m 1, d 10 and no decimals with value 14 and delta 0 give r = 14
    // + 5 = 19; 19 less 19 % 10 is 10, so value becomes 10.
    int64_t half = d / (2 * m);
    int64_t bigM = m * scale;
    int64_t r = (int64_t(localValue) + localDelta) * bigM + half;
    r -= r % d;
    // The delta is now part of value, so it is taken out of delta.
    var->delta -= localDelta;
    var->value = int32_t(r / bigM);
    var->valueChanged = CHG_ALL;
}

void stepUp(NAV_Variable* var) {
    DbLock lock;
    // Only adjustable variables step. At maxval a wrapping variable goes to minval and any other
    // stays at maxval; the delta is cleared either way.
    if (var->flags & VF_ADJ) {
        NAV_ASSERT_TEXT(var->value != BIG_AMNT, "pVar->value!=BIG_AMNT");
        if (var->value >= var->maxval)
            var->value = (var->flags & VF_WRAP) ? var->minval : var->maxval;
        else
            var->value += 1;
    }
    var->delta = 0;
    setDeltaChanged(var, CHG_ALL);
}

void markChanged(NAV_Variable* var) {
    var->valueChanged = CHG_ALL;
    setDeltaChanged(var, CHG_ALL);
}

// ---- routine tables

bool bindChangeRoutine(int number, VarRoutine fn) {
    NAV_ASSERT(number >= 1 && number <= kChangeRoutineCount);
    changeTable[number] = fn;
    return true;
}
bool bindLeaveRoutine(int number, VarRoutine fn) {
    NAV_ASSERT(number >= 1 && number <= kLeaveRoutineCount);
    leaveTable[number] = fn;
    return true;
}
bool bindEnterRoutine(int number, VarRoutine fn) {
    NAV_ASSERT(number >= 1 && number <= kEnterRoutineCount);
    enterTable[number] = fn;
    return true;
}
VarRoutine changeRoutine(int n) { return n >= 1 && n <= kChangeRoutineCount ? changeTable[n] : nullptr; }
VarRoutine leaveRoutine(int n) { return n >= 1 && n <= kLeaveRoutineCount ? leaveTable[n] : nullptr; }
VarRoutine enterRoutine(int n) { return n >= 1 && n <= kEnterRoutineCount ? enterTable[n] : nullptr; }

bool runActionRoutines(NAV_Variable* const* list, uint8_t mask) {
    bool ran = false;
    for (; *list; ++list) {
        NAV_Variable* var = *list;
        // ENTER events for these consumers are cleared, and touched is set under the lock, before
        // the routine runs. Events that the routine raises are therefore kept for a later
        // dispatch, and the leave check below sees the variable as touched.
        if ((var->pending >> kEnterEventShift) & mask) {
            {
                DbLock lock;
                var->pending &= ~(uint32_t(mask) << kEnterEventShift);
                var->touched = CHG_ALL;
            }
            if (VarRoutine fn = enterRoutine(enterRoutineOf(*var))) {
                fn(var);
                ran = true;
            }
        }
        if (var->deltaChanged & mask) {
            {
                DbLock lock;
                var->deltaChanged &= ~mask;
                var->touched = CHG_ALL;
            }
            if (VarRoutine fn = changeRoutine(changeRoutineOf(*var))) {
                fn(var);
                ran = true;
            }
        }
        // A leave event runs the leave routine only if the variable was touched for these
        // consumers since the last leave; the pending and touched bits are cleared either way.
        if (var->pending & mask & kLeaveEvents) {
            bool wasTouched = (var->touched & mask) != 0;
            var->pending &= ~uint32_t(mask & kLeaveEvents);
            var->touched &= ~mask;
            if (wasTouched) {
                if (VarRoutine fn = leaveRoutine(leaveRoutineOf(*var))) {
                    fn(var);
                    ran = true;
                }
            }
        }
    }
    return ran;
}

bool dispatchActionRoutines(uint8_t mask) {
    if (!(actionRoutineWork & mask)) return false;
    // Cleared before the scan: what the routines raise on variables the scan
    // has passed is noted again and taken by the next dispatch, as before.
    actionRoutineWork &= uint8_t(~mask);
    return runActionRoutines(nav_variables, mask);
}

// ---- names

int compareNames(const char* a, const char* b) {
    // Compares characters case-folded. Where both strings have a digit, the digit runs compare by
    // value: leading zeros are skipped, a longer run is larger, and runs of equal length compare
    // digit by digit. So "TP9" sorts before "TP10", and "A007" equals "A7".
    while (*a && *b) {
        if (std::isdigit((unsigned char)*a) && std::isdigit((unsigned char)*b)) {
            while (*a == '0') ++a;
            while (*b == '0') ++b;
            const char* ea = a;
            const char* eb = b;
            while (std::isdigit((unsigned char)*ea)) ++ea;
            while (std::isdigit((unsigned char)*eb)) ++eb;
            if (ea - a != eb - b) return (ea - a) < (eb - b) ? -1 : 1;
            for (; a < ea; ++a, ++b)
                if (*a != *b) return *a < *b ? -1 : 1;
            // a and b now point past their digit runs.
            continue;
        }
        int ca = std::toupper((unsigned char)*a);
        int cb = std::toupper((unsigned char)*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        ++a;
        ++b;
    }
    // A string that is a prefix of the other sorts after it.
    if (*a) return 1;
    if (*b) return -1;
    return 0;
}

namespace {

// Whether name begins with prefix under the same folding as compareNames.
bool beginsWith(const char* name, const char* prefix) {
    for (; *prefix; ++prefix, ++name) {
        if (!*name) return false;
        if (std::toupper((unsigned char)*name) != std::toupper((unsigned char)*prefix))
            return false;
    }
    return true;
}

}  // namespace

const char* nameOf(const NAV_Variable* var) {
    for (int i = 0; nav_variables[i]; ++i)
        if (nav_variables[i] == var) return nav_variable_names[i];
    return "Unknown Variable";
}

NAV_Variable* findExact(const char* text, int* index) {
    for (int i = 0; nav_variables[i]; ++i) {
        if (compareNames(nav_variable_names[i], text) == 0) {
            if (index) *index = i;
            return nav_variables[i];
        }
    }
    return nullptr;
}

NAV_Variable* findByName(const char* text, int* index) {
    // An exact match wins even when the text is also a prefix of other names. A prefix matching
    // two or more names returns nullptr and leaves index unset.
    if (NAV_Variable* exact = findExact(text, index)) return exact;
    int found = -1;
    for (int i = 0; nav_variables[i]; ++i) {
        if (beginsWith(nav_variable_names[i], text)) {
            if (found >= 0) return nullptr;  // ambiguous
            found = i;
        }
    }
    if (found < 0) return nullptr;
    if (index) *index = found;
    return nav_variables[found];
}

void setFieldWalker(FieldWalker walker) { fieldWalker = walker; }

void forEachFieldOfVariable(const NAV_Variable* var, FieldVisitor fn, void* user) {
    // Does nothing until the page module installs a walker.
    if (fieldWalker) fieldWalker(var, fn, user);
}
