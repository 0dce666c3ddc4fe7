#include "fenster/befehlszeile.h"
#include "fenster/hauptfenster.h"
#include "fenster/lebenslauf.h"
#include "plattform/qtdateiwahl.h"
#include "plattform/qtdruckdialog.h"
#include "plattform/qteingabewaechter.h"
#include "plattform/qtklang.h"
#include "plattform/qtrueckfrage.h"
#include "plattform/qtschale.h"
#include "plattform/qtuebersetzung.h"
#include "plattform/systemsignale.h"
#include "plattform/systemuhr.h"
#include "programm/programm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // "kartuma DATEI", as a file manager's "open with" calls it, or "kartuma -- DATEI".
    const Befehlszeile befehlszeile(argc, argv);
    int qtAnzahl = befehlszeile.qtAnzahl();
    deutscheDatumsformenSetzen();
    QApplication app(qtAnzahl, argv);
    QApplication::setApplicationName(QStringLiteral("Kartuma"));
    QApplication::setApplicationVersion(QStringLiteral(KARTUMA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("kartuma"));
    qtTexteDeutschLaden(app);

    QtRueckfrage rueckfrage;
    QtDateiwahl dateiwahl;
    QtEingabewaechter eingabewaechter;
    Systemuhr uhr;
    QtSchale schale;
    QtKlang klang;
    QtDruckdialog druckdialog;
    Programm programm(
        Plattform{rueckfrage, dateiwahl, eingabewaechter, uhr, schale, klang, druckdialog});
    Hauptfenster fenster(programm);
    rueckfrage.elternSetzen(&fenster);
    dateiwahl.elternSetzen(&fenster);
    druckdialog.elternSetzen(&fenster);
    fenster.show();
    // Logout and shutdown end the program without questions; exit() closes no window, so the
    // questions of the orderly end are not asked either.
    Systemsignale systemsignale;
    QObject::connect(&systemsignale, &Systemsignale::beendenVerlangt, &fenster, [&fenster] {
        fenster.lebenslauf().systemEnde();
        QCoreApplication::exit(0);
    });

    QList<QByteArray> qtUebrig;
    for (int i = 0; i < qtAnzahl; ++i)
        qtUebrig.append(QByteArray(argv[i]));
    fenster.lebenslauf().laden(befehlszeile.startdatei(qtUebrig),
                               befehlszeile.unlesbarerName(qtUebrig));
    // An end the system asked for while the start's notice was open is done; the event loop that
    // exit() ended then was the notice's, and exec() would start a new one.
    if (fenster.lebenslauf().systemBeendet())
        return 0;
    return QApplication::exec();
}
