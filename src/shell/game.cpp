/*
 * Gathers what sets each game apart, its names, sheet, file format and export template, into a
 * Game value. The sheet is given as a function, so none is built before a game is played.
 */
#include "shell/game.h"

#include "qelmark/character.h"
#include "vyr/character.h"

Game vyrGame()
{
    return {
        .name = "Vyr",
        .module = "Vyrmodulen",
        .makeSheet = [](QRandomGenerator& random) { return std::make_unique<vyr::VyrKaraktär>(random); },
        .format = vyrFormat(),
        .exports = vyrTemplate(),
    };
}

Game qelmarkGame()
{
    return {
        .name = "Qelmark 2",
        .module = "Q2-modulen",
        .makeSheet = [](QRandomGenerator& random) { return std::make_unique<qelmark::QelKaraktär>(random); },
        .format = qelmarkFormat(),
        .exports = qelmarkTemplate(),
    };
}
