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
    const auto seite = [&seiten](int nummer) {
        return [&seiten, nummer] {
            seiten.umschalten(nummer);
        };
    };
    leiste.befehlSetzen(QStringLiteral("Drucken"), drucken);
    leiste.befehlSetzen(QStringLiteral("Speichern"), [&programm, &speicher, &textseite] {
        if (programm.seiteaktuell == SeiteText)
            textseite.speichern();
        else
            speicher.speichern();
    });
    leiste.befehlSetzen(QStringLiteral("Neu"), [&listenseite] { listenseite.neueListe(); });
    leiste.befehlSetzen(QStringLiteral("Lesen"), seite(SeiteLesen));
    leiste.befehlSetzen(QStringLiteral("Lernen"), seite(SeiteLernen));
    leiste.befehlSetzen(QStringLiteral("Liste"), [&listenseite] { listenseite.listeZeigen(); });
    leiste.befehlSetzen(QStringLiteral("Loeschen-"), seite(SeiteLoeschen));
    leiste.befehlSetzen(QStringLiteral("Aendern"), seite(SeiteAendern));
    leiste.befehlSetzen(QStringLiteral("Einfuegen+"), seite(SeiteEinfuegen));
    leiste.befehlSetzen(QStringLiteral("+Datei"), seite(SeitePlusDatei));
    leiste.befehlSetzen(QStringLiteral("Zeichen"),
                        [&sonderzeichen] { sonderzeichen.umschalten(); });
    leiste.befehlSetzen(QStringLiteral("Statistik"), seite(SeiteStatistik));
    leiste.befehlSetzen(QStringLiteral("Text"), seite(SeiteText));
    leiste.befehlSetzen(QStringLiteral("Suchin"), [&programm] {
        programm.ton(Schalterton::Einblenden);
        Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
            .sucheOeffnen(ordnerteil(programm.dokument.buch()));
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
