/*
 * Keeps the error log as one string of messages, each ended by kEnde, and turns it into the text
 * of the error page.
 */
#include "gemeinsam/fehlerliste.h"

void Fehlerliste::eintragen(const QString& meldung) {
    // The bound is checked before appending, so the stored text may exceed kGrenze by the last
    // message; the next message then empties it.
    if (m_text.size() > kGrenze)
        m_text.clear();
    m_text += meldung + kEnde;
    m_gemeldet = true;
    Q_EMIT eingetragen();
}

QString Fehlerliste::seitentext() const {
    QString log = m_text;
    // Each " _" becomes a line break for the page, including one that a message itself contains.
    log.replace(kEnde, QStringLiteral("\n"));
    return QStringLiteral("Fehlermeldungen:\n"
                          "...sind Hinweise auf Fehler im Programmablauf. Je komplexer ein "
                          "Programm wird, umso mehr Fehler können entstehen. Die Fehler sind "
                          "meistens formal und ohne Folgen für den Benutzer. In neueren "
                          "Programmversionen sind erkannte Fehler wenn möglich korrigiert. In der "
                          "unteren Statuszeile wird mit einem LED-Lämpchen auf Fehler "
                          "hingewiesen.\n\n") +
           log;
}
