#pragma once

#include "ui/dialog.h"

/// Converts the slots of version 1.0. Its one button is the only way out.
class Överför : public Dialog
{
    // No Q_OBJECT: moc misreads a name that begins with Ö.

public:
    explicit Överför(QWidget& owner);
};
