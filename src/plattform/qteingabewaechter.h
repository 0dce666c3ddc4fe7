#pragma once

#include "plattform/eingabewaechter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Lets the window breathe at most every 50 ms during long work and notes key and mouse presses
// meanwhile. Those presses are swallowed so that a key hit to stop a load does not also type
// into a field; dialogs opened during the work get their input as usual.
class QtEingabewaechter : public QObject, public Eingabewaechter {
    Q_OBJECT
public:
    QtEingabewaechter();
    ~QtEingabewaechter() override;

    void langeArbeitBeginnt() override;
    void langeArbeitEndet() override;
    bool eingabeAnstehend() override;
    bool arbeitLaeuft() const override { return m_tiefe > 0; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    int m_tiefe = 0;
    // The dialog the work was started from, if any: presses on it count, those on a dialog the
    // work asks later do not.
    QPointer<QWidget> m_dialogBeimBeginn;
    bool m_gedrueckt = false;
    QElapsedTimer m_seitPause;
};
