#pragma once

#include <QMainWindow>

#include <memory>

class Adressliste;
class Adresszeile;
class Listenansicht;
class Listenmodell;
class Listenoeffner;
class Lebenslauf;
class Merkbefehle;
class Speicherbefehle;
class QLabel;
class Statusleiste;
struct Programm;

// The main window composes the address bar, the page title, the list page and the status bar,
// and hands the user's commands to the command objects.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(Programm& programm, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    Listenoeffner& oeffner() { return *m_oeffner; }
    Speicherbefehle& speicher() { return *m_speicher; }
    Lebenslauf& lebenslauf() { return *m_lebenslauf; }
    Statusleiste* statusleiste() const { return m_status; }
    Adresszeile* adresszeile() const { return m_adresse; }
    Adressliste* adressliste() const { return m_adressliste; }
    Listenansicht* listenansicht() const { return m_ansicht; }
    QLabel* seitentitel() const { return m_seitentitel; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void menuesAufbauen();
    void adresslisteVerbinden();
    // Where the address list rolls: below the address bar, down to the status bar.
    void adresslisteAusrichten();

    Programm& m_programm;
    Statusleiste* m_status;
    Adresszeile* m_adresse;
    Adressliste* m_adressliste;
    QLabel* m_seitentitel;
    Listenansicht* m_ansicht;
    Listenmodell* m_modell;
    std::unique_ptr<Listenoeffner> m_oeffner;
    std::unique_ptr<Merkbefehle> m_merkbefehle;
    std::unique_ptr<Speicherbefehle> m_speicher;
    std::unique_ptr<Lebenslauf> m_lebenslauf;
};
