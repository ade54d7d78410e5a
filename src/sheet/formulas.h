#pragma once

#include <QString>

// The rules of derivation that both games have. Nothing is rounded.

/// The physical advantages that the palette has toggles for.
struct Advantages {
    bool quick = false;
    bool strong = false;
    bool packMule = false;
};

struct Movement {
    double för = 0;
    double språng = 0;
    double spurt = 0;
};

/// How a game writes its base damage.
struct DamageScale {
    QString prefix;
    QString lowest;
};

double shockValue(double sty, double tål, double vil);
Movement movement(double tål, double rör, const Advantages& advantages);
double carryingCapacity(double sty, double tål, const Advantages& advantages);

/// Dice such as "2T6+2". The table ends at 32: from 33 up, as for exactly 0, the damage is "0".
QString baseDamage(double value, const Advantages& advantages, const DamageScale& scale);
