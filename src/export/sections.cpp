/*
 * Turns descriptions of a section into lines of text or rows of HTML, as the Printout's format
 * asks. Callers hand over titles, families of boxes and row counts; these become patterns such as
 * "{Vapen#}", and the Printout puts in the row number and then the content. Nothing is kept
 * between calls except what the Printout holds, so the caller must have turned to the right page
 * first. Skills and the plain lists share listRows(), while weapons and armour have a pair of
 * functions, one for each format.
 */
#include "export/sections.h"

namespace section {

namespace {

// With "StyText" this gives "{StyText}". With "Vapen#" it gives "{Vapen#}", which line() turns
// into the box of the row it is passed.
QString field(const QString& control)
{
    return '{' + control + '}';
}

// The columns are joined once into a single pattern, and only the row number changes from line to
// line. Titles and values are gathered in the same loop, so they stay in the same order.
void gearAsText(Printout& out, const Gear& gear, const QList<int>& rows)
{
    QStringList titles;
    QStringList values;
    for (const Gear::Column& column : gear.columns) {
        titles << (column.textTitle.isEmpty() ? column.title : column.textTitle);
        values << column.before + field(column.family + '#') + column.unit;
    }
    out.lines({"", gear.title, "Uppdelat efter följande:", titles.join("  "), ""});
    for (const int row : rows)
        out.line(values.join("  "), row);
}

// The title row is opened by hand, since cells() writes no row around them and endOfTitles decides
// how it ends. The unit is left out of the values here.
void gearAsHtml(Printout& out, const Gear& gear, const QList<int>& rows)
{
    QStringList values;
    out.lines({gear.title, "", "<table>", "<tr>"});
    for (const Gear::Column& column : gear.columns) {
        out.cells({column.title});
        values << column.before + field(column.family + '#');
    }
    out.line(gear.endOfTitles);
    for (const int row : rows)
        out.tableRow(values, row);
    out.line("</table>");
}

// In text the first family decides which rows are written, so families must not be empty. In HTML
// empty rows are written too, from 1 up to and including list.rows.
void listRows(Printout& out, const List& list)
{
    if (!out.isHtml()) {
        for (const int row : out.filledRows(list.families.first(), list.rows))
            out.line(list.textLine, row);
        return;
    }

    QStringList values;
    for (const QString& family : list.families)
        values << field(family + '#');
    out.line("<table>");
    out.tableRow(list.titles);
    out.lines({"</table>", "<table>"});
    for (int row = 1; row <= list.rows; ++row)
        out.tableRow(values, row);
    out.line("</table>");
}

} // namespace

// Both boxes ticked give "Dubbelhänt", one gives its own side, and none gives "Ej specifierat".
// The page with the boxes must be the present one.
QString weaponArm(const Printout& out)
{
    const bool left = out.isTicked("VänsterCheck");
    if (out.isTicked("HögerCheck"))
        return left ? "Dubbelhänt" : "Höger";
    return left ? "Vänster" : "Ej specifierat";
}

void attributes(Printout& out, BaseValues baseValues)
{
    struct Attribute {
        QString label;
        QString name;
        QString beforeBase = "  Mod: ";
    };
    QList<Attribute> attributes = {{"Styrka:", "Sty"},       {"Tålighet:", "Tål"}, {"Rörlighet:", "Rör"},
                                   {"Personlighet:", "Per"}, {"Psyke:", "Psy"},    {"Vilja:", "Vil"},
                                   {"Bildning:", "Bil"},     {"Syn:", "Syn"},      {"Hörsel:", "Hör"}};
    // This attribute is written only if its box has a text. Its label is a pattern too, and is
    // read from the sheet.
    if (!out.text("SekText").isEmpty())
        attributes.append({"{SekLabel}:", "Sek", "Mod: "});

    out.heading("Attribut");
    if (out.isHtml())
        out.line("<table>");
    // Without as_const, the loop could make the shared Qt list detach and copy itself.
    for (const auto& [label, name, beforeBase] : std::as_const(attributes)) {
        QStringList values = {field(name + "Text")};
        if (baseValues == BaseValues::With)
            values << field(name + "Text2");

        if (!out.isHtml()) {
            // join() puts beforeBase only between two values, so without base values no "Mod:" is
            // written.
            out.line(label + ' ' + values.join(beforeBase));
            continue;
        }
        if (name == attributes.first().name) // The first two cells of the table share a line.
            values.first().prepend(label + "</td><td>");
        else
            values.prepend(label);
        out.tableRow(values);
    }
    if (out.isHtml())
        out.line("</table>");
}

void movement(Printout& out)
{
    const QList<Printout::Labelled> paces = {
        {"FÖR:", "{FörText} m/r"}, {"Språng:", "{SprångText} m/r"}, {"Spurt:", "{SpurtText} m/r"}};
    out.heading("Förflyttning");
    if (!out.isHtml()) {
        out.labelled(paces);
        return;
    }
    out.lines({"<table>", "<tr>"});
    for (const auto& [label, value] : paces)
        out.cells({label, value});
    out.line("</table>");
}

void conditions(Printout& out, const QList<Printout::Labelled>& more)
{
    const QList<Printout::Labelled> common = {{"Trauma:", "{TraumaText}"},
                                              {"Smärta:", "{SmärtaText}"},
                                              {"Blodförlust:", "{BlodText}"},
                                              {"Utmattning:", "{UtmText}"}};
    out.heading("Skadetålighet");
    // One call for both lists, so that the added entries are brought into line with the common
    // ones in HTML.
    out.labelled(common + more);
}

void gear(Printout& out, const Gear& gear)
{
    // HTML gets this empty line even when no row is filled. The text form writes its own in
    // gearAsText(), and so has none without rows.
    if (out.isHtml())
        out.line();
    const QList<int> rows = out.filledRows(gear.columns.first().family, gear.rows);
    if (!rows.isEmpty())
        (out.isHtml() ? gearAsHtml : gearAsText)(out, gear, rows);
}

void list(Printout& out, const QString& title, const List& list)
{
    out.heading(title);
    listRows(out, list);
}

// Text puts everything under one heading: base skills, combat experience, then the filled free
// rows. HTML has three headings, and the free skills go through list(). Base skills are written in
// both forms, even with empty boxes.
void skills(Printout& out, const Skills& skills)
{
    const List free{.rows = skills.freeRows,
                    .titles = {"Färdighet", "FV", "Specialiseringar"},
                    .families = {"Färd", "FV", "Spec"},
                    .textLine = "{Färd#}: {FV#}   {Spec#}"};

    if (!out.isHtml()) {
        out.heading("Färdigheter");
        for (const BaseSkill& skill : skills.base)
            out.line(skill.caption + ": " + field(skill.valueBox) + "   " + field(skill.specBox));
        out.lines({"", "Stridsvana: " + skills.combatExperience.join("  "), ""});
        listRows(out, free);
        return;
    }

    out.heading("Grundfärdigheter", skills.beforeTable);
    out.line("<table>");
    out.tableRow(free.titles);
    for (const BaseSkill& skill : skills.base)
        out.tableRow({skill.caption, field(skill.valueBox), field(skill.specBox)});
    out.line("</table>");

    out.heading("Stridsvana", {"<table>"});
    // The row has the label and then a cell for each entry, so two entries make three cells.
    out.tableRow(QStringList("Stridsvana") + skills.combatExperience);
    out.line("</table>");

    list(out, "Övriga färdigheter", free);
}

} // namespace section
