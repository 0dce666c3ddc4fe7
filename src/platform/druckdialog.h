#pragma once

#include <functional>

class QPagedPaintDevice;

// Printing: the preview of the pages and the printer dialog, from which the pages go to a
// printer or into a PDF file.
class Druckdialog {
public:
    virtual ~Druckdialog() = default;
    // Shows the pages that `malen` paints onto a device of the printer's paper, as often as the
    // preview needs them, and prints them when the learner asks. False when nothing was printed.
    virtual bool drucken(const std::function<void(QPagedPaintDevice&)>& malen) = 0;
};
