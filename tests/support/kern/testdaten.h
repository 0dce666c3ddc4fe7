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

// A list from short row texts "Fremdsprache|Uebersetzung|Note|Eingangsrang" (missing parts
// empty), for tables of rows.
void listeFuellen(Vokabelliste& liste, const QStringList& zeilen);
// The rows in view order, each "Fremdsprache|Uebersetzung|Note|Eingangsrang" with the rank as its
// number.
QStringList zeilenDerListe(const Vokabelliste& liste);
