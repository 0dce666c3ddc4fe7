#pragma once

#include <QTreeView>

// The list page's list: a report view over the list model, one line per row.
class Listenansicht : public QTreeView {
    Q_OBJECT
public:
    explicit Listenansicht(QWidget* eltern = nullptr);

    // Scrolls row `index` (from 0) into view and makes it the current row; the marks stay.
    void zeileZeigen(qsizetype index);
    // The hidden column of the initial ranks comes into sight, and stays while the view lives.
    void anfangsrangZeigen();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void spaltenbreitenSetzen();

    bool m_anfangsrangSichtbar = false;
};
