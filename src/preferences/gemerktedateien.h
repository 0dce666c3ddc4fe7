#pragma once

#include <QString>
#include <QStringList>

class Fehlerbericht;

// What opening a list tells the remembered lists: the most recent file, the copy for an
// abandoned session, and the remembered-files file for inserted files. All of it is kept in
// this one place.
class GemerkteDateien {
public:
    // Makes `pfad` the most recent file ("Recent00") and rebuilds the recent list from it.
    void zuletztGeoeffnet(const QString& pfad);
    // Paths of the recent-files menu, newest first.
    const QStringList& zuletzt() const { return m_zuletzt; }
    bool istZuletztGeoeffnet(const QString& pfad) const;

    // "Optionen" / "AbgebrocheneDatei".
    void abgebrocheneDateiMerken(const QString& pfad) { m_abgebrocheneDatei = pfad; }
    const QString& abgebrocheneDatei() const { return m_abgebrocheneDatei; }

    // Appends one line to the remembered-files file, keeping its encoding.
    void inMerkdateiAufnehmen(const QString& pfad, Fehlerbericht& bericht) const;
    // "Kartuma_Merkliste.txt" in the program's data folder.
    static QString merkdatei();

private:
    QStringList m_zuletzt;
    QString m_abgebrocheneDatei;
};
