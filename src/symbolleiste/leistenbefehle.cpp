#include "symbolleiste/leistenbefehle.h"

#include "desktop/schalenbefehle.h"
#include "gemeinsam/pfadteile.h"
#include "listen/listenseite.h"
#include "listen/speicherbefehle.h"
#include "listen/textseite.h"
#include "oberflaeche/textfeldbefehle.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "sonderzeichen/sonderzeichenfeld.h"
#include "symbolleiste/werkzeugleiste.h"

#include <QApplication>

void leistenbefehleSetzen(Werkzeugleiste& leiste, Programm& programm, Seitensteuerung& seiten,
                          Listenseite& listenseite, Speicherbefehle& speicher, Textseite& textseite,
                          Sonderzeichenfeld& sonderzeichen, const std::function<void()>& drucken) {
    const auto seite = [&seiten](Seite ziel) {
        return [&seiten, ziel] {
            seiten.umschalten(ziel);
        };
    };
    leiste.befehlSetzen(QStringLiteral("Drucken"), drucken);
    leiste.befehlSetzen(QStringLiteral("Speichern"), [&programm, &speicher, &textseite] {
        if (programm.seiteaktuell == Seite::Text)
            textseite.speichern();
        else
            speicher.speichern();
    });
    leiste.befehlSetzen(QStringLiteral("Neu"), [&listenseite] { listenseite.neueListe(); });
    leiste.befehlSetzen(QStringLiteral("Lesen"), seite(Seite::Lesen));
    leiste.befehlSetzen(QStringLiteral("Lernen"), seite(Seite::Lernen));
    leiste.befehlSetzen(QStringLiteral("Liste"), [&listenseite] { listenseite.listeZeigen(); });
    leiste.befehlSetzen(QStringLiteral("Loeschen-"), seite(Seite::Loeschen));
    leiste.befehlSetzen(QStringLiteral("Aendern"), seite(Seite::Aendern));
    leiste.befehlSetzen(QStringLiteral("Einfuegen+"), seite(Seite::Einfuegen));
    leiste.befehlSetzen(QStringLiteral("+Datei"), seite(Seite::PlusDatei));
    leiste.befehlSetzen(QStringLiteral("Zeichen"),
                        [&sonderzeichen] { sonderzeichen.umschalten(); });
    leiste.befehlSetzen(QStringLiteral("Statistik"), seite(Seite::Statistik));
    leiste.befehlSetzen(QStringLiteral("Text"), seite(Seite::Text));
    leiste.befehlSetzen(QStringLiteral("Suchin"), [&programm] {
        programm.ton(Schalterton::Einblenden);
        Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
            .sucheOeffnen(ordnerteil(programm.liste.attribute().buch));
    });
    // Without selected text the learner is told how to get some instead of nothing happening.
    const auto textfeld = [&programm](Textfeldbefehl befehl, const QString& name) {
        return [&programm, befehl, name] {
            QWidget* fokus = QApplication::focusWidget();
            if (ohneAuswahl(fokus, befehl)) {
                programm.plattform.rueckfrage.fragen(
                    hinweis(QStringLiteral("Noch ohne Auswahl!") + kZeilenende + kZeilenende +
                                QStringLiteral("Tipp: In ein Textfeld klicken und Text markieren") +
                                kZeilenende,
                            kProgrammtitel + QStringLiteral(" - ") + name));
                return;
            }
            textfeldbefehl(fokus, befehl);
        };
    };
    leiste.befehlSetzen(QStringLiteral("Loeschen"),
                        textfeld(Textfeldbefehl::Loeschen, QStringLiteral("Löschen")));
    leiste.befehlSetzen(QStringLiteral("Kopieren"),
                        textfeld(Textfeldbefehl::Kopieren, QStringLiteral("Kopieren")));
    leiste.befehlSetzen(QStringLiteral("Einfuegen"),
                        textfeld(Textfeldbefehl::Einfuegen, QStringLiteral("Einfügen")));
    leiste.befehlSetzen(QStringLiteral("Ausschneiden"),
                        textfeld(Textfeldbefehl::Ausschneiden, QStringLiteral("Ausschneiden")));
}
