#pragma once

#include <QString>

class Auswahlhilfe;
class Lernsitzung;
class Listenseite;
struct Option;
struct Programm;
struct Eingabefelder;
struct Notenskala;

// The drill's menu commands: the two input aids, the grade scale and the bulk grade reset.
class Lernbefehle {
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Notenskala& notenskala;
    };

    Lernbefehle(Programm& programm, const Teile& teile, Lernsitzung& sitzung, Auswahlhilfe& auswahl,
                Listenseite& listenseite);

    // "Eingabehilfe (x)": the masked solution under the answer field, on or off.
    void eingabehilfeUmschalten();
    // "Eingabehilfe (Vorgabenliste)": the choice list on the learn page, on or off.
    void auswahllisteUmschalten();
    // "Notenskala      Ein/Aus".
    void notenskalaUmschalten();
    // "Vokabelnoten zurücksetzen": all rows one level back, or back to the start level.
    void vokabelnotenZuruecksetzen();

    static QString eingabehilfeFrage(bool ein);
    static QString auswahllisteFrage(bool ein);
    static QString zuruecksetzenFrage();

private:
    bool umschaltenNachFrage(const Option& option, const QString& frage);

    Programm& m_programm;
    Teile m_e;
    Lernsitzung& m_sitzung;
    Auswahlhilfe& m_auswahl;
    Listenseite& m_listenseite;
};
