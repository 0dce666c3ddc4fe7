#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

// Sections of keys with text values, as the settings file holds them. Names are compared without
// letter case but kept as first created; sections and keys keep the order of their creation.
// Every lookup is a hash lookup, since settings are read in loops.
class Inidaten {
public:
    using Eintrag = std::pair<QString, QString>; // key, value

    struct Bereich {
        QString name;
        QList<Eintrag> eintraege;
        QHash<QString, qsizetype> position; // folded key -> index in `eintraege`
    };

    // The value, or nullptr when the key does not exist.
    const QString* wert(const QString& bereich, const QString& schluessel) const;
    QList<Eintrag> eintraege(const QString& bereich) const;
    const std::vector<Bereich>& bereiche() const { return m_bereiche; }
    bool leer() const { return m_bereiche.empty(); }

    // Each returns whether anything changed, so that an unchanged store is not written again.
    bool setzen(const QString& bereich, const QString& schluessel, const QString& wert);
    bool entfernen(const QString& bereich, const QString& schluessel);
    bool bereichEntfernen(const QString& bereich);
    bool allesEntfernen();

private:
    const Bereich* finden(const QString& bereich) const;
    void bereichVerwerfen(qsizetype index);

    std::vector<Bereich> m_bereiche;
    QHash<QString, qsizetype> m_position; // folded section name -> index in `m_bereiche`
};
