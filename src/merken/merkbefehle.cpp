/*
 * Carries out the remember commands: adding the open file or its folder to the remembered lists,
 * emptying a list, and removing one entry. Each step goes through the platform's question box, and
 * most play a sound. Adding first checks that the file or folder exists, then says whether it was
 * already remembered. Emptying shows the list's entries and asks twice. Removing deletes matching
 * values straight from the stored settings section, then rereads the list so the remembered lists
 * follow.
 */
#include "merken/merkbefehle.h"

#include "gemeinsam/kurztext.h"
#include "gemeinsam/pfadteile.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"

#include <QFileInfo>

namespace {

// The length in characters above which the full overview is rebuilt with shortened paths.
constexpr qsizetype kUebersichtHoechstens = 900;
// The length above which a shortened path is cut again by kurztext.
constexpr qsizetype kKurzpfadHoechstens = 45;

// The texts of the two questions asked before a list is emptied: the title, the first question
// with its note, and the confirming second question.
struct Leerfragen {
    QString titel;
    QString frage;
    QString hinweis;
    QString zweiteFrage;
};

Leerfragen leerfragen(Merkliste liste) {
    const QString dateienBleiben = QStringLiteral("(Die Dateien bleiben unberührt)");
    switch (liste) {
    case Merkliste::Ordner:
        return {QStringLiteral("Kartuma  -  Ordner-Liste"),
                QStringLiteral("Die Liste mit den bisher gemerkten Ordnern löschen?"),
                QStringLiteral("(Die Ordner bleiben unberührt)"),
                QStringLiteral("Liste löschen? (Die Ordner bleiben unberührt)")};
    case Merkliste::Dateien:
        return {QStringLiteral("Kartuma  -  Datei-Liste"),
                QStringLiteral("Die Liste mit den gemerkten Dateien löschen?"), dateienBleiben,
                QStringLiteral("Liste löschen? ") + dateienBleiben};
    // Every other list value, including the list of recently opened files, gets the opened-files
    // texts.
    default:
        return {QStringLiteral("Kartuma  -  Öffnen-Liste"),
                QStringLiteral("Die Liste mit den bisher geöffneten Dateien löschen?"),
                dateienBleiben, QStringLiteral("Liste löschen? ") + dateienBleiben};
    }
}

// One line per entry, "1. /pfad"; paths are shortened when the whole would be too long to read.
QString uebersicht(const QList<Recenteintrag>& eintraege) {
    // Builds the numbered lines, counting from 1, with either full or shortened paths.
    const auto bauen = [&eintraege](bool kuerzen) {
        QString text;
        int nummer = 0;
        for (const Recenteintrag& eintrag : eintraege) {
            QString pfad = eintrag.pfad;
            if (kuerzen) {
                pfad = pfadkurz(pfad, 3);
                // pfadkurz with 3 runs first. Only when that result is still over 45 characters is
                // it cut again with kurztext and 20.
                if (pfad.size() > kKurzpfadHoechstens)
                    pfad = kurztext(pfad, 20);
            }
            text += QString::number(++nummer) + QStringLiteral(". ") + pfad + kZeilenende;
        }
        return text;
    };
    // Full paths come first. The text is rebuilt with shortened paths only when it exceeds 900
    // characters, so short lists keep their complete paths. An empty list gives no lines and ends
    // in "Leer" instead of the question.
    QString text = bauen(false);
    if (text.size() > kUebersichtHoechstens)
        text = bauen(true);
    return text + kZeilenende +
           (eintraege.isEmpty() ? QStringLiteral("Leer") : QStringLiteral("Löschen?")) +
           kZeilenende;
}

} // namespace

void Merkbefehle::dateiMerken() {
    dateiMerken(m_programm.dokument.buch());
}

void Merkbefehle::dateiMerken(const QString& datei) {
    // The folder part followed by the file part of datei is what gets checked and stored.
    const QString pfad = ordnerteil(datei) + dateiteil(datei);
    // The sound plays before any notice, including when nothing ends up remembered.
    m_programm.ton(Schalterton::Standard);
    const QString titel = QStringLiteral("Kartuma - Datei merken");
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    // A file that does not exist is not added, and the notice asks to save or open a file first.
    if (!dateiVorhanden(pfad)) {
        rueckfrage.fragen(hinweis(QStringLiteral("Erst speichern oder eine Datei öffnen."), titel));
        return;
    }
    // Asked before adding so the notice can say whether the file was already there. hinzufuegen is
    // called in both cases.
    const bool schon = m_programm.gemerkte.istGemerkt(Merkliste::Dateien, pfad);
    m_programm.gemerkte.hinzufuegen(Merkliste::Dateien, pfad);
    rueckfrage.fragen(hinweis(schon ? QStringLiteral("Die Datei war schon gemerkt.")
                                    : QStringLiteral("Datei gemerkt."),
                              titel));
}

void Merkbefehle::ordnerMerken() {
    const QString titel = QStringLiteral("Kartuma - Ordner merken");
    m_programm.ton(Schalterton::Standard);
    const QString ordner = ordnerteil(m_programm.dokument.buch());
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    // An empty folder part, or one that is not a directory, is rejected. The notice shows the
    // folder text above the message.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        rueckfrage.fragen(
            hinweis(ordner + kZeilenende +
                        QStringLiteral("Nicht gefunden. Erst speichern oder eine Datei öffnen."),
                    titel));
        return;
    }
    const bool schon = m_programm.gemerkte.istGemerkt(Merkliste::Ordner, ordner);
    m_programm.gemerkte.hinzufuegen(Merkliste::Ordner, ordner);
    rueckfrage.fragen(hinweis(schon ? QStringLiteral("Der Ordner war schon gemerkt.")
                                    : QStringLiteral("Ordner gemerkt."),
                              titel));
}

void Merkbefehle::listeLeeren(Merkliste liste) {
    const Leerfragen fragen = leerfragen(liste);
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    const QString erste = fragen.frage + kZeilenende + fragen.hinweis + kZeilenende + kZeilenende +
                          uebersicht(m_programm.gemerkte.eintraege(liste));
    // The default answer is Cancel, and any answer but OK stops. The list is emptied only after
    // both questions are answered with OK.
    if (rueckfrage.fragen({erste, fragen.titel, Symbol::Frage, Knoepfe::OkAbbrechen,
                           Antwort::Abbrechen}) != Antwort::Ok)
        return;
    if (rueckfrage.fragen({fragen.zweiteFrage + kZeilenende,
                           QStringLiteral("Kartuma  -  Öffnen-Liste"), Symbol::Frage,
                           Knoepfe::OkAbbrechen, Antwort::Abbrechen}) != Antwort::Ok)
        return;
    m_programm.gemerkte.leeren(liste);
    // The delete sound plays only after the list has been emptied.
    m_programm.ton(Schalterton::Loeschen);
}

int Merkbefehle::eintragEntfernen(const QString& pfad, const QString& bereich) {
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    // The settings section name decides which list is meant. An unknown section gets a notice and
    // returns 0.
    const std::optional<Merkliste> liste = merklisteVonBereich(bereich);
    if (!liste) {
        rueckfrage.fragen(hinweis(
            QStringLiteral("Zuordnung nicht möglich. Bitte die Merk-Liste neu öffnen (Pfeil V)")));
        return 0;
    }
    const QString frage = pfad + kZeilenende + kZeilenende +
                          QStringLiteral("Die markierte Zeile aus der Merkliste entfernen?") +
                          kZeilenende + QStringLiteral("(Die Datei bleibt unberührt)") +
                          kZeilenende;
    if (rueckfrage.fragen(abbrechbareFrage(frage, Knoepfe::OkAbbrechen,
                                           QStringLiteral("Kartuma  -  Löschen"))) != Antwort::Ok)
        return 0;
    Einstellungsspeicher& speicher = m_programm.einstellungen;
    int entfernt = 0;
    // "Recent00" too: else the next rotation would bring the entry back.
    for (const auto& [schluessel, wert] : speicher.bereichAuflisten(bereich)) {
        // Each stored key whose value matches pfad is deleted, so duplicates all go, and each
        // deletion plays the delete sound.
        if (!gleicherEintrag(*liste, wert, pfad))
            continue;
        speicher.einstellungLoeschen(bereich, schluessel);
        m_programm.ton(Schalterton::Loeschen);
        ++entfernt;
    }
    // The list is reread from the settings so the remembered lists show the deletions. This also
    // happens when nothing matched.
    m_programm.gemerkte.einlesen(*liste);
    // 0 when no stored value matched. Cancelling the question above also returns 0.
    return entfernt;
}
