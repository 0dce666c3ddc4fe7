#include "sicherung/dateischutz.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

constexpr int kPruefzeilen = 6;
// Far more than six lines of any list; a file whose first lines do not fit is no list anyway,
// and the check must not read a large foreign file whole.
constexpr qint64 kPruefgrenze = 256 * 1024;

bool istListenmarke(QStringView zeile) {
    return !zeile.contains(u'\t') && zeile.contains(u"kartuma", Qt::CaseInsensitive);
}

// A cut-off beginning ends inside a line. Only its complete lines are examined: the cut would
// also split a UTF-8 character and make the bytes look like Windows-1252.
QByteArrayView vollstaendigeZeilen(QByteArrayView anfang) {
    if (anfang.startsWith("\xFF\xFE") || anfang.startsWith("\xFE\xFF"))
        return anfang.first(anfang.size() & ~qsizetype(1));
    for (qsizetype i = anfang.size(); i > 0; --i)
        if (anfang[i - 1] == '\n' || anfang[i - 1] == '\r')
            return anfang.first(i);
    return {};
}

// Whether `text` ends a line, so that nothing of a further line follows.
bool endetMitZeilenende(const QString& text) {
    return text.endsWith(u'\n') || text.endsWith(u'\r');
}

// Taken by any kind of file, a dangling symbolic link included: renaming onto it would replace
// it.
bool belegt(const QString& pfad) {
    struct stat stand {};
    return ::lstat(QFile::encodeName(pfad).constData(), &stand) == 0;
}

// `name` with the counter before `endung` (which starts with its dot, or is empty).
QString mitZaehler(const QString& name, const QString& endung, int zaehler) {
    if (zaehler < 2)
        return name + endung;
    return name + QStringLiteral(" (") + QString::number(zaehler) + u')' + endung;
}

QString freierName(const QString& ordner, const QString& name, const QString& endung) {
    for (int zaehler = 1;; ++zaehler) {
        const QString pfad = ordner + mitZaehler(name, endung, zaehler);
        if (!belegt(pfad))
            return pfad;
    }
}

} // namespace

bool siehtAusWieListe(const QString& pfad) {
    // Only a regular file is read: opening a pipe would wait for a writer for ever.
    if (!QFileInfo(pfad).isFile())
        return true;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return true;
    const QByteArray anfang = datei.read(kPruefgrenze);
    if (datei.error() != QFileDevice::NoError)
        return true;
    const bool abgeschnitten = !datei.atEnd();
    const QByteArrayView bytes = abgeschnitten ? vollstaendigeZeilen(anfang) : anfang;
    const QString text = textDekodieren(bytes).text;

    Textzeilen zeilen(text);
    QStringView zeile;
    int gelesen = 0;
    while (gelesen < kPruefzeilen && zeilen.naechste(&zeile)) {
        ++gelesen;
        // A UTF-16 beginning cut to whole characters may still end inside a line.
        const bool letzteUnvollstaendig =
            abgeschnitten && zeile.end() == text.constEnd() && !endetMitZeilenende(text);
        if (letzteUnvollstaendig || istListenmarke(zeile))
            return true;
    }
    // Short files are always accepted; a cut beginning hides the next line.
    return gelesen < kPruefzeilen;
}

QString umbenennungsname(const QString& pfad, const QDateTime& jetzt) {
    const QString name = namensteil(pfad) + u' ' + wochentagKurz(jetzt.date()) + u' ' +
                         jetzt.time().toString(QStringLiteral("hh.mm.ss"));
    return freierName(ordnerteil(pfad), name, QStringLiteral(".txt"));
}

QString tildekopiename(const QString& pfad) {
    const QString datei = dateiteil(pfad);
    // A leading dot marks a hidden file, not an extension.
    const qsizetype punkt = datei.lastIndexOf(u'.');
    const bool mitEndung = punkt > 0;
    const QString name = u'~' + (mitEndung ? datei.left(punkt) : datei);
    const QString endung = mitEndung ? datei.mid(punkt) : QString();
    return freierName(ordnerteil(pfad), name, endung);
}
