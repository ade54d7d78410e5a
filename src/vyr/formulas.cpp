/*
 * Computes the derived values of a Vyr character from its attributes, leaving the shared formulas
 * to the sheet's functions and working out the rest in doubles without rounding.
 */
#include "vyr/formulas.h"

#include <algorithm>

namespace vyr {

Results derive(const Inputs& in)
{
    const auto damage = [&in](double value) { return baseDamage(value, in.advantages, {.lowest = "1"}); };
    // A base chance is at least 5: PER 8 and PSY 8 give 16 / 4 = 4, which becomes 5, while 13 and
    // 14 give 6.75 and keep it.
    const auto chance = [](double value) { return std::max(value, 5.0); };
    return {
        .chock = shockValue(in.sty, in.tål, in.vil),
        .movement = movement(in.tål, in.rör, in.advantages),
        .bärförmåga = carryingCapacity(in.sty, in.tål, in.advantages),
        .hugg = damage((in.sty + in.rör) / 2),
        .kross = damage(in.sty),
        .stick = damage(in.rör),
        .vinit = (in.rör / 2 + in.stridsvana) / 2,
        .insikt = (in.psy + in.syn) / 10 + in.stridsvana / 2,
        .utmattning = (in.tål + in.vil) / (in.dwarfOrTirak ? 3 : 4),
        .baseChances =
            {
                {"PP", chance((in.per + in.psy) / 4)},
                {"RP", chance((in.rör + in.psy) / 4)},
                {"PS", chance((in.psy + in.syn) / 4)},
                {"R", chance(in.rör / 2)},
                {"P", chance(in.psy / 2)},
                {"T", chance(in.tål / 2)},
                {"B", chance(in.bil / 2)},
                {"Modersmål", chance(in.psy)},
            },
    };
}

} // namespace vyr
