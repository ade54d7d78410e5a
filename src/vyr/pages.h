#pragma once

#include "sheet/sheet.h"
#include "sheet/skills_page.h"

class QRandomGenerator;

namespace vyr {

/// Identity, attributes, traits, derived values and melee weapons.
class VyrSheet : public Page
{
public:
    explicit VyrSheet(Sheet& sheet);
};

/// Ranged weapons, shields, armour, condition values and the quote.
class VyrSheet2 : public Page
{
public:
    VyrSheet2(Sheet& sheet, const Page& above, QRandomGenerator& random);
};

/// Skills, base chances and equipment.
class VyrSheet3 : public SkillsPage
{
public:
    explicit VyrSheet3(Sheet& sheet);
};

} // namespace vyr
