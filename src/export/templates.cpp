/*
 * Wraps a game's template in what both games share: a closing note in text, and in HTML the head,
 * the preformatted body and the e-mail line.
 */
#include "export/templates.h"

#include "base/version.h"

QByteArray exportText(const Character& character, const SheetTemplate& sheet)
{
    Printout out(character, Printout::Text);
    sheet.write(out);
    out.lines({"", QString("Filen skapad av ") + programNameAndVersion, "", "Slut på filen"});
    return out.bytes();
}

QByteArray exportHtml(const Character& character, const SheetTemplate& sheet, const QString& address)
{
    Printout out(character, Printout::Html);
    out.lines({"<HTML>", "<HEAD>", "<TITLE>{NamnText}</TITLE>", ""});
    out.line(QString(R"(<META content="%1" name="GENERATOR">)").arg(programNameAndVersion));
    out.lines({"</HEAD>", "", "<BODY>", "<PRE>"});

    sheet.write(out);

    // The template leaves the Printout on its last page, while beforeAddress may name controls on
    // the first. {Epost} must be defined before the line that uses it.
    out.page(1);
    out.define("Epost", address);
    out.lines({"", ""});
    out.line(address.isEmpty() ? QString() : sheet.beforeAddress + R"(<a href="mailto:{Epost}">{Epost}</a>)");
    out.lines({"", QString("HTML genererad av ") + programNameAndVersion, "</PRE>", "</BODY>", "</HTML>"});
    return out.bytes();
}
