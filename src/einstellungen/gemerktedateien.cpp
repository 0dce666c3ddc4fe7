#include "einstellungen/gemerktedateien.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/programmordner.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

GemerkteDateien::GemerkteDateien(Einstellungsspeicher& speicher, Fehlerliste* fehlerliste)
    : m_speicher(speicher), m_fehlerliste(fehlerliste) {}

QList<Recenteintrag>& GemerkteDateien::menueliste(Merkliste liste) {
    switch (liste) {
    case Merkliste::Ordner:
        return m_ordner;
    case Merkliste::Dateien:
        return m_dateien;
    default:
        return m_liste;
    }
}

const QList<Recenteintrag>& GemerkteDateien::eintraege(Merkliste liste) const {
    return const_cast<GemerkteDateien*>(this)->menueliste(liste);
}

void GemerkteDateien::einlesen(Merkliste liste) {
    if (!istMenueliste(liste))
        return;
    const QStringList pfade = recentLesen(m_speicher, liste);
    const QStringList texte = anzeigetexte(pfade);
    QList<Recenteintrag>& eintraege = menueliste(liste);
    eintraege.clear();
    for (qsizetype i = 0; i < pfade.size(); ++i)
        eintraege.append({pfade[i], texte[i], QFileInfo::exists(pfade[i])});
    Q_EMIT eintraegeGeaendert(liste);
}

void GemerkteDateien::einlesenWennLeer() {
    for (const Merkliste liste : {Merkliste::Ordner, Merkliste::Dateien, Merkliste::Liste})
        if (eintraege(liste).isEmpty())
            einlesen(liste);
}

void GemerkteDateien::hinzufuegen(Merkliste liste, const QString& wert) {
    const QString bereich = merklistenBereich(liste);
    Fehlschlag fehlschlag = m_speicher.einstellungSchreiben(bereich, recentSchluessel(0), wert);
    // The slot the failure stopped at: 00 for the new entry, else the end of the rotation.
    int erreicht = 0;
    if (fehlschlag.nummer == 0) {
        // Read from the store, not from the menu: right after the start no menu is built yet,
        // and a window of one would put the new entry over the newest one.
        const int menue = istMenueliste(liste) ? int(recentLesen(m_speicher, liste).size()) : 0;
        erreicht = rotationsfenster(liste, menue);
        fehlschlag = recentRotieren(m_speicher, liste, erreicht);
    }
    if (fehlschlag.nummer != 0 && m_fehlerliste) {
        Fehlerbericht bericht(*m_fehlerliste);
        bericht.fehlschlag(fehlschlag);
        bericht.melden(QStringLiteral(" Recents speichern") + QString::number(erreicht) + u' ' +
                       bereich);
    }
    einlesen(liste);
}

void GemerkteDateien::leeren(Merkliste liste) {
    m_speicher.bereichLoeschen(merklistenBereich(liste));
    einlesen(liste);
}

bool GemerkteDateien::istGemerkt(Merkliste liste, const QString& pfad) const {
    const QStringList gemerkt = recentLesen(m_speicher, liste);
    for (const QString& eintrag : gemerkt)
        if (gleicherEintrag(liste, eintrag, pfad))
            return true;
    return false;
}

bool GemerkteDateien::istZuletztGeoeffnet(const QString& pfad) const {
    return istGemerkt(Merkliste::Liste, pfad);
}

void GemerkteDateien::abgebrocheneDateiMerken(const QString& pfad) {
    m_speicher.schreiben(Optionen::AbgebrocheneDatei, pfad);
}

void GemerkteDateien::liegengebliebeneKopieFeststellen() {
    const QString kopie = m_speicher.lesen(Optionen::AbgebrocheneDatei);
    m_liegengebliebeneKopie = dateiVorhanden(kopie) ? kopie : QString();
}

QString GemerkteDateien::merkdatei() {
    return programmordner() + QStringLiteral("Kartuma_Merkliste.txt");
}

QStringList GemerkteDateien::merkdateiLesen() const {
    QFile datei(merkdatei());
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const DekodierterText inhalt = textDekodieren(datei.readAll());
    QStringList pfade;
    QSet<QString> gesehen;
    Textzeilen zeilen(inhalt.text);
    QStringView zeile;
    while (zeilen.naechste(&zeile)) {
        // The header line and stray text carry no "/".
        if (!zeile.contains(u'/'))
            continue;
        const QString pfad = zeile.toString();
        if (!gesehen.contains(pfad)) {
            gesehen.insert(pfad);
            pfade << pfad;
        }
    }
    return pfade;
}

void GemerkteDateien::inMerkdateiAufnehmen(const QString& pfad, Fehlerbericht& bericht) const {
    const QString datei = merkdatei();
    if (!programmordnerAnlegen()) {
        bericht.fehlschlag(Fehlerart::PfadNichtGefunden);
        return;
    }
    // Read and written under the store's lock: two running copies that add a file at the same
    // moment both keep their line.
    const Fehlschlag sperre = m_speicher.unterSperre([&] {
        // The program's own file: a link in its place is refused before anything is read
        // through it.
        if (istVerknuepfung(datei)) {
            bericht.fehlschlag(Fehlerart::VerknuepfungVorhanden);
            return;
        }
        DekodierterText bisher;
        QFile alt(datei);
        if (alt.exists()) {
            if (!alt.open(QIODevice::ReadOnly)) {
                bericht.fehlschlag(dateiFehlschlag(datei, alt.error()));
                return;
            }
            bisher = textDekodieren(alt.readAll());
        }
        if (!bisher.text.isEmpty() && !bisher.text.endsWith(u'\n') && !bisher.text.endsWith(u'\r'))
            bisher.text += kZeilenende;
        // Rewritten whole and renamed into place, so a crash never leaves half a list behind.
        Fehlschlag fehlschlag;
        if (!dateiErsetzen(datei,
                           {textKodieren(bisher.text + pfad + kZeilenende, bisher.kodierung)},
                           Verknuepfung::Ablehnen, &fehlschlag))
            bericht.fehlschlag(fehlschlag);
    });
    if (sperre.nummer != 0)
        bericht.fehlschlag(sperre);
}
