#pragma once

#include "seiten/seitenrolle.h"

#include <QObject>

struct Dateipanel;

// The four tabs of the file and settings panel: settings, the last folder's files, the
// remembered files, and the conversion of column separators.
class Panelseiten : public QObject, public Seitenrolle {
    Q_OBJECT
public:
    explicit Panelseiten(Dateipanel& panel);

    void einrichten(Seite seite) override;
    bool verlassen(Seite seite) override;

    // The panel's marker: its list holds changes that are not saved.
    void geaendertSetzen(bool geaendert) { m_geaendert = geaendert; }

Q_SIGNALS:
    // The panel asks to save or drop its changed list before its page is left.
    void verlassenGefragt();
    // The address bar's panel symbol shows the panel open or closed.
    void panelsymbolSetzen(bool offen);
    // Whether the conversion page is up, where a file picked in the roll list is converted
    // rather than opened.
    void konvertierseiteGezeigt(bool gezeigt);

private:
    Dateipanel& m_panel;
    bool m_geaendert = false;
};
