#include "listen/listenleser.h"

#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/grosseseiten.h"
#include "gemeinsam/textzeilen.h"
#include "listen/zeilenmenge.h"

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

qint64 eingangsrangAusFeld(QStringView feld, int laufnummer) {
    if (istZahl(feld)) {
        const double wert = std::round(fuehrendeZahl(feld));
        // Zero, negative and absurd ranks carry no position; the running number does.
        if (wert >= 1 && wert < 1e15)
            return static_cast<qint64>(wert);
    }
    return laufnummer;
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

// The part `feld` of `text` as a text of its own that shares `text`'s memory, so that a million
// rows do not make two million allocations.
QString teilVon(const QString& text, QStringView feld) {
    if (feld.isEmpty())
        return feld.toString();
    QString::DataPointer teil = text.data_ptr();
    teil.ptr += feld.utf16() - reinterpret_cast<const char16_t*>(text.constData());
    teil.size = feld.size();
    return QString(std::move(teil));
}

Listenzeile zeileAusFeldern(const QString& text, const std::array<QStringView, kFelder>& felder,
                            int laufnummer, Lesemodus modus) {
    Listenzeile zeile;
    zeile.zelleSetzen(Spalte::Fremdsprache, teilVon(text, felder[0]));
    zeile.zelleSetzen(Spalte::Uebersetzung, teilVon(text, felder[1]));
    zeile.zelleSetzen(Spalte::Note, noteAusFeld(felder[2]));
    zeile.eingangsrangSetzen(eingangsrangAusFeld(felder[3], laufnummer));
    zeile.suchrangSetzen(laufnummer);
    if (modus == Lesemodus::Einfuegen) {
        zeile.zeilenfarbe = Zeilenfarbe::Blau;
        zeile.zeilenmarkeSetzen(Zeilenmarke::MenuPlusDatei);
    }
    if (zeile.unvollstaendig())
        zeile.zeilenmarkeSetzen(Zeilenmarke::FrageRot);
    return zeile;
}

// Every text is expected to end in a zero, and a piece of the file's text ends where the next
// field begins. The character after each side is a TAB or a line end that no row keeps, so it
// can become that zero once the duplicate filter no longer compares whole lines.
void seitenAbschliessen(const std::vector<Listenzeile>& zeilen) {
    for (const Listenzeile& zeile : zeilen)
        for (const QString* seite : {&zeile.fremdsprache(), &zeile.uebersetzung()})
            if (!seite->isEmpty())
                *const_cast<QChar*>(seite->constData() + seite->size()) = QChar();
}

// Lines end in CR, LF or both, and every row needs a TAB: the smaller count bounds the rows.
qsizetype zeilenHoechstens(QStringView text) {
    qsizetype cr = 0;
    qsizetype lf = 0;
    qsizetype tabs = 0;
    for (const QChar c : text) {
        const char16_t z = c.unicode();
        cr += z == u'\r';
        lf += z == u'\n';
        tabs += z == u'\t';
    }
    return qMin(qMax(cr, lf), tabs) + 1;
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
        return geteilteZiffer(6);
    if (feld.size() == 1)
        return geteilteZiffer(feld[0].unicode() - u'0');
    return feld.toString();
}

Leseergebnis listeLesen(QString text, Lesemodus modus, const QStringList& bekannteZeilen,
                        const Leseaufsicht& aufsicht, qsizetype hoechstzeilen) {
    // The rows' sides end in zeros written into the text, which must be this read's own.
    text.detach();
    Leseergebnis ergebnis;
    // Reserving up front spares the growing of the table and the row vector, but never for more
    // rows than may be taken: the estimate of a file of short lines is far beyond that.
    const qsizetype zeilenGeschaetzt = qMin(zeilenHoechstens(text), hoechstzeilen + 1);
    ergebnis.zeilen.reserve(size_t(zeilenGeschaetzt));
    grosseSeitenErbitten(ergebnis.zeilen.data(), zeilenGeschaetzt * qsizetype(sizeof(Listenzeile)));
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
        if (qsizetype(ergebnis.zeilen.size()) >= hoechstzeilen) {
            ergebnis.zuViele = true;
            break;
        }
        ++laufnummer;
        if (laufnummer % 100 == 0 && aufsicht.fortschritt)
            aufsicht.fortschritt();
        felderTeilen(zeile, &felder);
        Listenzeile neu = zeileAusFeldern(text, felder, laufnummer, modus);
        ergebnis.notensumme += fuehrendeZahl(neu.note());
        ergebnis.zeilen.push_back(std::move(neu));
    }
    seitenAbschliessen(ergebnis.zeilen);
    return ergebnis;
}
