#pragma once

#include <QDateTime>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QTextDocument;

// The footer in the middle of every page: "So 13.12.2026 09:05h".
QString druckfusszeile(const QDateTime& jetzt);

// The text of a page of A4 paper inside the margins, in inches.
QSizeF druckkoerperA4();

// Asked again and again during long work with the share done so far, 0 to 100; false stops it.
using Druckfortschritt = std::function<bool(int prozent)>;

// Lays `text` out into the pages of `geraet` inside the margins (left 1200, top, right and bottom
// 1000 twips from the paper's edge) and paints them, each with the date in the middle of the
// bottom margin and "Seite n" at its right. Returns the number of pages, or nothing when
// `weiter` stopped it; it is asked while the text is laid out and before every page.
std::optional<int> druckseitenMalen(QPagedPaintDevice& geraet, const QTextDocument& text,
                                    const QDateTime& jetzt, const Druckfortschritt& weiter = {});
