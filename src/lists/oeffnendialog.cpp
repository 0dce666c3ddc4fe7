#include "lists/listenoeffner.h"

#include "lists/pfadteile.h"
#include "platform/dateiwahl.h"
#include "shell/fehlerbericht.h"
#include "shell/programm.h"

#include <QStandardPaths>

namespace {

// The type list: the usual kinds, then one entry per word that names the open list.
QList<Dateifilter> dateitypen(const Vokabelliste& liste) {
    QList<Dateifilter> filter = {
        {QStringLiteral("Textdatei (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("Vokabel-Datei (*Vokabel*.txt)"), QStringLiteral("*Vokabel*.txt")},
        {QStringLiteral("Sicherungskopie (*.txt)"), QStringLiteral("*Sicherungskopie*.txt")},
    };
    const QString woerter[] = {liste.titelSpalte1().left(7), liste.titelSpalte2().left(7),
                               namensteil(liste.attribute.buch).left(10)};
    for (const QString& wort : woerter) {
        if (!wort.isEmpty())
            filter.append({wort + QStringLiteral(" (*") + wort + QStringLiteral("*.*)"),
                           u'*' + wort + QStringLiteral("*.*")});
    }
    filter.append({QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")});
    return filter;
}

} // namespace

void Listenoeffner::oeffnendialog(const QString& pfadAngabe) {
    Fehlerbericht bericht(m_programm.fehlerliste);
    QString pfad = pfadAngabe.isEmpty() ? m_programm.liste.attribute.buch : pfadAngabe;
    if (!dateiVorhanden(pfad) && !ordnerVorhanden(pfad))
        pfad = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
    const QString gewaehlt = m_programm.plattform.dateiwahl.oeffnen(
        {QStringLiteral("Öffnen"), ordnerteil(pfad), QString(), dateitypen(m_programm.liste), 1});
    if (!gewaehlt.isEmpty())
        listeEinlesen(gewaehlt);
    bericht.melden(QStringLiteral("Öffnen..."));
}
