/*
 * Builds the row lists for the file panel's three tabs and turns edited rows back into what gets
 * saved. Each fill walks its source, asks the Fuellweiter callback at set points, and returns a
 * Panelfuellung whose vollstaendig flag says whether it reached the end. merkzeile and the
 * Genommen set keep the "Dateien" tab free of repeated paths. einstellungszeilen stores each row's
 * read values in gelesen, so geaenderteEinstellungen can later compare the edited cells with them,
 * while merklistentext writes the row paths back as Merkliste lines.
 */
#include "merken/panelfuellung.h"

#include "einstellungen/einstellungsdateiformat.h"
#include "gemeinsam/dateizeit.h"
#include "gemeinsam/pfadteile.h"
#include "gemeinsam/textzeilen.h"

#include <QDir>
#include <QSet>
#include <QStringBuilder>

namespace {

const QString kProduktklein = QStringLiteral("kartuma");

// A set of whole paths without letter case: "/a/b.txt" is not taken because "/x/a/b.txt" was.
class Genommen {
public:
    // Returns true only the first time a path is seen, comparing lower-cased text: after
    // "/A/b.txt", "/a/B.TXT" gives false.
    bool nehmen(const QString& pfad) {
        const QString schluessel = pfad.toLower();
        if (m_pfade.contains(schluessel))
            return false;
        m_pfade.insert(schluessel);
        return true;
    }

private:
    QSet<QString> m_pfade;
};

// A "Dateien" row: a row whose date cell stayed empty and whose file is not there gets the red
// question icon; otherwise a path containing kProduktklein in any letter case is shown green and
// bold.
Panelzeile merkzeile(const QString& pfad, qint64 nummer) {
    Panelzeile z = dateizeile(pfad, nummer, true);
    if (z.zelle(kDatum).isEmpty() && !dateiVorhanden(pfad))
        z.symbol = QStringLiteral("FRAGEROT");
    else if (pfad.toLower().contains(kProduktklein)) {
        z.symbol = QStringLiteral("GRUEN");
        z.fett = true;
    }
    return z;
}

} // namespace

bool ordnerlistenname(const QString& name) {
    const QString klein = name.toLower();
    // Tested before the ".txt"/".csv" check, so "Lektion.TXT.html" is refused while "a.csv.bak" is
    // taken.
    if (klein.endsWith(QLatin1String(".html")) || klein.endsWith(QLatin1String(".htm")))
        return false;
    return klein.contains(QLatin1String(".txt")) || klein.contains(QLatin1String(".csv"));
}

Panelfuellung ordnerzeilen(const QString& ordner, const Fuellweiter& weiter) {
    Panelfuellung f;
    const QStringList namen =
        QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // i counts rows taken, not names seen, so skipped names neither number a row nor advance the
    // 300-row check.
    qint64 i = 0;
    for (const QString& name : namen) {
        if (!ordnerlistenname(name))
            continue;
        // The check also runs at i == 0, before the first row; a stop there leaves an empty,
        // incomplete list without the hint row.
        if (i % 300 == 0 && weiter && !weiter(i)) {
            f.vollstaendig = false;
            break;
        }
        // The name is appended directly, so ordner must end with "/".
        Panelzeile z = dateizeile(ordner + name, i, false);
        const QString klein = z.zelle(kVerzeichnis).toLower();
        // Only rows whose directory cell contains ".txt" get the grey icon, or green and bold with
        // kProduktklein; ".csv" rows keep the icon dateizeile gave.
        if (klein.contains(QLatin1String(".txt"))) {
            z.symbol = QStringLiteral("GRAU");
            if (klein.contains(kProduktklein)) {
                z.symbol = QStringLiteral("GRUEN");
                z.fett = true;
            }
        }
        f.zeilen.push_back(std::move(z));
        ++i;
    }
    // The hint row appears only for a finished fill that found nothing; its lower-case name is its
    // search text, so a search can still match it.
    if (f.zeilen.empty() && f.vollstaendig) {
        Panelzeile hinweis;
        hinweis.zelle(kName) = QStringLiteral("Siehe unter ''m''  Ordner wählen...");
        hinweis.symbol = QStringLiteral("FRAGE");
        hinweis.suchtext = hinweis.zelle(kName).toLower();
        f.zeilen.push_back(std::move(hinweis));
    }
    return f;
}

Panelfuellung merkzeilen(const QStringList& merkliste, const QStringList& gemerkte,
                         const Fuellweiter& weiter) {
    Panelfuellung f;
    Genommen genommen;
    qint64 n = 0;
    for (const QString& zeile : merkliste) {
        // n is the number of rows taken so far; a false answer also resets the numbering and the
        // duplicate set, so the remembered lists below start at 1 and are not kept out by
        // discarded lines.
        if (weiter && !weiter(qsizetype(n))) {
            // The rows read from the file go; the remembered lists still follow.
            f.zeilen.clear();
            f.vollstaendig = false;
            genommen = Genommen();
            n = 0;
            break;
        }
        // Lines without "/" (such as the header line merklistentext writes) and paths already
        // taken are skipped without using a number.
        if (!zeile.contains(u'/') || !genommen.nehmen(zeile))
            continue;
        f.zeilen.push_back(merkzeile(zeile, ++n));
    }
    // Empty entries are skipped, and paths already taken from the Merkliste or from earlier
    // entries are dropped.
    for (const QString& pfad : gemerkte)
        if (!pfad.isEmpty() && genommen.nehmen(pfad))
            f.zeilen.push_back(merkzeile(pfad, ++n));
    return f;
}

bool pfadFehlt(const QString& text) {
    if (!text.contains(u'/'))
        return false;
    // An existing folder counts as present, so a folder path is not flagged.
    return !dateiVorhanden(text) && !QFileInfo(text).isDir();
}

QString einstellungssymbol(const QString& wert) {
    if (wert.isEmpty())
        return QStringLiteral("FRAGE");
    if (!wert.contains(u'/'))
        return {};
    // A trailing "/" means a folder is expected: "x/" is checked with isDir, "x/a.txt" with
    // dateiVorhanden.
    const bool fehlt = wert.endsWith(u'/') ? !QFileInfo(wert).isDir() : !dateiVorhanden(wert);
    return fehlt ? QStringLiteral("FRAGEROT") : QString();
}

Panelfuellung einstellungszeilen(const Einstellungsspeicher& speicher, const Fuellweiter& weiter) {
    Panelfuellung f;
    qint64 nummer = 0;
    // Sections come in einstellungsdateiBereiche order and nummer runs on across them, so the
    // first key of the second section continues after the last of the first.
    for (const QString& bereich : einstellungsdateiBereiche()) {
        for (const auto& [schluessel, wert] : speicher.bereichAuflisten(bereich)) {
            // Unlike merkzeilen, a stop keeps the rows already built and only marks the list
            // incomplete.
            if (weiter && !weiter(qsizetype(nummer))) {
                f.vollstaendig = false;
                return f;
            }
            Panelzeile z;
            z.zelle(kName) = bereich;
            z.zelle(kVerzeichnis) = schluessel;
            z.zelle(kPfad) = wert;
            // The same rank text goes to the date and rank cells; vorherMerken runs only after the
            // cells are filled, and gelesen keeps the three read values for
            // geaenderteEinstellungen.
            z.zelle(kDatum) = rangtext(++nummer);
            z.zelle(kRang) = z.zelle(kDatum);
            z.vorherMerken();
            z.gelesen = {bereich, schluessel, wert};
            z.symbol = einstellungssymbol(wert);
            z.suchtext = QString(bereich % u'.' % schluessel % u'.' % wert).toLower();
            f.zeilen.push_back(std::move(z));
        }
    }
    return f;
}

QString merklistentext(const std::vector<Panelzeile>& zeilen, const QDateTime& jetzt) {
    QString text =
        QStringLiteral("[+++ Kartuma, Liste gespeichert:  ") % wochentagKurz(jetzt.date()) %
        jetzt.toString(QStringLiteral(" dd.MM.yyyy hh:mm")) % QStringLiteral(" +++]") % kZeilenende;
    // Rows with an empty name cell count as blanked and are left out, as are path cells without
    // "/".
    for (const Panelzeile& z : zeilen)
        if (!z.zelle(kName).isEmpty() && z.zelle(kPfad).contains(u'/'))
            text += z.zelle(kPfad) + kZeilenende;
    return text;
}

QList<Einstellung> geaenderteEinstellungen(const std::vector<Panelzeile>& zeilen) {
    QList<Einstellung> werte;
    for (const Panelzeile& z : zeilen) {
        // The first three cells hold section, key and value, in the order einstellungszeilen fills
        // them and gelesen keeps them; read ("Pfade","Buch","a.txt") and edited to
        // ("Pfade","Buch","b.txt") appends ("Pfade","Buch","b.txt").
        const Einstellung jetzt{z.zellen[0], z.zellen[1], z.zellen[2]};
        const Einstellung vorher{z.gelesen[0], z.gelesen[1], z.gelesen[2]};
        if (jetzt == vorher)
            continue;
        // Example: read as ("Pfade","Buch","a.txt") with the section cell cleared, the row appends
        // ("Pfade","Buch",""); a row that already had no section or key when read appends nothing.
        if (jetzt.bereich.isEmpty() || jetzt.schluessel.isEmpty()) {
            // Blanked: its key goes, as if the value had been emptied.
            if (!vorher.bereich.isEmpty() && !vorher.schluessel.isEmpty())
                werte.append({vorher.bereich, vorher.schluessel, QString()});
            continue;
        }
        // A row moved to another key by an undo leaves its old key as it was.
        werte.append(jetzt);
    }
    return werte;
}
