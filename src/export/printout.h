#pragma once

#include "sheet/character.h"

#include <QMap>
#include <QStringList>

/// The text of an export, built line by line. In a line, {Name} stands for the text of that control on the present
/// page, and # for a row's number. Everything else is written as it stands.
class Printout
{
public:
    enum Format { Text, Html };

    struct Labelled {
        QString label;
        QString value;
    };

    Printout(const Character& character, Format format);

    bool isHtml() const { return m_format == Html; }
    QByteArray bytes() const;

    /// Turns to a page of the sheet, counted from 1.
    void page(int number);

    /// Makes {name} stand for a text that is not on the sheet.
    void define(const QString& name, const QString& text) { m_defined[name] = text; }

    QString text(const QString& control) const;
    bool isTicked(const QString& control) const;

    /// The rows, counted from 1, whose box of that family is not empty.
    QList<int> filledRows(const QString& family, int rows) const;

    void line(const QString& pattern = {}, int row = 0);
    void lines(const QStringList& patterns);

    /// The title between two empty lines, and then the lines.
    void heading(const QString& title, const QStringList& patterns = {});

    /// A line each. In HTML, whose letters are all as wide, the values are brought into line.
    void labelled(const QList<Labelled>& entries);

    /// HTML table cells, a line each, and the same as a whole row.
    void cells(const QStringList& patterns, int row = 0);
    void tableRow(const QStringList& patterns, int row = 0);

private:
    const Character& m_character;
    Format m_format;
    QString m_page;
    QMap<QString, QString> m_defined;
    QString m_output;
};
