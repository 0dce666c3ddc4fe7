#pragma once

#include "gemeinsam/dateistempel.h"
#include "gemeinsam/textkodierung.h"

#include <QObject>
#include <QString>

// Where the open list comes from; the window title names it.
enum class Listenherkunft {
    Keine, // nothing opened or made since the start
    Datei, // read from `herkunftsdatei` or last fully saved there
    Neu,   // made by "Neu..." and not fully saved since
};

// Which file the open list is: where it is read from and saved to, how that file was encoded,
// what the program last knew of it, and where the copy of an abandoned session goes. It looks at
// no disk itself: the open and save commands read the stamps and make the names, and hand them
// in, so that the same steps always leave the same state.
class Listendokument : public QObject {
    Q_OBJECT
public:
    // Path of the open list file; empty for a new list.
    const QString& buch() const { return m_buch; }
    // How `buch` was read, and so how it is written while every character fits.
    Textkodierung kodierung() const { return m_kodierung; }
    // The file last opened or fully saved.
    const QString& dateikennung() const { return m_dateikennung; }
    // The time and size of `dateikennung` as the program left it.
    const Dateistempel& stempel() const { return m_stempel; }
    // Where the copy of an abandoned session goes; empty: nowhere.
    const QString& abgebrocheneDatei() const { return m_abgebrocheneDatei; }
    Listenherkunft herkunft() const { return m_herkunft; }
    // The file a read began with or the last full save went to. A read that fails or is
    // interrupted leaves it named all the same, as the window title did before.
    const QString& herkunftsdatei() const { return m_herkunftsdatei; }
    // A file is being read into the list: what the pages show is not yet the list's.
    bool wirdEingelesen() const { return m_wirdEingelesen; }
    void einlesenLaeuft(bool laeuft) { m_wirdEingelesen = laeuft; }

    // A read of `pfad`, decoded as `kodierung`, begins: from now on the list is named after it.
    void einlesenBeginnt(const QString& pfad, Textkodierung kodierung);
    // The file `pfad`, which has the stamp `stempel`, is the list's now; the copy of an abandoned
    // session goes to `abgebrocheneDatei`.
    void geoeffnet(const QString& pfad, const Dateistempel& stempel,
                   const QString& abgebrocheneDatei);
    // The program wrote the list into `pfad`, which has the stamp `stempel` now. When that is the
    // list's own file the stamp is kept, so that the write is not taken for another program's
    // change.
    void geschrieben(const QString& pfad, const Dateistempel& stempel);
    // The full save into `pfad`, which has the stamp `stempel` now: the list is that file's.
    void gespeichert(const QString& pfad, const Dateistempel& stempel);
    // "Neu...": no file, the encoding of a new list, and its copy at `abgebrocheneDatei`. The
    // file last opened stays known, so that a save under its name still finds it the list's own.
    void neu(const QString& abgebrocheneDatei);
    void buchSetzen(const QString& pfad);

    // Whether `pfad` is the list's own file as the program left it, judged by the stamp `jetzt`
    // it has now: false when it is another file or another program has written it since.
    bool wieHinterlassen(const QString& pfad, const Dateistempel& jetzt) const;

Q_SIGNALS:
    // Another file or a new list: what the list is called changed.
    void herkunftGeaendert();

private:
    void herkunftSetzen(Listenherkunft herkunft, const QString& datei);

    QString m_buch;
    Textkodierung m_kodierung = Textkodierung::Windows1252;
    QString m_dateikennung;
    Dateistempel m_stempel;
    QString m_abgebrocheneDatei;
    Listenherkunft m_herkunft = Listenherkunft::Keine;
    QString m_herkunftsdatei;
    bool m_wirdEingelesen = false;
};
