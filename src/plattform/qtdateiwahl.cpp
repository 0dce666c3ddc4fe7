/*
 * File, folder and colour choice through Qt's dialogs, parented to the widget held by QtDateiwahl.
 * Opening and saving share one helper that differs only in accept mode and file mode. Both turn
 * the wish's filters into Qt name filters, preselect a filter and a name, and return the first
 * chosen path with forward slashes, or empty when cancelled.
 */
#include "plattform/qtdateiwahl.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

QString waehlen(QWidget* eltern, const Dateiwunsch& wunsch, bool speichern) {
    QFileDialog dialog(eltern, wunsch.titel, wunsch.startordner);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the save dialog accept a name that does not exist yet; ExistingFile for opening
    // does not.
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks its own question about overwriting, with its own wording.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filter;
    for (const Dateifilter& f : wunsch.filter) {
        // Qt reads the patterns from the parentheses; the name already carries them.
        // Qt reads patterns parted by blanks; the program's own lists part some by ";".
        QString name =
            f.name.contains(u'(') ? f.name : f.name + QStringLiteral(" (") + f.muster + u')';
        // Example: {"Bilder", "*.png;*.jpg"} becomes "Bilder (*.png *.jpg)". The replace also hits
        // semicolons in a name that already carries its parentheses.
        filter << name.replace(u';', u' ');
    }
    dialog.setNameFilters(filter);
    // An index outside the list leaves Qt's choice, the first filter.
    if (wunsch.vorgewaehlt >= 0 && wunsch.vorgewaehlt < filter.size())
        dialog.selectNameFilter(filter[wunsch.vorgewaehlt]);
    if (!wunsch.dateiname.isEmpty())
        dialog.selectFile(wunsch.dateiname);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first selection counts; the separators are forward slashes on every platform.
    return QDir::fromNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString QtDateiwahl::oeffnen(const Dateiwunsch& wunsch) {
    return waehlen(m_eltern, wunsch, false);
}

QString QtDateiwahl::speichern(const Dateiwunsch& wunsch) {
    return waehlen(m_eltern, wunsch, true);
}

QString QtDateiwahl::ordnerWaehlen(const QString& titel) {
    QFileDialog dialog(m_eltern, titel);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Only folders are listed, no files.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::fromNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QColor> QtDateiwahl::farbeWaehlen(const QString& titel, const QColor& vorgabe) {
    const QColor farbe = QColorDialog::getColor(vorgabe, m_eltern, titel);
    // getColor returns an invalid colour when the dialog is cancelled, which becomes nullopt.
    if (!farbe.isValid())
        return std::nullopt;
    return farbe;
}
