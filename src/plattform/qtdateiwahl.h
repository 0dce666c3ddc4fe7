/*
 * Implements Dateiwahl with Qt's dialogs. The parent widget may be null and can be changed after
 * construction through elternSetzen.
 */
#pragma once

#include "plattform/dateiwahl.h"

class QWidget;

class QtDateiwahl : public Dateiwahl {
public:
    explicit QtDateiwahl(QWidget* eltern = nullptr) : m_eltern(eltern) {}
    void elternSetzen(QWidget* eltern) { m_eltern = eltern; }

    QString oeffnen(const Dateiwunsch& wunsch) override;
    QString speichern(const Dateiwunsch& wunsch) override;
    QString ordnerWaehlen(const QString& titel) override;
    std::optional<QColor> farbeWaehlen(const QString& titel, const QColor& vorgabe) override;

private:
    /* Not owned; with a null parent the dialogs open as top-level windows. */
    QWidget* m_eltern;
};
