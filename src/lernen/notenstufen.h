#pragma once

#include <QString>
#include <QtGlobal>

class Vokabelliste;

// Averages of grades are kept in whole tenths: grades are added up in thousandths and the
// quotient is rounded half up in whole numbers, so that 23 / 20 gives 1.2 and not 1.1.
qint64 inTausendstel(double note);
int gerundeteZehntel(qint64 summeInTausendsteln, qint64 anzahl);

// `Listenschnitt`: the average grade of all rows in tenths, 0 for an empty list.
int listenschnittZehntel(const Vokabelliste& liste);
// "2.8", as the scale keeps it, and "2,8", as a German learner reads it.
QString zehntelMitPunkt(int zehntel);
QString zehntelMitKomma(int zehntel);

// "Vokabelnoten zurücksetzen": every row one level back (`umEins`, at most 6) or back to 6,
// its old texts and grade kept for undo and marked "PLUS". Rows whose two texts are both
// empty were deleted and stay as they are, so that they can still be brought back.
void alleNotenZuruecksetzen(Vokabelliste& liste, bool umEins);
