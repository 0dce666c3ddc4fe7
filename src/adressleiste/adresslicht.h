#pragma once

#include <QString>

// The picture key of the address line's status light for the text typed there.
QString adresslicht(const QString& text, const QString& buch);
