/*
 * Builds the list's popup menu. It registers the row commands, lists them in the menu, and opens
 * the menu both from the list's context-menu request and from the list field's button. Each time
 * the menu opens, the paste entry is labelled and enabled anew from a sum of the clipboard's
 * formats: 1 for text, 2 for an image and 8 for RTF. NeuEinlesen is listed here but registered by
 * the file menu.
 */
#include "menues/listenmenue.h"

#include "bearbeiten/einfuegeart.h"
#include "bearbeiten/listenbefehle.h"
#include "bearbeiten/markierbefehle.h"
#include "oberflaeche/befehlsregister.h"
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
    // The clipboard may offer no data at all; the sum is then 0.
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    *rtfMitBild = false;
    if (!daten)
        return 0;
    // Text together with RTF gives 1 + 8 = 9; text, an image and RTF give 11.
    int summe = daten->hasText() ? 1 : 0;
    if (daten->hasImage())
        summe += 2;
    // Only the first RTF type found counts, so a clipboard that offers both adds 8 once.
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

QMenu* listenmenueAufbauen(QWidget* fenster, Befehlsregister& befehle, Listenfeld& listenfeld,
                           Listenbefehle& listenbefehle, Markierbefehle& markierte,
                           const std::function<void()>& zeilenstatistik) {
    Listenbefehle* b = &listenbefehle;
    Markierbefehle* z = &markierte;
    befehle.anmelden({
        {Befehl::ZeilenRueckgaengig,
         [b] {
             b->rueckgaengigMachen();
         }},
        {Befehl::ZeilenAusschneiden,
         [z] {
             z->ausschneiden();
         }},
        {Befehl::ZeilenKopieren,
         [z] {
             z->kopieren();
         }},
        {Befehl::ZeilenLoeschen,
         [z] {
             z->loeschen();
         }},
        {Befehl::ZeilenEinfuegen,
         [z] {
             z->einfuegen();
         }},
        {Befehl::AlleMarkieren,
         [z] {
             z->alleMarkieren();
         }},
        {Befehl::Anfangssortierung,
         [b] {
             b->anfangssortierung();
         }},
        {Befehl::AnfangssortierungNeuSchreiben,
         [b] {
             b->anfangssortierungNeuSchreiben();
         }},
        {Befehl::BlockSortieren,
         [z] {
             z->blockSortieren();
         }},
        {Befehl::ZeilenUmkehren,
         [z] {
             z->markierteUmkehren();
         }},
        {Befehl::Zeilenstatistik, zeilenstatistik},
        {Befehl::NachVeraenderungen,
         [b] {
             b->nachVeraenderungenSortieren();
         }},
        {Befehl::NotePlusEins,
         [z] {
             z->notenSetzen(Notenziel::PlusEins);
         }},
        {Befehl::NoteNull,
         [z] {
             z->notenSetzen(Notenziel::Null);
         }},
        {Befehl::NoteSechs,
         [z] {
             z->notenSetzen(Notenziel::Sechs);
         }},
        {Befehl::ListenmenueAbbrechen,
         [] {
         }},
    });
    // The window owns the menu as its parent.
    auto* m = new QMenu(fenster);
    m->setObjectName(QStringLiteral("mnuListeMenu"));
    befehle.einreihen(m, {Befehl::ZeilenRueckgaengig,
                          kTrenner,
                          Befehl::ZeilenAusschneiden,
                          Befehl::ZeilenKopieren,
                          Befehl::ZeilenLoeschen,
                          Befehl::ZeilenEinfuegen,
                          kTrenner,
                          Befehl::AlleMarkieren,
                          kTrenner,
                          Befehl::Anfangssortierung,
                          Befehl::AnfangssortierungNeuSchreiben,
                          Befehl::BlockSortieren,
                          Befehl::ZeilenUmkehren,
                          Befehl::Zeilenstatistik,
                          Befehl::NachVeraenderungen,
                          Befehl::NeuEinlesen,
                          kTrenner,
                          Befehl::NotePlusEins,
                          Befehl::NoteNull,
                          Befehl::NoteSechs,
                          kTrenner,
                          Befehl::ListenmenueAbbrechen});
    // The paste action is fetched after einreihen, which has placed it in this menu.
    QAction* einfuegen = befehle.aktion(Befehl::ZeilenEinfuegen);
    // Rows are pasted only from plain text; the entry tells what the clipboard holds. Asked only
    // as the menu opens: the clipboard is the desktop's, and its owner may be slow to answer.
    QObject::connect(m, &QMenu::aboutToShow, einfuegen, [einfuegen] {
        bool rtfMitBild = false;
        const int summe = zwischenablagesumme(&rtfMitBild);
        einfuegen->setText(einfuegeeintrag(summe, rtfMitBild));
        einfuegen->setEnabled(einfuegenMoeglich(summe));
    });
    Listenansicht* liste = listenfeld.liste;
    // The custom policy makes the list emit customContextMenuRequested instead of showing a
    // default menu.
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        liste, &QWidget::customContextMenuRequested, m,
        [m, liste](const QPoint& punkt) { m->popup(liste->viewport()->mapToGlobal(punkt)); });
    QPushButton* knopf = listenfeld.m;
    QObject::connect(knopf, &QPushButton::clicked, m,
                     [m, knopf] { m->popup(knopf->mapToGlobal(QPoint(0, knopf->height()))); });
    return m;
}
