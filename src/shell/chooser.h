#pragma once

#include "ui/dialog.h"

/// The splash, which after a second turns into the choice of game. It is rejected if the user would rather leave.
class Välj : public Dialog
{
    Q_OBJECT

public:
    explicit Välj(const QStringList& games);

signals:
    void chosen(int game);
};
