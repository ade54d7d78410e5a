#pragma once

#include "sheet/formulas.h"
#include "sheet/sheet.h"
#include "sheet/skills_page.h"
#include "ui/lists.h"

/// The palette beside either game's sheet. It computes derived values into boxes of its own, transfers the chosen ones
/// to the sheet, and fills and resets the skills page. Nothing on it is saved.
class ToolPalette : public Page
{
    Q_OBJECT

protected:
    /// A check box that chooses results for the transfer.
    struct Choice {
        QString name;
        QString caption;
        int top = 0;
        QString tip;
        int width = 1215;
    };

    struct Result {
        QString name;
        QString spoken;
        int top = 0;
        QList<Field> targets;
        QString tip;
        int left = 1560;
        int width = 1215;
        int limit = 5;
    };

    struct SkillList {
        QString family; ///< Begins the names of the list and its button.
        QString title;
        int top = 0;
        QStringList skills;
        QString tip;
        QString buttonTip;
    };

    ToolPalette(Sheet& sheet, SkillsPage& skills, int height);

    Sheet& sheet() const { return m_sheet; }

    void addChooseAll(int top, const QString& tip = {});
    void addChoice(const Choice& choice, const QList<Result>& results);
    void addComputeAndTransfer(int top);
    PickList& addList(const QString& name, const QString& title, int top, const QStringList& entries,
                      const QString& tip = {});
    void addSkillList(const SkillList& list);
    void addReset(int top, const QString& tip);
    void addDamageToggle(int top);

    /// The place of a button or toggle in the right-hand column.
    static constexpr Place sidePlace(int top) { return {2880, top, 1095, 375}; }

    bool isPressed(const QString& toggle) const;
    Advantages advantages() const;
    void setResult(const QString& name, double value);
    void setResult(const QString& name, const QString& dice);
    void setResults(const Movement& movement);

    virtual void compute() = 0;
    virtual QString startingValue(const BaseSkill& skill) const = 0;

private:
    struct Copy {
        QCheckBox* choice;
        const TextBox* from;
        TextBox* to;
    };

    void transfer();

    Sheet& m_sheet;
    SkillsPage& m_skills;
    QList<Copy> m_copies;
};
