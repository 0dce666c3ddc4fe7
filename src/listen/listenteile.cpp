/*
 * Builds the objects that open and save lists and wires the address line's signals to them.
 * Construction order matters: the roll list needs the remembered-file commands, and the opener
 * needs the roll list and the save commands. So each piece is made only after the ones it takes by
 * reference. The roll list's request to open a path goes to the opener, and its request for file
 * details becomes a notice with the path and `dateigroesse`.
 */
#include "listen/listenteile.h"

#include "adressleiste/adressliste.h"
#include "adressleiste/adresszeile.h"
#include "gemeinsam/textzeilen.h"
#include "listen/speicherbefehle.h"
#include "listen/textpruefung.h"
#include "merken/merkbefehle.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/rueckfrage.h"
#include "plattform/uhr.h"
#include "programm/programm.h"

#include <QLineEdit>

// These are defined here, where the headers for the owned types are included, because `unique_ptr`
// needs the complete type to destroy a forward-declared class.
Listenteile::Listenteile() = default;
Listenteile::Listenteile(Listenteile&&) noexcept = default;
Listenteile& Listenteile::operator=(Listenteile&&) noexcept = default;
Listenteile::~Listenteile() = default;

Listenteile listenteileBauen(Programm& programm, const Listenoberflaeche& ui, QWidget* flaeche,
                             Lernanschluss lernen) {
    Listenteile t;
    t.merkbefehle = std::make_unique<Merkbefehle>(programm);
    t.rollliste =
        new Adressliste({programm.gemerkte, *t.merkbefehle, programm.plattform.eingabewaechter,
                         [&programm](Schalterton klang) {
                             programm.ton(klang);
                         }},
                        flaeche);
    t.speicher = std::make_unique<Speicherbefehle>(programm, ui);
    t.oeffner =
        std::make_unique<Listenoeffner>(programm, ui, *t.rollliste, *t.speicher, std::move(lernen));

    // The lambdas capture these plain pointers, not `t`, because `t` is moved out on return; the
    // objects they point to stay where they are.
    Adressliste* rollliste = t.rollliste;
    Listenoeffner* oeffner = t.oeffner.get();
    rollliste->vorbildSetzen(ui.adresse->eingabefeld());
    QObject::connect(ui.adresse, &Adresszeile::grosserPfeilGeklickt, rollliste,
                     &Adressliste::pfeilGeklickt);
    // With `rollliste` as the context object, each connection ends when the roll list is
    // destroyed.
    QObject::connect(rollliste, &Adressliste::dateiOeffnen, rollliste,
                     [oeffner](const QString& pfad) { oeffner->listeEinlesen(pfad); });
    QObject::connect(rollliste, &Adressliste::abgebrochen, ui.status, &Statusleiste::abgebrochen);
    QObject::connect(rollliste, &Adressliste::dateiInfoGewuenscht, rollliste,
                     [&programm](const QString& pfad) {
                         programm.plattform.rueckfrage.fragen(
                             hinweis(pfad + kZeilenende + kZeilenende +
                                     dateigroesse(pfad, programm.plattform.uhr.jetzt())));
                     });
    QObject::connect(ui.adresse, &Adresszeile::lichtGeklickt, rollliste,
                     [oeffner] { oeffner->oeffnendialog(QString()); });
    QObject::connect(ui.adresse, &Adresszeile::eingabeBestaetigt, rollliste,
                     [oeffner] { oeffner->neuEinlesen(); });
    QObject::connect(ui.adresse, &Adresszeile::ganzeZeileWirdGezeigt, rollliste,
                     [oeffner] { oeffner->dateinameReparieren(); });
    return t;
}
