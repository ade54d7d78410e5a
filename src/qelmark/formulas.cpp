/*
 * Turns the numbers entered on the sheet into the derived character values, with no access to the
 * sheet itself: the caller fills an Inputs, including a roll from roll2T6(), and derive() hands
 * back a complete Results.
 */
#include "qelmark/formulas.h"

#include <QRandomGenerator>

#include <numeric>

namespace qelmark {

// Two separate draws give 2 to 12 with 7 the likeliest sum. One draw over the same range would
// make all totals equally likely.
int roll2T6(QRandomGenerator& random)
{
    // The upper bound of bounded() is exclusive, so 7 is needed for a die to reach 6.
    return random.bounded(1, 7) + random.bounded(1, 7);
}

// The die roll comes in through the inputs, so equal inputs give equal results and the caller can
// show the very roll that was used.
Results derive(const Inputs& in)
{
    const double capacity = carryingCapacity(in.sty, in.tål, in.advantages);
    // This is floating-point division and nothing is rounded here: psy 12, vil 13 and roll 7 give
    // 25 / 5 + 7 = 12, while psy 12 and vil 12 with the same roll give 11.8.
    const double cool = (in.psy + in.vil) / 5 + in.roll;
    // The start value must be 0.0, since std::accumulate sums in the type of that argument and an
    // int 0 would cut off the fractions. An empty list gives 0.
    const double load = std::accumulate(in.weights.begin(), in.weights.end(), 0.0);
    // Designated initialisers have to follow the order in which Results declares its fields.
    // Turordning builds on cool and so varies with the roll as well: rör 10, syn 14, cool 12 and
    // stridsvana 3 give 12 + 12 + 6 = 30. Överbelastning goes negative below capacity: load 12.5
    // against capacity 20 gives -7.5.
    return {
        .chock = shockValue(in.sty, in.tål, in.vil),
        .mental = (in.psy + in.vil) / 2,
        .movement = movement(in.tål, in.rör, in.advantages),
        .bärförmåga = capacity,
        .grundskada = baseDamage(in.sty, in.advantages, {.prefix = "Ob", .lowest = "1T6-2"}),
        .cool = cool,
        .utmattning = (in.tål + in.vil) / 4,
        .turordning = (in.rör + in.syn) / 2 + cool + 2 * in.stridsvana,
        .belastning = load,
        .överbelastning = load - capacity,
    };
}

} // namespace qelmark
