/*
 * Open-only file dialog: turns the wish's filters into Qt name filters, preselects a filter and a
 * name, runs modally and returns the first chosen path with forward slashes, or empty when
 * cancelled.
 */
#include "platform/qtdateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

QString QtDateiwahl::oeffnen(const Oeffnenwunsch& wunsch) {
    QFileDialog dialog(m_eltern, wunsch.titel, wunsch.startordner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filter;
    for (const Dateifilter& f : wunsch.filter) {
        // Qt reads the patterns from the parentheses; the name already carries them.
        filter << (f.name.contains(u'(') ? f.name
                                         : f.name + QStringLiteral(" (") + f.muster + u')');
    }
    dialog.setNameFilters(filter);
    // An index outside the list leaves Qt's own choice, the first filter.
    if (wunsch.vorgewaehlt >= 0 && wunsch.vorgewaehlt < filter.size())
        dialog.selectNameFilter(filter[wunsch.vorgewaehlt]);
    if (!wunsch.dateiname.isEmpty())
        dialog.selectFile(wunsch.dateiname);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::fromNativeSeparators(dialog.selectedFiles().constFirst());
}
