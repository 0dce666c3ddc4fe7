#pragma once

#include "symbolleiste/leistenanordnung.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Symbolleiste anpassen": the user ticks the buttons that stay on the toolbar, moves buttons
// and separators up and down, inserts and removes separators, or goes back to the standard
// arrangement. "Menue" is not listed: it stays last and shown, so the overflow menu is never lost.
// Every step is a public function, so the dialog can be driven without running it modally.
class Anpassungsdialog : public QDialog {
    Q_OBJECT
public:
    Anpassungsdialog(const Anordnung& anordnung, const QHash<QString, QIcon>& bilder,
                     QWidget* eltern = nullptr);

    // The arrangement as the list now shows it.
    Anordnung anordnung() const;
    QListWidget* liste() const { return m_liste; }

    void nachOben();
    void nachUnten();
    // A separator before the selected place.
    void trennerEinfuegen();
    // Removes the selected separator.
    void trennerEntfernen();
    void zuruecksetzen();

private:
    void fuellen(const Anordnung& anordnung);
    QListWidgetItem* eintrag(const Leistenplatz& platz) const;
    void verschieben(int schritt);
    bool istTrenner(int zeile) const;
    void knoepfeAktualisieren();

    QHash<QString, QIcon> m_bilder;
    QListWidget* m_liste;
    QPushButton* m_oben;
    QPushButton* m_unten;
    QPushButton* m_trennerEin;
    QPushButton* m_trennerAus;
    QPushButton* m_zuruecksetzen;
};
