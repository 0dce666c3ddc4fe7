#pragma once

#include "gemeinsam/fehlerbericht.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class Fehlerliste;
struct Option;

// The section of the program's options: switches, sizes, the running mark and the like.
inline const QString kOptionen = QStringLiteral("Optionen");

// One value of the store with its place.
struct Einstellung {
    QString bereich;
    QString schluessel;
    QString wert;

    bool operator==(const Einstellung&) const = default;
};

// The per-user store of every preference, remembered list and run-time mark: sections of keys
// with text values, in an INI-style file that people and other tools can read and edit.
//
// Section and key names are compared without letter case and written as first created. There is
// no cache that could go stale: every read checks whether the file changed on disk (another
// running copy may have written it) and reads it again if so. Every write takes the file's lock,
// reads the current file, changes it and replaces it atomically, so two running copies never
// lose each other's keys.
class Einstellungsspeicher {
public:
    // `datei` is the store file; `fehlerliste` receives the notice about a damaged store.
    explicit Einstellungsspeicher(QString datei, Fehlerliste* fehlerliste = nullptr);
    ~Einstellungsspeicher();
    Einstellungsspeicher(const Einstellungsspeicher&) = delete;
    Einstellungsspeicher& operator=(const Einstellungsspeicher&) = delete;

    // $XDG_CONFIG_HOME/Kartuma/Kartuma.ini
    static QString standardDatei();
    const QString& datei() const;

    // The stored value, or `vorgabe` only when the key does not exist (an empty value is "").
    QString einstellungLesen(const QString& bereich, const QString& schluessel,
                             const QString& vorgabe) const;
    // The leading number of the value (0 for text that does not begin with a number).
    double zahlLesen(const QString& bereich, const QString& schluessel, double vorgabe) const;
    // The writes return the failure when the store could not be written (number 0 when it was).
    Fehlschlag einstellungSchreiben(const QString& bereich, const QString& schluessel,
                                    const QString& wert);
    // The options by their entry of the settings table: the stored text (or the entry's
    // default), its leading number within the entry's range, and whether it is on by the entry's
    // reading rule.
    QString lesen(const Option& option) const;
    double zahl(const Option& option) const;
    bool ein(const Option& option) const;
    void schreiben(const Option& option, const QString& wert);
    // Turns an option over: stores "1" when it reads as off, else "0". True when it is on now.
    bool umlegen(const Option& option);
    // Several keys of one section in a single write, as the remembered lists rotate theirs.
    Fehlschlag einstellungenSchreiben(const QString& bereich,
                                      const QList<std::pair<QString, QString>>& werte);
    // Keys of any sections in a single write, as a settings file is read: the store file is read
    // and replaced once, however many keys there are. Entries without a section or key are passed
    // over.
    Fehlschlag einstellungenSchreiben(const QList<Einstellung>& werte);
    // Sets the values and removes the keys whose value is empty, in a single write, so that a
    // default holds again where the learner emptied a value.
    Fehlschlag einstellungenAendern(const QList<Einstellung>& werte);
    void einstellungLoeschen(const QString& bereich, const QString& schluessel);
    void bereichLoeschen(const QString& bereich);
    // Everything: the next start looks like the first one.
    void alleEinstellungenLoeschen();
    // Every key of the section with its value, in the order of first creation.
    QList<std::pair<QString, QString>> bereichAuflisten(const QString& bereich) const;

    // Runs `arbeit` under the store's lock, for a file beside the store that two running copies
    // change (the remembered files), or for a value read and written back as one step (a count
    // that both copies add to). Inside `arbeit` the store reads and writes as usual and a nested
    // call runs at once: the lock is held already. A lock that cannot be taken is a failure, and
    // `arbeit` does not run.
    Fehlschlag unterSperre(const std::function<void()>& arbeit);

private:
    struct Daten;
    std::unique_ptr<Daten> m_d;
};
