#include "listen/speicherbefehle.h"

#include "adressleiste/adresszeile.h"
#include "desktop/schalenbefehle.h"
#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/dateizeit.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/programmordner.h"
#include "listen/dateitypen.h"
#include "listen/listenschreiber.h"
#include "listen/statustext.h"
#include "listen/textdatei.h"
#include "oberflaeche/arbeitsrahmen.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/dateiwahl.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "programm/unterbrechung.h"
#include "sicherung/abgebrochenedatei.h"
#include "sicherung/dateischutz.h"
#include "sicherung/sicherungskopie.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

Frage unterbrechungsfrage() {
    return abbrechbareFrage(
        QStringLiteral("Speichervorgang durch Eingabe unterbrochen.") + kZeilenende + kZeilenende +
        QStringLiteral("OK = Speichern der Vokabel-Liste fortsetzen?") + kZeilenende);
}

Frage fehlschlagFrage(const QString& pfad, const Fehlschlag& grund, Ziel ziel) {
    const QString ohneSpeichern =
        ziel == Ziel::Beenden
            ? QStringLiteral("Nein = ohne Speichern beenden (die Veränderungen bleiben in einer "
                             "Kopie, die der nächste Start anbietet)")
            : QStringLiteral("Nein = ohne Speichern weiter (die Veränderungen gehen verloren)");
    return {QStringLiteral("Die Liste wurde nicht gespeichert:") + kZeilenende + pfad +
                kZeilenende + kZeilenende + QStringLiteral("Grund: ") + grund.beschreibung +
                QStringLiteral(" (Fehler ") + QString::number(grund.nummer) + u')' + kZeilenende +
                kZeilenende +
                QStringLiteral("Ja = Speichern unter... (einen anderen Ort oder Namen wählen)") +
                kZeilenende + kZeilenende + ohneSpeichern + kZeilenende + kZeilenende +
                QStringLiteral("Abbrechen = bei der Liste bleiben") + kZeilenende,
            kProgrammtitel + QStringLiteral(" - Liste speichern"), Symbol::Warnung,
            Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen};
}

} // namespace

Speicherbefehle::Speicherbefehle(Programm& programm, const Listenoberflaeche& ui)
    : m_programm(programm), m_ui(ui) {}

bool Speicherbefehle::listeSpeichern(const QString& pfadAngabe, bool voll) {
    Vokabelliste& liste = m_programm.liste;
    Listendokument& dokument = m_programm.dokument;
    const QString pfad = pfadAngabe.isEmpty() ? dokument.buch() : pfadAngabe;
    m_fehlschlag = {};
    if (pfad.isEmpty())
        return false;
    Fehlerbericht bericht(m_programm.fehlerliste);
    Arbeitsrahmen rahmen(*m_ui.seitentitel, *m_ui.status, QStringLiteral("Sichern..."), 10);
    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();

    // A file that is no list, or that another program changed, is kept before it is replaced;
    // when keeping it fails, nothing is written over it. The quiet save keeps another program's
    // version of the list's own file too; its other targets (the abandoned-session copy) are the
    // program's own files.
    const bool eigeneDatei = pfad == dokument.dateikennung();
    // The list's file may be a link the learner made to keep it elsewhere; any other file
    // written here (the abandoned-session copy) is the program's own, and a link in its place
    // was planted, not chosen.
    const Verknuepfung verknuepfung =
        pfad == dokument.buch() ? Verknuepfung::Folgen : Verknuepfung::Ablehnen;
    bool schreiben =
        voll ? fremdeDateiUmbenennen(pfad, bericht) && veraenderteDateiKopieren(pfad, bericht)
             : !eigeneDatei || veraenderteDateiKopieren(pfad, bericht);
    if (schreiben && voll)
        m_ui.adresse->lichtAktualisieren(dokument.buch());
    bool geschrieben = false;
    if (schreiben) {
        std::vector<qsizetype> zeilen;
        const std::optional<QByteArray> text =
            voll ? volleDateiErstellen(jetzt, &zeilen)
                 : listendateiErstellen(liste, dokument.kodierung(), jetzt, Schreibaufsicht{});
        // A file the user keeps under several names (hard links) is written in place, so every
        // name sees the list; that needs a backup that is a copy, whichever kind of save it is.
        const bool geteilt = text && dateiVorhanden(pfad) && mitAnderenNamenGeteilt(pfad);
        // The backup is taken only once the save is certain: it shares the old file's content
        // until the new file replaces it, and an interrupted save must leave no such tie behind.
        // A failed backup has its own line in the error list; the save goes on without it.
        Fehlerbericht sicherung(m_programm.fehlerliste);
        bool gesichert = false;
        if (text && dateiVorhanden(pfad) &&
            (geteilt || (voll && liste.attribute().listeVeraendert))) {
            gesichert = !sicherungskopieErstellen(pfad, jetzt, sicherung, geteilt).isEmpty();
            if (gesichert)
                m_ui.status->textSetzen(QStringLiteral("Sicherungskopie...") +
                                        jetzt.toString(QStringLiteral("hh:mm")));
        }
        sicherung.melden(QStringLiteral("Sicherungskopie"));
        if (text) {
            m_ui.status->fortschrittsanzeige(50);
            Fehlschlag fehlschlag;
            // Without its backup copy the shared file is replaced as any other: the other names
            // lose the new list, but no half-written file can lose the old one.
            geschrieben =
                !(geteilt && gesichert
                      ? kodierteDateiAnOrtSchreiben(pfad, *text, &fehlschlag, verknuepfung)
                      : kodierteDateiSchreiben(pfad, *text, &fehlschlag, verknuepfung))
                     .isEmpty();
            if (!geschrieben)
                bericht.fehlschlag(fehlschlag);
        }
        if (geschrieben && voll)
            gespeichertZeigen(pfad, zeilen);
        if (geschrieben)
            dokument.geschrieben(pfad, dateistempelLesen(pfad));
    }
    rahmen.beenden();
    if (!geschrieben) {
        m_fehlschlag = bericht.anstehender();
        m_fehlschlagPfad = pfad;
    }
    bericht.melden(QStringLiteral("Liste speichern"));
    return geschrieben;
}

// The full save's file: a key or mouse press while composing asks whether to go on.
std::optional<QByteArray> Speicherbefehle::volleDateiErstellen(const QDateTime& jetzt,
                                                               std::vector<qsizetype>* zeilen) {
    // The question offers "OK" and "Abbrechen"; only "OK" goes on.
    Unterbrechung unterbrechung(m_programm, unterbrechungsfrage(), Antwort::Abbrechen);
    const Schreibaufsicht aufsicht{[&] { return unterbrechung.weiter(); },
                                   [&] {
                                       m_ui.status->fortschrittsanzeige(10);
                                   }};
    return listendateiErstellen(m_programm.liste, m_programm.dokument.kodierung(), jetzt, aufsicht,
                                zeilen);
}

bool Speicherbefehle::fremdeDateiUmbenennen(const QString& pfad, Fehlerbericht& bericht) {
    const QFileInfo info(pfad);
    if (!info.isFile() || info.size() < 1 || siehtAusWieListe(pfad))
        return true;
    const QString neu = umbenennungsname(pfad, m_programm.plattform.uhr.jetzt());
    Fehlschlag fehlschlag;
    if (!umbenennenOhneErsetzen(pfad, neu, &fehlschlag)) {
        bericht.fehlschlag(fehlschlag);
        return false;
    }
    m_programm.plattform.rueckfrage.fragen(hinweis(
        QStringLiteral("Text-Format für Liste nicht erkannt. Die Datei bleibt unberührt. ") +
        kZeilenende + pfad + kZeilenende + kZeilenende + QStringLiteral("Neuer Datei-Name:") +
        kZeilenende + neu + kZeilenende));
    return true;
}

bool Speicherbefehle::veraenderteDateiKopieren(const QString& pfad, Fehlerbericht& bericht) {
    // Another file than the one opened or last saved, or that file changed by another program
    // since: its content is kept under "~" + name.
    if (!dateiVorhanden(pfad) || m_programm.dokument.wieHinterlassen(pfad, dateistempelLesen(pfad)))
        return true;
    const QString kopie = tildekopiename(pfad);
    Fehlschlag fehlschlag;
    if (!dateiKopieren(pfad, kopie, &fehlschlag)) {
        bericht.fehlschlag(fehlschlag);
        return false;
    }
    m_programm.gemerkte.zuletztGeoeffnet(kopie);
    m_programm.plattform.rueckfrage.fragen(
        hinweis(QStringLiteral("Hinweis: Die Datei wurde (extern) verändert.") + kZeilenende +
                pfad + kZeilenende + kZeilenende +
                QStringLiteral("Der Inhalt bleibt unberührt unter dem Dateinamen:") + kZeilenende +
                kopie + kZeilenende));
    return true;
}

// Marks are set only once the file holds the rows: a failed write must not look saved.
void Speicherbefehle::gespeichertZeigen(const QString& pfad, const std::vector<qsizetype>& zeilen) {
    Vokabelliste& liste = m_programm.liste;
    liste.zeilenMarkieren(zeilen, Zeilenmarke::Haken);
    liste.unveraendertSetzen();
    m_programm.dokument.gespeichert(pfad, dateistempelLesen(pfad));
    m_ui.adresse->textSetzen(pfad);
    m_ui.adresse->lichtAktualisieren(m_programm.dokument.buch());
    m_programm.ton(Schalterton::Speichern);
}

void Speicherbefehle::speichern() {
    Listendokument& dokument = m_programm.dokument;
    const QString& buch = dokument.buch();
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    const QString adresse = m_ui.adresse->text();
    // A sample list lives in the temporary folder, which the system empties: its first save
    // finds it a lasting place.
    if (adresse == buch && imTempordner(buch)) {
        speichernUnter();
        return;
    }
    if (adresse != buch) {
        const Antwort antwort = rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Bisheriger Datei-Namen:") + kZeilenende + buch + kZeilenende +
                kZeilenende + QStringLiteral("Veränderte Adresszeile:") + kZeilenende + adresse +
                kZeilenende + kZeilenende +
                QStringLiteral("Die Veränderung für den Datei-Namen übernehmen?"),
            Knoepfe::JaNeinAbbrechen));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja) {
            if (QFileInfo::exists(adresse)) {
                if (rueckfrage.fragen(abbrechbareFrage(
                        QStringLiteral("Die Datei ist schon vorhanden!") + kZeilenende +
                        QStringLiteral("Einen anderen Namen eingeben."))) != Antwort::Ok)
                    return;
                // The dialog starts at the typed file; the list only becomes it by a save.
                const QString bisher = buch;
                dokument.buchSetzen(adresse);
                if (!speichernUnter())
                    dokument.buchSetzen(bisher);
                return;
            }
            dokument.buchSetzen(adresse);
        } else if (!dateiVorhanden(buch)) {
            speichernUnter();
            return;
        }
    }
    if (rueckfrage.fragen(abbrechbareFrage(buch + kZeilenende + kZeilenende +
                                           QStringLiteral("Speichern?") + kZeilenende)) !=
        Antwort::Ok)
        return;
    if (dateiVorhanden(buch))
        listeSpeichern(buch, true);
    else
        speichernUnter();
}

bool Speicherbefehle::speichernUnter() {
    const Vokabelliste& liste = m_programm.liste;
    Listendokument& dokument = m_programm.dokument;
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    Fehlerbericht bericht(m_programm.fehlerliste);
    const QString buchVorher = dokument.buch();
    const bool temporaer = imTempordner(buchVorher);
    const QString ordner =
        ordnerVorhanden(buchVorher) && !temporaer
            ? ordnerteil(buchVorher)
            : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
    const QString vorschlag =
        buchVorher.isEmpty()
            ? QStringLiteral("Kartuma_") + liste.titelSpalte1() + u'-' + liste.titelSpalte2() +
                  QStringLiteral(".txt")
            : (temporaer ? namensteil(buchVorher) + QStringLiteral(".txt") : dateiteil(buchVorher));
    const QString gewaehlt = m_programm.plattform.dateiwahl.speichern(
        {QStringLiteral("Speichern unter..."), ordner, vorschlag,
         dateitypen({liste.titelSpalte1().left(7), liste.titelSpalte2().left(7)}), 0});
    if (gewaehlt.isEmpty())
        return false;
    m_ui.status->fortschrittsanzeige(10);
    bool gespeichert = false;
    QString frage = QStringLiteral("Speichern?") + kZeilenende + gewaehlt;
    if (QFileInfo::exists(gewaehlt))
        frage = gewaehlt + kZeilenende + kZeilenende +
                QStringLiteral("Eine Datei mit diesem Namen ist schon vorhanden.") + kZeilenende +
                QStringLiteral("Tipp: Abbrechen und unter einem neuen Namen speichern.") +
                kZeilenende + kZeilenende + QStringLiteral("Überschreiben?") + kZeilenende;
    if (rueckfrage.fragen(abbrechbareFrage(frage)) == Antwort::Ok) {
        m_ui.status->fortschrittsanzeige(30);
        m_ui.status->textSetzen(QStringLiteral("Bitte warten...Speichern in... ") +
                                dateiteil(gewaehlt));
        dokument.buchSetzen(gewaehlt);
        if (listeSpeichern(gewaehlt, true) && dateiVorhanden(gewaehlt)) {
            m_ui.status->fortschrittsanzeige(80);
            m_programm.gemerkte.zuletztGeoeffnet(gewaehlt);
            m_programm.ton(Schalterton::Speichern);
            gespeichert = true;
        } else {
            // The list stays with the file it came from; it was not saved anywhere else.
            dokument.buchSetzen(buchVorher);
            m_ui.adresse->textSetzen(buchVorher);
            m_programm.ton(Schalterton::Abgebrochen);
            rueckfrage.fragen(hinweis(gewaehlt + kZeilenende + kZeilenende +
                                          QStringLiteral("Fehler. Datei nicht gefunden."),
                                      kProgrammtitel, Symbol::Warnung));
        }
    }
    speichernUnterAbschliessen(bericht);
    return gespeichert;
}

void Speicherbefehle::speichernUnterAbschliessen(Fehlerbericht& bericht) {
    const QString buch = m_programm.dokument.buch();
    m_ui.status->textSetzen(QString());
    m_ui.status->hinweisSetzen(buch + QStringLiteral("  ") +
                               zahlGruppiert(QFileInfo(buch).size() / 1000) +
                               QStringLiteral(" KB"));
    m_ui.status->fortschrittsanzeige(0, false);
    bericht.melden(QStringLiteral("Speichern unter..."));
}

bool Speicherbefehle::neu() {
    Vokabelliste& liste = m_programm.liste;
    if (liste.attribute().listeVeraendert)
        speichern();
    const bool nochVeraendert = liste.attribute().listeVeraendert;
    if (nochVeraendert)
        m_programm.ton(Schalterton::Standard);
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Neue Liste erstellen?") + kZeilenende + kZeilenende +
            QStringLiteral("(Eine leere Liste für neue Vokabel-Einträge)") + kZeilenende +
            (nochVeraendert ? QStringLiteral("(Veränderungen gehen verloren)") : QString()) +
            kZeilenende)) != Antwort::Ok)
        return false;
    liste.titelSetzen(QStringLiteral("Englisch"), QStringLiteral("Deutsch Lektion 001"));
    liste.neu();
    m_programm.dokument.neu(neueAbgebrocheneDatei());
    m_ui.status->textSetzen(QStringLiteral("Neu"));
    m_ui.adresse->textSetzen(QString());
    m_programm.gemerkte.abgebrocheneDateiMerken(m_programm.dokument.abgebrocheneDatei());
    return true;
}

void Speicherbefehle::speichernWennVeraendert() {
    const Listenattribute& attribute = m_programm.liste.attribute();
    m_fehlschlag = {};
    if (attribute.listeVeraendert)
        speichern();
    else if (attribute.notenVeraendert)
        listeSpeichern(m_programm.dokument.buch(), false);
}

bool Speicherbefehle::minutenkopieSchreiben() {
    const Listenattribute& attribute = m_programm.liste.attribute();
    const QString kopie = m_programm.dokument.abgebrocheneDatei();
    // Whatever the page and whatever changed: an hour of drilling is only grades, and changes
    // made after a save are as much at risk as those before it.
    if (kopie.isEmpty() || !(attribute.listeVeraendert || attribute.notenVeraendert))
        return false;
    const QString zeit = m_programm.plattform.uhr.jetzt().toString(QStringLiteral("hh:mm"));
    if (!listeSpeichern(kopie, false))
        return false;
    m_ui.status->textSetzen(QStringLiteral("autom. Sicherungskopie ") + zeit +
                            QStringLiteral("  ") + dateiteil(kopie));
    return true;
}

void Speicherbefehle::abgebrocheneKopieAufraeumen() {
    const Listendokument& dokument = m_programm.dokument;
    const QString kopie = dokument.abgebrocheneDatei();
    if (!kopie.isEmpty() && QFileInfo::exists(kopie) &&
        abgebrocheneKopieLoeschen(dateizeit(dokument.buch()), dateizeit(kopie)))
        QFile::remove(kopie);
    m_programm.gemerkte.abgebrocheneDateiMerken(QString());
}

bool Speicherbefehle::vorDemOeffnenSichern() {
    const Listenattribute& attribute = m_programm.liste.attribute();
    const QString& buch = m_programm.dokument.buch();
    m_fehlschlag = {};
    if (attribute.listeVeraendert) {
        if (ohneEigeneDatei())
            speichernUnter();
        else
            listeSpeichern(buch, true);
    } else if (attribute.notenVeraendert && !buch.isEmpty()) {
        listeSpeichern(buch, false);
    }
    return !gescheitert() || nachFehlschlagFragen(Ziel::Oeffnen) != Ausweg::Bleiben;
}

// Asked again after a "Speichern unter..." that was cancelled or failed too, so the changes are
// only given up by an answer that says so.
Ausweg Speicherbefehle::nachFehlschlagFragen(Ziel ziel) {
    Fehlschlag grund = m_fehlschlag;
    QString pfad = m_fehlschlagPfad;
    for (;;) {
        m_programm.ton(Schalterton::Abgebrochen);
        const Antwort antwort =
            m_programm.plattform.rueckfrage.fragen(fehlschlagFrage(pfad, grund, ziel));
        if (antwort == Antwort::Abbrechen)
            return Ausweg::Bleiben;
        if (antwort == Antwort::Nein)
            return Ausweg::OhneSpeichern;
        m_fehlschlag = {};
        if (speichernUnter())
            return Ausweg::Gespeichert;
        if (gescheitert()) {
            grund = m_fehlschlag;
            pfad = m_fehlschlagPfad;
        }
    }
}

bool Speicherbefehle::ohneEigeneDatei() const {
    const QString& buch = m_programm.dokument.buch();
    return buch.isEmpty() || imTempordner(buch);
}

QString Speicherbefehle::abgebrocheneKopieSichern() {
    const Listendokument& dokument = m_programm.dokument;
    const QString kopie = dokument.abgebrocheneDatei();
    // Beside a new or sample list, the copy would not outlive the temporary folder.
    if (!kopie.isEmpty() && !ohneEigeneDatei() && listeSpeichern(kopie, false))
        return kopie;
    const QString ersatz =
        abgebrocheneDateiIn(programmordner(), dokument.buch().isEmpty() ? kopie : dokument.buch());
    if (programmordnerAnlegen() && listeSpeichern(ersatz, false))
        return ersatz;
    return {};
}
