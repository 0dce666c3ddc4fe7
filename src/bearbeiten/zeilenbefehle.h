#pragma once

#include <QObject>
#include <QString>

class Listenoeffner;
class QPlainTextEdit;
class Statusleiste;
struct Programm;
struct Eingabefelder;
struct Listenfeld;

// The row editor's commands: the action button of the pages "Einfügen", "Ändern", "Löschen" and
// "+Datei", picking a row in the list, the Delete key on the delete page and the list lock.
class Zeilenbefehle : public QObject {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Listenfeld& listenfeld;
    };

    Zeilenbefehle(Programm& programm, const Teile& teile, Statusleiste& status,
                  Listenoeffner& oeffner, QObject* eltern = nullptr);

    // The page's action; nothing while the list is locked.
    void aktionsknopf();
    // A click on the row at `index`: it is the current row and fills the input fields.
    void zeileGewaehlt(qsizetype index);
    // "Liste sperren...": asks, then locks or unlocks every editing action.
    void listeSperren();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void einfuegen();
    void aendernOderLoeschen(bool loeschen);
    // The Fremdsprache text to use after the duplicate question; a null text when the user
    // cancelled.
    QString doppelteFragen(const QString& fremdsprache, const QString& uebersetzung);
    // "Markierte Zeilen löschen?" for the Delete key.
    void markierteLoeschen();
    void zustandssymbolSetzen();
    void textGeaendert(QPlainTextEdit* feld);
    bool editorseite() const;
    // Another list: no row is picked, the fields are empty.
    void auswahlVergessen();

    Programm& m_programm;
    Teile m_e;
    Statusleiste& m_status;
    Listenoeffner& m_oeffner;
    // The pick marker: whether the learner picked a row since this list was opened. The row is
    // the current row, which follows it through every sort.
    bool m_gewaehlt = false;
};
