#include "lernen/lerngang.h"

#include "gemeinsam/fuehrendezahl.h"
#include "lernen/notenstufen.h"
#include "vokabeln/vokabelliste.h"

#include <QStringBuilder>

namespace {

QString ohneEndblanks(QString text) {
    qsizetype ende = text.size();
    while (ende > 0 && text[ende - 1] == u' ')
        --ende;
    text.truncate(ende);
    return text;
}

// `Zeilenstand` as a position: 0 when it names none, and anything beyond the list one past its
// last row, which the rules of a step take as "beyond the last row". A damaged file may hold any
// number there; read like this, no scan of a step runs longer than the list is.
qsizetype positionLesen(const QString& zeilenstand, qsizetype anzahl) {
    const double zahl = fuehrendeZahl(zeilenstand);
    if (!(zahl >= 1))
        return 0;
    if (zahl >= double(anzahl + 1))
        return anzahl + 1;
    return qsizetype(zahl);
}

} // namespace

bool Lerngang::vorhanden(qsizetype p) const {
    return p >= 1 && p <= m_liste.anzahl();
}

double Lerngang::note(qsizetype p) const {
    return m_liste.zeile(p - 1).notenwert();
}

void Lerngang::zuruecksetzen() {
    m_verlauf.clear();
    m_gelernte = 0;
    m_richtige = 0;
    m_notensummeHeute = 0;
    m_kleineSkala = 6;
}

int Lerngang::sitzungsschnitt() const {
    return m_richtige == 0 ? 60 : gerundeteZehntel(m_notensummeHeute, m_richtige);
}

QString Lerngang::verlauf() const {
    QString text;
    for (const qsizetype p : m_verlauf)
        text += u'@' + QString::number(p);
    return text;
}

void Lerngang::buchen(qsizetype p) {
    if (!vorhanden(p))
        return;
    const double neu = std::max(note(p) - 1, 0.0);
    m_liste.zelleSetzen(p - 1, Spalte::Note, zahlAlsText(neu));
    ++m_richtige;
    if (--m_kleineSkala < 0)
        m_kleineSkala = 6;
    m_notensummeHeute += inTausendstel(neu);
}

// Forward from `p` to the end, then around from the first row; `fertig` when every row is
// learned. Starting on the last row, the first pass looks at the last row itself. `p` lies at
// most one past the last row, so neither pass is longer than the list.
qsizetype Lerngang::vorwaerts(qsizetype p, bool* fertig) const {
    const qsizetype anzahl = m_liste.anzahl();
    for (qsizetype i = anzahl - p + 1; i > 0; --i) {
        if (p < anzahl)
            ++p;
        if (ueberNull(p)) {
            *fertig = false;
            return p;
        }
    }
    for (qsizetype i = p; i > 0; --i) {
        p = p >= anzahl ? 1 : p + 1;
        if (ueberNull(p)) {
            *fertig = false;
            return p;
        }
    }
    *fertig = true;
    return p;
}

qsizetype Lerngang::rueckwaerts(qsizetype alt) {
    if (m_verlauf.empty())
        return alt - 1;
    m_verlauf.pop_back();
    if (m_verlauf.empty())
        return 0;
    const qsizetype p = m_verlauf.back();
    m_verlauf.pop_back();
    return p;
}

bool Lerngang::nochZuLernen() const {
    const qsizetype anzahl = m_liste.anzahl();
    for (qsizetype i = 0; i < anzahl; ++i)
        if (m_liste.zeile(i).notenwert() > 0)
            return true;
    return false;
}

Schritt Lerngang::schritt(Richtung richtung, const Schrittlage& lage) {
    const qsizetype anzahl = m_liste.anzahl();
    qsizetype p = positionLesen(m_liste.attribute().zeilenstand, anzahl);
    const qsizetype alt = p;
    Schritt s;
    if (vorhanden(p) && note(p) == 0)
        s.notenzusatz = QStringLiteral(" (") % QString::number(p) % QStringLiteral(" = Note 0)");
    if (richtung == Richtung::Zeigen && !vorhanden(p))
        richtung = Richtung::Vor;
    if (lage.haken && !lage.antwortLeer && lage.modus == Lernmodus::Lernen)
        buchen(p);
    if (!lage.antwortLeer)
        ++m_gelernte;

    bool fertig = true;
    switch (richtung) {
    case Richtung::Vor:
        p = vorwaerts(p, &fertig);
        // At the end of the list a row that stays hard is asked again; one that is nearly
        // learned hands over to the first row.
        if (p >= anzahl && p == alt && !(vorhanden(p) && note(p) >= 4))
            p = 0;
        break;
    case Richtung::Zurueck:
        p = rueckwaerts(alt);
        break;
    case Richtung::Zeigen:
        break;
    }
    if (p == 0)
        p = 1;
    if (ueberNull(p) || !vorhanden(p))
        fertig = false;
    if (!vorhanden(p) || (!fertig && note(p) == 0))
        p = alt;
    // A well-learned list is read row by row, learned rows included.
    if (lage.modus == Lernmodus::Lesen && richtung == Richtung::Vor &&
        lage.letzterSchnitt.value_or(0) < 20)
        p = alt + 1;
    if (p < 1)
        p = anzahl;
    // An empty list has no row to stand on; it stays on position 1.
    if (p > anzahl || anzahl == 0)
        p = 1;

    s.position = p;
    s.zeileVorhanden = vorhanden(p);
    m_liste.zeilenstandSetzen(QString::number(p));
    if (s.zeileVorhanden) {
        const Listenzeile& zeile = m_liste.zeile(p - 1);
        s.frage = zeile.fremdsprache();
        s.uebersetzung = zeile.uebersetzung();
        s.note = zeile.notenwert();
    }
    if (lage.skalaSichtbar)
        s.schnitt = listenschnittZehntel(m_liste);
    s.fertig = fertig && s.schnitt.value_or(0) <= 0 && !(anzahl > 0 && nochZuLernen());
    s.loesung = ohneEndblanks(s.uebersetzung.isEmpty() ? QStringLiteral("Leer") : s.uebersetzung);
    m_verlauf.push_back(p);
    return s;
}
