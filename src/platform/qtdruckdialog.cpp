/*
 * Runs a modal print preview on a high-resolution printer. Each time the preview needs pages, the
 * callback paints them onto the printer; true only when the dialog was accepted.
 */
#include "platform/qtdruckdialog.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

bool QtDruckdialog::drucken(const std::function<void(QPagedPaintDevice&)>& malen) {
    QPrinter drucker(QPrinter::HighResolution);
    // The pages are measured from the paper's edge.
    drucker.setFullPage(true);
    drucker.setDocName(QStringLiteral("Kartuma"));
    QPrintPreviewDialog vorschau(&drucker, m_eltern);
    vorschau.setWindowTitle(QStringLiteral("Kartuma - Druckvorschau"));
    // The lambda holds malen by reference, which is sound because the dialog lives only inside
    // this call.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&malen](QPrinter* geraet) { malen(*geraet); });
    return vorschau.exec() == QDialog::Accepted;
}
