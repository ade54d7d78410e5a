/*
 * Declares the plain value types that go in and out of the Qelmark calculation: a caller rolls
 * with roll2T6(), stores the roll in Inputs beside the attributes and weights, and passes it all
 * to derive().
 */
#pragma once

#include "sheet/formulas.h"

#include <QList>

class QRandomGenerator;

namespace qelmark {

// The fields are filled by designated initialisers, so reordering them breaks the callers that
// name them in this order.
struct Inputs {
    double sty = 0;
    double tål = 0;
    double rör = 0;
    double psy = 0;
    double vil = 0;
    double syn = 0;
    double stridsvana = 0;
    // One entry per equipment row; derive() uses nothing but their sum.
    QList<double> weights;
    Advantages advantages;
    int roll = 0; ///< 2T6, for the cool value.
};

struct Results {
    double chock = 0;
    double mental = 0;
    Movement movement;
    double bärförmåga = 0;
    // Text rather than a number, because the base damage is a dice expression.
    QString grundskada;
    double cool = 0;
    double utmattning = 0;
    double turordning = 0;
    double belastning = 0;
    // Load minus capacity, so it is negative while the character can still carry more.
    double överbelastning = 0;
};

int roll2T6(QRandomGenerator& random);
Results derive(const Inputs& in);

} // namespace qelmark
