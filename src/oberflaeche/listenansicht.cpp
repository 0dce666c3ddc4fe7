#include "oberflaeche/listenansicht.h"

#include "vokabeln/listenzeile.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// A little air between the rows, and the space for a row's mark kept free on every row, so the
// first column's texts stand in one line whether a row carries a mark or not.
class Zeilendelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize groesse = QStyledItemDelegate::sizeHint(option, index);
        groesse.rheight() += 6;
        return groesse;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 0 && option->icon.isNull()) {
            const int seite = option->widget->style()->pixelMetric(QStyle::PM_SmallIconSize);
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationSize = QSize(seite, seite);
        }
    }
};

int twips(int wert, const QWidget& w) {
    return qRound(wert / 15.0 * w.logicalDpiX() / 96.0);
}

} // namespace

Listenansicht::Listenansicht(QWidget* eltern) : QTreeView(eltern) {
    setObjectName(QStringLiteral("ListView1"));
    setAccessibleName(QStringLiteral("Vokabelliste"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    // Hidden while a file is read; the rest of the window must not jump meanwhile.
    QSizePolicy politik = sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    setSizePolicy(politik);
    setItemDelegate(new Zeilendelegat(this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void Listenansicht::zeileZeigen(qsizetype index) {
    if (!model() || index < 0 || index >= model()->rowCount())
        return;
    const QModelIndex ziel = model()->index(int(index), 0);
    // Only the current row moves: the learner's marks stay through page switches and shows.
    selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::NoUpdate);
    scrollTo(ziel, QAbstractItemView::PositionAtCenter);
}

void Listenansicht::anfangsrangZeigen() {
    m_anfangsrangSichtbar = true;
    spaltenbreitenSetzen();
}

void Listenansicht::resizeEvent(QResizeEvent* ereignis) {
    QTreeView::resizeEvent(ereignis);
    spaltenbreitenSetzen();
}

void Listenansicht::spaltenbreitenSetzen() {
    if (!model())
        return;
    // The two language columns share the width; the hidden cells stay out of sight, the
    // initial ranks taking their room from the second column once asked for.
    const int halbe = width() / 2 - twips(500, *this);
    const int zweite = m_anfangsrangSichtbar ? width() / 2 - twips(2500, *this) : halbe;
    setColumnWidth(int(Spalte::Fremdsprache), qMax(halbe, 40));
    setColumnWidth(int(Spalte::Uebersetzung), qMax(zweite, 40));
    setColumnWidth(int(Spalte::Note), twips(700, *this));
    for (int spalte = int(Spalte::Eingangsrang); spalte < kSpaltenzahl; ++spalte)
        setColumnHidden(spalte, true);
    if (m_anfangsrangSichtbar) {
        setColumnHidden(int(Spalte::Eingangsrang), false);
        setColumnWidth(int(Spalte::Eingangsrang), twips(2000, *this));
    }
}
