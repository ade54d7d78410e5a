#pragma once

#include "sheet/sheet.h"
#include "sheet/skills_page.h"

class QRandomGenerator;

namespace qelmark {

/// Identity, attributes, derived values, background and armour.
class QelSheet : public Page
{
public:
    explicit QelSheet(Sheet& sheet);
};

/// Weapons, condition values, lasting injuries and the quote.
class QelSheet2 : public Page
{
public:
    QelSheet2(Sheet& sheet, const Page& above, QRandomGenerator& random);
};

/// Skills.
class QelSheet3 : public SkillsPage
{
public:
    explicit QelSheet3(Sheet& sheet);
};

/// Contacts, enemies, assets, software and notes.
class QelSheet4 : public Page
{
public:
    QelSheet4(Sheet& sheet, const Page& above);
};

/// Equipment and load.
class QelSheet5 : public Page
{
public:
    QelSheet5(Sheet& sheet, const Page& beside);
};

} // namespace qelmark
