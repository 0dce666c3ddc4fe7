#include "menues/hilfemenue.h"

#include "beispiele/beispielbefehle.h"
#include "beispiele/beispiellisten.h"
#include "desktop/schalenbefehle.h"
#include "menues/menuetabelle.h"
#include "menues/ueberkartuma.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitensteuerung.h"
#include "statistik/statistikbefehle.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QMenu* hilfemenueAufbauen(QMainWindow& fenster, Programm& programm, Seitensteuerung& seiten,
                          Beispielbefehle& beispiele, Statistikbefehle& statistik) {
    QMenu* hilfe = fenster.menuBar()->addMenu(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("mnuHilfe"));
    eintraegeAnfuegen(
        hilfe,
        {
            {QStringLiteral("Hilfetext"), QStringLiteral("mnuHilfetext"), QStringLiteral("Ctrl+9"),
             [&seiten] {
                 seiten.umschalten(SeiteHilfe);
             }},
            {QStringLiteral("Fehlermeldungen"), QStringLiteral("mnuFehlermeldungen"), QString(),
             [&seiten] {
                 seiten.umschalten(SeiteFehler);
             }},
        });
    QMenu* statistikmenue = hilfe->addMenu(QStringLiteral("Statistik"));
    statistikmenue->setObjectName(QStringLiteral("mnuStatistikMenue"));
    eintraegeAnfuegen(statistikmenue, {
                                          {QStringLiteral("Öffnen-Liste..."),
                                           QStringLiteral("mnuStatistikOeffnenListe"), QString(),
                                           [&statistik] {
                                               statistik.statistiklisteOeffnen();
                                           }},
                                      });
    eintraegeAnfuegen(hilfe, {
                                 {},
                             });
    for (int art = 0; art < kBeispielarten; ++art) {
        QAction* aktion = hilfe->addAction(beispielarten().at(size_t(art)).beschriftung);
        aktion->setObjectName(QStringLiteral("mnuBeispielliste_") + QString::number(art));
        QObject::connect(aktion, &QAction::triggered, hilfe,
                         [&beispiele, art] { beispiele.erstellen(art); });
    }
    eintraegeAnfuegen(
        hilfe,
        {
            {},
            {QStringLiteral("Programm-Ordner..."), QStringLiteral("mnuProgrammOrdner"), QString(),
             [&programm] {
                 Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
                     .imOrdnerZeigen(programmDatei());
             }},
            {QStringLiteral("Datei-Ordner..."), QStringLiteral("mnuDateiOrdner"), QString(),
             [&programm] {
                 const QString buch = programm.dokument.buch();
                 const QString fehler =
                     Schalenbefehle(programm.plattform.schale, programm.fehlerliste)
                         .ordnerZeigenExtern(buch.isEmpty() ? programmDatei() : buch);
                 if (!fehler.isEmpty())
                     programm.fehlerliste.eintragen(fehler);
             }},
            {},
            {QStringLiteral("Über Kartuma..."), QStringLiteral("mnuUeber"), QString(),
             [&programm] {
                 programm.plattform.rueckfrage.fragen(ueberKartuma());
             }},
        });
    return hilfe;
}
