#pragma once

#include "plattform/dateiwahl.h"

#include <QStringList>

// The type list of the open and save dialogs: text files, vocabulary files, backup copies, one
// entry per word that names the open list (its languages, its file name), and all files.
QList<Dateifilter> dateitypen(const QStringList& woerter);
