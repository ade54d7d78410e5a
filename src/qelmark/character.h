#pragma once

#include "sheet/sheet.h"

class QRandomGenerator;

namespace qelmark {

/// A fresh Qelmark character: five pages, the palette and the damage pages.
class QelKaraktär : public Sheet
{
public:
    explicit QelKaraktär(QRandomGenerator& random);
};

} // namespace qelmark
