/*
 * Shows the system's open dialog and reads the chosen file as the new list. The dialog starts in
 * the folder of the given path, else of the open file, else the documents folder. Errors gathered
 * meanwhile are reported under one title.
 */
#include "lists/listenoeffner.h"

#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/pfadteile.h"
#include "lists/dateitypen.h"
#include "platform/dateiwahl.h"
#include "programm/programm.h"

#include <QStandardPaths>

void Listenoeffner::oeffnendialog(const QString& pfadAngabe) {
    Fehlerbericht bericht(m_programm.fehlerliste);
    const Vokabelliste& liste = m_programm.liste;
    QString pfad = pfadAngabe.isEmpty() ? liste.attribute().buch : pfadAngabe;
    if (!dateiVorhanden(pfad) && !ordnerVorhanden(pfad))
        pfad = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
    // The file types are built from the first seven characters of each title column and the first
    // ten of the file name.
    const QString gewaehlt = m_programm.plattform.dateiwahl.oeffnen(
        {QStringLiteral("Öffnen"), ordnerteil(pfad), QString(),
         dateitypen({liste.titelSpalte1().left(7), liste.titelSpalte2().left(7),
                     namensteil(liste.attribute().buch).left(10)}),
         1});
    if (!gewaehlt.isEmpty())
        listeEinlesen(gewaehlt);
    bericht.melden(QStringLiteral("Öffnen..."));
}
