#include "merken/panelseiten.h"

#include "gemeinsam/textzeilen.h"
#include "oberflaeche/sichtbarkeit.h"
#include "programm/seite.h"
#include "seiten/seitenteile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <array>

Panelseiten::Panelseiten(Dateipanel& panel) : m_panel(panel) {}

void Panelseiten::einrichten(Seite seite) {
    const bool konvertieren = seite == Seite::Konvertieren;
    Q_EMIT konvertierseiteGezeigt(konvertieren);
    Dateipanel& panel = m_panel;
    panel.suche->setEditText(QStringLiteral("Suche"));
    panel.feld->show();
    panel.reiter->show();
    panel.liste->show();
    Q_EMIT panelsymbolSetzen(true);
    // The conversion page names its separator where the others edit a value.
    const size_t nummer = size_t(seitennummer(seite) - seitennummer(Seite::Einstellungen));
    panel.wert->setVisible(!konvertieren);
    panel.trenner->setVisible(konvertieren);
    for (const Panelknopf art : kAllePanelknoepfe)
        panel.knoepfe[art]->setVisible(panelknopfangabe(art).seiten[nummer]);
    panel.suche->show();
    zeigen({panel.datei, panel.oeffnen, panel.spalten, panel.vorschau, panel.anleitung},
           konvertieren);
    if (konvertieren) {
        // The source field names the file to convert, never the open list of the address line.
        if (panel.datei->text().isEmpty())
            panel.datei->setText(QStringLiteral("Eine Datei öffnen... >"));
        panel.anleitung->setText(QStringLiteral("1. Eine Datei öffnen") + kZeilenende +
                                 QStringLiteral("2. Spalten auswählen (LED=grün)") + kZeilenende +
                                 QStringLiteral("3. Die Reihenfolge der Spalten korrigieren <") +
                                 kZeilenende + QStringLiteral("4. Speichern..."));
    }
}

bool Panelseiten::verlassen(Seite seite) {
    if (m_geaendert) {
        Q_EMIT verlassenGefragt();
        // Only the lists of remembered files and folders hold their page.
        if (m_geaendert && (seite == Seite::Ordnerdateien || seite == Seite::Merkdateien))
            return false;
    }
    m_geaendert = false;
    Q_EMIT panelsymbolSetzen(false);
    Q_EMIT konvertierseiteGezeigt(false);
    return true;
}
