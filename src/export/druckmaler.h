#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QTextDocument;

// The footer in the middle of every page: "So 13.12.2026 09:05h".
QString druckfusszeile(const QDateTime& jetzt);

// Lays `text` out into the pages of `geraet` inside the margins (left 1200, top, right and bottom
// 1000 twips from the paper's edge) and paints them, each with the date in the middle of the
// bottom margin and "Seite n" at its right. Returns the number of pages, or nothing when
// `abbrechen`, asked before every page, stopped it.
std::optional<int> druckseitenMalen(QPagedPaintDevice& geraet, const QTextDocument& text,
                                    const QDateTime& jetzt,
                                    const std::function<bool()>& abbrechen = {});
