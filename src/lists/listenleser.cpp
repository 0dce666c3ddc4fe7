#include "lists/listenleser.h"

#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/textzeilen.h"
#include "lists/zeilenmenge.h"

#include <array>
#include <cmath>

namespace {

constexpr qsizetype kFelder = 4;

// Splits at TABs; fields beyond the fourth are ignored, missing fields stay empty.
int felderTeilen(QStringView zeile, std::array<QStringView, kFelder>* felder) {
    int anzahl = 0;
    qsizetype anfang = 0;
    while (anzahl < kFelder) {
        const qsizetype tab = zeile.indexOf(u'\t', anfang);
        (*felder)[anzahl++] = zeile.sliced(anfang, (tab < 0 ? zeile.size() : tab) - anfang);
        if (tab < 0)
            break;
        anfang = tab + 1;
    }
    for (int i = anzahl; i < kFelder; ++i)
        (*felder)[i] = {};
    return anzahl;
}

// Grades are nearly always one digit; sharing their text keeps 100 000 rows from holding
// 100 000 copies of "6".
const QString& geteilteZiffer(char16_t ziffer) {
    static const std::array<QString, 10> ziffern = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9")};
    return ziffern[ziffer - u'0'];
}

QString eingangsrangAusFeld(QStringView feld, int laufnummer) {
    if (istZahl(feld)) {
        const double wert = std::round(fuehrendeZahl(feld));
        // Zero, negative and absurd ranks carry no position; the running number does.
        if (wert >= 1 && wert < 1e15)
            return zwoelfstellig(static_cast<qint64>(wert));
    }
    return zwoelfstellig(laufnummer);
}

Titelzeile titelzeileAusFeldern(const std::array<QStringView, kFelder>& felder, int anzahl) {
    Titelzeile titel;
    titel.spalte1 = felder[0].toString();
    titel.spalte2 = felder[1].toString();
    titel.dauerSek = fuehrendeZahl(felder[2]);
    if (anzahl >= 4)
        titel.zeilenstand = zahlAlsText(fuehrendeZahl(felder[3]));
    return titel;
}

Listenzeile zeileAusFeldern(const std::array<QStringView, kFelder>& felder, int laufnummer,
                            Lesemodus modus) {
    Listenzeile zeile;
    zeile.zelle(Spalte::Fremdsprache) = felder[0].toString();
    zeile.zelle(Spalte::Uebersetzung) = felder[1].toString();
    zeile.zelle(Spalte::Note) = noteAusFeld(felder[2]);
    zeile.zelle(Spalte::Eingangsrang) = eingangsrangAusFeld(felder[3], laufnummer);
    zeile.zelle(Spalte::Suchrang) = zwoelfstellig(laufnummer);
    zeile.suchschluesselSetzen();
    if (modus == Lesemodus::Einfuegen) {
        zeile.zeilenfarbe = Zeilenfarbe::Blau;
        zeile.zeilenmarke = Zeilenmarke::MenuPlusDatei;
    }
    if (zeile.unvollstaendig())
        zeile.zeilenmarke = Zeilenmarke::FrageRot;
    return zeile;
}

// The rows of the open list are known as "Fremdsprache TAB Uebersetzung TAB Note"; a file line
// carries its rank as a fourth field, and a missing grade reads as 6. Comparing the line in the
// same three-field form is what lets a second insert of the same file find every line known.
QStringView bekannteForm(QStringView zeile, QString* puffer) {
    std::array<QStringView, kFelder> felder;
    felderTeilen(zeile, &felder);
    *puffer = felder[0] + u'\t' + felder[1] + u'\t' + noteAusFeld(felder[2]);
    return *puffer;
}

} // namespace

QString noteAusFeld(QStringView feld) {
    if (!istZahl(feld))
        return geteilteZiffer(u'6');
    if (feld.size() == 1)
        return geteilteZiffer(feld[0].unicode());
    return feld.toString();
}

Leseergebnis listeLesen(QStringView text, Lesemodus modus, const QStringList& bekannteZeilen,
                        const Leseaufsicht& aufsicht) {
    Leseergebnis ergebnis;
    // Reserving up front spares the growing of the table and the row vector. Every row needs a
    // line and a TAB, so the smaller count bounds the rows.
    const qsizetype zeilenGeschaetzt =
        qMin(qMax(text.count(u'\n'), text.count(u'\r')), text.count(u'\t')) + 1;
    ergebnis.zeilen.reserve(size_t(zeilenGeschaetzt));
    Zeilenmenge gesehen(zeilenGeschaetzt);
    Zeilenmenge bekannt(bekannteZeilen.size());
    for (const QString& zeile : bekannteZeilen)
        bekannt.einfuegen(zeile);
    QString vergleichsform;
    bool titelGesehen = false;
    int laufnummer = 0;
    std::array<QStringView, kFelder> felder;

    Textzeilen zeilen(text);
    QStringView zeile;
    while (zeilen.naechste(&zeile)) {
        if (aufsicht.weiterLesen && !aufsicht.weiterLesen()) {
            ergebnis.abgebrochen = true;
            break;
        }
        if (!zeile.contains(u'\t'))
            continue;
        // The first TAB line is the title row in both modes. Were it tested against the open
        // list's rows first, a title that happens to match one would make the next real row the
        // title, and that row would be lost.
        if (!titelGesehen) {
            titelGesehen = true;
            gesehen.einfuegen(zeile);
            ergebnis.titelzeileGefunden = true;
            if (modus == Lesemodus::Normal)
                ergebnis.titelzeile = titelzeileAusFeldern(felder, felderTeilen(zeile, &felder));
            else
                laufnummer = 1; // the inserted file's title takes the first running number
            continue;
        }
        if (!bekannt.leer() && bekannt.enthaelt(bekannteForm(zeile, &vergleichsform))) {
            ++ergebnis.doppelte;
            continue;
        }
        if (!gesehen.einfuegen(zeile)) {
            ++ergebnis.doppelte;
            continue;
        }
        ++laufnummer;
        if (laufnummer % 100 == 0 && aufsicht.fortschritt)
            aufsicht.fortschritt();
        felderTeilen(zeile, &felder);
        Listenzeile neu = zeileAusFeldern(felder, laufnummer, modus);
        ergebnis.notensumme += fuehrendeZahl(neu.note());
        ergebnis.zeilen.push_back(std::move(neu));
    }
    return ergebnis;
}
