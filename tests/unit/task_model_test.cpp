// The task as a value: geometry from point positions, the ordering rules of
// the achieved toggle, the state machine and going direct / restoring.
#include <gtest/gtest.h>

#include <map>

#include "flight/task_model.h"

namespace {

// Points on a 10 km grid: id n sits at (n * 10 km east, 0) unless listed.
std::optional<FlatXY> gridPosition(PointID id) {
    if (id == 0 || id == 999) return std::nullopt;  // 999: gone from the database
    return FlatXY{int32_t(id) * 1000000, 0};
}

// Start 1, turnpoints 3 and 5 in slots 1 and 2, landing 1.
TaskModel triangle() {
    TaskModel t;
    t.points[0] = 1;
    t.points[1] = 3;
    t.points[2] = 5;
    t.points[11] = 1;
    t.refreshGeometry(gridPosition);
    return t;
}

TEST(TaskModel, GeometrySkipsEmptySlotsAndCountsChanges) {
    TaskModel t = triangle();
    EXPECT_EQ(t.info[0].legDistance, 0);
    EXPECT_EQ(t.info[0].legBearing, BIG_AMNT);
    EXPECT_EQ(t.info[1].legDistance, 2000000);
    EXPECT_EQ(t.info[1].legBearing, 9000);
    EXPECT_EQ(t.info[2].legDistance, 2000000);
    EXPECT_EQ(t.info[11].legDistance, 4000000);
    EXPECT_EQ(t.info[11].legBearing, 27000);
    EXPECT_FALSE(t.info[5].defined);
    EXPECT_TRUE(t.hasLegs());
    EXPECT_EQ(t.changeCount, 1);
    // Nothing moved: no change is counted.
    EXPECT_FALSE(t.refreshGeometry(gridPosition));
    EXPECT_EQ(t.changeCount, 1);
    // A point the database no longer knows leaves its slot undefined.
    t.points[2] = 999;
    EXPECT_TRUE(t.refreshGeometry(gridPosition));
    EXPECT_FALSE(t.info[2].defined);
    EXPECT_EQ(t.info[11].legDistance, 2000000);
}

TEST(TaskModel, ChangeCounterWrapsToOne) {
    EXPECT_EQ(nextChangeCount(0), 1);
    EXPECT_EQ(nextChangeCount(254), 255);
    EXPECT_EQ(nextChangeCount(255), 1);
}

TEST(TaskModel, StartAndLandingOnTheSamePointHasNoLegs) {
    TaskModel t;
    t.points[0] = t.points[11] = 4;
    t.refreshGeometry(gridPosition);
    EXPECT_FALSE(t.hasLegs());
    EXPECT_FALSE(t.resetOrStart(true, true));
    EXPECT_EQ(t.state, C_BEFORE_START);
}

TEST(TaskModel, ToggleOrderingRules) {
    struct Case {
        const char* what;
        std::vector<int> achievedBefore;
        int slot;
        ToggleOutcome outcome;
    } cases[] = {
        {"turnpoint before the start", {}, 1, ToggleOutcome::Refused},
        {"first turnpoint after the start", {0}, 1, ToggleOutcome::Achieved},
        {"second turnpoint before the first", {0}, 2, ToggleOutcome::Refused},
        {"landing point after all turnpoints", {0, 1, 2}, 11, ToggleOutcome::Achieved},
        {"clearing a turnpoint with a later one achieved", {0, 1, 2}, 1, ToggleOutcome::Refused},
        {"clearing the last achieved turnpoint", {0, 1, 2}, 2, ToggleOutcome::Cleared},
        {"slot 0 resets even with turnpoints achieved", {0, 1}, 0, ToggleOutcome::Reset},
        {"slot 0 starts", {}, 0, ToggleOutcome::Start},
        {"empty turnpoint slot", {0}, 7, ToggleOutcome::Nothing},
    };
    for (const Case& c : cases) {
        TaskModel t = triangle();
        for (int s : c.achievedBefore) t.info[s].achieved = 1;
        const auto before = t.info;
        const ToggleResult r = t.toggleAchieved(c.slot, false, true);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_FALSE(r.groundWarning) << c.what;
        if (c.outcome == ToggleOutcome::Refused || c.outcome == ToggleOutcome::Nothing) {
            for (int i = 0; i < MAX_TASK_POINTS; ++i) {
                EXPECT_EQ(t.info[i].achieved, before[i].achieved) << c.what;
            }
        }
    }
    // An empty start slot resets.
    TaskModel empty;
    EXPECT_EQ(empty.toggleAchieved(0, false, true).outcome, ToggleOutcome::Reset);
}

TEST(TaskModel, GroundWarningWithAGpsPosition) {
    TaskModel t = triangle();
    // Starting on the ground is allowed without the warning...
    EXPECT_FALSE(t.toggleAchieved(0, true, false).groundWarning);
    t.resetOrStart(true, false);
    EXPECT_EQ(t.state, C_BEFORE_START);  // on the ground the task does not run
    EXPECT_TRUE(t.info[0].IsAchieved());
    // ...stepping on from there warns, and still steps.
    const ToggleResult r = t.toggleAchieved(1, true, false);
    EXPECT_TRUE(r.groundWarning);
    EXPECT_EQ(r.outcome, ToggleOutcome::Achieved);
    // Without a GPS position there is nothing to warn about.
    EXPECT_FALSE(t.toggleAchieved(2, false, false).groundWarning);
}

TEST(TaskModel, StateMachine) {
    TaskModel t = triangle();
    EXPECT_EQ(t.legStatus(), 0);
    EXPECT_TRUE(t.resetOrStart(true, true));
    EXPECT_EQ(t.state, C_STARTED);
    EXPECT_EQ(t.nextPoint(), 1);
    EXPECT_EQ(t.legStatus(), 1);
    t.toggleAchieved(1, true, true);
    t.toggleAchieved(2, true, true);
    EXPECT_EQ(t.legStatus(), 2);
    EXPECT_EQ(t.toggleAchieved(11, true, true).outcome, ToggleOutcome::Achieved);
    t.followLandingPoint(true);
    EXPECT_EQ(t.state, C_FINISHED);
    EXPECT_EQ(t.nextPoint(), kNoNextPoint);
    EXPECT_EQ(t.targetSlot(), 11);
    EXPECT_EQ(t.legStatus(), 3);
    // The finish button on a finished task reopens the landing point.
    EXPECT_TRUE(t.finishButton());
    EXPECT_EQ(t.state, C_STARTED);
    EXPECT_FALSE(t.info[11].IsAchieved());
    EXPECT_TRUE(t.info[2].IsAchieved());
    // Pressed while started it achieves everything left.
    t.toggleAchieved(2, true, true);
    EXPECT_TRUE(t.finishButton());
    for (int s : {0, 1, 2, 11}) EXPECT_TRUE(t.info[s].IsAchieved()) << s;
    t.followLandingPoint(true);
    EXPECT_EQ(t.state, C_FINISHED);
    // A state outside the four is refused.
    t.state = 7;
    EXPECT_FALSE(t.finishButton());
    // A reset clears everything and drops a saved task.
    t.state = C_FINISHED;
    t.saved.present = true;
    EXPECT_FALSE(t.resetOrStart(false, true));
    EXPECT_EQ(t.state, C_BEFORE_START);
    EXPECT_FALSE(t.saved.present);
    for (const TaskPointInfo& p : t.info) EXPECT_FALSE(p.IsAchieved());
}

TEST(TaskModel, WithoutAStartPointAStartIsAReset) {
    TaskModel t = triangle();
    t.points[0] = 0;
    t.refreshGeometry(gridPosition);
    EXPECT_FALSE(t.resetOrStart(true, true));
    EXPECT_FALSE(t.info[0].IsAchieved());
    t.state = C_STARTED;
    EXPECT_EQ(t.legStatus(), 3);
}

TEST(TaskModel, PointChangesAfterAnAchievedSlotAreRefused) {
    TaskModel t = triangle();
    t.resetOrStart(true, true);
    t.toggleAchieved(1, false, true);
    EXPECT_FALSE(t.pointChangeAllowed(0));
    EXPECT_FALSE(t.pointChangeAllowed(1));
    EXPECT_TRUE(t.pointChangeAllowed(2));
    EXPECT_TRUE(t.pointChangeAllowed(11));
}

TEST(TaskModel, GoDirectAndRestore) {
    TaskModel t = triangle();
    t.resetOrStart(true, true);
    t.toggleAchieved(1, false, true);
    // Direct to point 7 by way of the abort point 8.
    EXPECT_FALSE(t.goDirect(7, 8, true, 45000));
    t.refreshGeometry(gridPosition);
    EXPECT_EQ(t.state, C_SUSPENDED);
    EXPECT_TRUE(t.running());
    EXPECT_EQ(t.points[0], 1);
    EXPECT_EQ(t.points[1], 3);
    EXPECT_EQ(t.points[2], 0);
    EXPECT_EQ(t.points[10], 8);
    EXPECT_EQ(t.points[11], 7);
    EXPECT_EQ(t.legStatus(), 3);
    // A second go-direct keeps the first saved task.
    EXPECT_TRUE(t.goDirect(7, 0, true, 12345));
    EXPECT_EQ(t.saved.finishAlt, 45000);
    bool same = true;
    int32_t finishAlt = 0;
    EXPECT_TRUE(t.restore(&same, &finishAlt));
    t.refreshGeometry(gridPosition);
    EXPECT_FALSE(same);
    EXPECT_EQ(finishAlt, 45000);
    EXPECT_EQ(t.state, C_STARTED);
    EXPECT_EQ(t.points[2], 5);
    EXPECT_EQ(t.points[10], 0);
    EXPECT_EQ(t.points[11], 1);
    EXPECT_TRUE(t.info[1].IsAchieved());
    EXPECT_FALSE(t.info[2].IsAchieved());
    EXPECT_FALSE(t.restore(&same, &finishAlt));
    // On the ground going direct keeps the state.
    TaskModel g = triangle();
    EXPECT_TRUE(g.goDirect(1, 0, false, 0));
    EXPECT_EQ(g.state, C_BEFORE_START);
}

TEST(TaskModel, ClubTaskKeepsOnlyTheDestination) {
    TaskModel t = triangle();
    t.resetOrStart(true, true);
    t.clubTask(9);
    t.refreshGeometry(gridPosition);
    EXPECT_EQ(t.state, C_BEFORE_START);
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(t.info[i].defined) << i;
    EXPECT_EQ(t.points[11], 9);
    EXPECT_FALSE(t.info[11].IsAchieved());
    EXPECT_FALSE(t.hasLegs());
}

}  // namespace
