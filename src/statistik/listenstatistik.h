#pragma once

#include <QDateTime>
#include <QString>

class Vokabelliste;

// The text of the "Zeilen-Statistik" box: the rows counted by their change mark and grade, and
// the drill's correct answers out of all.
QString zeilenstatistik(const Vokabelliste& liste, qint64 richtige, qint64 gelernte);

// What the statistics page shows, gathered by the page.
struct Statistikdaten {
    QDateTime jetzt;
    QString programmdatei;
    QString buch;
    QString dateiinfo;
    qint64 dateibytes = 0; // of `buch`; 0 when it names no file
    qint64 zeilen = 0;
    qint64 richtige = 0;
    qint64 gelernte = 0;
    int sitzungsschnitt = 60; // tenths
    int listenschnitt = 0;    // tenths
    double dauerSek = 0;
    double dauerNeuSek = 0;
    qint64 zeitVergangene = 0;
    QString wochentagstabelle; // already marked for today
};

// `Statistiktext`: file facts, the drill's counters, both averages, the three durations and the
// weekday table, each line ending in CR LF.
QString statistiktext(const Statistikdaten& d);

// An average kept in tenths, as German writes it: 45 gives "4,5", 60 gives "6".
QString zehntelText(int zehntel);
