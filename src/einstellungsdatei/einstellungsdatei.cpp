/*
 * Reads, writes and offloads the program's settings file. verarbeiten first gathers every store
 * entry through sammeln, which can be interrupted, and then runs one of three modes. einlesen asks
 * which file to read, feeds its lines to an Einstellungsleser, writes the result to the store in
 * one step and refreshes the window. speichern moves an existing file to a backup name before
 * writing, and auslagern writes only where no file exists and then empties the store. Each failure
 * goes into one Fehlerbericht, which is reported after the mode ends.
 */
#include "einstellungsdatei/einstellungsdatei.h"

#include "desktop/schalenbefehle.h"
#include "einstellungen/einstellungsdateiformat.h"
#include "einstellungen/freiername.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/dateiwahl.h"
#include "plattform/eingabewaechter.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "programm/unterbrechung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

// Line ending that joins the lines of every message below.
const QString z = kZeilenende;

// The first question of a read: the file found or not, and the choice between it and another.
// The path is named either way, so that the learner learns where the file belongs.
QString einleseFrage(const QString& pfad, bool vorhanden) {
    QString befund;
    if (vorhanden)
        befund = QStringLiteral("Die Datei mit Programm-Einstellungen wurde gefunden. ") + z +
                 QStringLiteral("(Hinweis: Ohne Einstellungen = Programm-Standard (Neuzustand oder "
                                "Istzustand))") +
                 z + z;
    else
        befund =
            QStringLiteral("Die Datei mit Programm-Einstellungen wurde nicht gefunden. ") + z +
            QStringLiteral("(Hinweis: Ohne Einstellungen = Standard (Programm im Neuzustand)") + z +
            QStringLiteral("Tipp: Die Datei mit Programm-Einstellungen suchen oder neu "
                           "speichern und im Programm-Ordner ablegen.") +
            z + z;
    // The text is the path, a blank line, the finding, then the two choices. einlesen treats Ja as
    // reading `pfad` and Nein as opening a file chooser.
    return pfad + z + z + befund + QStringLiteral("Ja = Standard-Datei einlesen") + z + z +
           QStringLiteral("Nein = Datei auswählen...") + z;
}

// Gives "number = description", for example "5 = text" for a failure with number 5.
QString fehlschlagZeile(const Fehlschlag& fehlschlag) {
    return QString::number(fehlschlag.nummer) + QStringLiteral(" = ") + fehlschlag.beschreibung;
}

// Shared by speichern and auslagern, which pass the failure the report currently holds.
QString nichtGespeichertText(const QString& pfad, const Fehlschlag& fehlschlag) {
    return QStringLiteral("Die Datei mit Programm-Einstellungen konnte nicht gespeichert werden:") +
           z + pfad + z + z + fehlschlagZeile(fehlschlag) + z;
}

// Asked while entries are gathered. Only Nein stops the gathering; Ja and Abbrechen both carry on.
Frage unterbrochenFrage() {
    return abbrechbareFrage(QStringLiteral("Unterbrochen durch eine Eingabe!") + z + z +
                                QStringLiteral("Weiter? (Empfohlen)") + z,
                            Knoepfe::JaNeinAbbrechen);
}

// Handed to the Unterbrechung that guards the line loop in einlesen, together with Antwort::Nein.
Frage ladenAbgebrochenFrage() {
    return abbrechbareFrage(
        QStringLiteral("Der Ladevorgang wurde durch eine Eingabe abgebrochen.") + z + z +
            QStringLiteral("Weiter einlesen?") + z,
        Knoepfe::JaNeinAbbrechen);
}

} // namespace

// Only references to `programm` and `status` are kept, so both must outlive this object.
Einstellungsdatei::Einstellungsdatei(Programm& programm, Statusleiste& status,
                                     Auffrischung auffrischung)
    : m_programm(programm), m_status(status), m_auffrischung(std::move(auffrischung)) {}

void Einstellungsdatei::verarbeiten(const QString& pfad, Einstellungsmodus modus) {
    const QString datei = pfad.isEmpty() ? m_programm.einstellungsdatei : pfad;
    // Collects the failures of whichever mode runs; they are reported once, at the end.
    Fehlerbericht bericht(m_programm.fehlerliste);
    const std::optional<QList<Einstellung>> eintraege = sammeln();
    // When sammeln returns none, no mode runs, reading included, even though einlesen does not use
    // the entries. The progress reset and the report still follow.
    if (eintraege) {
        switch (modus) {
        case Einstellungsmodus::Einlesen:
            einlesen(datei, bericht);
            break;
        case Einstellungsmodus::Speichern:
            speichern(datei, *eintraege, bericht);
            break;
        case Einstellungsmodus::Auslagern:
            auslagern(datei, *eintraege, bericht);
            break;
        }
    }
    // Resets the progress display on every path, including a gathering that was stopped.
    m_status.fortschrittsanzeige(0, false);
    bericht.melden(QStringLiteral("Einstellungen, Speichern/Laden"));
}

// A press is looked at only before an odd count, as the program always did; it waits for the
// next odd count meanwhile.
std::optional<QList<Einstellung>> Einstellungsdatei::sammeln() {
    Eingabewaechter& waechter = m_programm.plattform.eingabewaechter;
    // The LangeArbeit lives exactly as long as the gathering.
    const LangeArbeit arbeit(waechter);
    return einstellungenSammeln(
        m_programm.einstellungen,
        [&](qsizetype gezaehlt) {
            // Only an odd remainder is checked. A count of 305 gives 5, so a pending input is
            // asked about; 600 gives 0 and 2 gives 2, so both pass without a look.
            if (gezaehlt % 300 % 2 == 0 || !waechter.eingabeAnstehend())
                return true;
            // Returning false here is what makes sammeln give none.
            return m_programm.plattform.rueckfrage.fragen(unterbrochenFrage()) != Antwort::Nein;
        },
        [this](qsizetype bereich) {
            // The display jumps to 70 once the gathering reaches section number 2.
            if (bereich == 2)
                m_status.fortschrittsanzeige(70);
        });
}

void Einstellungsdatei::einlesen(const QString& pfad, Fehlerbericht& bericht) {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(
        abbrechbareFrage(einleseFrage(pfad, dateiVorhanden(pfad)), Knoepfe::JaNeinAbbrechen));
    // Abbrechen ends the read at once, without a refresh or a notice.
    if (antwort == Antwort::Abbrechen)
        return;
    QString datei = pfad;
    // The chooser starts in the folder of `pfad` with its file name preselected and shows the
    // settings filter first.
    if (antwort == Antwort::Nein) {
        datei = m_programm.plattform.dateiwahl.oeffnen(
            {QStringLiteral("Öffnen"),
             ordnerteil(pfad),
             dateiteil(pfad),
             {{QStringLiteral("Einstellungen [Nur-Text] (*Kartuma*Einstellung*.txt)"),
               QStringLiteral("*Kartuma*Einstellung*.txt")},
              {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")}},
             0});
        // A cancelled chooser or a missing file ends the read, again without a refresh.
        if (!dateiVorhanden(datei))
            return;
    }

    Einstellungsleser leser;
    // When Ja was chosen and the file is missing, nothing is read, but the window is still
    // refreshed and the notice reports 0 lines.
    if (dateiVorhanden(datei)) {
        QFile quelle(datei);
        QByteArray bytes;
        if (quelle.open(QIODevice::ReadOnly))
            bytes = quelle.readAll();
        // After a read error the bytes are dropped, so the loop sees no lines; the store is still
        // written with whatever the reader holds.
        if (quelle.error() != QFileDevice::NoError) {
            bericht.fehlschlag(dateiFehlschlag(datei, quelle.error()));
            bytes.clear();
        }
        const QString text = textDekodieren(bytes).text;
        Unterbrechung unterbrechung(m_programm, ladenAbgebrochenFrage(), Antwort::Nein);
        Textzeilen zeilen(text);
        QStringView zeile;
        // The loop stops at the last line or when the interruption says so. Lines read up to that
        // point are still written.
        while (zeilen.naechste(&zeile) && unterbrechung.weiter()) {
            leser.zeileLesen(zeile);
            // The progress display advances once every 300 lines.
            if (leser.zeilen() % 300 == 0)
                m_status.fortschrittsanzeige(10);
        }
        // One write for the whole file: the store file is replaced once, not once a line.
        const Fehlschlag fehlschlag =
            m_programm.einstellungen.einstellungenSchreiben(leser.einstellungen());
        if (fehlschlag.nummer != 0)
            bericht.fehlschlag(fehlschlag);
    }

    // Runs even when no file was read.
    auffrischen();
    QString text = QStringLiteral("Hinweis:") + z + z + QString::number(leser.zeilen()) +
                   QStringLiteral(" Programm-Einstellungen wurden aus der Datei eingelesen. Alle "
                                  "Einstellungen werden wirksam beim nächsten Programmstart.");
    // The count of skipped lines is added only when at least one was skipped.
    if (leser.uebersprungen() > 0)
        text += z + z + QString::number(leser.uebersprungen()) +
                QStringLiteral(" Zeilen ohne einen Bereich der Programm-Einstellungen wurden "
                               "übersprungen.");
    m_programm.plattform.rueckfrage.fragen(hinweis(text));
}

void Einstellungsdatei::auffrischen() {
    // A step the owner left empty is skipped.
    const auto aufrufen = [](const std::function<void()>& schritt) {
        if (schritt)
            schritt();
    };
    if (m_auffrischung.seiteZeigen)
        m_auffrischung.seiteZeigen(Seite::Einstellungen);
    GemerkteDateien& gemerkte = m_programm.gemerkte;
    // The three menu lists are reloaded from the store, which now holds the file's values.
    for (Merkliste liste : {Merkliste::Ordner, Merkliste::Dateien, Merkliste::Liste})
        gemerkte.einlesen(liste);
    // The toolbar is rebuilt only when the option reads exactly 1.
    if (m_programm.einstellungen.ein(Optionen::Symbolleiste))
        aufrufen(m_auffrischung.symbolleisteAufbauen);
    aufrufen(m_auffrischung.erscheinungAnwenden);
    aufrufen(m_auffrischung.adresszeileAuffrischen);
    m_programm.ton(Schalterton::Einblenden);
}

void Einstellungsdatei::speichern(const QString& pfad, const QList<Einstellung>& eintraege,
                                  Fehlerbericht& bericht) {
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    // Only Ok goes on to write.
    if (rueckfrage.fragen(abbrechbareFrage(pfad + z + z + QString::number(eintraege.size()) +
                                           QStringLiteral(" Programm-Einstellungen als Datei "
                                                          "speichern?") +
                                           z)) != Antwort::Ok)
        return;
    QString sicherung;
    // Only an existing file is backed up. `sicherung` receives the backup's path and is later
    // shown to the learner; it stays empty when no backup was made.
    if (QFileInfo::exists(pfad)) {
        // With every name taken, the old file stays where it is and the new content replaces it.
        const QString frei = freierName(pfad, QStringLiteral("Sicherungskopie von "));
        Fehlschlag fehlschlag;
        if (!frei.isEmpty())
            sicherung = dateiVerschieben(pfad, frei, &fehlschlag);
        if (fehlschlag.nummer != 0)
            bericht.fehlschlag(fehlschlag);
    }
    // The warning names the failure that schreiben has just recorded.
    if (!schreiben(pfad, eintraege, bericht)) {
        rueckfrage.fragen(hinweis(nichtGespeichertText(pfad, bericht.anstehender()), kProgrammtitel,
                                  Symbol::Warnung));
        return;
    }
    // The question lists the backup path (possibly empty) above the new file's path; Ok opens the
    // file with the desktop's program.
    if (rueckfrage.fragen(abbrechbareFrage(sicherung + z + pfad + z + z +
                                           QStringLiteral("Die Datei öffnen und sehen?"))) ==
        Antwort::Ok)
        Schalenbefehle(m_programm.plattform.schale, m_programm.fehlerliste)
            .programmDateiStarten(QString(), pfad);
}

// The first file written stays: later exits only empty the store. The store is emptied only
// when its values are safe in the file.
void Einstellungsdatei::auslagern(const QString& pfad, const QList<Einstellung>& eintraege,
                                  Fehlerbericht& bericht) {
    // schreiben is called only when the file is missing; an existing file skips straight to
    // emptying the store.
    if (!QFileInfo::exists(pfad) && !schreiben(pfad, eintraege, bericht)) {
        m_programm.plattform.rueckfrage.fragen(
            hinweis(QStringLiteral("Die Programm-Einstellungen wurden nicht gelöscht.") + z + z +
                        nichtGespeichertText(pfad, bericht.anstehender()),
                    kProgrammtitel, Symbol::Warnung));
        return;
    }
    m_programm.einstellungen.alleEinstellungenLoeschen();
}

bool Einstellungsdatei::schreiben(const QString& pfad, const QList<Einstellung>& eintraege,
                                  Fehlerbericht& bericht) {
    // The content is stamped with the clock's current time.
    const QByteArray bytes = einstellungsdateiBytes(eintraege, m_programm.plattform.uhr.jetzt());
    Fehlschlag fehlschlag;
    // The documents folder of a fresh account may not be there yet.
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        fehlschlag = fehlschlagVon(Fehlerart::PfadNichtGefunden);
    else if (dateiErsetzen(pfad, {bytes}, Verknuepfung::Ablehnen, &fehlschlag)) {
        // The file is read back and compared byte for byte, so a write that lost data counts as
        // failed.
        QFile zurueck(pfad);
        if (zurueck.open(QIODevice::ReadOnly) && zurueck.readAll() == bytes)
            return true;
        // A read-back error is reported as it is; a readable but different content is reported as
        // a device error.
        fehlschlag = zurueck.error() != QFileDevice::NoError
                         ? dateiFehlschlag(pfad, zurueck.error())
                         : fehlschlagVon(Fehlerart::GeraeteFehler);
    }
    // Failures from creating the folder or replacing the file end up here too.
    bericht.fehlschlag(fehlschlag);
    return false;
}

void Einstellungsdatei::externOeffnen() {
    const QString& standard = m_programm.einstellungsdatei;
    // The chooser starts in the settings file's folder with the standard settings file name
    // preselected.
    const QString datei = m_programm.plattform.dateiwahl.oeffnen(
        {QStringLiteral("Öffnen"),
         ordnerteil(standard),
         kEinstellungsdateiName,
         {{QStringLiteral("Nur-Text (*.txt)"), QStringLiteral("*.txt")},
          {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")}},
         0});
    // An empty result means the chooser was cancelled, and nothing is opened.
    if (!datei.isEmpty())
        Schalenbefehle(m_programm.plattform.schale, m_programm.fehlerliste)
            .programmDateiStarten(QString(), datei);
}
