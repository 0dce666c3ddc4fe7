#pragma once

#include "seiten/seitenrolle.h"

#include <QString>

class Einstellungsspeicher;
class Listendokument;
class Listenoeffner;
struct Eingabefelder;
struct Listenfeld;
struct Loeschsymbole;
struct Navigation;
struct Seitentitel;

// The four editor pages: insert, change and delete rows, and "+Datei", which appends whole
// files to the open list and keeps a record of them in its info field.
class Editorseiten : public Seitenrolle {
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        Listenfeld& listenfeld;
        Loeschsymbole& loeschsymbole;
        Navigation& navigation;
        Seitentitel& seitentitel;
    };

    Editorseiten(const Listendokument& dokument, const Einstellungsspeicher& einstellungen,
                 const Teile& teile, Listenoeffner& oeffner);

    void einrichten(Seite seite) override;
    bool verlassen(Seite seite) override;

    // The files inserted so far, each after a line "+"; the "+Datei" page shows them below the
    // open file.
    const QString& einfuegeInfo() const { return m_einfuegeInfo; }

private:
    // Whether `pfad` is new to the info field.
    bool dateiEingefuegt(const QString& pfad);
    void einfuegeInfoZeigen();

    const Listendokument& m_dokument;
    const Einstellungsspeicher& m_einstellungen;
    Teile m_e;
    Listenoeffner& m_oeffner;
    QString m_einfuegeInfo;
};
