#include "listengenerator.h"

#include "gemeinsam/textkodierung.h"
#include "listen/listenleser.h"
#include "vokabeln/vokabelliste.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <random>
#include <vector>

namespace {

// English-looking syllables for the foreign side; mostly short so rows stay near 40 bytes.
const QStringList kFremdsilben = {
    QStringLiteral("ba"),   QStringLiteral("ker"), QStringLiteral("lo"),  QStringLiteral("min"),
    QStringLiteral("star"), QStringLiteral("tre"), QStringLiteral("vel"), QStringLiteral("wor"),
    QStringLiteral("ing"),  QStringLiteral("ous"), QStringLiteral("th"),  QStringLiteral("ly"),
    QStringLiteral("an"),   QStringLiteral("de"),  QStringLiteral("fi"),  QStringLiteral("gro"),
    QStringLiteral("hun"),  QStringLiteral("jo"),  QStringLiteral("pen"), QStringLiteral("sh"),
};

// German syllables, many with umlauts and ß, so the Windows-1252 path of the decoder and the
// case folding of the duplicate test both get real work.
const QStringList kDeutschsilben = {
    QStringLiteral("häu"),  QStringLiteral("ser"), QStringLiteral("grü"),  QStringLiteral("ßen"),
    QStringLiteral("bö"),   QStringLiteral("den"), QStringLiteral("stra"), QStringLiteral("ße"),
    QStringLiteral("über"), QStringLiteral("mäd"), QStringLiteral("chen"), QStringLiteral("lö"),
    QStringLiteral("sen"),  QStringLiteral("fü"),  QStringLiteral("tür"),  QStringLiteral("schlüs"),
    QStringLiteral("sel"),  QStringLiteral("ge"),  QStringLiteral("maß"),  QStringLiteral("öl"),
    QStringLiteral("är"),   QStringLiteral("ger"), QStringLiteral("ü"),    QStringLiteral("bung"),
};

const QByteArray kInfozeile =
    "[+++ Kartuma, Liste gespeichert:  Mo 03.02.2025 17:45, Spalten: Fremdsprache | "
    "\xDC"
    "berzetzung | Note | Nr.(Anfangssortierung) +++]\r\n";
const QByteArray kTitelzeile = "Englisch\tDeutsch\t0 Sek. (00:00:00)\t0000 = Zeilenstand\r\n";

class Zufall {
public:
    explicit Zufall(std::uint32_t saat) : m_quelle(saat) {}
    // The raw engine output is the same everywhere; the standard distributions are not.
    int bis(int grenze) { return int(m_quelle() % std::uint32_t(grenze)); }
    bool prozent(int p) { return bis(100) < p; }

private:
    std::mt19937 m_quelle;
};

QString wort(Zufall& zufall, const QStringList& silben, int mindestens, int hoechstens) {
    QString text;
    const int anzahl = mindestens + zufall.bis(hoechstens - mindestens + 1);
    for (int i = 0; i < anzahl; ++i)
        text += silben.at(zufall.bis(int(silben.size())));
    return text;
}

QString fremdsprache(Zufall& zufall) {
    QString text = wort(zufall, kFremdsilben, 3, 5);
    if (zufall.prozent(35))
        text = QStringLiteral("to ") + text;
    return text;
}

QString uebersetzung(Zufall& zufall) {
    QString text = wort(zufall, kDeutschsilben, 3, 5);
    text[0] = text[0].toUpper();
    if (zufall.prozent(60))
        text += QStringLiteral(", ") + wort(zufall, kDeutschsilben, 1, 3);
    return text;
}

QString rang(int nummer) {
    return QStringLiteral("%1").arg(nummer, 4, 10, QLatin1Char('0'));
}

// A repeat as users make them: the same line typed again, some letters in the other case.
// Only one-to-one case mappings are used, so the line stays the same length and ß stays ß.
QString andereSchreibung(QString zeile, Zufall& zufall) {
    for (QChar& c : zeile) {
        if (!c.isLetter() || !zufall.prozent(30))
            continue;
        const QChar anders = c.isUpper() ? c.toLower() : c.toUpper();
        if (anders.unicode() < 0x100)
            c = anders;
    }
    return zeile;
}

// Every character the generator uses lies in Latin-1 outside 0x80..0x9F, where Windows-1252
// and Latin-1 agree.
QByteArray windows1252(const QString& zeile) {
    return zeile.toLatin1() + "\r\n";
}

} // namespace

QByteArray listentextErzeugen(int zeilen, std::uint32_t saat, int* doppelte) {
    Zufall zufall(saat);
    QByteArray text = kInfozeile + kTitelzeile;
    text.reserve(text.size() + qsizetype(zeilen) * 42);
    std::vector<QString> geschrieben;
    geschrieben.reserve(size_t(zeilen));
    int wiederholt = 0;
    for (int i = 0; i < zeilen; ++i) {
        QString zeile;
        if (!geschrieben.empty() && zufall.prozent(1)) {
            zeile =
                andereSchreibung(geschrieben[size_t(zufall.bis(int(geschrieben.size())))], zufall);
            ++wiederholt;
        } else {
            // One draw per statement: the order of calls within an expression is the
            // compiler's choice, and the files must not depend on it.
            const QString fremd = fremdsprache(zufall);
            const QString deutsch = uebersetzung(zufall);
            const int note = zufall.bis(7);
            // The rank differs from every earlier line, so no repeat arises by chance.
            zeile = fremd + u'\t' + deutsch + u'\t' + QString::number(note) + u'\t' +
                    rang(i + 1 - wiederholt);
            geschrieben.push_back(zeile);
        }
        text += windows1252(zeile);
    }
    text += "\r\n";
    if (doppelte)
        *doppelte = wiederholt;
    return text;
}

Testliste testlisteSchreiben(const QString& ordner, int zeilen, std::uint32_t saat) {
    Testliste liste;
    liste.zeilen = zeilen;
    const QByteArray text = listentextErzeugen(zeilen, saat, &liste.doppelte);
    const QString pfad = ordner + QStringLiteral("/liste_%1.txt").arg(zeilen);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(text) != text.size())
        return liste;
    liste.pfad = pfad;
    liste.bytes = text.size();
    return liste;
}

void generierteListeLaden(Vokabelliste& liste, int zeilen) {
    int doppelte = 0;
    DekodierterText text = textDekodieren(listentextErzeugen(zeilen, 4711, &doppelte));
    Leseergebnis ergebnis =
        listeLesen(std::move(text.text), Lesemodus::Normal, {}, {[] { return true; }, {}});
    liste.einlesenBeginnt();
    liste.zeilenAnfuegen(std::move(ergebnis.zeilen));
    liste.anfangssortierung();
}
