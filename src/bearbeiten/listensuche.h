#pragma once

#include "bearbeiten/suchlauf.h"
#include "bearbeiten/suchverlauf.h"

#include <QObject>
#include <QTimer>

#include <functional>

class Listenmodell;
class QComboBox;
class Statusleiste;
struct Programm;
struct Listenfeld;

// The search box above the list page's list: every new text searches the list, a key released in
// it remembers the term, the drop-down list is the history.
class Listensuche : public QObject {
    Q_OBJECT
public:
    Listensuche(Programm& programm, Listenfeld& listenfeld, Statusleiste& status,
                Listenmodell& modell, QObject* eltern = nullptr);

    // Searches for `text` unless the list is out of sight or shows that result already.
    void suchen(const QString& text);
    // Writes the terms that wait for a pause in typing, before the program ends or the history
    // is cleared.
    void verlaufSichern();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void merken();
    void verlaufLaden();
    // Changes the drop-down list without searching, the text in the box kept as it was.
    void eintraegeAendern(const std::function<void()>& aenderung);
    void farbenSetzen();

    Listenfeld& m_listenfeld;
    Statusleiste& m_status;
    Listenmodell& m_modell;
    QComboBox* m_box;
    Suchlauf m_lauf;
    Suchverlauf m_verlauf;
    QTimer m_pause;
    bool m_fuellt = false;
};
