#pragma once

#include <QDateTime>
#include <QString>

// The duration text of the program, as the title row and the status bar show learning times.
// Up to one day it is the time "hh:nn:ss" that `sekunden` after midnight would show (5025 gives
// "01:23:45", 86400 gives "00:00:00"). Above one day it counts from `jetzt`: the hour boundaries
// crossed until `jetzt` + `sekunden`, then ":nn:ss", then " >" and the midnights crossed with
// "Tag" or "Tage" ("25:01:01 >1Tag" for 90061 seconds at 10:00:00).
//
// A duration has no sign: a negative one (only a hand-edited file holds one) reads as its
// amount. Fractions are rounded to the nearest second. `jetzt` is taken as wall-clock time,
// without any time-zone or daylight-saving shift, so an hour is always 3600 seconds; an invalid
// `jetzt` counts as midnight.
QString dauertext(double sekunden, const QDateTime& jetzt);

// A sum of seconds as hours, minutes and seconds ("hh:nn:ss", or "hh:nn" without `mitSekunden`),
// whose hours go on past 24 ("25:00", not "01:00"): sums of learning and run time are no time of
// day. Fractions are cut off, a negative sum reads as its amount.
QString stundentext(double sekunden, bool mitSekunden = true);
