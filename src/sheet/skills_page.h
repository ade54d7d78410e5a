#pragma once

#include "sheet/skills.h"
#include "ui/page.h"

#include <functional>

/// The third page of either game: base skills, combat experience, and free rows for other skills.
class SkillsPage : public Page
{
    Q_OBJECT

public:
    /// Puts the name in the first empty free row, unless a row already has it. False if there is no room.
    [[nodiscard]] bool addSkill(const QString& name);

    /// Gives each base skill its starting value, and empties the other values. Names and specialisations stay.
    void resetValues(const std::function<QString(const BaseSkill&)>& startingValue);

protected:
    SkillsPage(Desk& desk, const QString& name, const Place& place, int specWidth);

    /// Leaves the captions' column to the game.
    void addBaseSkills(Frame& frame, const QList<BaseSkill>& skills, const QString& startingValue = {});
    void addCombatExperience(Frame& frame);

    /// Each row's specialisation box gets the hint for the row's name as its tooltip.
    void addFreeRows(Frame& frame, int rows, const SkillHintTable& hints);

    static constexpr int valueLeft = 1680;
    static constexpr int specLeft = 2280;

private:
    int m_specWidth;
    QList<BaseSkill> m_baseSkills;
    int m_freeRows = 0;
};
