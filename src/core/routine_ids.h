#pragma once
// Numbers of the action routines in the three routine tables (0 = none).
// The module that owns a routine binds it to its number with
// bindChangeRoutine / bindLeaveRoutine / bindEnterRoutine.

enum ChangeRoutineId : int {
    CR_NONE = 0,
    CR_DEFAULT = 1,  // defaultChange: take the delta over
    CR_UNITS = 2,    // unit settings: refill the unit-selection table
    CR_TASK_SPEED_UNITS = 3,  // core: task average speed unit
    CR_NOTICE_UNITS = 4,      // flight events: notifier size unit
    CR_FACTORY_COMBINATION = 70,  // display: service codes, factory mode
    CR_OPTIONAL_PAGES = 71,       // display: options that hide optional pages
};

enum LeaveRoutineId : int {
    LR_NONE = 0,
};

enum EnterRoutineId : int {
    ER_NONE = 0,
    ER_STEP_UP = 25,  // stepUp
};
