#pragma once

#include <QAbstractTableModel>
#include <QColor>

class Vokabelliste;
enum class Pfeilrichtung;

// Shows the open list to a view without copying it: the rows stay in the Vokabelliste.
class Listenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Listenmodell(Vokabelliste& liste, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int spalte, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

    // The colours of the search's two looks: the hits', and the grey of the rows not found.
    void suchfarbenSetzen(const QColor& treffer, const QColor& blass);

    // The picture key of the arrow on column 1's header.
    static QString pfeilbild(Pfeilrichtung richtung);

private:
    Vokabelliste& m_liste;
    QColor m_treffer;
    QColor m_blass = QColor(0x66, 0x66, 0x66);
};
