#pragma once

#include <QList>
#include <QString>

/// A skill that is printed on the sheet. A game's list of them serves its page, its reset, its files and its exports.
struct BaseSkill {
    QString caption;
    QString valueBox;
    QString specBox;
    QString hint;
    QString chance; ///< The base chance that it starts from, in a game that has several.
};

/// A skill that can be given a free row, and the usual specialisations to suggest for it.
struct SkillHint {
    QString name;
    QString hint;
};

using SkillHintTable = QList<SkillHint>;

/// The hint for exactly that name, or an empty text.
QString hintFor(const SkillHintTable& table, const QString& name);

QStringList namesIn(const SkillHintTable& table);
