#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The run's log of failures and notices. It never shows a dialog: the status bar's lamp turns
// yellow and the user reads the messages on the error page when he likes.
class Fehlerliste : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kGrenze = 10000;
    static inline const QString kEnde = QStringLiteral(" _");

    // Appends one message. A log already longer than the bound is emptied first, all at once.
    void eintragen(const QString& meldung);

    // The messages, each followed by " _".
    const QString& text() const { return m_text; }
    // True from the first message on, even after the bound has emptied the log.
    bool gemeldet() const { return m_gemeldet; }
    // What the error page shows: header, explanation and one message per line.
    QString seitentext() const;

Q_SIGNALS:
    void eingetragen();

private:
    QString m_text;
    bool m_gemeldet = false;
};
