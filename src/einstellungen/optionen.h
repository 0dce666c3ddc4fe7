#pragma once

#include <QString>

#include <limits>

// How the program reads a value of the options. One rule per key, so that no two commands can
// disagree about whether a hand-edited "2" means on.
enum class Leseregel {
    Schalter,  // on when its leading number is not 0
    GenauEins, // on only when its leading number is exactly 1
    Zahl,      // its leading number
    Text,      // the text as stored
};

// One key of the section "Optionen": its name, the value a missing key reads as, its rule, and
// the numbers its use allows. A hand-edited number beyond them reads as the nearer end; every
// number fits an int, so no reader's conversion can overflow.
struct Option {
    QString name;
    QString vorgabe;
    Leseregel regel;
    double kleinste = std::numeric_limits<int>::min();
    double groesste = std::numeric_limits<int>::max();
};

// The keys of "Optionen" with their defaults, in the order of the settings table. A key that is
// not listed here (the remembered lists, statistics, toolbar arrangement) lives in a section of
// its own.
namespace Optionen {

using enum Leseregel;

inline const Option Adressleiste{QStringLiteral("Adressleiste"), QStringLiteral("1"), Schalter};
inline const Option Reiterleiste{QStringLiteral("Reiterleiste"), QStringLiteral("1"), Schalter};
// The start and the import build the toolbar only for exactly 1; so does everything else.
inline const Option Symbolleiste{QStringLiteral("Symbolleiste"), QStringLiteral("1"), GenauEins};
inline const Option SymbolleistemitText{QStringLiteral("SymbolleistemitText"), QStringLiteral("1"),
                                        Schalter};
inline const Option SymbolleisteIcongroesse{QStringLiteral("SymbolleisteIcongroesse"),
                                            QStringLiteral("32x32"), Text};
inline const Option NotenskalaEinAus{QStringLiteral("NotenskalaEinAus"), QStringLiteral("1"),
                                     Schalter};
// "1" locks the list; the editor, the page set-up and the menus all ask the same question.
inline const Option Listesperren{QStringLiteral("Listesperren"), QStringLiteral("0"), GenauEins};
inline const Option Eingabehilfex{QStringLiteral("Eingabehilfex"), QStringLiteral("0"), Schalter};
inline const Option EingabehilfeListe{QStringLiteral("EingabehilfeListe"), QStringLiteral("0"),
                                      Schalter};
inline const Option Schaltertoene{QStringLiteral("Schaltertöne"), QStringLiteral("1"), GenauEins};
inline const Option Design{QStringLiteral("Design"), QStringLiteral("1"), Zahl};
inline const Option FFARBE{QStringLiteral("FFARBE"), QStringLiteral("12632256"), Zahl};
inline const Option FHINTERGRUNDBILD{QStringLiteral("FHINTERGRUNDBILD"), QString(), Text};
inline const Option Schrifttyp{QStringLiteral("Schrifttyp"), QStringLiteral("0"), Zahl};
inline const Option FensterPositionEinschalten{QStringLiteral("FensterPositionEinschalten"),
                                               QStringLiteral("0"), Schalter};
inline const Option FensterPosLinks{QStringLiteral("FensterPosLinks"), QStringLiteral("0"), Zahl};
inline const Option FensterPosOben{QStringLiteral("FensterPosOben"), QStringLiteral("0"), Zahl};
inline const Option FensterPosRechts{QStringLiteral("FensterPosRechts"), QStringLiteral("12000"),
                                     Zahl};
inline const Option FensterPosUnten{QStringLiteral("FensterPosUnten"), QStringLiteral("12000"),
                                    Zahl};
inline const Option SonderzeichenX{QStringLiteral("SonderzeichenX"), QStringLiteral("0"), Zahl};
inline const Option Sonderzeichenmerkenin1{QStringLiteral("Sonderzeichenmerkenin1"), QString(),
                                           Text};
inline const Option Sonderzeichenmerkenin2{QStringLiteral("Sonderzeichenmerkenin2"), QString(),
                                           Text};
inline const Option Sonderzeichenmerkenin3{QStringLiteral("Sonderzeichenmerkenin3"), QString(),
                                           Text};
// The start opens the last list only for exactly 1.
inline const Option ProgammstartmitletzterDatei{QStringLiteral("ProgammstartmitletzterDatei"),
                                                QStringLiteral("0"), GenauEins};
inline const Option ProgrammIstAnAus{QStringLiteral("Programm ist AnAus"), QStringLiteral("0"),
                                     Schalter};
inline const Option AbgebrocheneDatei{QStringLiteral("AbgebrocheneDatei"), QString(), Text};
inline const Option Zeitvergangene{QStringLiteral("Zeitvergangene"), QStringLiteral("0@0"), Text};
inline const Option EinstellungenimPCbeimBeendenLoeschen{
    QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), QStringLiteral("0"), GenauEins};
// The remembered lists' keys have two digits: "Recent01" to "Recent99".
inline const Option RecentAnzahl{QStringLiteral("RecentAnzahl"), QStringLiteral("12"), Zahl, 0, 99};
// Its default, the notes file in the documents folder, depends on the machine; the desktop
// integration gives it.
inline const Option Notizdatei{QStringLiteral("Notizdatei"), QString(), Text};

} // namespace Optionen
