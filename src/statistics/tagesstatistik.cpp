/*
 * Keeps the program's running time per weekday in the settings section kSchluesselStatistik, one
 * entry for each weekday number 1 to 7, and logs past days as tab-separated lines in a CSV file,
 * by default in the program folder. buchen adds time to a weekday's entry and writes the log;
 * wochentagstabelle shows the seven entries with today's running time added; loeschen clears the
 * section but leaves the file.
 */
#include "statistics/tagesstatistik.h"

#include "einstellungen/einstellungsspeicher.h"
#include "gemeinsam/dateizeit.h"
#include "gemeinsam/dauertext.h"
#include "gemeinsam/ganzschreiben.h"
#include "gemeinsam/programmordner.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kKopf1 = QStringLiteral(
    "[Tipp: Diese Tabelle markieren, kopieren und in ein Tabellenprogramm einfügen und bearbeiten "
    "(Datumformat, Summe usw....). Spalten-Trennzeichen = 1xTAB]");
const QString kKopf2 =
    QStringLiteral("Wochentag\tDatum-Kartuma\tW.-Tage\tpro-W.-Tag/T-(gemittelt)\tam-Datum-W.-Tag");

} // namespace

Tagesstatistik::Tagesstatistik(Einstellungsspeicher& einstellungen, QString datei)
    : m_einstellungen(einstellungen),
      m_datei(datei.isEmpty() ? programmordner() + QStringLiteral("Kartuma_Statistik.csv")
                              : std::move(datei)) {}

Wochentagseintrag Tagesstatistik::eintrag(int nummer) const {
    // A weekday never booked reads as "0@0@0@0" for eintragLesen.
    return eintragLesen(m_einstellungen.einstellungLesen(
        kSchluesselStatistik, statistikSchluessel(nummer), QStringLiteral("0@0@0@0")));
}

void Tagesstatistik::buchen(const QDate& datum, qint64 sekunden, const QDate& heute) {
    if (!datum.isValid())
        return;
    const int nummer = wochentagNummer(datum);
    const Wochentagseintrag neu = eintragBuchen(eintrag(nummer), datum, sekunden);
    m_einstellungen.einstellungSchreiben(kSchluesselStatistik, statistikSchluessel(nummer),
                                         eintragText(neu));
    // A day other than heute is logged with its updated entry; booking today only makes sure the
    // file exists with its header.
    if (datum != heute)
        anfuegen(wochentagKurz(datum) + u'\t' + eintragText(neu, u'\t'));
    else if (!QFileInfo::exists(m_datei))
        anfuegen(QString());
}

// Rewritten whole beside the old file and renamed over it, under the settings store's lock, so
// that a crash or a second running copy never leaves half a line or loses one; the file keeps
// the encoding it was found in.
void Tagesstatistik::anfuegen(const QString& zeile) {
    const QString ordner = QFileInfo(m_datei).absolutePath();
    // Without the folder nothing is written.
    if (!QDir().mkpath(ordner))
        return;
    m_einstellungen.unterSperre([&] {
        DekodierterText bisher;
        QFile alt(m_datei);
        if (alt.exists()) {
            // A file that exists but can't be read is left alone rather than rewritten with only
            // the header.
            if (!alt.open(QIODevice::ReadOnly))
                return;
            bisher = textDekodieren(alt.readAll());
        }
        // A missing or empty file gets the two header lines; a last line without an ending gets
        // one, so the new line starts on its own.
        if (bisher.text.isEmpty())
            bisher.text = kKopf1 + kZeilenende + kKopf2 + kZeilenende;
        else if (!bisher.text.endsWith(u'\n') && !bisher.text.endsWith(u'\r'))
            bisher.text += kZeilenende;
        if (!zeile.isEmpty())
            bisher.text += zeile + kZeilenende;
        QSaveFile neu(m_datei);
        // QSaveFile replaces the old file only on commit, after the whole text was written;
        // otherwise the old file stays.
        if (neu.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
            ganzSchreiben(neu, {textKodieren(bisher.text, bisher.kodierung)}))
            neu.commit();
    });
}

QString Tagesstatistik::wochentagstabelle(const QDate& heute, qint64 laufend) const {
    QString text = QStringLiteral("Wochentag, Datum, an X-Tagen, mittlere Dauer Programm, Dauer am "
                                  "Datumtag =, Summe") +
                   kZeilenende;
    const int heuteNummer = wochentagNummer(heute);
    for (int nummer = 1; nummer <= 7; ++nummer) {
        const Wochentagseintrag gespeichert = eintrag(nummer);
        const Wochentagseintrag e =
            nummer == heuteNummer ? eintragBuchen(gespeichert, heute, laufend) : gespeichert;
        // Whole seconds per day: 7200 over 3 days gives 2400. The last column shows the stored sum
        // without today's running time.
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
    // Every occurrence of today's short weekday name gets " >" after it.
    return text.replace(kurz, kurz + QStringLiteral(" >"));
}

void Tagesstatistik::loeschen() {
    m_einstellungen.bereichLoeschen(kSchluesselStatistik);
}
