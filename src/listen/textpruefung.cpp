/*
 * Turns the text page's raw text into lines and back, checks single lines against the list format,
 * and builds the texts the user sees: the question for a faulty line, the closing notice of a
 * check, and the file's date and size. textseitenzeilen splits the text at its paragraph and line
 * separators. textseitenInhalt joins the lines again, so the text comes back with each separator
 * turned into the line end. textzeilePruefen fills a Zeilenbefund that fehlerfrageText turns into
 * the question. dateigroesse combines the file's time with a size from kilobyteGerundet.
 */
#include "listen/textpruefung.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/textzeilen.h"
#include "listen/statustext.h"

#include <QFileInfo>

#include <cmath>

namespace {

const QString kProduktname = QStringLiteral("Kartuma");
const QString kInfoUeberschrift =
    QStringLiteral("Fehler in der Info-Überschrift vor den Vokabeln-Zeilen? ");
// Files above this many bytes (20 000 000) get the hint about moving content out in dateigroesse.
constexpr qint64 kGrosseDatei = 20000000;

} // namespace

// The result always has one more entry than the text has separators. An empty text gives one empty
// line, and "a" followed by a separator gives "a" and an empty last line, so a trailing line end
// survives the join.
QStringList textseitenzeilen(QStringView rohtext) {
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < rohtext.size(); ++i) {
        const QChar c = rohtext[i];
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            zeilen.append(rohtext.sliced(anfang, i - anfang).toString());
            anfang = i + 1;
        }
    }
    zeilen.append(rohtext.sliced(anfang).toString());
    return zeilen;
}

QString textseitenInhalt(const QStringList& zeilen) {
    return zeilen.join(kZeilenende);
}

Zeilenbefund textzeilePruefen(qsizetype nummer, QStringView zeile, bool mitZeilenende) {
    Zeilenbefund befund;
    // For an empty line the count keeps its default of 3, so an empty line after the first is
    // never faulty.
    if (!zeile.isEmpty())
        befund.trennzeichen = int(zeile.count(u'\t'));
    befund.anzeige = zeile.toString();
    befund.anzeige.replace(u'\t', u'@');
    if (mitZeilenende)
        befund.anzeige += u'¶';
    // The first line only has to contain the program's name, with matching case, so an empty first
    // line is faulty. For a later line, "Hund", TAB, "dog" holds 1 TAB and is faulty; with a line
    // end it shows as "Hund@dog¶".
    if (nummer == 1) {
        befund.fehler = !zeile.contains(kProduktname, Qt::CaseSensitive);
        befund.ueberschrift = kInfoUeberschrift + kProduktname;
    } else {
        befund.fehler = befund.trennzeichen != 3;
        befund.ueberschrift =
            nummer == 2 ? kInfoUeberschrift : QStringLiteral("Fehler? Siehe Textauschnitt: ");
    }
    return befund;
}

QString fehlerfrageText(const Zeilenbefund& befund) {
    return befund.ueberschrift + kZeilenende + kZeilenende + befund.anzeige + kZeilenende +
           QString::number(befund.trennzeichen) + QStringLiteral(" von 3 @-Trennzeichen") +
           kZeilenende + kZeilenende +
           QStringLiteral("Die Anzahl der Spalten-Trennzeichen @ in der Zeile bis zum "
                          "Abschlußzeichen beachten.¶") +
           kZeilenende +
           QStringLiteral("(Hinweis: Die Trennzeichen Tabulatoren und Zeilenabschlußzeichen "
                          "(Absatz) sind unsichtbar)") +
           kZeilenende +
           QStringLiteral(
               "Listenzeile: Fremdsprache | Übersetzung | Note 1-6 | Anfangszeilen-Nr.") +
           kZeilenende + QStringLiteral("Zeilenbeispiel: Example@Beispiel@6@0001¶") + kZeilenende +
           kZeilenende + QStringLiteral("Ja = weiter MIT Prüfung") + kZeilenende + kZeilenende +
           QStringLiteral("Nein = weiter OHNE Prüfung") + kZeilenende;
}

QString pruefungsendeText(qsizetype zeilen, qsizetype listenzeilen) {
    return QString::number(zeilen) +
           QStringLiteral(" Zeilen durchsucht. Ende der Zeilen-Prüfungen. Listenzeilen: ") +
           QString::number(listenzeilen);
}

// Halves round away from zero: 1499 bytes give 1, 1500 give 2.
qint64 kilobyteGerundet(qint64 bytes) {
    return std::llround(double(bytes) / 1000.0);
}

QString dateigroesse(const QString& pfad, const QDateTime& jetzt) {
    const QFileInfo info(pfad);
    const std::optional<QDateTime> geaendert = dateizeit(pfad);
    // Without a file time nothing is shown, not even the size.
    if (!geaendert)
        return QString();
    const qint64 bytes = info.size();
    // Up to 1024 bytes, an empty file included, the size shows as 1 KB. Above that it is rounded,
    // so 1025 bytes also give 1 and 2600 give 3.
    const qint64 kilo = bytes <= 1024 ? 1 : kilobyteGerundet(bytes);
    const QDate tag = geaendert->date();
    // Only dates are compared, against the given `jetzt`, so the caller's clock decides what
    // counts as today.
    const QString datum = tag == jetzt.date() ? QStringLiteral("Heute")
                                              : wochentagKurz(tag) + u' ' +
                                                    tag.toString(QStringLiteral("dd.MM.yyyy"));
    QString text = datum + QStringLiteral(", ") +
                   geaendert->time().toString(QStringLiteral("hh:mm:ss")) +
                   QStringLiteral(" Uhr,   ") + zahlGruppiert(kilo) + QStringLiteral(" KB");
    if (bytes > kGrosseDatei)
        text += kZeilenende + QStringLiteral("Tipp: Große Datei > Menü Auslagern...");
    return text;
}
