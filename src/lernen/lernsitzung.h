#pragma once

#include "lernen/antwortanzeige.h"
#include "lernen/lerngang.h"
#include "lernen/notenskalaanzeige.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

class QPlainTextEdit;
class Statusleiste;
struct Programm;
class QWidget;
struct Eingabefelder;
struct Loeschsymbole;
struct Navigation;
struct Notenskala;
struct Seitentitel;
struct Textbereich;

// The drill on the learn page and the read page: each step books the answer, finds the next row
// and fills the page; while the learner types, the answer is judged.
class Lernsitzung : public QObject {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Loeschsymbole& loeschsymbole;
        Navigation& navigation;
        Notenskala& notenskala;
        Seitentitel& seitentitel;
        QWidget* sonderzeichen;
        Textbereich& textbereich;
    };

    Lernsitzung(Programm& programm, const Teile& teile, Statusleiste& status);

    // `ZeileZeigen`: one step in `richtung`.
    void zeileZeigen(Richtung richtung);
    // `AntwortPruefen` for the answer field of the learn page.
    void antwortPruefen();
    // Between the question and its solution, in the large label.
    void uebersetzungUmschalten();
    // The question field in place of the large label, or back; on the "+Datei" page the info
    // field shown or hidden.
    void fragefeldUmschalten();
    // Hover highlights back to plain.
    void nullschalter();
    // A list is being opened: the counters start again, `startschnitt` is its average.
    void listeGeoeffnet(double startschnitt);
    // After the window's layout, which gives the fields their plain heights.
    void nachAnordnen();
    // The read page: the separator mark goes.
    void trennmodusLeeren();

    const Lerngang& lerngang() const { return m_gang; }
    Notenskalaanzeige& notenskala() { return m_skala; }
    const QString& loesung() const { return m_loesung; }
    bool haken() const { return m_antwort.haken(); }
    // "Fertig :-)" stands in the answer field: the list is learned, nothing is judged.
    bool fertigSteht() const { return m_fertigSteht; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

Q_SIGNALS:
    // The learn page stepped on; the choice list fills anew when it is shown.
    void lernschritt();

private:
    bool lernseite() const;
    bool leseseite() const;
    void feldhoeheAnpassen(QPlainTextEdit* feld);
    // `farbe` marks the text; without it the question shows in the design's colours.
    void frageZeigen(const QString& text, const std::optional<QColor>& farbe);
    void textGeaendert(QPlainTextEdit* feld);
    void schrittZeigen(const Schritt& s);

    Programm& m_programm;
    Teile m_e;
    Statusleiste& m_status;
    Lerngang m_gang;
    Notenskalaanzeige m_skala;
    Antwortanzeige m_antwort;
    QString m_frage;
    QString m_loesung;
    bool m_zeigtLoesung = false;
    bool m_fertigSteht = false;
    bool m_fuelltGerade = false;
};
