#pragma once

#include <functional>

class QPagedPaintDevice;

enum class Druckergebnis {
    Gedruckt,
    // Closed without printing.
    NichtGedruckt,
    // The learner stopped the print run; a file it was writing is gone.
    Abgebrochen,
};

// Printing: the preview of the pages and the printer dialog, from which the pages go to a
// printer or into a PDF file.
class Druckdialog {
public:
    virtual ~Druckdialog() = default;
    // Shows the pages that `malen` paints onto a device of the printer's paper, as often as the
    // preview needs them, and prints them when the learner asks. `druck` tells `malen` that the
    // pages go to the printer or a file rather than to the preview; it returns false when the
    // learner stopped it, and a preview stopped so closes.
    virtual Druckergebnis
    drucken(const std::function<bool(QPagedPaintDevice& geraet, bool druck)>& malen) = 0;
};
