#include "menues/listenmenue.h"

#include "editing/einfuegeart.h"
#include "editing/listenbefehle.h"
#include "menues/menuetabelle.h"
#include "oberflaeche/listenansicht.h"
#include "seiten/seitenelemente.h"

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

QMenu* listenmenueAufbauen(QWidget* fenster, Seitenelemente& elemente, Listenbefehle& befehle,
                           const std::function<void()>& zeilenstatistik) {
    auto* m = new QMenu(fenster);
    m->setObjectName(QStringLiteral("mnuListeMenu"));
    Listenbefehle* b = &befehle;
    eintraegeAnfuegen(
        m, {
               {QStringLiteral("Rückgängig machen... "), QStringLiteral("mnuListerückgängigmachen"),
                QString(),
                [b] {
                    b->rueckgaengigMachen();
                }},
               {},
               {QStringLiteral("Einfügen..."), QStringLiteral("mnuEinfügeninListe")},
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
               {QStringLiteral("Zeilen-Statistik"), QStringLiteral("mnuZeilenStatstik"), QString(),
                zeilenstatistik},
               {QStringLiteral("Sortieren nach Veränderungen"),
                QStringLiteral("mnuSortierenÄnderungen"), QString(),
                [b] {
                    b->nachVeraenderungenSortieren();
                }},
               {},
               {QStringLiteral("[ Abbrechen ]"), QStringLiteral("mnuListeMenuAbbrechen")},
           });
    QAction* einfuegen = m->findChild<QAction*>(QStringLiteral("mnuEinfügeninListe"));
    // Pasting rows belongs to the marked-row commands; until they come the entry only tells
    // what the clipboard holds.
    QObject::connect(m, &QMenu::aboutToShow, einfuegen, [einfuegen] {
        bool rtfMitBild = false;
        const int summe = zwischenablagesumme(&rtfMitBild);
        einfuegen->setText(einfuegeeintrag(summe, rtfMitBild));
        einfuegen->setEnabled(false);
    });
    Listenansicht* liste = elemente.listenfeld.liste;
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        liste, &QWidget::customContextMenuRequested, m,
        [m, liste](const QPoint& punkt) { m->popup(liste->viewport()->mapToGlobal(punkt)); });
    QPushButton* knopf = elemente.listenfeld.m;
    QObject::connect(knopf, &QPushButton::clicked, m,
                     [m, knopf] { m->popup(knopf->mapToGlobal(QPoint(0, knopf->height()))); });
    return m;
}
