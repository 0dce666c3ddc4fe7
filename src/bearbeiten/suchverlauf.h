#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class Einstellungsspeicher;
class Fehlerliste;

// The history of the list's search box: the terms entered in this run, and the stored history in
// "Recent_Suche", newest first. New terms wait and are written together after a pause in typing,
// so a keystroke never waits for the store.
class Suchverlauf {
public:
    Suchverlauf(Einstellungsspeicher& speicher, Fehlerliste& fehlerliste);

    // The stored history for the drop-down list, newest first, each entry once. Only the oldest
    // entry counts as entered in this run; with no history nothing does.
    QStringList laden();
    // True when `text` is a new term: not empty and not entered in this run ("aus" is new after
    // "haus"). It is then known and waits to be stored.
    bool merken(const QString& text);
    bool wartet() const { return !m_wartend.isEmpty(); }
    // Stores the waiting terms, the oldest first, each rotated into the history. A store that
    // cannot be written is recorded in the error list as "Suche (Eingabeliste)".
    void sichern();
    // The history was emptied: no term counts as entered any more.
    void vergessen();

private:
    Einstellungsspeicher& m_speicher;
    Fehlerliste& m_fehlerliste;
    QSet<QString> m_bekannt;
    QStringList m_wartend;
};
