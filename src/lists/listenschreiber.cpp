#include "lists/listenschreiber.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/dauertext.h"
#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/textzeilen.h"
#include "programm/vokabelliste.h"

#include <QStringBuilder>

#include <cmath>

namespace {

// The file format's cell separator. Only a TAB is read back as one, whatever the list's
// attribute says.
constexpr char16_t kTab = u'\t';

// " Mo 03.02.2025 17:45": the leading blank is part of the format. The weekday is the program's
// fixed German form, never QLocale's, so a list saved on an English desktop carries the same line.
QString zeitstempel(const QDateTime& jetzt) {
    return u' ' % wochentagKurz(jetzt.date()) % u' ' % jetzt.date().toString(u"dd.MM.yyyy") % u' ' %
           jetzt.time().toString(u"hh:mm");
}

// A TAB or a line break in the info line would turn it into a title row or split it; it is
// never read back, so a blank in their place loses nothing.
QString einzeilig(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

// A whole number with at least four digits: "0017", "12345", "-0003". Text that spells no
// number has already become 0 and is written "0000".
void vierstelligAnhaengen(QString& text, double zahl) {
    const double gerundet = std::isfinite(zahl) ? std::round(zahl) : 0.0;
    if (std::fabs(gerundet) >= 1e18) {
        text += zahlAlsText(gerundet); // far more than four digits anyway
        return;
    }
    const auto wert = static_cast<qint64>(gerundet);
    quint64 betrag = wert < 0 ? quint64(-wert) : quint64(wert);
    constexpr int kPlatz = 24;
    char16_t ziffern[kPlatz];
    int anfang = kPlatz;
    do {
        ziffern[--anfang] = char16_t(u'0' + betrag % 10);
        betrag /= 10;
    } while (betrag > 0);
    while (kPlatz - anfang < 4)
        ziffern[--anfang] = u'0';
    if (wert < 0)
        ziffern[--anfang] = u'-';
    text += QStringView(ziffern + anfang, kPlatz - anfang);
}

QString titelzeile(const Vokabelliste& liste, const QDateTime& jetzt) {
    const double dauer = liste.attribute().dauerSek;
    QString zeile = liste.titelSpalte1() % kTab % liste.titelSpalte2() % kTab %
                    zahlAlsText(std::isfinite(dauer) ? std::round(dauer) : 0.0) % u" Sek. (" %
                    dauertext(dauer, jetzt) % u')' % kTab;
    vierstelligAnhaengen(zeile, fuehrendeZahl(liste.attribute().zeilenstand));
    zeile += u" = Zeilenstand" % kZeilenende;
    return zeile;
}

// Room for the whole text, so that 100 000 rows are appended without moving the text once.
qsizetype geschaetzteLaenge(const Vokabelliste& liste) {
    qsizetype laenge = 1024;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& zeile = liste.zeile(i);
        laenge += zeile.fremdsprache().size() + zeile.uebersetzung().size() + zeile.note().size() +
                  20; // three TABs, the rank, CR LF
    }
    return laenge;
}

} // namespace

QString infozeile(const QDateTime& jetzt, const QString& trennzeichenInSpalte) {
    const QString inSpalte =
        trennzeichenInSpalte.isEmpty() ? QStringLiteral(", ") : einzeilig(trennzeichenInSpalte);
    return u"[+++ Kartuma, Liste gespeichert: " % zeitstempel(jetzt) %
           u", Spalten: Fremdsprache | Überzetzung | Note | Nr.(Anfangssortierung)"
           u",   TrennzeichenproSpalte = [TABulator] (1xTaste drücken), "
           u"TrennzeicheninSpalte = [Komma] " %
           inSpalte %
           u", Titelzeile= erste Zeile mit Trennzeichen. Diese Tabelle kann kopiert und in einem "
           u"externen Programm bearbeitet werden: kopieren, bearbeiten, wieder einfügen +++]";
}

QString listentextErstellen(const Vokabelliste& liste, const QDateTime& jetzt) {
    return *listentextErstellen(liste, jetzt, Schreibaufsicht{});
}

std::optional<QString> listentextErstellen(const Vokabelliste& liste, const QDateTime& jetzt,
                                           const Schreibaufsicht& aufsicht,
                                           std::vector<qsizetype>* geschrieben) {
    if (geschrieben) {
        geschrieben->clear();
        geschrieben->reserve(size_t(liste.anzahl()));
    }
    QString text;
    text.reserve(geschaetzteLaenge(liste));
    text += infozeile(jetzt, liste.attribute().trennzeichenInSpalte) % kZeilenende;
    text += titelzeile(liste, jetzt);
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        if (aufsicht.weiterSchreiben && !aufsicht.weiterSchreiben()) {
            // Nothing is written, so no row may be marked as written.
            if (geschrieben)
                geschrieben->clear();
            return std::nullopt;
        }
        const Listenzeile& zeile = liste.zeile(i);
        if (!zeile.unvollstaendig()) {
            text += zeile.fremdsprache() % kTab % zeile.uebersetzung() % kTab % zeile.note() % kTab;
            vierstelligAnhaengen(text, fuehrendeZahl(zeile.zelle(Spalte::Eingangsrang)));
            text += kZeilenende;
            if (geschrieben)
                geschrieben->push_back(i);
        }
        if ((i + 1) % 300 == 0 && aufsicht.fortschritt)
            aufsicht.fortschritt();
    }
    return text;
}
