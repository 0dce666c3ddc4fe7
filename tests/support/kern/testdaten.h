#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Vokabelliste;

// The folder of the small fixture files.
QString testdatei(const QString& name);
// Writes `bytes` to `pfad`; fails the test when it cannot.
void dateiSchreiben(const QString& pfad, const QByteArray& bytes);
// The grade cells of all rows, in view order.
QStringList notenDerListe(const Vokabelliste& liste);
