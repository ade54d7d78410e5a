#pragma once

#include "ui/page.h"

/// The notepad, which is saved with the character, and under it the status line.
class Scratch : public Page
{
    Q_OBJECT

public:
    explicit Scratch(Desk& desk);

    void setStatus(const QString& status);
};
