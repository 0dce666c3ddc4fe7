#pragma once

#include <QDateTime>

// A file's time and size at one moment: what tells that another program wrote it since.
struct Dateistempel {
    QDateTime zeit; // invalid: no file
    qint64 groesse = -1;

    friend bool operator==(const Dateistempel& a, const Dateistempel& b) {
        return a.zeit == b.zeit && a.groesse == b.groesse;
    }
};
