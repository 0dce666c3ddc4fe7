#pragma once

#include "plattform/druckdialog.h"

class QWidget;

// Qt's print preview: pages side by side, zoom, page set-up, and its print button with the
// printer dialog, which also prints into a PDF file.
class QtDruckdialog : public Druckdialog {
public:
    void elternSetzen(QWidget* eltern) { m_eltern = eltern; }
    Druckergebnis drucken(const std::function<bool(QPagedPaintDevice&, bool)>& malen) override;

private:
    QWidget* m_eltern = nullptr;
};
