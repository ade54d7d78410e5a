#pragma once

#include "ui/dialog.h"

/// The about box, whose credits roll upwards for as long as it is open.
class Legal : public Dialog
{
    Q_OBJECT

public:
    explicit Legal(QWidget& owner);
};
