#include "statistik/tagesstatistik.h"

#include "einstellungen/einstellungsspeicher.h"
#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/dateizeit.h"
#include "gemeinsam/dauertext.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/programmordner.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"
#include "statistik/statistikdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kKopf1 = QStringLiteral(
    "[Tipp: Diese Tabelle markieren, kopieren und in ein Tabellenprogramm einfügen und bearbeiten "
    "(Datumformat, Summe usw....). Spalten-Trennzeichen = 1xTAB]");
const QString kKopf2 =
    QStringLiteral("Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\tam-Datum-W.-Tag");

} // namespace

Tagesstatistik::Tagesstatistik(Einstellungsspeicher& einstellungen, QString datei,
                               Fehlerliste* fehlerliste)
    : m_einstellungen(einstellungen),
      m_datei(datei.isEmpty() ? programmordner() + QStringLiteral("Kartuma_Statistik.csv")
                              : std::move(datei)),
      m_fehlerliste(fehlerliste) {}

Wochentagseintrag Tagesstatistik::eintrag(int nummer) const {
    return eintragLesen(m_einstellungen.einstellungLesen(
        kSchluesselStatistik, statistikSchluessel(nummer), QStringLiteral("0@0@0@0")));
}

// Under the lock, so that the entry read and the entry written are one step even while another
// running copy books.
bool Tagesstatistik::buchen(const QDate& datum, qint64 sekunden, const QDate& heute) {
    bool gebucht = false;
    const Fehlschlag sperre =
        m_einstellungen.unterSperre([&] { gebucht = buchenGesperrt(datum, sekunden, heute); });
    if (sperre.nummer != 0)
        melden(sperre, QStringLiteral("Zeit nicht gebucht, Einstellungsdatei gesperrt: ") +
                           m_einstellungen.datei());
    return gebucht;
}

bool Tagesstatistik::buchenGesperrt(const QDate& datum, qint64 sekunden, const QDate& heute) {
    const QDate tag = statistiktag(datum, heute) ? datum : heute;
    const int nummer = wochentagNummer(tag);
    const Wochentagseintrag neu = eintragBuchen(eintrag(nummer), tag, sekunden);
    if (tag != heute) {
        if (!anfuegen(wochentagKurz(tag) + u'\t' + eintragText(neu, u'\t')))
            return false;
    } else if (!QFileInfo::exists(m_datei)) {
        // Only the header lines: no day is lost when they cannot be written.
        anfuegen(QString());
    }
    return m_einstellungen
               .einstellungSchreiben(kSchluesselStatistik, statistikSchluessel(nummer),
                                     eintragText(neu))
               .nummer == 0;
}

// Rewritten whole beside the old file and renamed over it, under the settings store's lock, so
// that a crash or a second running copy never leaves half a line or loses one; the file keeps
// the encoding it was found in.
bool Tagesstatistik::anfuegen(const QString& zeile) {
    const QString was = zeile.isEmpty()
                            ? QStringLiteral("Statistik-Datei nicht angelegt")
                            : QStringLiteral("Tageszeile nicht geschrieben, die Zeit bleibt offen");
    if (!QDir().mkpath(QFileInfo(m_datei).absolutePath())) {
        melden(dateiFehlschlag(m_datei, QFileDevice::OpenError),
               was + QStringLiteral(": ") + m_datei);
        return false;
    }
    const Statistiklesung alt = statistikdateiLesen(m_datei, false);
    if (alt.fehlschlag.nummer != 0) {
        const QString grund =
            alt.grund.isEmpty() ? QString() : QStringLiteral(" (") + alt.grund + u')';
        melden(alt.fehlschlag, was + grund + QStringLiteral(": ") + m_datei);
        return false;
    }
    DekodierterText bisher;
    if (alt.vorhanden)
        bisher = textDekodieren(alt.bytes);
    if (bisher.text.isEmpty())
        bisher.text = kKopf1 + kZeilenende + kKopf2 + kZeilenende;
    else if (!bisher.text.endsWith(u'\n') && !bisher.text.endsWith(u'\r'))
        bisher.text += kZeilenende;
    if (!zeile.isEmpty())
        bisher.text += zeile + kZeilenende;
    // A link at the file's name was not put there by the program: the line is refused rather
    // than written wherever the link leads.
    Fehlschlag fehlschlag;
    if (!dateiErsetzen(m_datei, {textKodieren(bisher.text, bisher.kodierung)},
                       Verknuepfung::Ablehnen, &fehlschlag)) {
        melden(fehlschlag, was + QStringLiteral(": ") + m_datei);
        return false;
    }
    m_gemeldet = false;
    return true;
}

void Tagesstatistik::melden(const Fehlschlag& fehlschlag, const QString& kontext) {
    if (m_gemeldet || !m_fehlerliste)
        return;
    m_gemeldet = true;
    Fehlerbericht bericht(*m_fehlerliste);
    bericht.fehlschlag(fehlschlag);
    bericht.melden(kontext);
}

QString Tagesstatistik::wochentagstabelle(const QDate& heute, qint64 laufend) const {
    QString text = QStringLiteral("Wochentag, Datum, an X-Tagen, mittlere Dauer Programm, Dauer am "
                                  "Datumtag =, Summe") +
                   kZeilenende;
    const int heuteNummer = wochentagNummer(heute);
    for (int nummer = 1; nummer <= 7; ++nummer) {
        const Wochentagseintrag gespeichert = eintrag(nummer);
        // Today's row reads as if this run were booked already: with today's date and today's
        // seconds, not with the date of last week's same weekday and its seconds added to them.
        const Wochentagseintrag e =
            nummer == heuteNummer ? eintragBuchen(gespeichert, heute, laufend) : gespeichert;
        const qint64 mittel = e.summe > 0 && e.tage > 0 ? e.summe / e.tage : e.summe;
        const QString tag = e.datum.isValid()
                                ? QString(wochentagKurz(e.datum) + u'\t' +
                                          e.datum.toString(QStringLiteral("dd.MM.yyyy")))
                                : QString(wochentagName(nummer) + QStringLiteral("\t00.00.0000"));
        text += QString::number(nummer) + QStringLiteral(". ") + tag + u'\t' +
                QString::number(e.tage) + QStringLiteral(" T \t") + stundentext(double(mittel)) +
                u'\t' + stundentext(double(e.tagesdauer)) + u'\t' +
                stundentext(double(gespeichert.summe), false) + kZeilenende;
    }
    const QString kurz = wochentagKurz(heute);
    return text.replace(kurz, kurz + QStringLiteral(" >"));
}

void Tagesstatistik::loeschen() {
    m_einstellungen.bereichLoeschen(kSchluesselStatistik);
}
