/*
 * Reads a new list from the path typed or pasted into the address line, and offers to put the open
 * file's name back when the address names no file. Quotes and file URLs are first reduced to a
 * plain path. A path that names no file is refused and the address reset. Before reading, the user
 * confirms, and unsaved changes of the open list are saved or dropped, or the whole step is
 * cancelled.
 */
#include "lists/listenoeffner.h"

#include "gemeinsam/pfadteile.h"
#include "lists/adresszeile.h"
#include "lists/speicherbefehle.h"
#include "platform/rueckfrage.h"
#include "programm/programm.h"

#include <QUrl>

namespace {

// What a file manager or a browser puts into the clipboard: quotes around the path, or a file
// URL, whose percent escapes must be undone to name the file.
QString adresseBereinigen(QString text) {
    // Quotes are removed anywhere in the text, not only at its ends.
    text.remove(u'"');
    if (text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(text);
        // A URL that names no local file is returned with only its quotes removed.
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
        m_ui.adresse->textSetzen(m_programm.liste.attribute().buch);
        return;
    }
    m_ui.adresse->ganzeZeileSchliessen();
    if (rueckfrage.fragen({pfad + kZeilenende + kZeilenende + QStringLiteral("Liste neu einlesen?"),
                           QStringLiteral("Öffnen..."), Symbol::Frage, Knoepfe::OkAbbrechen,
                           Antwort::Abbrechen}) != Antwort::Ok)
        return;
    Vokabelliste& liste = m_programm.liste;
    const Listenattribute& attribute = liste.attribute();
    if (attribute.listeVeraendert) {
        const Antwort antwort = rueckfrage.fragen(
            abbrechbareFrage(attribute.buch + kZeilenende + kZeilenende +
                                 QStringLiteral("Veränderte Liste vorher speichern?"),
                             Knoepfe::JaNeinAbbrechen));
        if (antwort == Antwort::Abbrechen)
            return;
        // "Nein" drops the row changes before the new file replaces the list; "Ja" saves under the
        // old file's name, and only when a saver is set.
        if (antwort == Antwort::Nein)
            liste.zeilenaenderungenVergessen();
        else if (m_speicher)
            m_speicher->listeSpeichern(attribute.buch, true);
    }
    listeEinlesen(pfad);
}

void Listenoeffner::dateinameReparieren() {
    const QString& buch = m_programm.liste.attribute().buch;
    // A repair is offered only when the address names no file but the open list's file exists.
    if (dateiVorhanden(m_ui.adresse->text()) || !dateiVorhanden(buch))
        return;
    if (m_programm.plattform.rueckfrage.fragen(
            abbrechbareFrage(QStringLiteral("Datei-Name reparieren?"))) == Antwort::Ok)
        m_ui.adresse->textSetzen(buch);
}
