/*
 * Both change routines run defaultChange on the variable and then refill the unit-selection table
 * under the database lock; the task-speed routine also flags the average speed for a full redraw.
 */
#include "core/unit_routines.h"

#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "core/type_catalogue.h"

void unitSettingChanged(NAV_Variable* var) {
    defaultChange(var);
    DbLock lock;
    updateUnitSelection();
}

void taskSpeedUnitsChanged(NAV_Variable* var) {
    defaultChange(var);
    DbLock lock;
    updateUnitSelection();
    task_true_avg_speed.valueChanged = CHG_ALL;  // redraw in the new unit
}

