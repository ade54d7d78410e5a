#pragma once

#include "export/printout.h"
#include "sheet/skills.h"

/// The sections that both games' sheets have, each in its text form and its HTML form.
///
/// The HTML is kept as players' pages have always had it: some rows are not closed, and some lists have their column
/// titles in a table of their own.
namespace section {

/// Weapons or armour: only the rows that have a name, and nothing at all if none has.
struct Gear {
    struct Column {
        QString title;
        QString family;
        QString before;
        QString unit;      ///< Written in the text form only.
        QString textTitle; ///< If the text form has a longer one.
    };

    QString title;
    int rows = 0;
    QList<Column> columns;
    QString endOfTitles = "</tr>";
};

/// In text, a line for each row that has a name. In HTML, every row.
struct List {
    int rows = 0;
    QStringList titles;
    QStringList families;
    QString textLine;
};

struct Skills {
    QList<BaseSkill> base;
    QStringList combatExperience;
    int freeRows = 0;
    QStringList beforeTable; ///< Lines between the first heading and its table, in HTML.
};

enum class BaseValues { Without, With };

/// What the boxes for right and left hand say together.
QString weaponArm(const Printout& out);

void attributes(Printout& out, BaseValues baseValues);
void movement(Printout& out);
void conditions(Printout& out, const QList<Printout::Labelled>& more = {});
void gear(Printout& out, const Gear& gear);
void list(Printout& out, const QString& title, const List& list);
void skills(Printout& out, const Skills& skills);

} // namespace section
