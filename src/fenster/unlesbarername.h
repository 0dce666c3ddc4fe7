#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class Listenoeffner;
class Programm;

// A list file whose name is no UTF-8 comes from a system that wrote names in Latin-1. Qt reads
// every file name as UTF-8 and has no text that gives such a name back byte for byte, so the
// file cannot be opened, saved or backed up under that name.

bool istUtf8(QByteArrayView bytes);

// The name as well as it can be shown: the parts that are no UTF-8 read as Latin-1, their
// likeliest meaning, which is also the name the file is offered to take.
QString unlesbarerNameAnzeige(const QByteArray& roh);

// Offers to give the file `roh` (a full path) the shown name and opens it under that name; the
// file is not renamed without the learner's yes, and not over another file.
void unlesbarenNamenOeffnen(Programm& programm, Listenoeffner& oeffner, const QByteArray& roh);
