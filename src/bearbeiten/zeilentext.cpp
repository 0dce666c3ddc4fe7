#include "bearbeiten/zeilentext.h"

#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/textzeilen.h"
#include "vokabeln/vokabelliste.h"

namespace {

const QString kTab = QStringLiteral("\t");

// The part as a cell: without the one blank that "a, b" style copies put after a separator.
QString seite(QStringView teil) {
    if (teil.startsWith(u' '))
        teil = teil.mid(1);
    return teil.toString();
}

// What every pasted row starts from; the copies share its record for undo.
Listenzeile eingefuegteVorlage() {
    Listenzeile vorlage;
    vorlage.zelleSetzen(Spalte::VorherNote, QStringLiteral("0"));
    vorlage.zeilenmarkeSetzen(Zeilenmarke::Einfuegen);
    vorlage.zeilenfarbe = Zeilenfarbe::Blau;
    return vorlage;
}

} // namespace

QString markierteAlsText(const Vokabelliste& liste) {
    QString text;
    for (qsizetype i = 0; i < liste.anzahl(); ++i) {
        const Listenzeile& zeile = liste.zeile(i);
        if (zeile.markiert)
            text += zeile.fremdsprache() + kTab + zeile.uebersetzung() + kTab + zeile.note() +
                    kZeilenende;
    }
    return text;
}

QString eingefuegteNote(QStringView teil) {
    // A line without a grade is a word still to learn, like a typed row; with 0 the drill would
    // pass it by as learned.
    if (!beginntMitZahl(teil))
        return QStringLiteral("6");
    const double note = fuehrendeZahl(teil);
    return zahlAlsText(note < 0 || note > 6 ? 6 : note);
}

std::vector<Listenzeile> zeilenAusText(QStringView text) {
    const Listenzeile vorlage = eingefuegteVorlage();
    std::vector<Listenzeile> zeilen;
    Textzeilen zeilenweise(text);
    QStringView zeile;
    while (zeilenweise.naechste(&zeile)) {
        const qsizetype tab1 = zeile.indexOf(u'\t');
        const QString fremdsprache = seite(tab1 < 0 ? zeile : zeile.left(tab1));
        QStringView rest = tab1 < 0 ? QStringView() : zeile.mid(tab1 + 1);
        const qsizetype tab2 = rest.indexOf(u'\t');
        const QString uebersetzung = seite(tab2 < 0 ? rest : rest.left(tab2));
        QStringView note = tab2 < 0 ? QStringView() : rest.mid(tab2 + 1);
        note = note.left(note.indexOf(u'\t'));
        if (fremdsprache.isEmpty() && uebersetzung.isEmpty())
            continue;
        Listenzeile neu = vorlage;
        neu.zelleSetzen(Spalte::Fremdsprache, fremdsprache);
        neu.zelleSetzen(Spalte::Uebersetzung, uebersetzung);
        neu.zelleSetzen(Spalte::Note, eingefuegteNote(note));
        zeilen.push_back(std::move(neu));
    }
    return zeilen;
}
