/*
 * Writes the store's eight sections as a TAB-separated text file and reads such a file back as
 * settings. einstellungenSammeln gathers the entries section by section in the fixed order and
 * drops run-time marks through laufzeitmarke. einstellungsdateiBytes then puts an information line
 * in front and encodes the text. Reading decodes the bytes and feeds each line, in order, to one
 * Einstellungsleser. The reader remembers every line it has seen in case-folded form, so one
 * reader should be given the lines of one file only.
 */
#include "einstellungen/einstellungsdateiformat.h"

#include "einstellungen/merklisten.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/dateizeit.h"
#include "gemeinsam/textkodierung.h"
#include "gemeinsam/textzeilen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A line starting with this marker counts as the information line, and reading passes it over
// without counting it as skipped.
const QString kInfoAnfang = QStringLiteral("[+++ ");

// The section as the store names it, or nothing for a section the file does not hold.
std::optional<QString> einstellungsbereich(QStringView name) {
    for (const QString& bereich : einstellungsdateiBereiche())
        if (name.compare(bereich, Qt::CaseInsensitive) == 0)
            return bereich;
    return std::nullopt;
}

} // namespace

// The program's folder is chosen only when its path is non-empty, names a folder and is writable;
// otherwise the documents location is used.
QString einstellungsdateiStandard() {
    const QString programmordner = QCoreApplication::applicationDirPath();
    const QFileInfo ordner(programmordner);
    const QString ablage =
        !programmordner.isEmpty() && ordner.isDir() && ordner.isWritable()
            ? programmordner
            : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return ablage + u'/' + kEinstellungsdateiName;
}

const QStringList& einstellungsdateiBereiche() {
    static const QStringList bereiche = {
        merklistenBereich(Merkliste::Ordner),
        merklistenBereich(Merkliste::Dateien),
        merklistenBereich(Merkliste::Liste),
        kOptionen,
        merklistenBereich(Merkliste::Suche),
        merklistenBereich(Merkliste::SucheEinstellungen),
        merklistenBereich(Merkliste::SucheSpalttrennungen),
        QStringLiteral("Schlüssel_Statistik"),
    };
    return bereiche;
}

bool laufzeitmarke(const QString& bereich, const QString& schluessel) {
    if (bereich.compare(kOptionen, Qt::CaseInsensitive) != 0)
        return false;
    for (const Option* marke :
         {&Optionen::ProgrammIstAnAus, &Optionen::Zeitvergangene, &Optionen::AbgebrocheneDatei})
        if (schluessel.compare(marke->name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QList<Einstellung>>
einstellungenSammeln(const Einstellungsspeicher& speicher,
                     const std::function<bool(qsizetype)>& weiter,
                     const std::function<void(qsizetype)>& bereichBeginnt) {
    QList<Einstellung> eintraege;
    const QStringList& bereiche = einstellungsdateiBereiche();
    for (qsizetype i = 0; i < bereiche.size(); ++i) {
        if (bereichBeginnt)
            bereichBeginnt(i);
        const QString& bereich = bereiche[i];
        for (const auto& [schluessel, wert] : speicher.bereichAuflisten(bereich)) {
            // This check runs before every entry, run-time marks included. The count it passes is
            // the number of entries kept so far, not the number seen.
            if (weiter && !weiter(eintraege.size()))
                return std::nullopt;
            if (!laufzeitmarke(bereich, schluessel))
                eintraege.append({bereich, schluessel, wert});
        }
    }
    return eintraege;
}

QString einstellungsdateiInfozeile(const QDateTime& jetzt) {
    return kInfoAnfang + QStringLiteral("Kartuma, Liste gespeichert: ") + u' ' +
           wochentagKurz(jetzt.date()) + u' ' + jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm")) +
           QStringLiteral(". Trennzeichen = TABulator. Einlesbare Einstellungen, Vorsicht bei "
                          "Veränderungen. +++]");
}

QByteArray einstellungsdateiBytes(const QList<Einstellung>& eintraege, const QDateTime& jetzt) {
    QString text = einstellungsdateiInfozeile(jetzt) + kZeilenende;
    for (const Einstellung& e : eintraege)
        text += e.bereich + u'\t' + e.schluessel + u'\t' + e.wert + u'\t' + kZeilenende;
    text += kZeilenende;
    return textKodieren(text, Textkodierung::Windows1252);
}

void Einstellungsleser::zeileLesen(QStringView zeile) {
    ++m_zeilen;
    if (!zeile.contains(u'\t')) {
        if (!zeile.trimmed().isEmpty() && !zeile.startsWith(kInfoAnfang))
            ++m_uebersprungen;
        return;
    }
    // The duplicate check uses the whole case-folded line and comes before the section test. Lines
    // that differ only in letter case are taken once, the first of them wins, and a repeated line
    // of an unknown section is counted as skipped only once.
    const QString gefaltet = zeile.toString().toCaseFolded();
    if (m_gelesen.contains(gefaltet))
        return;
    m_gelesen.insert(gefaltet);
    const QList<QStringView> felder = zeile.split(u'\t');
    const std::optional<QString> bereich = einstellungsbereich(felder[0]);
    if (!bereich) {
        ++m_uebersprungen;
        return;
    }
    // A line with a known section but fewer than three fields, or with an empty key or value, is
    // passed over without counting as skipped.
    if (felder.size() < 3 || felder[1].isEmpty() || felder[2].isEmpty())
        return;
    const QString schluessel = felder[1].toString();
    if (laufzeitmarke(*bereich, schluessel))
        return;
    m_einstellungen.append({*bereich, schluessel, felder[2].toString()});
}

// Every line goes to the same reader, empty ones included, so zeilen() counts all of them.
Einstellungsleser einstellungsdateiLesen(QByteArrayView bytes) {
    const QString text = textDekodieren(bytes).text;
    Einstellungsleser leser;
    Textzeilen zeilen(text);
    QStringView zeile;
    while (zeilen.naechste(&zeile))
        leser.zeileLesen(zeile);
    return leser;
}
