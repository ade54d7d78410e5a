/*
 * Declares the calculation of derived values: a caller fills Inputs, passes it to derive() and
 * reads Results.
 */
#pragma once

#include "sheet/formulas.h"

#include <QMap>

namespace vyr {

struct Inputs {
    double sty = 0;
    double tål = 0;
    double rör = 0;
    double per = 0;
    double psy = 0;
    double vil = 0;
    double bil = 0;
    double syn = 0;
    double stridsvana = 0;
    Advantages advantages;
    // Divides exhaustion by 3 instead of 4, so TÅL 12 and VIL 12 give 8 rather than 6.
    bool dwarfOrTirak = false;
};

struct Results {
    double chock = 0;
    Movement movement;
    double bärförmåga = 0;
    QString hugg;
    QString kross;
    QString stick;
    double vinit = 0;
    double insikt = 0;
    double utmattning = 0;
    QMap<QString, double> baseChances; ///< By name: "PP", "R", "Modersmål" and so on.
};

Results derive(const Inputs& in);

} // namespace vyr
