#pragma once

#include "sheet/skills.h"

#include <QList>
#include <QStringList>

/// What a word file holds when exactly these of its check boxes are ticked.
struct Word {
    QString word;
    QStringList ticked;
};

/// One field file, and the text box or the check boxes that it holds.
struct FieldRow {
    QString stem;
    QString page;
    QStringList controls;
    QList<Word> words; ///< Empty for a text box.

    bool isText() const { return words.isEmpty(); }
};

/// A game's field files in order, built page by page. A stem is its control's name in lower case and without "Text",
/// unless another is given. Stored characters depend on every letter.
class FieldTable
{
public:
    /// Every table begins with the notepad.
    FieldTable();

    const QList<FieldRow>& rows() const { return m_rows; }

    void page(const QString& name) { m_page = name; }
    void text(const QString& control, const QString& stem = {});
    void texts(const QStringList& controls);

    /// Numbered families of boxes, one whole column after the other.
    void columns(int rows, const QStringList& families);
    void column(int rows, const QString& family, const QString& stem);

    /// All values, and then all specialisations.
    void skills(const QList<BaseSkill>& skills);
    void words(const QString& stem, const QStringList& checkBoxes, const QList<Word>& words);

    void rename(const QString& stem, const QString& newStem);
    void moveAfter(const QString& stem, const QString& otherStem);

private:
    qsizetype indexOf(const QString& stem) const;

    QString m_page;
    QList<FieldRow> m_rows;
};

/// The order in which a job takes the files, and after how many of them it shows each of the steps 1% to 99%.
struct Walk {
    FieldTable table;
    QList<int> steps;
};

/// How a game's characters are kept on disk.
struct CharacterFormat {
    QString extension; ///< Of the index file, with the dot.
    Walk saving;
    Walk opening;
};

CharacterFormat vyrFormat();
CharacterFormat qelmarkFormat();
