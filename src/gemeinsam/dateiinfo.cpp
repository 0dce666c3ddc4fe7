/*
 * Builds the file information text from the modification time that dateizeit reads and the size
 * that QFileInfo reads, and gives an empty text when dateizeit finds no file.
 */
#include "gemeinsam/dateiinfo.h"

#include "gemeinsam/dateizeit.h"
#include "gemeinsam/textzeilen.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

constexpr qint64 kGrosseDatei = 20000000;

} // namespace

QString dateiinfo(const QString& pfad, const QDate& heute) {
    const std::optional<QDateTime> zeit = dateizeit(pfad);
    if (!zeit)
        return {};
    const qint64 bytes = QFileInfo(pfad).size();
    // Up to 1024 bytes, the empty file included, the size shows as 1 KB; above that it is bytes /
    // 1000 rounded, half away from zero, so 1500 bytes give 2 KB.
    const qint64 kb = bytes <= 1024 ? 1 : std::llround(double(bytes) / 1000.0);
    const QDate tag = zeit->date();
    const QString datum =
        tag == heute ? QStringLiteral("Heute")
                     : wochentagKurz(tag) + u' ' + tag.toString(QStringLiteral("dd.MM.yyyy"));
    QString text = datum + QStringLiteral(", ") + zeit->toString(QStringLiteral("hh:mm:ss")) +
                   QStringLiteral(" Uhr,   ") + QLocale(QLocale::German).toString(kb) +
                   QStringLiteral(" KB");
    // The hint comes only strictly above 20,000,000 bytes, on a line of its own after kZeilenende.
    if (bytes > kGrosseDatei)
        text += kZeilenende + QStringLiteral("Tipp: Große Datei > Menü Auslagern...");
    return text;
}
