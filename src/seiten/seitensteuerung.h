#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class Listenoeffner;
class Speicherbefehle;
struct Programm;
struct Seitenelemente;

// `Umschalten`: the one way from page to page. It keeps unsaved text from being dropped, hides
// every page element, remembers where "back" leads, and shows and captions what the new page
// needs.
class Seitensteuerung : public QObject {
    Q_OBJECT
public:
    Seitensteuerung(Programm& programm, Seitenelemente& elemente, Listenoeffner& oeffner,
                    Speicherbefehle& speicher);

    void umschalten(int seite);
    // The menu "Liste": the list page, the open file read again when the list is empty, and
    // the current row marked.
    void listeZeigen();
    // "Neu...": an empty list, ready for its first rows on the insert page.
    void neueListe();
    // The back button and the editor's "&Abbrechen".
    void zurueck();
    // The status bar's error panel: the error page, and from there back to learning.
    void fehlerlampeGeklickt();
    // The text page's "&Abbrechen": asks when its text was changed.
    void textseiteVerlassen();

    // The text page's marker: its text holds changes that are not saved.
    bool textGeaendert() const { return m_textGeaendert; }
    // The text page's save wrote its text: the marker clears and the light turns green.
    void textGespeichert();
    // The file panel's marker: its list holds changes that are not saved.
    void panelGeaendertSetzen(bool geaendert) { m_panelGeaendert = geaendert; }

    // The command of the text pages' "&Speichern..." button on `seite` (9, 10 or 11); without
    // one the button stays disabled.
    void textknopfBefehlSetzen(int seite, std::function<void()> befehl);

    // What the help page shows; rich text.
    void hilfetextSetzen(std::function<QString()> hilfetext) { m_hilfetext = std::move(hilfetext); }

Q_SIGNALS:
    // The window lays itself out for the page now shown.
    void anordnenNoetig();
    // The file panel asks to save or drop its changed list before the page changes.
    void panelVerlassenGefragt();
    // The address bar's whole-line form and the roll list close with every switch.
    void ueberlagerungenSchliessen();
    // Whether the conversion page is up, where a file picked in the roll list is converted
    // rather than opened.
    void konvertierseiteGezeigt(bool gezeigt);
    // The address bar's panel symbol shows the panel open or closed.
    void panelsymbolSetzen(bool offen);

private:
    void elementeZuruecksetzen(int seite);
    void seiteEinrichten(int seite);
    void lesenOderLernenEinrichten(int seite);
    void editorseiteEinrichten(int seite);
    void textboxseiteEinrichten(int seite);
    void textseiteEinlesen();
    void fehlerseiteEinrichten();
    void statistikseiteEinrichten();
    void panelseiteEinrichten(int seite);
    void lampeSetzen(const QString& schluessel);
    void textlampeSetzen(const QString& schluessel);
    // Scrolls the row of `Zeilenstand` into view, when it names one.
    void zeilenstandZeigen();
    void listenhintergrundSetzen(const QString& farbe);
    void schattenAngleichen();
    void reiterWaehlen();

    Programm& m_programm;
    Seitenelemente& m_e;
    Listenoeffner& m_oeffner;
    Speicherbefehle& m_speicher;
    std::function<QString()> m_hilfetext;
    QHash<int, std::function<void()>> m_textknopfBefehle;
    bool m_textGeaendert = false;
    bool m_panelGeaendert = false;
    bool m_textWirdGeladen = false;
};
