#pragma once

#include <QAbstractTableModel>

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

    // The picture key of the arrow on column 1's header.
    static QString pfeilbild(Pfeilrichtung richtung);

private:
    Vokabelliste& m_liste;
};
