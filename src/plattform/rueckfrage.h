#pragma once

#include "gemeinsam/textzeilen.h"

#include <QString>

// Message boxes. Every question the program asks goes through this port, so that tests can
// script the answers and check the exact wording.

enum class Symbol { Information, Frage, Warnung };
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class Antwort { Ok, Abbrechen, Ja, Nein };

struct Frage {
    QString text;
    QString titel;
    Symbol symbol = Symbol::Information;
    Knoepfe knoepfe = Knoepfe::Ok;
    Antwort vorgabe = Antwort::Ok;

    bool operator==(const Frage&) const = default;
};

inline const QString kProgrammtitel = QStringLiteral("Kartuma");

// A notice with only an OK button.
Frage hinweis(const QString& text, const QString& titel = kProgrammtitel,
              Symbol symbol = Symbol::Information);
// A question whose default answer is the safe one, "Abbrechen".
Frage abbrechbareFrage(const QString& text, Knoepfe knoepfe = Knoepfe::OkAbbrechen,
                       const QString& titel = kProgrammtitel);

// One line describing a question, for logs and test failures.
QString beschreibung(const Frage& frage);
QString antwortName(Antwort antwort);

class Rueckfrage {
public:
    virtual ~Rueckfrage() = default;
    virtual Antwort fragen(const Frage& frage) = 0;
};
