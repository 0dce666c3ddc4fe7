#pragma once

#include "einstellungen/gemerktedateien.h"
#include "klaenge/klangnamen.h"
#include "merken/merkbefehle.h"
#include "plattform/eingabewaechter.h"

#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <optional>

class QMenu;

// What the roll list takes from the program: the remembered files it shows, the commands of its
// menu, the input watcher that lets a click stop the roll, and the switch sounds of rolling.
struct Adresslistendienste {
    GemerkteDateien& gemerkte;
    Merkbefehle& merken;
    Eingabewaechter& eingabewaechter;
    std::function<void(Schalterton)> ton;
};

// The list that rolls down below the address bar ("Rolladen"): the recently opened list files,
// then the remembered files. A click picks a file, which is opened once the list has rolled up
// again; a right click offers to remember or remove an entry.
//
// The window places the list's left edge and width and tells it where it rolls
// (`rollbereichSetzen`); the list sets its own top and height while it rolls.
class Adressliste : public QTreeWidget {
    Q_OBJECT
public:
    enum Spalte { SpalteDatei = 0, SpalteOrdnerDatei = 1, SpalteRecentBereich = 2 };

    Adressliste(Adresslistendienste dienste, QWidget* eltern);

    // The top of the roll, the full height and the step of one tick, all in pixels.
    void rollbereichSetzen(int oben, int volleHoehe, int schrittPixel);
    // The widget whose font and background the list takes when it fills: the address field.
    void vorbildSetzen(QWidget* vorbild) { m_vorbild = vorbild; }
    // On the conversion page a picked file goes to the conversion, not to the open list.
    void konvertierModusSetzen(bool an) { m_konvertierModus = an; }

    // One row per recent list file, then one per remembered file.
    void fuellen();
    // Rolls down ('+') from height 0 or up ('-') from the full height, one step every 60 ms.
    void rollen(QChar plusMinus, int oben, int volleHoehe, int schrittPixel);
    // The big arrow: rolls up when the list shows, else fills it and rolls it down.
    void pfeilGeklickt();
    // A left click or Enter on a row.
    void zeileGeklickt(QTreeWidgetItem* zeile);
    // Esc: rolls up and opens nothing.
    void ohneOeffnenEinrollen();
    // Another page: gone at once, without a sound, opening nothing.
    void ausblenden();

    // '+' or '-' while rolling, else a null character.
    QChar rollrichtung() const { return m_richtung; }
    QString gewaehlteDatei() const { return m_gewaehlt; }

    // The popup menu `mnuListeRecentMenu`.
    QMenu* menue() const { return m_menue; }
    // Runs the popup menu's entry `aktionsname` for row `zeile` (none when out of range).
    void menuebefehl(const QString& aktionsname, int zeile);

Q_SIGNALS:
    void dateiOeffnen(const QString& pfad);
    void konvertierDateiGewaehlt(const QString& pfad);
    // "Datei-Info" of the popup menu: the file information of the selected row's file.
    void dateiInfoGewuenscht(const QString& pfad);
    // The user pressed a key or a mouse button while the list rolled.
    void abgebrochen();

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    void menueAufbauen();
    void zeilenHinzufuegen(Merkliste liste, const QString& symbolVorhanden);
    QString zeilentext(int nummer, const Recenteintrag& eintrag) const;
    void schritt();
    void rollenBeenden();
    void dateiMerkenBefehl();
    void loeschenBefehl();

    Adresslistendienste m_dienste;
    QMenu* m_menue = nullptr;
    QTimer m_rolluhr;
    QChar m_richtung;
    int m_oben = 0;
    int m_volleHoehe = 0;
    int m_schritt = 1;
    // Armed: a picked file is opened when the list has rolled up.
    bool m_scharf = false;
    QString m_gewaehlt;
    bool m_konvertierModus = false;
    QPointer<QWidget> m_vorbild;
    // Presses while the list rolls are noted as pending input.
    std::optional<LangeArbeit> m_rollarbeit;
};
