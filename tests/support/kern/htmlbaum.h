#pragma once

#include <QJsonObject>
#include <QString>

// A page read by a real HTML parser, as a browser reads it; see htmlbaum.py for what it holds.
// Fails the test (and returns an empty object) when the parser cannot run.
QJsonObject htmlBaum(const QString& html);
