#pragma once

#include <QByteArray>
#include <QString>

// The folder of the small fixture files.
QString testdatei(const QString& name);
// Writes `bytes` to `pfad`; fails the test when it cannot.
void dateiSchreiben(const QString& pfad, const QByteArray& bytes);
