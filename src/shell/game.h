#pragma once

#include "export/templates.h"
#include "sheet/sheet.h"
#include "storage/field_table.h"

#include <functional>
#include <memory>

class QRandomGenerator;

/// All that the shell knows of a game.
struct Game {
    QString name;
    QString module; ///< What the welcome text calls it.
    std::function<std::unique_ptr<Sheet>(QRandomGenerator&)> makeSheet;
    CharacterFormat format;
    SheetTemplate exports;
};

Game vyrGame();
Game qelmarkGame();
