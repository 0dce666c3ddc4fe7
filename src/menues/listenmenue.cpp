#include "menues/listenmenue.h"

#include "bearbeiten/einfuegeart.h"
#include "bearbeiten/listenbefehle.h"
#include "bearbeiten/markierbefehle.h"
#include "menues/menuetabelle.h"
#include "oberflaeche/listenansicht.h"
#include "seiten/seitenteile.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace {

// What the clipboard holds, summed as the paste entry counts it.
int zwischenablagesumme(bool* rtfMitBild) {
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    *rtfMitBild = false;
    if (!daten)
        return 0;
    int summe = daten->hasText() ? 1 : 0;
    if (daten->hasImage())
        summe += 2;
    for (const QString& art : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
        if (daten->hasFormat(art)) {
            summe += 8;
            *rtfMitBild = daten->data(art).contains("{\\pic");
            break;
        }
    }
    return summe;
}

} // namespace

QMenu* listenmenueAufbauen(QWidget* fenster, Listenfeld& listenfeld, Listenbefehle& befehle,
                           Markierbefehle& markierte, const std::function<void()>& zeilenstatistik,
                           const std::function<void()>& neuEinlesen) {
    auto* m = new QMenu(fenster);
    m->setObjectName(QStringLiteral("mnuListeMenu"));
    Listenbefehle* b = &befehle;
    Markierbefehle* z = &markierte;
    eintraegeAnfuegen(
        m, {
               {QStringLiteral("Rückgängig machen... "), QStringLiteral("mnuListerückgängigmachen"),
                QString(),
                [b] {
                    b->rueckgaengigMachen();
                }},
               {},
               {QStringLiteral("Markierte Zeilen ausschneiden..."),
                QStringLiteral("mnuMarkierteZeilenAusschneiden"), QString(),
                [z] {
                    z->ausschneiden();
                }},
               {QStringLiteral("Markierte Zeilen kopieren..."),
                QStringLiteral("mnuMarkierteZeilenkopieren"), QString(),
                [z] {
                    z->kopieren();
                }},
               {QStringLiteral("Markierte Zeilen löschen..."),
                QStringLiteral("mnuMarkierteZeilenlöschen"), QString(),
                [z] {
                    z->loeschen();
                }},
               {QStringLiteral("Einfügen..."), QStringLiteral("mnuEinfügeninListe"), QString(),
                [z] {
                    z->einfuegen();
                }},
               {},
               {QStringLiteral("Alle Zeilen markieren...         Ein/Aus"),
                QStringLiteral("mnuMarkiereAlleZeilenEinAus"), QString(),
                [z] {
                    z->alleMarkieren();
                }},
               {},
               {QStringLiteral("Anfangssortierung (1, 2, 3...)"),
                QStringLiteral("mnuAnfangssortierung"), QString(),
                [b] {
                    b->anfangssortierung();
                }},
               {QStringLiteral("Anfangssortierung neu schreiben... (Spalte 1,2,3...)"),
                QStringLiteral("mnuAnfangssortierungprüfen"), QString(),
                [b] {
                    b->anfangssortierungNeuSchreiben();
                }},
               {QStringLiteral("Markierte Zeilen als Block sortieren..."),
                QStringLiteral("mnuMarkierteZeilenImBlocksortieren"), QString(),
                [z] {
                    z->blockSortieren();
                }},
               {QStringLiteral("Markierte Zeilen mit Sprachumkehrung A-B > B-A..."),
                QStringLiteral("mnuMarkierteZeilenSprachumkehrung"), QString(),
                [z] {
                    z->markierteUmkehren();
                }},
               {QStringLiteral("Zeilen-Statistik"), QStringLiteral("mnuZeilenStatstik"), QString(),
                zeilenstatistik},
               {QStringLiteral("Sortieren nach Veränderungen"),
                QStringLiteral("mnuSortierenÄnderungen"), QString(),
                [b] {
                    b->nachVeraenderungenSortieren();
                }},
               {QStringLiteral("Neu einlesen..."), QStringLiteral("mnuNeuEinlesen"), QString(),
                neuEinlesen},
               {},
               {QStringLiteral("Markierte Zeilen eine Notenstufe zurücksetzen (+1)..."),
                QStringLiteral("mnuMarkierteZeilenruntersetzen"), QString(),
                [z] {
                    z->notenSetzen(Notenziel::PlusEins);
                }},
               {QStringLiteral("Markierte Zeilen auf Stufe 0 setzen..."),
                QStringLiteral("mnuMarkierteZeilenaufNullsetzen"), QString(),
                [z] {
                    z->notenSetzen(Notenziel::Null);
                }},
               {QStringLiteral("Markierte Zeilen auf Stufe 6  setzen..."),
                QStringLiteral("mnuMarkierteZeilenaufSechssetzen"), QString(),
                [z] {
                    z->notenSetzen(Notenziel::Sechs);
                }},
               {},
               {QStringLiteral("[ Abbrechen ]"), QStringLiteral("mnuListeMenuAbbrechen")},
           });
    QAction* einfuegen = m->findChild<QAction*>(QStringLiteral("mnuEinfügeninListe"));
    // Rows are pasted only from plain text; the entry tells what the clipboard holds.
    QObject::connect(m, &QMenu::aboutToShow, einfuegen, [einfuegen] {
        bool rtfMitBild = false;
        const int summe = zwischenablagesumme(&rtfMitBild);
        einfuegen->setText(einfuegeeintrag(summe, rtfMitBild));
        einfuegen->setEnabled(einfuegenMoeglich(summe));
    });
    Listenansicht* liste = listenfeld.liste;
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        liste, &QWidget::customContextMenuRequested, m,
        [m, liste](const QPoint& punkt) { m->popup(liste->viewport()->mapToGlobal(punkt)); });
    QPushButton* knopf = listenfeld.m;
    QObject::connect(knopf, &QPushButton::clicked, m,
                     [m, knopf] { m->popup(knopf->mapToGlobal(QPoint(0, knopf->height()))); });
    return m;
}
