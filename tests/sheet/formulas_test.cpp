/*
 * Checks the dice that baseDamage gives at the edges of its bands and beyond both ends.
 */
#include "sheet/formulas.h"

#include "support/printing.h"

TEST(BaseDamage, FollowsTheTableToItsEnd)
{
    const std::pair<double, QString> bands[] = {
        {-1, "Obleast"}, {0, "0"},          {4.5, "Obleast"}, {5, "Ob1T6-1"},  {8.5, "Ob1T6-1"},
        {9, "Ob1T6"},    {13, "Ob1T6+2"},   {17, "Ob2T6"},    {21, "Ob2T6+2"}, {25, "Ob3T6"},
        {29, "Ob3T6+2"}, {32.5, "Ob3T6+2"}, {33, "0"},
    };
    for (const auto& [value, dice] : bands) {
        EXPECT_EQ(baseDamage(value, {}, {"Ob", "least"}), dice) << value;
        // Being strong counts as 4 more: 5 then gives Ob1T6, as 9 does otherwise.
        EXPECT_EQ(baseDamage(value - 4, {.strong = true}, {"Ob", "least"}), dice) << value;
    }
}
