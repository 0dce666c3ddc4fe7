#pragma once

#include "seiten/seitenrolle.h"

#include <QString>

class Einstellungsspeicher;
class Listendokument;
class Listenoeffner;
struct Seitenelemente;

// The four editor pages: insert, change and delete rows, and "+Datei", which appends whole
// files to the open list and keeps a record of them in its info field.
class Editorseiten : public Seitenrolle {
public:
    Editorseiten(const Listendokument& dokument, const Einstellungsspeicher& einstellungen,
                 Seitenelemente& elemente, Listenoeffner& oeffner);

    void einrichten(int seite) override;
    bool verlassen(int seite) override;

    // The files inserted so far, each after a line "+"; the "+Datei" page shows them below the
    // open file.
    const QString& einfuegeInfo() const { return m_einfuegeInfo; }

private:
    // Whether `pfad` is new to the info field.
    bool dateiEingefuegt(const QString& pfad);
    void einfuegeInfoZeigen();

    const Listendokument& m_dokument;
    const Einstellungsspeicher& m_einstellungen;
    Seitenelemente& m_e;
    Listenoeffner& m_oeffner;
    QString m_einfuegeInfo;
};
