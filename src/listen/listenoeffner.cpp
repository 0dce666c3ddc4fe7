#include "listen/listenoeffner.h"

#include "adressleiste/adressliste.h"
#include "adressleiste/adresszeile.h"
#include "gemeinsam/dateizeit.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/fuehrendezahl.h"
#include "gemeinsam/grosseseiten.h"
#include "gemeinsam/pfadteile.h"
#include "listen/dateitypen.h"
#include "listen/listenleser.h"
#include "listen/speicherbefehle.h"
#include "listen/statustext.h"
#include "oberflaeche/arbeitsrahmen.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/statusleiste.h"
#include "plattform/dateiwahl.h"
#include "plattform/rueckfrage.h"
#include "programm/programm.h"
#include "programm/unterbrechung.h"
#include "sicherung/abgebrochenedatei.h"

#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>

#include <new>

#include <sys/stat.h>

namespace {

// Some 1.5 million rows of usual length, far beyond any list; a bigger file is not one, and its
// rows could exhaust the memory.
constexpr qint64 kHoechstgroesse = qint64(64) << 20;

const QString kTitelListe = QStringLiteral("Kartuma - Liste");

Frage unterbrechungsfrage() {
    return abbrechbareFrage(
        QStringLiteral("Der Ladevorgang wurde durch eine Eingabe abgebrochen.") + kZeilenende +
            kZeilenende + QStringLiteral("Weiter einlesen?") + kZeilenende,
        Knoepfe::JaNeinAbbrechen);
}

QString leereListeText(const QString& pfad, bool ohneTabulatoren) {
    const QString zeilenumbruch2 = kZeilenende + kZeilenende;
    if (ohneTabulatoren)
        return pfad + zeilenumbruch2 +
               QStringLiteral("Es wurde kein Zeilen-Format mit den Trennzeichen TAB erkannt.") +
               zeilenumbruch2 + QStringLiteral("Tipp: Text-Format im Textprogramm bearbeiten.") +
               kZeilenende +
               QStringLiteral("Tipp: Mögliche Trennzeichen in einem Textprogramm austauschen "
                              "(Ersetzen...).") +
               kZeilenende;
    return pfad + zeilenumbruch2 + QStringLiteral("Die Liste ist (noch) leer.") + zeilenumbruch2 +
           QStringLiteral("Tipp: Neue Vokabeln einfügen oder eine andere Datei öffnen.");
}

QString bekannteZeile(const Listenzeile& zeile) {
    return zeile.fremdsprache() + u'\t' + zeile.uebersetzung() + u'\t' + zeile.note();
}

// Why `pfad` is not opened: something that is there but is no file is named for what it is.
QString keineDatei(const QString& pfad) {
    struct stat angaben {};
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &angaben) != 0)
        return QStringLiteral("Datei nicht gefunden.");
    if (S_ISDIR(angaben.st_mode))
        return QStringLiteral("Ein Ordner, keine Datei.");
    if (S_ISFIFO(angaben.st_mode))
        return QStringLiteral("Eine Pipe (FIFO), keine Datei.");
    if (S_ISCHR(angaben.st_mode) || S_ISBLK(angaben.st_mode))
        return QStringLiteral("Ein Gerät, keine Datei.");
    return QStringLiteral("Datei nicht gefunden.");
}

} // namespace

// A file read into rows, not yet in the list.
struct Listenoeffner::Einlesung {
    Leseergebnis ergebnis;
    Textkodierung kodierung = Textkodierung::Windows1252;
    bool dateiLeer = false;
};

Listenoeffner::Listenoeffner(Programm& programm, const Listenoberflaeche& ui,
                             Adressliste& rollliste, Speicherbefehle& speicher,
                             Lernanschluss lernen)
    : m_programm(programm), m_ui(ui), m_rollliste(rollliste), m_speicher(speicher),
      m_lernen(std::move(lernen)) {}

void Listenoeffner::listeEinlesen(const QString& pfadAngabe, bool vorherSpeichern) {
    Vokabelliste& liste = m_programm.liste;
    Listendokument& dokument = m_programm.dokument;
    // Timers and menus stay alive while a long file is read; one read at a time.
    if (dokument.wirdEingelesen())
        return;
    dokument.einlesenLaeuft(true);
    const auto sperre = qScopeGuard([&dokument] { dokument.einlesenLaeuft(false); });
    Fehlerbericht bericht(m_programm.fehlerliste);
    Arbeitsrahmen rahmen(*m_ui.seitentitel, *m_ui.status);
    const QString pfad = pfadAngabe.isEmpty() ? dokument.buch() : pfadAngabe;
    const bool einfuegen = bool(m_eingefuegt);

    const auto abschliessen = [&] {
        m_ui.adresse->textSetzen(dokument.buch());
        m_ui.adresse->lichtAktualisieren(dokument.buch());
        rahmen.beenden();
        bericht.melden(QStringLiteral("Einlesen: ") + pfad);
    };

    if (!dateiVorhanden(pfad)) {
        m_ui.status->textSetzen(keineDatei(pfad));
        m_programm.ton(Schalterton::Abgebrochen);
        abschliessen();
        return;
    }
    if (m_rollliste.isVisible() && m_rollliste.rollrichtung() != u'-')
        m_rollliste.ohneOeffnenEinrollen();
    // Saved first: reopening the file itself must read what was just written. A save that
    // failed leaves the list open when the user wants to stay with it.
    if (!einfuegen && vorherSpeichern && !m_speicher.vorDemOeffnenSichern()) {
        abschliessen();
        return;
    }
    // Read before anything of the open list changes: a file that cannot be read, or whose rows
    // would not fit in memory, leaves it as it is.
    const QStringList bekannte = einfuegen ? bekannteZeilen() : QStringList();
    m_ui.ansicht->hide();
    rahmen.zeigen(QStringLiteral("Die Liste wird eingelesen..."), 30);
    m_ui.adresse->textSetzen(pfad);
    Einlesung einlesung;
    if (!einlesen(pfad, bekannte, kHoechstzeilen - (einfuegen ? liste.anzahl() : 0), &einlesung,
                  bericht)) {
        m_ui.ansicht->show();
        abschliessen();
        return;
    }
    Leseergebnis& ergebnis = einlesung.ergebnis;
    if (einfuegen) {
        einfuegenVorbereiten(pfad);
    } else {
        liste.einlesenBeginnt();
        dokument.einlesenBeginnt(pfad, einlesung.kodierung);
    }

    if (ergebnis.titelzeile) {
        liste.titelSetzen(ergebnis.titelzeile->spalte1, ergebnis.titelzeile->spalte2);
        liste.dauerSekSetzen(ergebnis.titelzeile->dauerSek);
    }
    const qsizetype neueZeilen = qsizetype(ergebnis.zeilen.size());
    double neueNoten = 0;
    for (const Listenzeile& zeile : ergebnis.zeilen)
        neueNoten += fuehrendeZahl(zeile.note());
    if (ergebnis.abgebrochen)
        einlesenAbgebrochen(pfad, bericht);
    else
        liste.zeilenAnfuegen(std::move(ergebnis.zeilen));
    m_ui.ansicht->setFocus();
    // The average is drawn anew by the learn page; until then it tells what the file brought.
    m_ui.notenschnitt->hide();
    m_ui.notenschnitt->clear();
    const double startschnitt = liste.anzahl() > 0 ? neueNoten / double(liste.anzahl()) : 0.0;
    m_ui.notenschnitt->setToolTip(QString::number(startschnitt, 'f', 1));
    m_lernen.listeGeoeffnet(startschnitt);

    // An inserted file leaves the open list what it is: its file, its identity and the name of
    // its abandoned-session copy stay those of the open list.
    if (!einfuegen) {
        dokument.geoeffnet(pfad, dateistempelLesen(pfad), abgebrocheneDateiVon(pfad));
        liste.zeilenstandSetzen(ergebnis.titelzeile ? ergebnis.titelzeile->zeilenstand : QString());
        m_programm.gemerkte.abgebrocheneDateiMerken(dokument.abgebrocheneDatei());
        m_programm.gemerkte.zuletztGeoeffnet(pfad);
    }
    if (!m_programm.gemerkte.istZuletztGeoeffnet(pfad))
        m_programm.gemerkte.inMerkdateiAufnehmen(pfad, bericht);

    if (einfuegen) {
        liste.dateiEingefuegt();
        m_ui.ansicht->zeileZeigen(liste.anzahl() - 1);
    } else {
        liste.anfangssortierung();
        m_lernen.zeileAufnehmen();
        const qsizetype zeilenstand = liste.zeilenstandIndex();
        if (liste.zeileBei(zeilenstand))
            m_ui.ansicht->zeileZeigen(zeilenstand);
        liste.unveraendertSetzen();
    }
    // The window looks settled before a message about the result appears over it.
    rahmen.beenden();
    m_ui.ansicht->show();
    ergebnisMelden(pfad, ergebnis, neueZeilen, einlesung.dateiLeer);
    abschliessen();
}

bool Listenoeffner::einlesen(const QString& pfad, const QStringList& bekannte,
                             qsizetype hoechstzeilen, Einlesung* einlesung,
                             Fehlerbericht& bericht) {
    const Lesemodus modus = m_eingefuegt ? Lesemodus::Einfuegen : Lesemodus::Normal;
    try {
        QByteArray bytes;
        if (!dateiLesen(pfad, &bytes, bericht)) {
            m_ui.status->textSetzen(QStringLiteral("Die Datei kann nicht gelesen werden."));
            return false;
        }
        einlesung->dateiLeer = bytes.isEmpty();
        DekodierterText text = textDekodieren(bytes);
        bytes = QByteArray();
        einlesung->kodierung = text.kodierung;
        Unterbrechung unterbrechung(m_programm, unterbrechungsfrage(), Antwort::Nein);
        const Leseaufsicht aufsicht{[&] { return unterbrechung.weiter(); },
                                    [&] {
                                        m_ui.status->fortschrittsanzeige(10);
                                    }};
        einlesung->ergebnis =
            listeLesen(std::move(text.text), modus, bekannte, aufsicht, hoechstzeilen);
    } catch (const std::bad_alloc&) {
        // What was read so far is given back already; the open list never depended on it.
        bericht.fehlschlag(Fehlerart::KeinSpeicher);
        m_ui.status->textSetzen(
            QStringLiteral("Nicht genügend Speicher, um die Datei einzulesen."));
        return false;
    }
    if (einlesung->ergebnis.zuViele) {
        einlesung->ergebnis = Leseergebnis();
        bericht.fehlschlag(Fehlerart::KeinSpeicher);
        m_ui.status->textSetzen(
            QStringLiteral("Mit dieser Datei hätte die Liste zu viele Zeilen (mehr als %1).")
                .arg(zahlGruppiert(kHoechstzeilen)));
        return false;
    }
    return true;
}

bool Listenoeffner::dateiLesen(const QString& pfad, QByteArray* bytes,
                               Fehlerbericht& bericht) const {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        bericht.fehlschlag(dateiFehlschlag(pfad, datei.error()));
        return false;
    }
    if (datei.size() > kHoechstgroesse) {
        bericht.fehlschlag(Fehlerart::KeinSpeicher);
        return false;
    }
    // Read into a buffer of huge pages; a file that grew meanwhile is read to its end all the
    // same.
    QByteArray inhalt(datei.size(), Qt::Uninitialized);
    grosseSeitenErbitten(inhalt.constData(), inhalt.size());
    const qint64 gelesen = datei.read(inhalt.data(), inhalt.size());
    inhalt.truncate(qMax<qint64>(gelesen, 0));
    if (gelesen == datei.size())
        inhalt += datei.readAll();
    *bytes = std::move(inhalt);
    if (datei.error() != QFileDevice::NoError) {
        bericht.fehlschlag(dateiFehlschlag(pfad, datei.error()));
        return false;
    }
    return true;
}

// Insert mode keeps the open list: its rows become the lines the inserted file must not repeat.
QStringList Listenoeffner::bekannteZeilen() const {
    const Vokabelliste& liste = m_programm.liste;
    QStringList bekannte;
    bekannte.reserve(liste.anzahl());
    for (qsizetype i = 0; i < liste.anzahl(); ++i)
        bekannte << bekannteZeile(liste.zeile(i));
    return bekannte;
}

// Once the file is read, the open list's rows are marked as already there.
void Listenoeffner::einfuegenVorbereiten(const QString& pfad) {
    Vokabelliste& liste = m_programm.liste;
    // A file inserted again keeps the order the user has given the list since.
    if (m_eingefuegt(pfad))
        liste.anfangssortierung();
    liste.alleZeilenAendern(
        [](Listenzeile& zeile) { zeile.zeilenmarkeSetzen(Zeilenmarke::Gruen); });
}

void Listenoeffner::einlesenAbgebrochen(const QString& pfad, Fehlerbericht& bericht) {
    Vokabelliste& liste = m_programm.liste;
    // An interrupted insert drops only the file's rows; the open list may hold unsaved work.
    if (!m_eingefuegt) {
        m_programm.dokument.buchSetzen(QString());
        m_ui.adresse->textSetzen(QString());
        liste.alleEntfernen();
    }
    m_ui.seitentitel->setText(QStringLiteral("...abgebrochen"));
    m_ui.status->fortschrittsanzeige(0, false);
    m_ui.status->textSetzen(QStringLiteral("Vokabeln = ") + QString::number(liste.anzahl()) +
                            QStringLiteral(". Der Ladevorgang wurde abgebrochen."));
    bericht.melden(QStringLiteral("Abbruch vom Benutzer beim Einlesen: ") + pfad);
}

void Listenoeffner::ergebnisMelden(const QString& pfad, const Leseergebnis& ergebnis,
                                   qsizetype neueZeilen, bool dateiLeer) {
    const Vokabelliste& liste = m_programm.liste;
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    if (liste.anzahl() == 0) {
        const bool ohneTabulatoren = !ergebnis.titelzeileGefunden && !dateiLeer;
        if (ohneTabulatoren)
            m_programm.ton(Schalterton::Abgebrochen);
        const QString text = leereListeText(pfad, ohneTabulatoren);
        rueckfrage.fragen(hinweis(text, kTitelListe));
    }
    // The row the list now stands on: the file's row where the initial order has moved it, or the
    // one the drill took up in place of a row beyond the list. A file that named no row reads 0.
    const bool ohneZeile = !m_eingefuegt && (!ergebnis.titelzeile ||
                                             fuehrendeZahl(ergebnis.titelzeile->zeilenstand) < 1);
    const QString zeilenstand = ohneZeile ? QString() : liste.attribute().zeilenstand;
    m_ui.status->textSetzen(
        statustextNachEinlesen(zeilenstand, liste.anzahl(), ergebnis.doppelte, neueZeilen));
    if (m_eingefuegt && ergebnis.doppelte > 0)
        rueckfrage.fragen(hinweis(QString::number(ergebnis.doppelte) +
                                  QStringLiteral(" doppelte Zeilen (mit Noten) rausgefiltet.")));
}

namespace {

// What a file manager or a browser puts into the clipboard: quotes around the path, or a file
// URL, whose percent escapes must be undone to name the file.
QString adresseBereinigen(QString text) {
    text.remove(u'"');
    if (text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(text);
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return text;
}

} // namespace

void Listenoeffner::neuEinlesen() {
    Rueckfrage& rueckfrage = m_programm.plattform.rueckfrage;
    const QString pfad = adresseBereinigen(m_ui.adresse->text());
    if (!dateiVorhanden(pfad)) {
        m_programm.ton(Schalterton::Abgebrochen);
        rueckfrage.fragen(
            {QStringLiteral("Abbruch") + kZeilenende + kZeilenende +
                 QStringLiteral("Der gewünschte Datei-Name ist so nicht vorhanden.") + kZeilenende +
                 QStringLiteral("Das veränderte Eingabefeld wird wieder zurückgesetzt."),
             QStringLiteral("Datei laden..."), Symbol::Information, Knoepfe::Ok, Antwort::Ok});
        m_ui.adresse->textSetzen(m_programm.dokument.buch());
        return;
    }
    m_ui.adresse->ganzeZeileSchliessen();
    if (rueckfrage.fragen({pfad + kZeilenende + kZeilenende + QStringLiteral("Liste neu einlesen?"),
                           QStringLiteral("Öffnen..."), Symbol::Frage, Knoepfe::OkAbbrechen,
                           Antwort::Abbrechen}) != Antwort::Ok)
        return;
    Vokabelliste& liste = m_programm.liste;
    const QString& buch = m_programm.dokument.buch();
    if (liste.attribute().listeVeraendert) {
        const Antwort antwort = rueckfrage.fragen(abbrechbareFrage(
            buch + kZeilenende + kZeilenende + QStringLiteral("Veränderte Liste vorher speichern?"),
            Knoepfe::JaNeinAbbrechen));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Nein)
            liste.zeilenaenderungenVergessen();
        else
            m_speicher.listeSpeichern(buch, true);
    }
    listeEinlesen(pfad);
}

void Listenoeffner::dateinameReparieren() {
    const QString& buch = m_programm.dokument.buch();
    if (dateiVorhanden(m_ui.adresse->text()) || !dateiVorhanden(buch))
        return;
    if (m_programm.plattform.rueckfrage.fragen(
            abbrechbareFrage(QStringLiteral("Datei-Name reparieren?"))) == Antwort::Ok)
        m_ui.adresse->textSetzen(buch);
}

void Listenoeffner::oeffnendialog(const QString& pfadAngabe) {
    Fehlerbericht bericht(m_programm.fehlerliste);
    const Vokabelliste& liste = m_programm.liste;
    const QString& buch = m_programm.dokument.buch();
    QString pfad = pfadAngabe.isEmpty() ? buch : pfadAngabe;
    if (!dateiVorhanden(pfad) && !ordnerVorhanden(pfad))
        pfad = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
    const QString gewaehlt = m_programm.plattform.dateiwahl.oeffnen(
        {QStringLiteral("Öffnen"), ordnerteil(pfad), QString(),
         dateitypen({liste.titelSpalte1().left(7), liste.titelSpalte2().left(7),
                     namensteil(buch).left(10)}),
         1});
    if (!gewaehlt.isEmpty())
        listeEinlesen(gewaehlt);
    bericht.melden(QStringLiteral("Öffnen..."));
}
