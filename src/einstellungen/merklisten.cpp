/*
 * Names the sections and the Recent00, Recent01 ... keys of the remembered lists and reads,
 * rotates and labels their entries. A new entry is written as Recent00; recentRotieren then reads
 * the window from Recent00 on and writes its distinct values back from Recent01, and recentLesen
 * reads from Recent01. Menu lists compare with letter case, search lists without.
 */
#include "einstellungen/merklisten.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/kurztext.h"

#include <QSet>

namespace {

constexpr int kSuchfenster = 20;
constexpr int kMenueHoechstens = 20;
constexpr int kAnzeigeHalbe = 50;

// Collects distinct entries in order.
class Auswahl {
public:
    explicit Auswahl(Merkliste liste) : m_liste(liste) {}
    void nehmen(const QString& wert) {
        if (wert.isEmpty())
            return;
        // Menu lists hold paths, compared exactly; search lists fold case, so of "Haus" and "haus"
        // only the first met is kept.
        const QString schluessel = istMenueliste(m_liste) ? wert : wert.toCaseFolded();
        if (m_gesehen.contains(schluessel))
            return;
        m_gesehen.insert(schluessel);
        m_werte << wert;
    }
    const QStringList& werte() const { return m_werte; }

private:
    Merkliste m_liste;
    QSet<QString> m_gesehen;
    QStringList m_werte;
};

// What takes the drive's place on Linux: the first folder below the root, "/" for files in it.
QString laufwerk(const QString& pfad) {
    // For "/home/u/x.txt" the second slash is at 5 and the result is "/home"; for "/x.txt" there
    // is none and "/" results.
    const qsizetype zweiter = pfad.indexOf(u'/', 1);
    return zweiter > 0 && pfad.startsWith(u'/') ? pfad.left(zweiter) : QStringLiteral("/");
}

QString halterordner(const QString& pfad) {
    const QString ohneDatei = pfad.left(pfad.lastIndexOf(u'/'));
    return ohneDatei.mid(ohneDatei.lastIndexOf(u'/') + 1);
}

} // namespace

bool istMenueliste(Merkliste liste) {
    return liste == Merkliste::Ordner || liste == Merkliste::Dateien || liste == Merkliste::Liste;
}

QString merklistenBereich(Merkliste liste) {
    switch (liste) {
    case Merkliste::Ordner:
        return QStringLiteral("Recent_Ordner");
    case Merkliste::Dateien:
        return QStringLiteral("Recent_Dateien");
    case Merkliste::Liste:
        return QStringLiteral("Recent_Liste");
    case Merkliste::Suche:
        return QStringLiteral("Recent_Suche");
    case Merkliste::SucheEinstellungen:
        return QStringLiteral("Recent_SucheEinstellungen");
    case Merkliste::SucheSpalttrennungen:
        return QStringLiteral("Recent_SucheSpalttrennungen");
    }
    return {};
}

std::optional<Merkliste> merklisteVonBereich(const QString& bereich) {
    // Tries every number from Ordner to SucheSpalttrennungen; the match ignores letter case, as
    // the store's names do.
    for (int nummer = int(Merkliste::Ordner); nummer <= int(Merkliste::SucheSpalttrennungen);
         ++nummer) {
        const auto liste = Merkliste(nummer);
        if (bereich.compare(merklistenBereich(liste), Qt::CaseInsensitive) == 0)
            return liste;
    }
    return std::nullopt;
}

QString recentSchluessel(int nummer) {
    // Two digits at least: 0 gives "Recent00", 7 "Recent07", 123 "Recent123".
    return QStringLiteral("Recent") + QString::number(nummer).rightJustified(2, u'0');
}

bool gleicherEintrag(Merkliste liste, const QString& a, const QString& b) {
    return a.compare(b, istMenueliste(liste) ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

int rotationsfenster(Merkliste liste, int menueEintraege) {
    // A menu of 3 entries gives 4, reading Recent00 to Recent03 so every shown entry moves one
    // place down behind the new one; search lists always read 20.
    return istMenueliste(liste) ? menueEintraege + 1 : kSuchfenster;
}

Fehlschlag recentRotieren(Einstellungsspeicher& speicher, Merkliste liste, int fenster) {
    const QString bereich = merklistenBereich(liste);
    if (speicher.einstellungLesen(bereich, recentSchluessel(0), QString()).isEmpty())
        return {};
    Auswahl auswahl(liste);
    for (int i = 0; i < fenster; ++i)
        auswahl.nehmen(speicher.einstellungLesen(bereich, recentSchluessel(i), QString()));
    QList<std::pair<QString, QString>> neu;
    // Writing from Recent01 puts the new entry first; a copy of it further down was dropped by
    // Auswahl, so it moves to the top rather than appearing twice.
    int nummer = 1;
    for (const QString& wert : auswahl.werte())
        neu.append({recentSchluessel(nummer++), wert});
    return speicher.einstellungenSchreiben(bereich, neu);
}

QStringList recentLesen(const Einstellungsspeicher& speicher, Merkliste liste) {
    int grenze = 0;
    if (liste == Merkliste::Ordner || liste == Merkliste::Dateien)
        grenze = kMenueHoechstens;
    else if (liste == Merkliste::Liste)
        grenze = int(speicher.zahl(Optionen::RecentAnzahl));
    const QString bereich = merklistenBereich(liste);
    Auswahl auswahl(liste);
    for (int i = 1; i <= grenze; ++i)
        auswahl.nehmen(speicher.einstellungLesen(bereich, recentSchluessel(i), QString()));
    return auswahl.werte();
}

QStringList anzeigetexte(const QStringList& pfade) {
    QStringList texte;
    QSet<QString> gezeigt;
    for (const QString& pfad : pfade) {
        const QString name = pfad.mid(pfad.lastIndexOf(u'/') + 1);
        const QString schluessel = name.toCaseFolded();
        QString text = name;
        // An empty name (a folder) always needs its place to say anything.
        if (name.isEmpty() || gezeigt.contains(schluessel))
            text += QStringLiteral("  (") + laufwerk(pfad) + QStringLiteral(") [") +
                    halterordner(pfad).toUpper() + u']';
        // The name is marked only afterwards, so the first of two equal names stays bare:
        // "/a/x.txt" and "/b/x.txt" give "x.txt" and "x.txt  (/b) [B]".
        gezeigt.insert(schluessel);
        texte << kurztext(text, kAnzeigeHalbe);
    }
    return texte;
}

QString pfadkurz(const QString& pfad, int n) {
    // A path with at most n slashes is returned whole; else the first n−1 parts, "..." and the
    // last: "/a/b/c/d.txt" with n 3 gives "/a/.../d.txt".
    if (pfad.count(u'/') <= n)
        return pfad;
    const QStringList teile = pfad.split(u'/');
    QString kurz;
    for (int i = 0; i < n - 1; ++i)
        kurz += teile[i] + u'/';
    return kurz + QStringLiteral("...") + u'/' + teile.constLast();
}
