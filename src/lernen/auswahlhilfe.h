#pragma once

#include <QObject>

class Lernsitzung;
class QTreeWidgetItem;
struct Programm;
class QWidget;
struct Eingabefelder;

// "Eingabehilfe (Vorgabenliste)": three translations to choose from under the question, one of
// them the right one. A choice is written into the answer field and judged as if typed.
class Auswahlhilfe : public QObject {
    Q_OBJECT
public:
    // The page elements it works on.
    struct Teile {
        Eingabefelder& eingabe;
        QWidget* sonderzeichen;
    };

    Auswahlhilfe(Programm& programm, const Teile& teile, Lernsitzung& sitzung);

    // New candidates for the row now shown; `saat` decides which rows are drawn.
    void fuellen(quint32 saat);
    // Number-block key 1, 2 or 3: that entry, and on to the next row when it is right.
    void nummerGewaehlt(int nummer);
    bool gezeigt() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void uebernehmen(const QTreeWidgetItem* eintrag);
    QTreeWidgetItem* gewaehlt() const;

    Programm& m_programm;
    Teile m_e;
    Lernsitzung& m_sitzung;
};
