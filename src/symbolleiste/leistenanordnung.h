#pragma once

#include <QList>
#include <QString>

// One place on the toolbar: a button by its key, or a separator (no key).
struct Leistenplatz {
    QString schluessel;
    bool ausgeblendet = false;

    static Leistenplatz trenner() { return {}; }
    bool istTrenner() const { return schluessel.isEmpty(); }
    bool operator==(const Leistenplatz&) const = default;
};

// The user's arrangement of the toolbar: the order of the buttons, which of them he hid and
// where separators stand. Every arrangement holds each of the 22 buttons exactly once, with
// "Menue" last and shown, so the overflow menu can always be reached.
class Anordnung {
public:
    // All buttons in their standard order, shown, without separators.
    static Anordnung standard();
    // Repairs any list of places into an arrangement: unknown and repeated keys are dropped,
    // missing buttons are added before "Menue", which goes to the end and is shown. A list without
    // a single known button gives the standard arrangement.
    static Anordnung bereinigt(const QList<Leistenplatz>& plaetze);

    // The stored form, e.g. "Drucken,|,!Speichern,Neu,...": "|" a separator, "!" a hidden
    // button. Keys never hold these characters or the comma.
    QString kodieren() const;
    // Reads the stored form back; damaged or foreign text never fails, it is repaired as above.
    static Anordnung dekodieren(const QString& text);

    const QList<Leistenplatz>& plaetze() const { return m_plaetze; }
    bool operator==(const Anordnung&) const = default;

private:
    QList<Leistenplatz> m_plaetze;
};
