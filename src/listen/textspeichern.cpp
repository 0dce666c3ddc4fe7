// The text page's save: the line check, the file dialog and its questions, the write, and the
// reading back of the written file as the open list.

#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textzeilen.h"
#include "listen/listenoeffner.h"
#include "listen/statustext.h"
#include "listen/textdatei.h"
#include "listen/textpruefung.h"
#include "listen/textseite.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/dateiwahl.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "programm/unterbrechung.h"
#include "seiten/seitenteile.h"
#include "sicherung/sicherungskopie.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

// The types a Linux user expects: "Alle Dateien" shows files without an extension too.
QList<Dateifilter> textdateitypen() {
    return {
        {QStringLiteral("Textdatei (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("Vokabel-Datei (*Vokabel*.txt)"), QStringLiteral("*Vokabel*.txt")},
        {QStringLiteral("Sicherungskopie (*.txt)"), QStringLiteral("*Sicherungskopie*.txt")},
        {QStringLiteral("Alle Dateien (*)"), QStringLiteral("*")},
    };
}

} // namespace

// Checks each line up to the last non-empty one. Example: the lines "info", "title", "a", "", ""
// give letzte 3 and one list line, because only non-empty lines from the third on are counted.
Textpruefung Textseite::pruefen() {
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    const QStringList zeilen = textseitenzeilen(m_e.textbereich.textbox->document()->toRawText());
    // Empty lines after the last text are no lines of the list; they are not counted.
    qsizetype letzte = zeilen.size();
    while (letzte > 0 && zeilen[letzte - 1].isEmpty())
        --letzte;
    qsizetype listenzeilen = 0;
    // User input during the check interrupts it and asks whether to go on. When weiter() returns
    // false, the whole save stops.
    Unterbrechung unterbrechung(
        m_programm,
        abbrechbareFrage(QStringLiteral("Unterbrochen durch eine Eingabe!") + kZeilenende +
                             kZeilenende + QStringLiteral("Weiter?") + kZeilenende,
                         Knoepfe::JaNeinAbbrechen),
        Antwort::Nein);
    for (qsizetype i = 0; i < letzte; ++i) {
        if (!unterbrechung.weiter())
            return Textpruefung::Halt;
        const qsizetype nummer = i + 1;
        if (nummer % 300 == 0)
            m_status.fortschrittsanzeige(10);
        if (nummer >= 3 && !zeilen[i].isEmpty())
            ++listenzeilen;
        // A line end counts as following whenever any line comes after this one in the full list,
        // trailing empty lines included, so the last checked line can still show ¶.
        const Zeilenbefund befund = textzeilePruefen(nummer, zeilen[i], i + 1 < zeilen.size());
        if (!befund.fehler)
            continue;
        // Each line is one paragraph of the box, so index i selects the faulty line for the user
        // to see.
        zeileAuswaehlen(i);
        const Antwort antwort =
            rueckfrage.fragen(abbrechbareFrage(fehlerfrageText(befund), Knoepfe::JaNeinAbbrechen));
        m_e.textbereich.textbox->setFocus();
        // "Nein" saves without checking the rest and "Ja" checks on; cancel or any other answer
        // stops the save.
        if (antwort == Antwort::Nein)
            return Textpruefung::OhnePruefung;
        if (antwort != Antwort::Ja)
            return Textpruefung::Halt;
    }
    // Shown only when every line was checked.
    rueckfrage.fragen(hinweis(pruefungsendeText(letzte, listenzeilen)));
    return Textpruefung::BisZumEnde;
}

void Textseite::zeileAuswaehlen(qsizetype index) {
    // An index past the last paragraph selects nothing.
    const QTextBlock block = m_e.textbereich.textbox->document()->findBlockByNumber(int(index));
    if (!block.isValid())
        return;
    QTextCursor auswahl(block);
    auswahl.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_e.textbereich.textbox->setTextCursor(auswahl);
    m_e.textbereich.textbox->ensureCursorVisible();
}

void Textseite::speichern() {
    // A stopped check saves nothing and only clears the status.
    if (pruefen() == Textpruefung::Halt) {
        speichernAbschliessen(QString());
        return;
    }
    const QString buch = m_programm.dokument.buch();
    const QDateTime jetzt = m_programm.plattform.uhr.jetzt();
    // The dialog opens in the list's folder when that folder exists, else in the user's documents
    // folder. It proposes the list's file name or, without a list, a name built from the current
    // date and time.
    const QString ordner =
        ordnerVorhanden(buch)
            ? ordnerteil(buch)
            : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
    const QString vorschlag = buch.isEmpty()
                                  ? QStringLiteral("Kartuma_%1.txt")
                                        .arg(jetzt.toString(QStringLiteral("dd.MM.yyyy hh.mm.ss")))
                                  : dateiteil(buch);
    const QString pfad = m_programm.plattform.dateiwahl.speichern(
        {QStringLiteral("Speichern unter..."), ordner, vorschlag, textdateitypen(), 0});
    // A cancelled dialog ends the save here, and the text stays marked as changed.
    if (pfad.isEmpty())
        return;
    m_status.fortschrittsanzeige(10);
    QString frage = QStringLiteral("Speichern?") + kZeilenende + pfad;
    if (QFileInfo::exists(pfad))
        frage = pfad + kZeilenende + kZeilenende +
                QStringLiteral("Eine Datei mit diesem Namen ist schon vorhanden.") + kZeilenende +
                kZeilenende + QStringLiteral("Überschreiben?") + kZeilenende;
    // Any answer but OK ends without writing, whether the file is new or exists already.
    if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(frage)) != Antwort::Ok) {
        speichernAbschliessen(pfad);
        return;
    }
    if (!schreiben(pfad)) {
        m_programm.ton(Schalterton::Abgebrochen);
        m_programm.plattform.rueckfrage.fragen(hinweis(
            pfad + kZeilenende + kZeilenende + QStringLiteral("Fehler. Datei nicht gefunden."),
            kProgrammtitel, Symbol::Warnung));
        speichernAbschliessen(pfad);
        return;
    }
    // Only a successful write clears the marker, so leaving afterwards asks no more.
    m_geaendert = false;
    lampeSetzen(QStringLiteral("GRUEN"));
    m_status.fortschrittsanzeige(80);
    m_programm.gemerkte.zuletztGeoeffnet(pfad);
    m_programm.ton(Schalterton::Speichern);
    // The file holds what the user wrote: the list in memory is not saved over it.
    m_oeffner.listeEinlesen(pfad, false);
    speichernAbschliessen(pfad);
}

bool Textseite::schreiben(const QString& pfad) {
    Fehlerbericht bericht(m_programm.fehlerliste);
    m_status.fortschrittsanzeige(30);
    // A failed backup has its own line in the error list; the text is written all the same.
    sicherungskopieErstellen(pfad, m_programm.plattform.uhr.jetzt(), bericht);
    bericht.melden(QStringLiteral("Sicherungskopie"));
    m_status.textSetzen(QStringLiteral("Bitte warten...Speichern in... ") + dateiteil(pfad));
    m_status.fortschrittsanzeige(50);
    // The text is split and joined again, so every paragraph and line separator of the box becomes
    // CR LF in the file. It is then encoded the way the file was read.
    const QString inhalt =
        textseitenInhalt(textseitenzeilen(m_e.textbereich.textbox->document()->toRawText()));
    Fehlschlag fehlschlag;
    // The learner chose the file in the dialog: a link there is the learner's own.
    const bool geschrieben = !kodierteDateiSchreiben(pfad, textKodieren(inhalt, m_kodierung),
                                                     &fehlschlag, Verknuepfung::Folgen)
                                  .isEmpty();
    if (!geschrieben) {
        bericht.fehlschlag(fehlschlag);
        bericht.melden(QStringLiteral("Text speichern unter..."));
    }
    // True only when the write returned the path.
    return geschrieben;
}

// Resets the status after any save attempt. With a path it also shows the size of the open list's
// file.
void Textseite::speichernAbschliessen(const QString& pfad) {
    const QString buch = m_programm.dokument.buch();
    m_status.textSetzen(QString());
    if (!pfad.isEmpty())
        m_status.hinweisSetzen(pfad + QStringLiteral("  ") +
                               zahlGruppiert(kilobyteGerundet(QFileInfo(buch).size())) +
                               QStringLiteral(" KB"));
    m_status.fortschrittsanzeige(0, false);
}
