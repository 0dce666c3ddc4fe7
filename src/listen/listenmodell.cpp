/*
 * Presents the Vokabelliste to Qt views as a flat table without copying its rows. The constructor
 * turns the list's change signals into the model's begin/end notifications. Replacements and
 * reorders become model resets, while insertions, removals and edits become notifications for row
 * ranges. data and headerData build each role on demand from the live row: overlong texts are cut,
 * and row colours, marks and bold rows are mapped to Qt roles.
 */
#include "listen/listenmodell.h"

#include "oberflaeche/symbole.h"
#include "vokabeln/vokabelliste.h"

#include <QColor>
#include <QFont>

namespace {

// A cell may hold megabytes when a stray file is opened; laying out such a text for every
// repaint would freeze the window, so the view gets a cut and the tooltip a longer cut.
constexpr qsizetype kAnzeigeLaenge = 500;
constexpr qsizetype kHinweisLaenge = 2000;

// A text at or below the limit is returned unchanged. A text of 501 characters with a limit of 500
// returns its first 500 characters plus " …".
QString gekuerzt(const QString& text, qsizetype laenge) {
    if (text.size() <= laenge)
        return text;
    return text.left(laenge) + QStringLiteral(" …");
}

} // namespace

Listenmodell::Listenmodell(Vokabelliste& liste, QObject* eltern)
    : QAbstractTableModel(eltern), m_liste(liste) {
    // Each begin signal is paired with its matching end slot. Qt requires the begin call before
    // the rows change and the end call after, so the list must emit its signals in that order.
    connect(&liste, &Vokabelliste::ersetzenBeginnt, this, &Listenmodell::beginResetModel);
    connect(&liste, &Vokabelliste::ersetzt, this, &Listenmodell::endResetModel);
    connect(&liste, &Vokabelliste::umordnenBeginnt, this, &Listenmodell::beginResetModel);
    connect(&liste, &Vokabelliste::umgeordnet, this, &Listenmodell::endResetModel);
    connect(&liste, &Vokabelliste::zeilenEinfuegenBeginnt, this,
            [this](qsizetype erste, qsizetype letzte) {
                beginInsertRows({}, int(erste), int(letzte));
            });
    connect(&liste, &Vokabelliste::zeilenEingefuegt, this, &Listenmodell::endInsertRows);
    connect(&liste, &Vokabelliste::zeilenEntfernenBeginnt, this,
            [this](qsizetype erste, qsizetype letzte) {
                beginRemoveRows({}, int(erste), int(letzte));
            });
    connect(&liste, &Vokabelliste::zeilenEntfernt, this, &Listenmodell::endRemoveRows);
    connect(&liste, &Vokabelliste::zeilenGeaendert, this,
            [this](qsizetype erste, qsizetype letzte) {
                // Every column of the changed rows is marked, from 0 to kSpaltenzahl - 1.
                Q_EMIT dataChanged(index(int(erste), 0), index(int(letzte), kSpaltenzahl - 1));
            });
    connect(&liste, &Vokabelliste::titelGeaendert, this,
            [this] { Q_EMIT headerDataChanged(Qt::Horizontal, 0, 1); });
}

void Listenmodell::suchfarbenSetzen(const QColor& treffer, const QColor& blass) {
    m_treffer = treffer;
    m_blass = blass;
}

// Unten gives the down arrow. Oben, and any other value, falls through to the up arrow.
QString Listenmodell::pfeilbild(Pfeilrichtung richtung) {
    switch (richtung) {
    case Pfeilrichtung::Unten:
        return QStringLiteral("PFEILUNTEN");
    case Pfeilrichtung::Oben:
        break;
    }
    return QStringLiteral("PFEILOBEN");
}

int Listenmodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : int(m_liste.anzahl());
}

int Listenmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : kSpaltenzahl;
}

QVariant Listenmodell::data(const QModelIndex& index, int rolle) const {
    // A row index at or beyond the current count gives no data instead of reading outside the
    // list.
    if (!index.isValid() || index.row() >= m_liste.anzahl())
        return {};
    const Listenzeile& zeile = m_liste.zeile(index.row());
    // Column numbers are cast straight to Spalte, so the view's column order follows the enum's
    // order.
    const auto spalte = static_cast<Spalte>(index.column());
    switch (rolle) {
    case Qt::DisplayRole:
        return gekuerzt(zeile.zelle(spalte), kAnzeigeLaenge);
    case Qt::ToolTipRole:
        // A tooltip appears only when the displayed text was cut, that is above 500 characters. It
        // shows up to 2000 characters.
        if (zeile.zelle(spalte).size() > kAnzeigeLaenge)
            return gekuerzt(zeile.zelle(spalte), kHinweisLaenge);
        return {};
    case Qt::DecorationRole:
        // The row's mark symbol is drawn only in the foreign-language column.
        if (spalte == Spalte::Fremdsprache)
            return symbol(zeile.zeilenmarke());
        return {};
    case Qt::ForegroundRole:
        switch (zeile.zeilenfarbe) {
        case Zeilenfarbe::Blau:
            return QColor(Qt::blue);
        case Zeilenfarbe::Schwarz:
            return QColor(Qt::black);
        case Zeilenfarbe::Suchtreffer:
            // Without a valid hit colour, the empty value leaves the view's own text colour in
            // place, as the Design case below also does.
            return m_treffer.isValid() ? QVariant(m_treffer) : QVariant();
        case Zeilenfarbe::Blass:
            // Blass always yields a colour: the 0x66 grey until suchfarbenSetzen replaces it.
            return QColor(m_blass);
        case Zeilenfarbe::Design:
            break;
        }
        return {};
    case Qt::FontRole:
        if (zeile.hervorgehoben) {
            QFont fett;
            fett.setBold(true);
            return fett;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Grade columns are right-aligned so that the decimal places line up.
        if (spalte == Spalte::Note || spalte == Spalte::VorherNote)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant Listenmodell::headerData(int spalte, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal)
        return {};
    // The sort arrow appears only on section 0, drawn from the list's current sort direction.
    if (rolle == Qt::DecorationRole && spalte == 0)
        return symbol(pfeilbild(m_liste.sortierung().pfeil));
    // Header sections are numbered directly here, while data goes by Spalte values. Both
    // numberings must be kept in step when columns change.
    if (rolle == Qt::TextAlignmentRole && (spalte == 2 || spalte == 7))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (rolle != Qt::DisplayRole)
        return {};
    switch (spalte) {
    case 0:
        return gekuerzt(m_liste.titelSpalte1(), kAnzeigeLaenge);
    case 1:
        return gekuerzt(m_liste.titelSpalte2(), kAnzeigeLaenge);
    case 2:
        return QStringLiteral("Note");
    case 3:
        return QStringLiteral("Eingangsrang");
    case 4:
        return QStringLiteral("Suchrang");
    default:
        // Sections beyond 4 have an empty caption.
        return QString();
    }
}
