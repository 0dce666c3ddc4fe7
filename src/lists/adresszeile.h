#pragma once

#include <QWidget>

class Klickfeld;
class QLineEdit;

// The address line: the open file's full path with a status light in front of it.
class Adresszeile : public QWidget {
    Q_OBJECT
public:
    explicit Adresszeile(QWidget* eltern = nullptr);

    QString text() const;
    void textSetzen(const QString& text);
    // Recolours the light for the current text; `buch` is the open file.
    void lichtAktualisieren(const QString& buch);
    QString licht() const { return m_licht; }
    QLineEdit* eingabefeld() const { return m_feld; }

Q_SIGNALS:
    void lichtGeklickt();
    void eingabeBestaetigt();
    void textGeaendert();

private:
    Klickfeld* m_lichtfeld;
    QLineEdit* m_feld;
    QString m_licht;
};
