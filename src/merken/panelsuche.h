#pragma once

#include <QObject>
#include <QSet>
#include <QString>

struct Dateipanel;
struct Panelstand;
struct Programm;
class Statusleiste;

// The panel's search box: every text searches the list with the three forms of the list page's
// search, a key released in it remembers the term, and its drop-down list is the history.
class Panelsuche : public QObject {
    Q_OBJECT
public:
    Panelsuche(Programm& programm, Dateipanel& panel, Panelstand& stand, Statusleiste& status);

    // Marks the hits of `text`, hits first. Gives way at once to a key or mouse press.
    void suchen(const QString& text);

Q_SIGNALS:
    // The rows were sorted again.
    void gesucht();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void verlaufLaden();
    void merken(const QString& text);

    Programm& m_programm;
    Dateipanel& m_panel;
    Panelstand& m_stand;
    Statusleiste& m_status;
    QSet<QString> m_bekannt;
};
