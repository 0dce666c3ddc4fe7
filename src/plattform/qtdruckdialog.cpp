#include "plattform/qtdruckdialog.h"

#include <QFile>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>

Druckergebnis QtDruckdialog::drucken(const std::function<bool(QPagedPaintDevice&, bool)>& malen) {
    QPrinter drucker(QPrinter::HighResolution);
    // The pages are measured from the paper's edge.
    drucker.setFullPage(true);
    drucker.setDocName(QStringLiteral("Kartuma"));
    QPrintPreviewDialog vorschau(&drucker, m_eltern);
    vorschau.setWindowTitle(QStringLiteral("Kartuma - Druckvorschau"));
    bool abgebrochen = false;
    QObject::connect(
        &vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&](QPrinter* geraet) {
            // The preview paints into pictures; every other engine prints.
            const bool druck = geraet->paintEngine()->type() != QPaintEngine::Picture;
            if (malen(*geraet, druck))
                return;
            abgebrochen = true;
            // A preview cut short would pass for all pages: it closes as soon as
            // its dialog runs.
            if (!druck) {
                QMetaObject::invokeMethod(&vorschau, &QDialog::reject, Qt::QueuedConnection);
                return;
            }
            // A PDF cut short is no document: it goes rather than passing for the
            // whole list. Pages already sent to a printer may still come out.
            if (geraet->outputFormat() == QPrinter::PdfFormat &&
                !geraet->outputFileName().isEmpty())
                QFile::remove(geraet->outputFileName());
        });
    const bool gedruckt = vorschau.exec() == QDialog::Accepted;
    if (abgebrochen)
        return Druckergebnis::Abgebrochen;
    return gedruckt ? Druckergebnis::Gedruckt : Druckergebnis::NichtGedruckt;
}
