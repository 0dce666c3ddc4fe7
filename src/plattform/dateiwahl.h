#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// One entry of a file dialog's type list, e.g. {"Textdatei (*.txt)", "*.txt"}.
struct Dateifilter {
    QString name;
    QString muster;

    bool operator==(const Dateifilter&) const = default;
};

struct Dateiwunsch {
    QString titel;
    QString startordner;
    QString dateiname; // preset in the name box; may be empty
    QList<Dateifilter> filter;
    int vorgewaehlt = 0; // index into `filter`

    bool operator==(const Dateiwunsch&) const = default;
};

// File dialogs. Tests script the chosen paths.
class Dateiwahl {
public:
    virtual ~Dateiwahl() = default;
    // The chosen file, or empty when the user cancelled.
    virtual QString oeffnen(const Dateiwunsch& wunsch) = 0;
    // The file to save to, or empty when the user cancelled. Asks nothing about an existing
    // file: the program asks its own question.
    virtual QString speichern(const Dateiwunsch& wunsch) = 0;
    // The chosen folder, or empty when the user cancelled.
    virtual QString ordnerWaehlen(const QString& titel) = 0;
    // The chosen colour, starting from `vorgabe`, or nothing when the user cancelled.
    virtual std::optional<QColor> farbeWaehlen(const QString& titel, const QColor& vorgabe) = 0;
};
