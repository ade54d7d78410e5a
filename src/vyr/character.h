#pragma once

#include "sheet/sheet.h"

class QRandomGenerator;

namespace vyr {

/// A fresh Vyr character: three pages, the palette and the damage pages.
class VyrKaraktär : public Sheet
{
public:
    explicit VyrKaraktär(QRandomGenerator& random);
};

} // namespace vyr
