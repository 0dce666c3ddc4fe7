#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

class Ganzezeile;
class Klickfeld;
class QLineEdit;
class QToolButton;

// The address bar: the open file's full path with a status light in front of it, then the small
// arrow that shows the whole path over several lines, the big arrow that rolls down the list of
// recent and remembered files, and the symbol that opens and closes the settings panel.
class Adresszeile : public QWidget {
    Q_OBJECT
public:
    explicit Adresszeile(QWidget* eltern = nullptr);
    ~Adresszeile() override;

    QString text() const;
    void textSetzen(const QString& text);
    // Recolours the light for the current text; `buch` is the open file.
    void lichtAktualisieren(const QString& buch);
    QString licht() const { return m_licht; }
    QLineEdit* eingabefeld() const { return m_feld; }
    // The small and the big arrow, whose shape the design clips them to.
    QVector<QToolButton*> pfeile() const { return {m_kleinerPfeil, m_grosserPfeil}; }

    // Shows the multi-line form over the field, or hides it when it shows.
    void ganzeZeileUmschalten();
    void ganzeZeileSchliessen();
    Ganzezeile* ganzeZeile() const;

    // The close symbol shows an X while the settings panel is open, a closed panel otherwise.
    void einstellungenOffenSetzen(bool offen);
    bool einstellungenOffen() const { return m_einstellungenOffen; }

Q_SIGNALS:
    void lichtGeklickt();
    void eingabeBestaetigt();
    void textGeaendert();
    // Just before the multi-line form takes the field's text: the moment to repair it.
    void ganzeZeileWirdGezeigt();
    void grosserPfeilGeklickt();
    void schliessenGeklickt();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;

private:
    QToolButton* knopf(const QString& name, const QString& tipp, const QString& zugangsname);
    void ganzeZeileAusrichten();

    Klickfeld* m_lichtfeld;
    QLineEdit* m_feld;
    QToolButton* m_kleinerPfeil;
    QToolButton* m_grosserPfeil;
    QToolButton* m_schliessen;
    // Lies in the parent, so that it can reach below the bar; removed with the bar.
    QPointer<Ganzezeile> m_ganzeZeile;
    QString m_licht;
    bool m_einstellungenOffen = false;
};
