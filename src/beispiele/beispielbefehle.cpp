/*
 * Builds a sample list on request. erstellen checks the index, then asks the user: the plus and
 * minus sample asks for its number range through grenzeFragen, every other sample asks a plain OK
 * or Cancel question. It then writes the generated text into the private folder under a fresh
 * name, hands that path to the list opener and switches to the list page. The random engine seeded
 * in the constructor is shared by every call, so repeated samples draw new numbers. A missing
 * private folder is reported to the error list and ends the command.
 */
#include "beispiele/beispielbefehle.h"

#include "beispiele/beispiellisten.h"
#include "desktop/schalenbefehle.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/privatordner.h"
#include "gemeinsam/textzeilen.h"
#include "listen/listenoeffner.h"
#include "listen/textdatei.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"

Beispielbefehle::Beispielbefehle(Programm& programm, Listenoeffner& oeffner,
                                 Seitensteuerung& seiten)
    : m_programm(programm), m_oeffner(oeffner), m_seiten(seiten), m_zufall(std::random_device{}()) {
}

void Beispielbefehle::erstellen(int art) {
    // An index outside 0 to kBeispielarten - 1, such as -1 or 6, does nothing, which keeps the
    // later at() and beispielzeilen lookups in range.
    if (art < 0 || art >= kBeispielarten)
        return;
    const Beispielart& beispiel = beispielarten().at(size_t(art));
    const QString titel = kProgrammtitel + QStringLiteral(" - ") + beispiel.beschriftung;
    int grenze = 0;
    if (art == kPlusMinus) {
        grenze = grenzeFragen(titel, beispiel.frage);
        // 0 is grenzeFragen's cancel value; 20 or 100 go on as the range.
        if (grenze == 0)
            return;
    } else if (m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
                   beispiel.frage + kZeilenende, Knoepfe::OkAbbrechen, titel)) != Antwort::Ok) {
        return;
    }
    // Only a folder that nobody else may enter: the names of a sample's companions (its page,
    // its abandoned-session copy) are easy to foresee.
    Fehlschlag fehlschlag;
    const QString ordner = privatordner(&fehlschlag);
    if (ordner.isEmpty()) {
        Fehlerbericht bericht(m_programm.fehlerliste);
        bericht.fehlschlag(fehlschlag);
        bericht.melden(beispiel.beschriftung + u' ' + privatordnerPfad());
        return;
    }
    // The file name joins the folder, the product name, the sample's file part and a tempName, so
    // each call writes a new file.
    const QString pfad = ordner + kProgrammtitel + beispiel.dateiteil + tempName();
    const QString text =
        beispieltext(art, beispielzeilen(art, grenze, m_zufall), m_programm.plattform.uhr.jetzt());
    // A failed write leaves no file: the open reports it as missing.
    textdateiSchreiben(pfad, text, Textkodierung::Windows1252);
    m_oeffner.listeEinlesen(pfad);
    m_seiten.umschalten(Seite::Liste);
}

int Beispielbefehle::grenzeFragen(const QString& titel, const QString& frage) {
    const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
        frage + kZeilenende + kZeilenende + QStringLiteral("Ja = 1 bis 20") + kZeilenende +
            kZeilenende + QStringLiteral("Nein = 1 bis 100") + kZeilenende,
        Knoepfe::JaNeinAbbrechen, titel));
    // Yes means numbers 1 to 20 and No means 1 to 100; any other answer, such as Cancel, gives 0,
    // which erstellen takes as a stop.
    if (antwort == Antwort::Ja)
        return 20;
    if (antwort == Antwort::Nein)
        return 100;
    return 0;
}
