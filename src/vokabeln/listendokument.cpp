/*
 * Keeps which file the open list belongs to, from the names and stamps that the open and save
 * commands hand in. einlesenBeginnt names the list before the read ends, and geoeffnet fixes its
 * file and stamp. geschrieben and gespeichert keep that stamp current, so wieHinterlassen can tell
 * the program's own writes from another program's.
 */
#include "vokabeln/listendokument.h"

void Listendokument::einlesenBeginnt(const QString& pfad, Textkodierung kodierung) {
    m_buch = pfad;
    m_kodierung = kodierung;
    herkunftSetzen(Listenherkunft::Datei, pfad);
}

void Listendokument::geoeffnet(const QString& pfad, const Dateistempel& stempel,
                               const QString& abgebrocheneDatei) {
    m_abgebrocheneDatei = abgebrocheneDatei;
    m_dateikennung = pfad;
    m_stempel = stempel;
}

void Listendokument::geschrieben(const QString& pfad, const Dateistempel& stempel) {
    // A write to any other path leaves the stamp of the list's own file as it was.
    if (pfad == m_dateikennung)
        m_stempel = stempel;
}

void Listendokument::gespeichert(const QString& pfad, const Dateistempel& stempel) {
    m_dateikennung = pfad;
    m_stempel = stempel;
    herkunftSetzen(Listenherkunft::Datei, pfad);
}

void Listendokument::neu(const QString& abgebrocheneDatei) {
    m_buch.clear();
    m_kodierung = Textkodierung::Windows1252;
    m_abgebrocheneDatei = abgebrocheneDatei;
    herkunftSetzen(Listenherkunft::Neu, QString());
}

void Listendokument::buchSetzen(const QString& pfad) {
    m_buch = pfad;
}

bool Listendokument::wieHinterlassen(const QString& pfad, const Dateistempel& jetzt) const {
    return pfad == m_dateikennung && jetzt == m_stempel;
}

void Listendokument::herkunftSetzen(Listenherkunft herkunft, const QString& datei) {
    // The same kind and file again emits nothing, so repeating a call does not announce a new
    // name.
    if (herkunft == m_herkunft && datei == m_herkunftsdatei)
        return;
    m_herkunft = herkunft;
    m_herkunftsdatei = datei;
    Q_EMIT herkunftGeaendert();
}
