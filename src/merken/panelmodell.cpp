/*
 * Keeps the panel's rows as plain values and presents them to a Qt view as a flat table of
 * kPanelzellen columns. Rows change through zeilenSetzen, zeileAendern, the two sorts and suchen,
 * and each emits the matching reset, data or layout signal. m_proben holds a lower-case search
 * text per row, built lazily, and is kept the same length and order as m_zeilen. Sorting builds an
 * index order first, then umordnen moves rows and probes together.
 */
#include "merken/panelmodell.h"

#include "gemeinsam/suchform.h"
#include "oberflaeche/symbole.h"

#include <QFont>
#include <QStringBuilder>

#include <algorithm>

Panelmodell::Panelmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

int Panelmodell::rowCount(const QModelIndex& eltern) const {
    // A valid parent would mean a child of a row, and the table has none.
    return eltern.isValid() ? 0 : int(m_zeilen.size());
}

int Panelmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : kPanelzellen;
}

QVariant Panelmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || size_t(index.row()) >= m_zeilen.size())
        return {};
    const Panelzeile& z = m_zeilen[size_t(index.row())];
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Only column 0 gets the icon.
        return z.zellen[size_t(index.column())];
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(symbol(z.symbol)) : QVariant();
    case Qt::FontRole:
        if (z.fett) {
            QFont schrift;
            schrift.setBold(true);
            return schrift;
        }
        return {};
    case Qt::ForegroundRole:
        // gefunden is set only by a search: true shows the hit colour and false the pale one,
        // while rows never searched fall back to blue or black by farbe.
        if (z.gefunden)
            return *z.gefunden ? m_treffer : m_blass;
        return z.farbe == Panelfarbe::Blau ? QColor(Qt::blue) : QColor(Qt::black);
    case Qt::BackgroundRole:
        return m_hintergrund;
    default:
        return {};
    }
}

QVariant Panelmodell::headerData(int spalte, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal)
        return {};
    // Columns beyond the caption list get an empty caption.
    if (rolle == Qt::DisplayRole)
        return spalte < m_koepfe.size() ? m_koepfe[spalte] : QString();
    if (rolle == Qt::DecorationRole && spalte == 0)
        return symbol(m_pfeil);
    return {};
}

void Panelmodell::zeilenSetzen(std::vector<Panelzeile> zeilen) {
    beginResetModel();
    m_zeilen = std::move(zeilen);
    // Every probe is reset to empty, meaning "not built yet", at the new row count.
    m_proben.assign(m_zeilen.size(), QString());
    endResetModel();
}

void Panelmodell::zeileAendern(qsizetype index, const std::function<void(Panelzeile&)>& aenderung) {
    aenderung(m_zeilen[size_t(index)]);
    // The row's probe is dropped, so the next search rebuilds it from the changed cells.
    m_proben[size_t(index)].clear();
    Q_EMIT dataChanged(this->index(int(index), 0), this->index(int(index), kPanelzellen - 1));
}

void Panelmodell::kopfSetzen(const QStringList& koepfe) {
    m_koepfe = koepfe;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kPanelzellen - 1);
}

void Panelmodell::pfeilSetzen(const QString& schluessel) {
    m_pfeil = schluessel;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

void Panelmodell::sortieren(int spalte, Qt::SortOrder richtung) {
    if (spalte < 0 || spalte >= kPanelzellen)
        return;
    // Sorts a list of row indices and reorders once, instead of moving whole rows during the sort.
    std::vector<size_t> folge(m_zeilen.size());
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    const size_t s = size_t(spalte);
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        // QString::compare is case-sensitive; with stable_sort, cells "b","a","b" sorted ascending
        // give "a","b","b", with the two "b" rows in their old order.
        const int vergleich = m_zeilen[a].zellen[s].compare(m_zeilen[b].zellen[s]);
        return richtung == Qt::AscendingOrder ? vergleich < 0 : vergleich > 0;
    });
    umordnen(folge);
}

void Panelmodell::trefferZuerst() {
    std::vector<size_t> folge;
    folge.reserve(m_zeilen.size());
    // Hits are taken from the end: hits at rows 1 and 3 of five give the order 3, 1, 0, 2, 4.
    for (size_t i = m_zeilen.size(); i-- > 0;)
        if (m_zeilen[i].gefunden.value_or(false))
            folge.push_back(i);
    for (size_t i = 0; i < m_zeilen.size(); ++i)
        if (!m_zeilen[i].gefunden.value_or(false))
            folge.push_back(i);
    umordnen(folge);
}

void Panelmodell::umordnen(const std::vector<size_t>& folge) {
    // Rows and probes are moved by the same index, which keeps each probe with its row.
    Q_EMIT layoutAboutToBeChanged();
    std::vector<Panelzeile> zeilen;
    std::vector<QString> proben;
    zeilen.reserve(folge.size());
    proben.reserve(folge.size());
    for (const size_t i : folge) {
        zeilen.push_back(std::move(m_zeilen[i]));
        proben.push_back(std::move(m_proben[i]));
    }
    m_zeilen = std::move(zeilen);
    m_proben = std::move(proben);
    // No persistent index outlives a sort here: the view's current row is set again by the caller.
    Q_EMIT layoutChanged();
}

const QString& Panelmodell::probe(qsizetype index) const {
    QString& probe = m_proben[size_t(index)];
    // A built probe always holds its "@" marks and is never empty, so empty reliably means not
    // built.
    if (probe.isEmpty()) {
        const Panelzeile& z = m_zeilen[size_t(index)];
        probe = QString(u'@' % z.suchtext % u'@' % z.zelle(kPfad).toLower() % u'@');
    }
    return probe;
}

std::optional<qsizetype> Panelmodell::suchen(const Suchmuster& muster,
                                             const std::function<bool()>& abbrechen) {
    qsizetype treffer = 0;
    // The pale rank text is made once for all misses.
    const QString blassRang = rangtext(1);
    bool ganz = true;
    qsizetype i = 0;
    for (; i < qsizetype(m_zeilen.size()); ++i) {
        if (abbrechen && abbrechen()) {
            ganz = false;
            break;
        }
        Panelzeile& z = m_zeilen[size_t(i)];
        const bool trifft = muster.trifft(probe(i));
        // The first hit in list order gets 1000000000001 and the second 1000000000002, all with 13
        // digits.
        if (trifft)
            z.zelle(kRang) = QString::number(1'000'000'000'000LL + ++treffer);
        else
            z.zelle(kRang) = blassRang;
        z.fett = trifft;
        z.gefunden = trifft;
    }
    // Only rows 0 to i-1 were touched, so the signal covers just those, also after a stop.
    if (i > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(i - 1), kPanelzellen - 1));
    if (!ganz)
        return std::nullopt;
    return treffer;
}
