/*
 * Computes derived values purely from the arguments, with each advantage entering as an added or
 * multiplied term.
 */
#include "sheet/formulas.h"

double shockValue(double sty, double tål, double vil)
{
    return (sty + tål + vil) / 3;
}

Movement movement(double tål, double rör, const Advantages& advantages)
{
    // With tål 12, rör 14 and quick, 36 / 4 + 2 gives 11, and so 22 and 33 for the faster paces.
    const double för = (tål + rör + 10) / 4 + (advantages.quick ? 2 : 0);
    return {.för = för, .språng = 2 * för, .spurt = 3 * för};
}

double carryingCapacity(double sty, double tål, const Advantages& advantages)
{
    return (sty + tål) / 2 * (advantages.packMule ? 2 : 1);
}

QString baseDamage(double value, const Advantages& advantages, const DamageScale& scale)
{
    // Added before the lookup, so it moves the row: 12 gives 1T6, but with strong 16 gives 1T6+2.
    if (advantages.strong)
        value += 4;
    if (value == 0)
        return "0";

    // The bounds are exclusive and must ascend, since the first one above the value wins: 8.5
    // takes the row of 9, and negative values take the lowest.
    const struct {
        double below;
        QString dice;
    } steps[] = {{5, scale.lowest}, {9, "1T6-1"},  {13, "1T6"}, {17, "1T6+2"},
                 {21, "2T6"},       {25, "2T6+2"}, {29, "3T6"}, {33, "3T6+2"}};
    for (const auto& step : steps) {
        if (value < step.below)
            return scale.prefix + step.dice;
    }
    return "0";
}
