#pragma once

#include "programm/seite.h"
#include "symbolleiste/leistenanordnung.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class Befehlsregister;
class QTimer;
class QToolButton;
class Ueberlaufmenue;
class Einstellungsspeicher;
class Fehlerliste;
class Rueckfrage;

// The toolbar "Toolbar1": 22 picture buttons in the user's arrangement, the buttons that do not
// fit moved into the overflow menu behind "Menue". Each button runs a command of the registry
// (`leistenknoepfe` says which) and is disabled while that command is not registered. The window
// places the toolbar above its pages; the toolbar fits itself to its width and lets the user
// rearrange it.
class Werkzeugleiste : public QWidget {
    Q_OBJECT
public:
    // Shows the customisation dialog for an arrangement; the changed one, or nothing when the
    // user cancelled.
    using Dialogoeffner = std::function<std::optional<Anordnung>(const Anordnung&)>;

    // The bar runs the commands of `befehle` and registers its own undo there, keeps its
    // arrangement in `einstellungen`, notes what fails in `fehlerliste` and asks through
    // `rueckfrage`.
    Werkzeugleiste(Befehlsregister& befehle, Einstellungsspeicher& einstellungen,
                   Fehlerliste& fehlerliste, Rueckfrage& rueckfrage, QWidget* eltern = nullptr);

    // Builds the buttons and the overflow menu anew from the settings "SymbolleistemitText" and
    // "SymbolleisteIcongroesse" and fits them at once in the saved arrangement.
    void menuladen();
    // Runs the command of a key ("Ausschneiden" too); a key that is no button opens the overflow
    // menu, as "Menue" does. A failing command is recorded in the error list, never passed on.
    void knopfKlick(const QString& schluessel);

    // Fits the buttons to the width once, 60 ms from now, so that a burst of resizes fits once.
    void einpassenStarten();
    // The fitting itself: the saved arrangement, cut to the toolbar's width.
    void einpassen();

    // Asks how to customise: rearrange in the dialog, or back to the standard arrangement.
    void anpassen();
    // Captions on or off, stored in "SymbolleistemitText".
    void mitTextUmschalten();

    // Enables the overflow entries as their buttons are, before the menu opens.
    void menueVorbereiten();
    // Opens the overflow menu below the "Menue" button.
    void menueOeffnen();

    void dialogoeffnerSetzen(Dialogoeffner oeffner);
    // Where the buttons' pictures are read from; the program's own icons unless set.
    void bilderordnerSetzen(const QString& ordner);

    // The buttons of the page shown stand pressed, the others not.
    void gedruecktSetzen(Seite seite, bool zeichenpanel);

    QToolButton* knopf(const QString& schluessel) const;
    Ueberlaufmenue* ueberlaufmenue() const { return m_menue; }
    // The arrangement the last fitting used.
    const Anordnung& anordnung() const { return m_anordnung; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The toolbar's height or the captions changed: the window lays itself out again.
    void layoutNoetig();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    QToolButton* knopfAnlegen(const QString& schluessel, const QIcon& bild);
    bool knopfAktiv(const QString& schluessel) const;
    void knoepfeFreigeben();
    void knopfgroesseMessen();
    void eintragGewaehlt(const QString& schluessel);
    Anordnung gespeicherteAnordnung() const;
    void anordnungSpeichern(const Anordnung& anordnung);
    std::optional<Anordnung> dialogZeigen(const Anordnung& anordnung);

    Befehlsregister& m_befehle;
    Einstellungsspeicher& m_einstellungen;
    Fehlerliste& m_fehlerliste;
    Rueckfrage& m_rueckfrage;
    Ueberlaufmenue* m_menue;
    QTimer* m_einpassZeit;
    QHash<QString, QToolButton*> m_knoepfe;
    QHash<QString, QIcon> m_bilder;
    Anordnung m_anordnung = Anordnung::standard();
    QList<int> m_trenner;
    QSize m_knopfgroesse;
    QString m_bilderordner = QStringLiteral(":/icons/");
    Dialogoeffner m_dialogoeffner;
};
