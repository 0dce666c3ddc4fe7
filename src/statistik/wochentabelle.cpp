#include "statistik/wochentabelle.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/textzeilen.h"
#include "statistik/wochentagseintrag.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringBuilder>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace {

constexpr qint64 kTag = 86400;
// The most seconds one line can hold: the day the clocks go back has 25 hours, and a run over all
// of it books them on that date. More comes from a damaged or hand-edited file, and summing it
// would overflow the week.
constexpr double kLaengsterTag = 25 * 3600;
// A count beyond this is no count of this program's, and could not be turned into a whole number.
constexpr double kHoechsteZahl = 1e15;

struct Dateizeile {
    std::array<QString, 5> spalten; // as read, or the date alone for a filled-in day
    QDate datum;
    QString text; // the line of the file
};

qint64 sekunden(const QString& wert) {
    const double zahl = fuehrendeZahl(wert);
    return std::isfinite(zahl) && std::fabs(zahl) <= kHoechsteZahl ? qint64(zahl) : 0;
}

// Whether a line of the file can be a day of use: a date that is a day of use when it has one,
// and the seconds of at most one day.
bool taugt(const Dateizeile& zeile, const QDate& heute) {
    const double dauer = fuehrendeZahl(zeile.spalten[4]);
    return (!zeile.datum.isValid() || statistiktag(zeile.datum, heute)) && dauer >= 0 &&
           dauer <= kLaengsterTag;
}

// A duration shown as a time of day; a whole day and more is counted in days before it, so that
// a week of 24 hours does not read "00:00:00".
QString zeittext(qint64 s) {
    const QString uhr = QTime(0, 0).addSecs(int(s % kTag)).toString(QStringLiteral("hh:mm:ss"));
    return s >= kTag ? QString::number(s / kTag) % QStringLiteral("T+ ") % uhr : uhr;
}

Wochenlob lob(qint64 woche) {
    if (woche < 3600)
        return Wochenlob::Ermutigung;
    if (woche < 10800)
        return Wochenlob::Gut;
    if (woche < 18000)
        return Wochenlob::HervorragendGut;
    return Wochenlob::UngewoehnlichGut;
}

QDate datumLesen(const QString& text) {
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

Dateizeile zeileLesen(QStringView zeile) {
    Dateizeile z;
    const QList<QStringView> teile = zeile.split(u'\t');
    for (qsizetype i = 0; i < qsizetype(z.spalten.size()) && i < teile.size(); ++i)
        z.spalten[size_t(i)] = teile[i].toString();
    z.datum = datumLesen(z.spalten[1]);
    z.text = zeile.toString();
    return z;
}

struct Eingelesen {
    std::vector<Dateizeile> tabelle;
    QStringList ausgelassen;
    qsizetype zeilen = 0;
};

// Every line with a TAB becomes a row unless the same line came before, or its date or its
// seconds cannot be a day of use; of two lines for the same date the later one holds, since each
// line carries the weekday's totals up to its day. What is left out is kept, so no line of the
// file goes unseen.
Eingelesen einlesen(const QString& text, const QDate& heute) {
    Eingelesen e;
    QSet<QString> gesehen;
    QHash<QDate, size_t> nachDatum;
    Textzeilen zeilen(text);
    QStringView zeile;
    while (zeilen.naechste(&zeile)) {
        ++e.zeilen;
        QString klein = zeile.toString().toLower();
        if (!zeile.contains(u'\t') || gesehen.contains(klein)) {
            e.ausgelassen << zeile.toString();
            continue;
        }
        gesehen.insert(std::move(klein));
        Dateizeile neu = zeileLesen(zeile);
        if (!taugt(neu, heute)) {
            e.ausgelassen << neu.text;
            continue;
        }
        if (neu.datum.isValid()) {
            const auto frueher = nachDatum.constFind(neu.datum);
            if (frueher != nachDatum.cend()) {
                Dateizeile& alt = e.tabelle[*frueher];
                e.ausgelassen << alt.text;
                alt = std::move(neu);
                continue;
            }
            nachDatum.insert(neu.datum, e.tabelle.size());
        }
        e.tabelle.push_back(std::move(neu));
    }
    return e;
}

void sortieren(std::vector<Dateizeile>& tabelle) {
    std::stable_sort(tabelle.begin(), tabelle.end(), [](const Dateizeile& a, const Dateizeile& b) {
        return a.spalten[1] < b.spalten[1];
    });
}

// Adds a row for every day without one, from the first dated row to the first Saturday that lies
// more than a day ahead; returns the days counted. Nothing to fill without a dated row.
qsizetype luekenFuellen(std::vector<Dateizeile>& tabelle, const QDate& heute) {
    const auto erste = std::find_if(tabelle.cbegin(), tabelle.cend(),
                                    [](const Dateizeile& z) { return z.datum.isValid(); });
    if (erste == tabelle.cend() || !heute.isValid())
        return 0;
    QSet<QDate> bekannt;
    for (const Dateizeile& z : tabelle)
        if (z.datum.isValid())
            bekannt.insert(z.datum);
    const QDate start = erste->datum;
    const QDate ende = heute.addDays(1);
    qsizetype tage = 0;
    for (QDate tag = start.addDays(1);; tag = tag.addDays(1)) {
        ++tage;
        if (!bekannt.contains(tag)) {
            Dateizeile leer;
            leer.spalten[0] = wochentagKurz(tag);
            leer.spalten[1] = tag.toString(QStringLiteral("yyyy-MM-dd"));
            leer.datum = tag;
            tabelle.push_back(std::move(leer));
        }
        if (tag.dayOfWeek() == Qt::Saturday && tag > ende)
            break;
    }
    sortieren(tabelle);
    return tage;
}

// A day's row and, below a Saturday, its week's sum.
struct Tagesblock {
    Tageszeile tag;
    std::optional<Wochensumme> summe;
};

Tageszeile tageszeile(const Dateizeile& t, const QDate& heute, qint64 heuteSekunden) {
    Tageszeile z;
    z.titel = t.spalten;
    const bool istHeute = t.datum.isValid() && t.datum == heute;
    // Today has no line of its own before the day is over; its time so far comes from the
    // weekday entry.
    if (istHeute && sekunden(z.titel[4]) == 0) {
        z.titel[2].clear();
        z.titel[3].clear();
        z.titel[4] = QString::number(heuteSekunden);
    }
    const qint64 tage = sekunden(z.titel[2]);
    const qint64 summe = sekunden(z.titel[3]);
    const qint64 dauer = sekunden(z.titel[4]);
    z.zellen = {
        t.datum.isValid() ? wochentagKurz(t.datum) : z.titel[0],
        z.titel[1],
        z.titel[2],
        tage > 0 && summe > 0 ? zeittext(qRound64(double(summe) / double(tage))) : z.titel[3],
        dauer > 0 ? zeittext(dauer) : z.titel[4],
    };
    z.grund = istHeute ? Tagesgrund::Heute : tage > 0 ? Tagesgrund::Gezaehlt : Tagesgrund::Leer;
    return z;
}

Wochensumme wochensumme(qint64 woche, qint64 gesamt, const QDate& samstag, qsizetype nummer) {
    static const QLocale kDeutsch(QLocale::German, QLocale::Germany);
    return {nummer, lob(woche), kDeutsch.standaloneMonthName(samstag.month()), zeittext(woche),
            kDeutsch.toString(double(gesamt) / 3600.0, 'f', 2)};
}

} // namespace

Wochentabelle wochentabelle(const QString& text, const QDate& heute, qint64 heuteSekunden) {
    Eingelesen e = einlesen(text, heute);
    sortieren(e.tabelle);
    Wochentabelle ergebnis;
    ergebnis.ausgelassen = std::move(e.ausgelassen);
    ergebnis.eintraege = e.zeilen;
    ergebnis.tage = luekenFuellen(e.tabelle, heute);

    std::vector<Tagesblock> bloecke;
    bloecke.reserve(e.tabelle.size());
    // Rows whose date column holds no date (the file's header line) go on top.
    std::deque<size_t> reihenfolge;
    qint64 woche = 0;
    qint64 gesamt = 0;
    qint64 wochenbestwert = 0;
    // -1 while no row of the week was used.
    qsizetype wochenbeste = -1;
    qint64 bestwert = 0;
    qsizetype beste = -1;
    qsizetype k = 1;
    for (const Dateizeile& t : e.tabelle) {
        Tagesblock block{tageszeile(t, heute, heuteSekunden), std::nullopt};
        const qint64 dauer = sekunden(block.tag.titel[4]);
        woche += dauer;
        gesamt += dauer;
        const size_t index = bloecke.size();
        if (dauer > wochenbestwert) {
            wochenbestwert = dauer;
            wochenbeste = qsizetype(index);
        }
        if (dauer > bestwert) {
            bestwert = dauer;
            beste = qsizetype(index);
        }
        if (fuehrendeZahl(block.tag.titel[1]) > 0)
            reihenfolge.push_back(index);
        else
            reihenfolge.push_front(index);
        bloecke.push_back(std::move(block));
        // A Saturday closes its week.
        if (t.datum.isValid() && t.datum.dayOfWeek() == Qt::Saturday) {
            bloecke.back().summe = wochensumme(woche, gesamt, t.datum, k);
            woche = 0;
            ++k;
            if (wochenbeste >= 0)
                bloecke[size_t(wochenbeste)].tag.marke = Dauermarke::Wochenbestwert;
            wochenbestwert = 0;
            wochenbeste = -1;
        }
    }
    if (beste >= 0)
        bloecke[size_t(beste)].tag.marke = Dauermarke::Bestwert;

    ergebnis.wochen = k - 1;
    ergebnis.zeilen.reserve(bloecke.size() + size_t(ergebnis.wochen));
    for (const size_t i : reihenfolge) {
        ergebnis.zeilen.emplace_back(std::move(bloecke[i].tag));
        if (bloecke[i].summe)
            ergebnis.zeilen.emplace_back(std::move(*bloecke[i].summe));
    }
    return ergebnis;
}
