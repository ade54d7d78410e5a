#pragma once

#include "base/numbers.h"

#include <QString>

/// A control that holds a part of the character.
struct Field {
    QString page;
    QString control;
};

/// The character as files, exports and formulas see it: texts and ticks, by page and control.
/// An unknown field throws std::out_of_range.
class Character
{
public:
    virtual ~Character() = default;

    /// What the names of the game's windows begin with: "Vyr" or "Qel".
    virtual QString prefix() const = 0;

    virtual QString text(const Field& field) const = 0;
    virtual bool isTicked(const Field& field) const = 0;

    /// Puts back a stored value. The page's rules run on it as they do on typing.
    virtual void restore(const Field& field, const QString& text) = 0;
    virtual void setTicked(const Field& field, bool ticked) = 0;

    QString name() const { return text({prefix() + "Sheet", "NamnText"}); }

    /// A field that holds no number counts as 0.
    double number(const Field& field) const { return readNumber(text(field)).value_or(0); }
};
