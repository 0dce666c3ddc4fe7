#pragma once

#include "einstellungen/merklisten.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class Einstellungsspeicher;
class Fehlerbericht;
class Fehlerliste;

// One entry of a remembered-list menu.
struct Recenteintrag {
    QString pfad;
    QString text;   // what the menu shows after the entry's number
    bool vorhanden; // the file or folder exists; a missing one is shown disabled
};

// The remembered lists as the program uses them: the entries the three menus show, adding an
// entry, emptying a list, the last opened file, the copy for an abandoned session, and the
// remembered-files file. The store holds the lists; the menus follow `eintraegeGeaendert`.
class GemerkteDateien : public QObject {
    Q_OBJECT
public:
    // `fehlerliste` hears of an entry that could not be stored.
    explicit GemerkteDateien(Einstellungsspeicher& speicher, Fehlerliste* fehlerliste = nullptr);

    // Reads a menu list's entries from the store again.
    void einlesen(Merkliste liste);
    // Reads those of the three menu lists that show no entry yet.
    void einlesenWennLeer();
    const QList<Recenteintrag>& eintraege(Merkliste liste) const;

    // Writes `wert` as the newest entry of the list and rotates it.
    void hinzufuegen(Merkliste liste, const QString& wert);
    void leeren(Merkliste liste);

    // Makes `pfad` the most recent list file.
    void zuletztGeoeffnet(const QString& pfad) { hinzufuegen(Merkliste::Liste, pfad); }
    bool istZuletztGeoeffnet(const QString& pfad) const;
    bool istGemerkt(Merkliste liste, const QString& pfad) const;

    // "Optionen" / "AbgebrocheneDatei".
    void abgebrocheneDateiMerken(const QString& pfad);
    // The copy that a run which did not end properly left behind: the setting as the start finds
    // it, when its file is there. Taken once at the start, before this run's first open names
    // its own copy in the setting, and kept for the whole run.
    void liegengebliebeneKopieFeststellen();
    const QString& liegengebliebeneKopie() const { return m_liegengebliebeneKopie; }

    // Appends one line to the remembered-files file, keeping its encoding.
    void inMerkdateiAufnehmen(const QString& pfad, Fehlerbericht& bericht) const;
    // The paths of the remembered-files file: lines with a "/", each path once.
    QStringList merkdateiLesen() const;
    // "Kartuma_Merkliste.txt" in the program's data folder.
    static QString merkdatei();

Q_SIGNALS:
    void eintraegeGeaendert(Merkliste liste);

private:
    QList<Recenteintrag>& menueliste(Merkliste liste);

    Einstellungsspeicher& m_speicher;
    Fehlerliste* const m_fehlerliste;
    QList<Recenteintrag> m_ordner;
    QList<Recenteintrag> m_dateien;
    QList<Recenteintrag> m_liste;
    QString m_liegengebliebeneKopie;
};
