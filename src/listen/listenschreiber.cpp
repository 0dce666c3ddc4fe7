#include "listen/listenschreiber.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/dauertext.h"
#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/textzeilen.h"
#include "vokabeln/vokabelliste.h"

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

// Where the composed text goes: a QString as it is, or an encoder that turns it into the file's
// bytes on the way. False when the piece cannot go there.
class Textziel {
public:
    explicit Textziel(QString& text) : m_text(&text) {}
    explicit Textziel(Textkodierer& kodierer) : m_kodierer(&kodierer) {}

    bool anhaengen(QStringView stueck) {
        if (m_text) {
            *m_text += stueck;
            return true;
        }
        return m_kodierer->anhaengen(stueck);
    }

private:
    QString* m_text = nullptr;
    Textkodierer* m_kodierer = nullptr;
};

// A whole number with at least four digits: "0017", "12345", "-0003". Text that spells no
// number has already become 0 and is written "0000".
bool vierstelligAnhaengen(Textziel& ziel, double zahl) {
    const double gerundet = std::isfinite(zahl) ? std::round(zahl) : 0.0;
    if (std::fabs(gerundet) >= 1e18)
        return ziel.anhaengen(zahlAlsText(gerundet)); // far more than four digits anyway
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
    return ziel.anhaengen(QStringView(ziffern + anfang, kPlatz - anfang));
}

bool titelzeileAnhaengen(Textziel& ziel, const Vokabelliste& liste, const QDateTime& jetzt) {
    const double dauer = liste.attribute().dauerSek;
    const QString anfang = liste.titelSpalte1() % kTab % liste.titelSpalte2() % kTab %
                           zahlAlsText(std::isfinite(dauer) ? std::round(dauer) : 0.0) %
                           u" Sek. (" % dauertext(dauer, jetzt) % u')' % kTab;
    return ziel.anhaengen(anfang) &&
           vierstelligAnhaengen(ziel, fuehrendeZahl(liste.attribute().zeilenstand)) &&
           ziel.anhaengen(u" = Zeilenstand") && ziel.anhaengen(kZeilenende);
}

bool zeileAnhaengen(Textziel& ziel, const Listenzeile& zeile) {
    constexpr QStringView tab(u"\t");
    return ziel.anhaengen(zeile.fremdsprache()) && ziel.anhaengen(tab) &&
           ziel.anhaengen(zeile.uebersetzung()) && ziel.anhaengen(tab) &&
           ziel.anhaengen(zeile.note()) && ziel.anhaengen(tab) &&
           vierstelligAnhaengen(ziel, zeile.eingangsrangZahl()) && ziel.anhaengen(kZeilenende);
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

enum class Zusammensetzung { Fertig, Gestoppt, Unpassend };

// The text of the list file into `ziel`, the steps and promises of `listentextErstellen`.
Zusammensetzung zusammensetzen(Textziel& ziel, const Vokabelliste& liste, const QDateTime& jetzt,
                               const Schreibaufsicht& aufsicht,
                               std::vector<qsizetype>* geschrieben) {
    if (geschrieben) {
        geschrieben->clear();
        geschrieben->reserve(size_t(liste.anzahl()));
    }
    if (!ziel.anhaengen(infozeile(jetzt, liste.attribute().trennzeichenInSpalte)) ||
        !ziel.anhaengen(kZeilenende) || !titelzeileAnhaengen(ziel, liste, jetzt))
        return Zusammensetzung::Unpassend;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        if (aufsicht.weiterSchreiben && !aufsicht.weiterSchreiben()) {
            // Nothing is written, so no row may be marked as written.
            if (geschrieben)
                geschrieben->clear();
            return Zusammensetzung::Gestoppt;
        }
        const Listenzeile& zeile = liste.zeile(i);
        if (!zeile.unvollstaendig()) {
            if (!zeileAnhaengen(ziel, zeile))
                return Zusammensetzung::Unpassend;
            if (geschrieben)
                geschrieben->push_back(i);
        }
        if ((i + 1) % 300 == 0 && aufsicht.fortschritt)
            aufsicht.fortschritt();
    }
    return Zusammensetzung::Fertig;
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
    QString text;
    text.reserve(geschaetzteLaenge(liste));
    Textziel ziel(text);
    if (zusammensetzen(ziel, liste, jetzt, aufsicht, geschrieben) != Zusammensetzung::Fertig)
        return std::nullopt;
    return text;
}

std::optional<QByteArray> listendateiErstellen(const Vokabelliste& liste, Textkodierung kodierung,
                                               const QDateTime& jetzt,
                                               const Schreibaufsicht& aufsicht,
                                               std::vector<qsizetype>* geschrieben) {
    const qsizetype laenge = geschaetzteLaenge(liste);
    // A list read as Windows-1252 stays so while every character fits; the first that does not
    // makes the whole file UTF-8, so the composition starts once more in that encoding.
    for (const Textkodierung form : {kodierung, Textkodierung::Utf8MitBom}) {
        const bool utf16 = form == Textkodierung::Utf16LE || form == Textkodierung::Utf16BE;
        Textkodierer kodierer(form, form == Textkodierung::Windows1252 ? laenge
                                    : utf16                            ? 2 * laenge + 2
                                                                       : laenge + laenge / 2);
        Textziel ziel(kodierer);
        switch (zusammensetzen(ziel, liste, jetzt, aufsicht, geschrieben)) {
        case Zusammensetzung::Fertig:
            // The file's last line break, on top of the one that ends the last row.
            kodierer.anhaengen(kZeilenende);
            return std::move(kodierer).bytes();
        case Zusammensetzung::Gestoppt:
            return std::nullopt;
        case Zusammensetzung::Unpassend:
            break;
        }
    }
    return std::nullopt;
}
