#pragma once

#include "merken/panelzeile.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Suchmuster;

// The file panel's rows for its view: plain rows in the order shown, never a widget item per row,
// so a folder or Merkliste of tens of thousands of files fills, sorts and searches quickly.
class Panelmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Panelmodell(QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int spalte, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

    void zeilenSetzen(std::vector<Panelzeile> zeilen);
    const std::vector<Panelzeile>& zeilen() const { return m_zeilen; }
    // Changes row `index` through `aenderung` and lets the view draw it again.
    void zeileAendern(qsizetype index, const std::function<void(Panelzeile&)>& aenderung);

    // The column captions, column 1 first; missing ones are empty.
    void kopfSetzen(const QStringList& koepfe);
    // The arrow picture on column 1's header.
    void pfeilSetzen(const QString& schluessel);
    void hintergrundSetzen(const QColor& farbe) { m_hintergrund = farbe; }
    void trefferfarbeSetzen(const QColor& farbe) { m_treffer = farbe; }

    // Sorts the rows on one cell as text; equal cells keep their order.
    void sortieren(int spalte, Qt::SortOrder richtung);
    // The order a descending sort on the search rank gives, without comparing texts: the hits,
    // the last one first, then the other rows as they stood.
    void trefferZuerst();

    // Marks the hits of `muster` in list order: the k-th hit gets rank 1 000 000 000 000 + k,
    // bold and the hit colour, every other row rank 1 and the pale colour. `abbrechen` is asked
    // before each row; true stops at once, the rows handled so far keep their look, and nothing
    // is returned. Otherwise the number of hits.
    std::optional<qsizetype> suchen(const Suchmuster& muster,
                                    const std::function<bool()>& abbrechen);

private:
    void umordnen(const std::vector<size_t>& folge);
    const QString& probe(qsizetype index) const;

    std::vector<Panelzeile> m_zeilen;
    // "@" search text "@" path "@", in lower case, made on demand: what the search looks in.
    mutable std::vector<QString> m_proben;
    QStringList m_koepfe;
    QString m_pfeil;
    QColor m_hintergrund = Qt::white;
    QColor m_treffer = QColor(0, 192, 0);
    QColor m_blass = QColor(0x99, 0x99, 0x99);
};
