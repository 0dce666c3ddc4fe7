#include "fenster/hauptfenster.h"
#include "fenster/lebenslauf.h"
#include "platform/qtdateiwahl.h"
#include "platform/qteingabewaechter.h"
#include "platform/qtklang.h"
#include "platform/qtrueckfrage.h"
#include "platform/qtschale.h"
#include "platform/qtuebersetzung.h"
#include "platform/systemuhr.h"
#include "programm/programm.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
    Programm programm(Plattform{rueckfrage, dateiwahl, eingabewaechter, uhr, schale, klang});
    Hauptfenster fenster(programm);
    rueckfrage.elternSetzen(&fenster);
    dateiwahl.elternSetzen(&fenster);
    fenster.show();

    // "kartuma DATEI", as a file manager's "open with" calls it.
    const QStringList argumente = QApplication::arguments();
    fenster.lebenslauf().laden(argumente.size() > 1 ? QFileInfo(argumente.at(1)).absoluteFilePath()
                                                    : QString());
    return QApplication::exec();
}
