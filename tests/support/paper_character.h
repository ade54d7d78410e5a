/*
 * Keeps texts and ticks in two maps, so that code which reads or fills a Character can run without
 * a window.
 */
#pragma once

#include "sheet/character.h"

#include <QMap>

/// A character without widgets, in which every field holds the same text until it is given another.
class PaperCharacter : public Character
{
public:
    explicit PaperCharacter(QString prefix, QString usualText = {})
        : m_prefix(std::move(prefix))
        , m_usualText(std::move(usualText))
    {
    }

    QString prefix() const override { return m_prefix; }
    // A field never restored gives the usual text; one restored to an empty text stays empty.
    QString text(const Field& field) const override { return m_texts.value(key(field), m_usualText); }
    bool isTicked(const Field& field) const override { return m_ticks.value(key(field)); }
    void restore(const Field& field, const QString& text) override { m_texts[key(field)] = text; }
    void setTicked(const Field& field, bool ticked) override { m_ticks[key(field)] = ticked; }

private:
    // Gives, say, "VyrSheet.NamnText", so equal control names on two pages stay apart.
    static QString key(const Field& field) { return field.page + '.' + field.control; }

    QString m_prefix;
    QString m_usualText;
    QMap<QString, QString> m_texts;
    QMap<QString, bool> m_ticks;
};
