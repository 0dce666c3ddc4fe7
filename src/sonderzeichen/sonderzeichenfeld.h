#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class Klickfeld;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QWidget;
struct Programm;
struct Eingabefelder;
struct Listenfeld;

// The special-character panel over the list: a grid of large characters, all of them or one of
// the three kept selections. A click types the character at the caret of the input field, as do
// F1 to F8 with the first eight characters of the active selection; in selection mode a click
// marks characters to keep instead.
class Sonderzeichenfeld : public QObject {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Listenfeld& listenfeld;
        QWidget* sonderzeichen;
    };

    Sonderzeichenfeld(Programm& programm, const Teile& teile);

    bool gezeigt() const;
    bool auswahlmodus() const { return m_auswahlmodus; }
    // "Sonder-Zeichen Ein/Aus": shows the panel, or hides it (asking first in selection mode).
    void umschalten();
    // `Sonderzeichenerstellen`: places the panel and its cells for the active selection; the
    // cells are reused while their number stays.
    void aufbauen();
    // "Auswählen...": all characters in selection mode, to mark the ones to keep.
    void auswaehlen();
    // "Auswahl merken  in..." `slot` (1 to 3): keeps the marked characters there and makes them
    // the active selection.
    void merkenIn(int slot);
    // "Auswahl0" to "Auswahl3".
    void auswahlAktivieren(int index);
    // "Öffnen-Liste...": deletes the three kept selections after two questions.
    void gemerkteLoeschen();
    // The kept value of selection `index` (1 to 3; 0 reads a key nothing writes).
    QString auswahlGespeichert(int index) const;
    // F1 to F8: the character of key `nummer` typed into the focused text field.
    void funktionstaste(int nummer);
    // Types `zeichen` at the caret of the focused input field, or of the field it would go to;
    // false when there is none.
    bool einfuegen(const QString& zeichen);

    // The characters of the cells, in order; the cells themselves.
    QStringList zellen() const;
    const QList<Klickfeld*>& zellfelder() const { return m_zellen; }
    // The characters of the flagged cells, in the order they were flagged.
    QString markierte() const;

Q_SIGNALS:
    // A right click on the panel: the "&Sonderzeichen" menu as a pop-up at `ort`.
    void menueGewuenscht(const QPoint& ort);
    // Selection mode was ended with "Ja": the "Auswahl merken  in..." menu at `ort`.
    void merkmenueGewuenscht(const QPoint& ort);
    // The window lays itself out again.
    void anordnenNoetig();
    // The panel has just been shown.
    void eingeblendet();

private:
    void zellenAnpassen(int anzahl);
    void zellGeklickt(Klickfeld* zelle);
    void zelleUeberfahren(Klickfeld* zelle);
    void zelleFaerben(Klickfeld* zelle, bool blau);
    void merkenSetzen(Klickfeld* zelle, bool an);
    QPlainTextEdit* zielfeld() const;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    Programm& m_programm;
    Teile m_e;
    QScrollArea* m_rollflaeche;
    QWidget* m_innen;
    QLabel* m_vorschau;
    QList<Klickfeld*> m_zellen;
    // The flagged cells in the order they were flagged; "Auswahl merken  in..." keeps them so.
    QList<Klickfeld*> m_merkfolge;
    bool m_auswahlmodus = false;
};
