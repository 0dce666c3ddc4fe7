#include "einstellungen/einstellungsspeicher.h"

#include "einstellungen/dateistand.h"
#include "einstellungen/inidatei.h"
#include "einstellungen/inidaten.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/dateiersetzen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/fehlerliste.h"
#include "gemeinsam/fuehrendezahl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// No settings file comes near this (a thousand remembered paths are some 100 KB); a file this
// large is something else, and reading it would stall every start.
constexpr qint64 kHoechstgroesse = 16 * 1024 * 1024;

// A write holds the lock for milliseconds. A copy that crashed leaves a lock that QLockFile
// recognises at once by its process id; one this old belongs to a copy that hangs.
constexpr int kSperreVeraltetMs = 5000;
constexpr int kSperreWartenMs = 6000;

enum class Befund {
    Fehlt,
    Gelesen,
    Teilweise,   // read, but some lines had to be passed over
    Beschaedigt, // too large to be read at all
    Unlesbar,
};

// How many copies of damaged versions are kept beside the store. Beyond nine, something keeps
// breaking the file, and one more copy would tell nothing new.
constexpr int kDefektKopien = 9;

// One version of the store file as read from disk.
struct Ladung {
    Befund befund = Befund::Fehlt;
    Dateistand stand;
    Inidaten inhalt;
    std::unique_ptr<QFile> datei; // the version read, still open
};

bool brauchbar(const Ladung& ladung) {
    return ladung.befund == Befund::Fehlt || ladung.befund == Befund::Gelesen;
}

Ladung laden(const QString& pfad, const QByteArray& pfadBytes) {
    Ladung ladung;
    ladung.stand = dateistandDesPfads(pfadBytes);
    if (!ladung.stand.vorhanden)
        return ladung;
    // Opening a FIFO or device would block or read for ever.
    ladung.befund = Befund::Unlesbar;
    if (!ladung.stand.regulaer)
        return ladung;
    auto datei = std::make_unique<QFile>(pfad);
    if (!datei->open(QIODevice::ReadOnly))
        return ladung;
    // Taken before reading: a change made while we read then still shows at the next check.
    ladung.stand = dateistandDerDatei(int(datei->handle()));
    if (ladung.stand.groesse > kHoechstgroesse) {
        ladung.befund = Befund::Beschaedigt;
        return ladung;
    }
    const QByteArray bytes = datei->readAll();
    if (datei->error() != QFileDevice::NoError)
        return ladung;
    Inilesung lesung = iniLesen(bytes);
    ladung.befund = lesung.verworfeneZeilen > 0 ? Befund::Teilweise : Befund::Gelesen;
    ladung.inhalt = std::move(lesung.daten);
    ladung.datei = std::move(datei);
    return ladung;
}

// `warten` is false once a lock could not be taken in this run: a lock that stays stuck (a
// folder in its place, a full disk) must not freeze the window at every setting written.
bool sperreNehmen(QLockFile& sperre, bool warten = true) {
    sperre.setStaleLockTime(kSperreVeraltetMs);
    return sperre.tryLock(warten ? kSperreWartenMs : 0);
}

Fehlschlag sperrFehlschlag(const QLockFile& sperre) {
    return fehlschlagVon(sperre.error() == QLockFile::PermissionError
                             ? Fehlerart::ZugriffVerweigert
                             : Fehlerart::PfadZugriffsfehler);
}

// Replaces the file by one holding `inhalt`, in one step: a crash leaves the old file or the new
// one, never half of one. An empty store is no file at all, as before the first write. The
// settings are the program's own file: a link in its place is not written through. Number 0
// when it was written.
Fehlschlag ersetzen(const QString& pfad, const Inidaten& inhalt) {
    if (inhalt.leer()) {
        QFile alt(pfad);
        if (!alt.exists() || alt.remove())
            return {};
        return dateiFehlschlag(pfad, QFileDevice::RemoveError);
    }
    Fehlschlag fehlschlag;
    dateiErsetzen(pfad, {iniSchreiben(inhalt)}, Verknuepfung::Ablehnen, &fehlschlag);
    return fehlschlag;
}

} // namespace

struct Einstellungsspeicher::Daten {
    Daten(QString pfad, Fehlerliste* fehlerliste)
        : m_pfad(std::move(pfad)), m_pfadBytes(QFile::encodeName(m_pfad)),
          m_fehlerliste(fehlerliste) {}

    QString sperrdatei() const { return m_pfad + QStringLiteral(".lock"); }
    QString ordner() const { return QFileInfo(m_pfad).absolutePath(); }

    void aktualisieren();
    Fehlschlag aendern(const std::function<bool(Inidaten&)>& aenderung, bool legtAn);
    bool beiseitelegen(Ladung& ladung);
    QString unlesbareVerschieben() const;
    QString beschaedigteBehalten() const;
    void uebernehmen(Ladung&& ladung);
    Ladung geschrieben(Inidaten&& inhalt) const;
    void melden(const QString& text) const;
    void schreibfehler(const Fehlschlag& fehlschlag);
    // Takes the store's lock for a write (held already inside `unterSperre`); after a lock that
    // could not be taken, without waiting.
    bool schreibsperreNehmen(QLockFile& sperre);

    const QString m_pfad;
    const QByteArray m_pfadBytes;
    Fehlerliste* const m_fehlerliste;

    Inidaten m_inhalt;
    Dateistand m_stand;
    // The version read stays open: while it is, no later version can be given its inode number,
    // so (device, inode) tells two versions apart even when their size agrees and the file
    // system's coarse clock gave both the same time.
    std::unique_ptr<QFile> m_gelesen;
    // One notice per run of failing writes, not one per setting.
    bool m_schreibfehlerGemeldet = false;
    // The lock could not be taken last time; until it can, no write waits for it.
    bool m_sperreKlemmt = false;
    // Inside `unterSperre`: the lock file is ours, and taking it again would wait for ourselves.
    bool m_gesperrt = false;
};

// The cheap check that keeps reads fast and never stale: one stat() while nothing changed.
void Einstellungsspeicher::Daten::aktualisieren() {
    if (dateistandDesPfads(m_pfadBytes) == m_stand)
        return;
    Ladung ladung = laden(m_pfad, m_pfadBytes);
    if (!brauchbar(ladung)) {
        // Looked at again under the lock: another copy may have moved the file aside and written
        // a new one meanwhile, and that one must not be moved aside in turn.
        QLockFile sperre(sperrdatei());
        if (m_gesperrt || sperreNehmen(sperre)) {
            ladung = laden(m_pfad, m_pfadBytes);
            if (!brauchbar(ladung))
                beiseitelegen(ladung);
        }
    }
    uebernehmen(std::move(ladung));
}

Fehlschlag Einstellungsspeicher::unterSperre(const std::function<void()>& arbeit) {
    if (m_d->m_gesperrt) {
        arbeit();
        return {};
    }
    if (!QDir().mkpath(m_d->ordner()))
        return dateiFehlschlag(m_d->m_pfad, QFileDevice::OpenError);
    QLockFile sperre(m_d->sperrdatei());
    if (!m_d->schreibsperreNehmen(sperre))
        return sperrFehlschlag(sperre);
    m_d->m_gesperrt = true;
    const auto freigabe = qScopeGuard([this] { m_d->m_gesperrt = false; });
    arbeit();
    return {};
}

bool Einstellungsspeicher::Daten::schreibsperreNehmen(QLockFile& sperre) {
    if (m_gesperrt)
        return true;
    m_sperreKlemmt = !sperreNehmen(sperre, !m_sperreKlemmt);
    return !m_sperreKlemmt;
}

// Every write starts from the file as it is now, under the lock, so a key another copy wrote a
// moment ago is kept.
Fehlschlag Einstellungsspeicher::Daten::aendern(const std::function<bool(Inidaten&)>& aenderung,
                                                bool legtAn) {
    if (!legtAn && !QFileInfo::exists(m_pfad)) {
        aktualisieren();
        return {};
    }
    if (!QDir().mkpath(ordner())) {
        const Fehlschlag fehlschlag = dateiFehlschlag(m_pfad, QFileDevice::OpenError);
        schreibfehler(fehlschlag);
        return fehlschlag;
    }
    QLockFile sperre(sperrdatei());
    if (!schreibsperreNehmen(sperre)) {
        const Fehlschlag fehlschlag = sperrFehlschlag(sperre);
        schreibfehler(fehlschlag);
        return fehlschlag;
    }
    Ladung ladung = laden(m_pfad, m_pfadBytes);
    if (!brauchbar(ladung) && !beiseitelegen(ladung)) {
        // Writing over a damaged file that could not be kept would destroy it.
        uebernehmen(std::move(ladung));
        const Fehlschlag fehlschlag = fehlschlagVon(Fehlerart::PfadZugriffsfehler);
        schreibfehler(fehlschlag);
        return fehlschlag;
    }
    Inidaten neu = ladung.inhalt;
    if (!aenderung(neu)) {
        uebernehmen(std::move(ladung));
        return {};
    }
    const Fehlschlag fehlschlag = ersetzen(m_pfad, neu);
    if (fehlschlag.nummer != 0) {
        uebernehmen(std::move(ladung));
        schreibfehler(fehlschlag);
        return fehlschlag;
    }
    m_schreibfehlerGemeldet = false;
    uebernehmen(geschrieben(std::move(neu)));
    return {};
}

// Called under the lock. A damaged file is kept for the user as "….defekt", and the store goes
// on with the lines that could be read from it, in a file of the program's own form; an
// unreadable one is moved aside and the store starts anew. False when the file cannot be kept:
// nothing may then be written over it.
bool Einstellungsspeicher::Daten::beiseitelegen(Ladung& ladung) {
    const bool unlesbar = ladung.befund == Befund::Unlesbar;
    const QString defekt = unlesbar ? unlesbareVerschieben() : beschaedigteBehalten();
    const QString befund = unlesbar ? QStringLiteral("Einstellungsdatei nicht lesbar, ")
                                    : QStringLiteral("Einstellungsdatei beschädigt, ");
    if (defekt.isEmpty()) {
        // Once per damaged version, not at every write that finds it again.
        if (ladung.stand != m_stand)
            melden(befund + QStringLiteral("nicht zu sichern: ") + m_pfad);
        return false;
    }
    melden(befund + QStringLiteral("gesichert als: ") + defekt);
    if (!unlesbar &&
        ersetzen(m_pfad, ladung.befund == Befund::Teilweise ? ladung.inhalt : Inidaten()).nummer !=
            0)
        return false;
    ladung = laden(m_pfad, m_pfadBytes);
    return brauchbar(ladung);
}

// What is in the way of an unreadable store (a folder, a file without read permission) takes
// the one name, replacing what is there. "" when it cannot be moved.
QString Einstellungsspeicher::Daten::unlesbareVerschieben() const {
    const QString defekt = m_pfad + QStringLiteral(".defekt");
    const QByteArray defektBytes = QFile::encodeName(defekt);
    // rename() replaces an older copy in the same step; only a folder in its place is in the way.
    bool verschoben = std::rename(m_pfadBytes.constData(), defektBytes.constData()) == 0;
    if (!verschoben && QFile::remove(defekt))
        verschoben = std::rename(m_pfadBytes.constData(), defektBytes.constData()) == 0;
    return verschoben ? defekt : QString();
}

// A copy of the damaged file under "….defekt", or "….defekt.2" and on where an older copy is, so
// that none is ever replaced: it may hold the settings of an earlier accident. The file itself
// stays until the store's own version replaces it in one step. "" when no copy could be made.
QString Einstellungsspeicher::Daten::beschaedigteBehalten() const {
    for (int nummer = 1; nummer <= kDefektKopien; ++nummer) {
        const QString defekt = m_pfad + QStringLiteral(".defekt") +
                               (nummer > 1 ? u'.' + QString::number(nummer) : QString());
        const QFileInfo info(defekt);
        if (info.exists() || info.isSymLink())
            continue;
        if (::link(m_pfadBytes.constData(), QFile::encodeName(defekt).constData()) == 0 ||
            QFile::copy(m_pfad, defekt))
            return defekt;
        return QString();
    }
    return QString();
}

// A damaged file that stays where it is reads as an empty store; its state is kept all the same,
// so it is not read again on every access.
void Einstellungsspeicher::Daten::uebernehmen(Ladung&& ladung) {
    m_inhalt = std::move(ladung.inhalt);
    m_stand = ladung.stand;
    m_gelesen = std::move(ladung.datei);
}

// The version just written, without reading back what is known; still under the lock, so no
// other copy can have replaced it yet.
Ladung Einstellungsspeicher::Daten::geschrieben(Inidaten&& inhalt) const {
    Ladung ladung;
    ladung.inhalt = std::move(inhalt);
    auto datei = std::make_unique<QFile>(m_pfad);
    if (datei->open(QIODevice::ReadOnly)) {
        ladung.befund = Befund::Gelesen;
        ladung.stand = dateistandDerDatei(int(datei->handle()));
        ladung.datei = std::move(datei);
    } else {
        ladung.stand = dateistandDesPfads(m_pfadBytes);
    }
    return ladung;
}

void Einstellungsspeicher::Daten::melden(const QString& text) const {
    if (m_fehlerliste)
        m_fehlerliste->eintragen(text);
}

void Einstellungsspeicher::Daten::schreibfehler(const Fehlschlag& fehlschlag) {
    if (m_schreibfehlerGemeldet || !m_fehlerliste)
        return;
    m_schreibfehlerGemeldet = true;
    Fehlerbericht bericht(*m_fehlerliste);
    bericht.fehlschlag(fehlschlag);
    bericht.melden(QStringLiteral("Einstellung speichern: ") + m_pfad);
}

Einstellungsspeicher::Einstellungsspeicher(QString datei, Fehlerliste* fehlerliste)
    : m_d(std::make_unique<Daten>(std::move(datei), fehlerliste)) {
    // A damaged file is reported at start, not at the first read that happens to come.
    m_d->aktualisieren();
}

Einstellungsspeicher::~Einstellungsspeicher() = default;

QString Einstellungsspeicher::standardDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kartuma/Kartuma.ini");
}

const QString& Einstellungsspeicher::datei() const {
    return m_d->m_pfad;
}

QString Einstellungsspeicher::einstellungLesen(const QString& bereich, const QString& schluessel,
                                               const QString& vorgabe) const {
    m_d->aktualisieren();
    const QString* wert = m_d->m_inhalt.wert(bereich, schluessel);
    return wert ? *wert : vorgabe;
}

double Einstellungsspeicher::zahlLesen(const QString& bereich, const QString& schluessel,
                                       double vorgabe) const {
    m_d->aktualisieren();
    const QString* wert = m_d->m_inhalt.wert(bereich, schluessel);
    return wert ? fuehrendeZahl(*wert) : vorgabe;
}

QString Einstellungsspeicher::lesen(const Option& option) const {
    return einstellungLesen(kOptionen, option.name, option.vorgabe);
}

double Einstellungsspeicher::zahl(const Option& option) const {
    return std::clamp(fuehrendeZahl(lesen(option)), option.kleinste, option.groesste);
}

bool Einstellungsspeicher::ein(const Option& option) const {
    return option.regel == Leseregel::GenauEins ? zahl(option) == 1 : zahl(option) != 0;
}

void Einstellungsspeicher::schreiben(const Option& option, const QString& wert) {
    einstellungSchreiben(kOptionen, option.name, wert);
}

bool Einstellungsspeicher::umlegen(const Option& option) {
    const bool ein = !this->ein(option);
    schreiben(option, ein ? QStringLiteral("1") : QStringLiteral("0"));
    return ein;
}

Fehlschlag Einstellungsspeicher::einstellungSchreiben(const QString& bereich,
                                                      const QString& schluessel,
                                                      const QString& wert) {
    if (bereich.isEmpty() || schluessel.isEmpty())
        return {};
    return m_d->aendern([&](Inidaten& inhalt) { return inhalt.setzen(bereich, schluessel, wert); },
                        true);
}

Fehlschlag
Einstellungsspeicher::einstellungenSchreiben(const QString& bereich,
                                             const QList<std::pair<QString, QString>>& werte) {
    if (bereich.isEmpty() || werte.isEmpty())
        return {};
    return m_d->aendern(
        [&](Inidaten& inhalt) {
            bool geaendert = false;
            for (const auto& [schluessel, wert] : werte)
                if (!schluessel.isEmpty())
                    geaendert = inhalt.setzen(bereich, schluessel, wert) || geaendert;
            return geaendert;
        },
        true);
}

Fehlschlag Einstellungsspeicher::einstellungenSchreiben(const QList<Einstellung>& werte) {
    if (werte.isEmpty())
        return {};
    return m_d->aendern(
        [&](Inidaten& inhalt) {
            bool geaendert = false;
            for (const Einstellung& e : werte)
                if (!e.bereich.isEmpty() && !e.schluessel.isEmpty())
                    geaendert = inhalt.setzen(e.bereich, e.schluessel, e.wert) || geaendert;
            return geaendert;
        },
        true);
}

Fehlschlag Einstellungsspeicher::einstellungenAendern(const QList<Einstellung>& werte) {
    if (werte.isEmpty())
        return {};
    return m_d->aendern(
        [&](Inidaten& inhalt) {
            bool geaendert = false;
            for (const Einstellung& e : werte) {
                if (e.bereich.isEmpty() || e.schluessel.isEmpty())
                    continue;
                const bool diese = e.wert.isEmpty()
                                       ? inhalt.entfernen(e.bereich, e.schluessel)
                                       : inhalt.setzen(e.bereich, e.schluessel, e.wert);
                geaendert = diese || geaendert;
            }
            return geaendert;
        },
        true);
}

void Einstellungsspeicher::einstellungLoeschen(const QString& bereich, const QString& schluessel) {
    m_d->aendern([&](Inidaten& inhalt) { return inhalt.entfernen(bereich, schluessel); }, false);
}

void Einstellungsspeicher::bereichLoeschen(const QString& bereich) {
    m_d->aendern([&](Inidaten& inhalt) { return inhalt.bereichEntfernen(bereich); }, false);
}

void Einstellungsspeicher::alleEinstellungenLoeschen() {
    m_d->aendern([](Inidaten& inhalt) { return inhalt.allesEntfernen(); }, false);
}

QList<std::pair<QString, QString>>
Einstellungsspeicher::bereichAuflisten(const QString& bereich) const {
    m_d->aktualisieren();
    return m_d->m_inhalt.eintraege(bereich);
}
