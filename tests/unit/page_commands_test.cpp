// The command language's view of the pages: the cursor command for a screen
// cell (display clicks), and cursor steps to a variable.
#include <string>

#include "core/navstruc.h"
#include "display/pages.h"
#include "simcmd/interpreter.h"
#include "test_host.h"

namespace {

class PageCommandsTest : public InstrumentTest {
protected:
    std::string click(int column, int row) {
        const char* command = cursorCommandForCell(column, row);
        return command ? command : "(none)";
    }
};

TEST_F(PageCommandsTest, ClickOnAFieldNamesItsVariable) {
    selectPage(cruise_page);
    EXPECT_EQ(click(12, 6), "C altitude");
    EXPECT_EQ(click(10, 6), "C altitude");
    EXPECT_EQ(click(16, 6), "C altitude");
    EXPECT_EQ(click(9, 6), "(none)");  // between the columns
    EXPECT_EQ(click(1, 1), "C avg_selectable");
    selectPage(title_page);
    EXPECT_EQ(click(5, 1), "(none)");  // no cursor stops
}

TEST_F(PageCommandsTest, DoubleHeightFieldCoversTheLineAbove) {
    selectPage(club_cruise_page);
    EXPECT_EQ(click(12, 6), "C altitude");
    EXPECT_EQ(click(12, 5), "C altitude");
    EXPECT_EQ(click(12, 4), "C true_mc_setting");
}

TEST_F(PageCommandsTest, FieldsToTheEndOfTheLineMatchEveryColumn) {
    selectPage(units_page);
    EXPECT_EQ(click(1, 2), "C hght_units");
    EXPECT_EQ(click(16, 2), "C hght_units");
}

TEST_F(PageCommandsTest, NoVariableFieldIsReachedByTheShorterWay) {
    selectPage(course_page);  // current field: the second task point
    EXPECT_EQ(click(11, 1), "C +7  ! move to no-variable field");
    setCurrentField(course_page, &pageFields(course_page)[15]);
    EXPECT_EQ(click(11, 1), "C -7  ! move to no-variable field");
}

}  // namespace
