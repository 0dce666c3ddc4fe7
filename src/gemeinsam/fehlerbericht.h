#pragma once

#include <QFileDevice>
#include <QString>

class Fehlerliste;

// The kinds of failure the program meets, numbered as its error messages have always shown
// them.
enum class Fehlerart : int {
    UngueltigesArgument = 5,
    KeinSpeicher = 7,
    IndexAusserhalb = 9,
    DateinameFalsch = 52,
    DateiNichtGefunden = 53,
    GeraeteFehler = 57,
    VerknuepfungVorhanden = 58,
    DatentraegerVoll = 61,
    LesenHinterEnde = 62,
    ZugriffVerweigert = 70,
    PfadZugriffsfehler = 75,
    PfadNichtGefunden = 76,
    OrdnerNichtPrivat = 77,
};

// A failure waiting to be recorded: its number and German description.
struct Fehlschlag {
    int nummer = 0;
    QString beschreibung;
};

Fehlschlag fehlschlagVon(Fehlerart art);
// Which failure an unsuccessful open, read or write of `pfad` was.
Fehlschlag dateiFehlschlag(const QString& pfad, QFileDevice::FileError fehler);
// Which failure the system's error number `fehler` (errno) tells of.
Fehlschlag fehlschlagAusErrno(int fehler);
// For steps whose caller may not want to know why they failed: `was` goes to `ziel` if one is
// given.
inline void fehlschlagMelden(Fehlschlag* ziel, const Fehlschlag& was) {
    if (ziel)
        *ziel = was;
}

// Carry-on mode in one place: a failing step notes its failure here and the procedure goes on;
// at its end (or at a checkpoint) the most recent failure becomes one message in the error list:
// number, " = ", description, ", " and the procedure's context text.
class Fehlerbericht {
public:
    explicit Fehlerbericht(Fehlerliste& liste) : m_liste(liste) {}

    void fehlschlag(const Fehlschlag& fehlschlag) { m_anstehend = fehlschlag; }
    void fehlschlag(Fehlerart art) { m_anstehend = fehlschlagVon(art); }
    bool anstehend() const { return m_anstehend.nummer != 0; }
    // The failure that waits to be recorded; number 0 when none does.
    const Fehlschlag& anstehender() const { return m_anstehend; }

    // Records a pending failure with the context joined by ", " and clears it.
    void melden(const QString& kontext);
    // For the few context texts that carry their own leading punctuation.
    void meldenDirekt(const QString& kontext);

private:
    void eintragen(const QString& verbindung, const QString& kontext);

    Fehlerliste& m_liste;
    Fehlschlag m_anstehend;
};
