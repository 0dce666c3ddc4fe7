#pragma once

#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QString>

#include <functional>

class QAction;

// The toolbar's overflow menu "mnuMenuMenue": entries "mnuMenuleiste_1" to "mnuMenuleiste_21" for
// the buttons before "Menue", each shown while its button is not on the toolbar, then the three
// fixed entries "Anpassen...", "Leiste mit/ohne Text" and "[ Abbrechen ]" (keys "Anpassen",
// "MitText", "Abbrechen"), always shown.
class Ueberlaufmenue : public QMenu {
    Q_OBJECT
public:
    explicit Ueberlaufmenue(QWidget* eltern);

    // Creates the entries anew, the button entries hidden, with the buttons' pictures.
    void aufbauen(const QHash<QString, QIcon>& bilder);
    void eintragZeigen(const QString& schluessel, bool zeigen);
    // Each button entry enabled exactly when `knopfAktiv` says its button is.
    void vorbereiten(const std::function<bool(const QString&)>& knopfAktiv);
    // The entry of a button or fixed key, or nullptr.
    QAction* eintrag(const QString& schluessel) const;

Q_SIGNALS:
    // The key of the entry the user chose.
    void gewaehlt(const QString& schluessel);

private:
    QAction* eintragAnlegen(const QString& text, const QString& schluessel, int nummer);

    QHash<QString, QAction*> m_eintraege;
};
