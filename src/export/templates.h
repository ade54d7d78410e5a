#pragma once

#include "export/printout.h"

/// How a game's character is exported, as text and as HTML.
struct SheetTemplate {
    void (*write)(Printout& out) = nullptr;
    QString beforeAddress; ///< What leads up to the e-mail link. It may name controls on the first page.
};

SheetTemplate vyrTemplate();
SheetTemplate qelmarkTemplate();

QByteArray exportText(const Character& character, const SheetTemplate& sheet);

/// With an empty address, the page has no e-mail line.
QByteArray exportHtml(const Character& character, const SheetTemplate& sheet, const QString& address);
