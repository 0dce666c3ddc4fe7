#pragma once

#include "plattform/dateiwahl.h"
#include "plattform/druckdialog.h"
#include "plattform/eingabewaechter.h"
#include "plattform/schale.h"
#include "plattform/uhr.h"

#include <QBuffer>
#include <QFile>
#include <QList>
#include <QPdfWriter>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// Answers the open dialog with scripted paths and keeps what it was asked.
class ScriptedDateiwahl : public Dateiwahl {
public:
    void antwortSetzen(const QString& pfad) { m_antworten.append(pfad); }
    QString oeffnen(const Dateiwunsch& wunsch) override {
        m_wuensche.append(wunsch);
        return m_antworten.isEmpty() ? QString() : m_antworten.takeFirst();
    }
    QString speichern(const Dateiwunsch& wunsch) override { return oeffnen(wunsch); }
    // Answers from the same scripted paths; keeps the title it was asked with.
    QString ordnerWaehlen(const QString& titel) override {
        m_ordnertitel.append(titel);
        return m_antworten.isEmpty() ? QString() : m_antworten.takeFirst();
    }
    const QList<Dateiwunsch>& wuensche() const { return m_wuensche; }
    const QStringList& ordnertitel() const { return m_ordnertitel; }
    // The colour chooser answers with `farbe` once; unscripted, it is cancelled.
    void farbeSetzen(const QColor& farbe) { m_farbe = farbe; }
    std::optional<QColor> farbeWaehlen(const QString& titel, const QColor& vorgabe) override {
        farbfragen.append({titel, vorgabe});
        return std::exchange(m_farbe, std::nullopt);
    }
    // The colour chooser's title and preset colour, per call.
    QList<std::pair<QString, QColor>> farbfragen;

private:
    std::optional<QColor> m_farbe;
    QList<QString> m_antworten;
    QList<Dateiwunsch> m_wuensche;
    QStringList m_ordnertitel;
};

// Reports a press at the scripted asks (counted from 1 within each long work).
class ScriptedEingabewaechter : public Eingabewaechter {
public:
    void druckBeiFrage(int nummer) { m_druecke.insert(nummer); }
    void langeArbeitBeginnt() override {
        m_gefragt = 0;
        ++m_tiefe;
    }
    void langeArbeitEndet() override { --m_tiefe; }
    bool eingabeAnstehend() override {
        if (beiFrage)
            beiFrage();
        return m_druecke.contains(++m_gefragt);
    }
    bool arbeitLaeuft() const override { return m_tiefe > 0; }

    // Runs at every ask: a look at the window while long work runs.
    std::function<void()> beiFrage;

private:
    int m_tiefe = 0;
    QSet<int> m_druecke;
    int m_gefragt = 0;
};

// Prints as scripted: with `vorschau` it first paints the preview's pages, into nothing; then
// into the PDF file `pdf` when one is named, as the printer dialog's "print to file" does, else
// nowhere; and answers whether it printed.
class ScriptedDruckdialog : public Druckdialog {
public:
    Druckergebnis drucken(const std::function<bool(QPagedPaintDevice&, bool)>& malen) override {
        ++aufrufe;
        if (vorschau) {
            QBuffer seiten;
            seiten.open(QIODevice::WriteOnly);
            QPdfWriter geraet(&seiten);
            if (!malen(geraet, false))
                return Druckergebnis::Abgebrochen;
        }
        if (!pdf.isEmpty()) {
            bool fertig = true;
            {
                QPdfWriter geraet(pdf);
                geraet.setResolution(300);
                fertig = malen(geraet, true);
            }
            if (!fertig) {
                QFile::remove(pdf);
                return Druckergebnis::Abgebrochen;
            }
        }
        return druckt ? Druckergebnis::Gedruckt : Druckergebnis::NichtGedruckt;
    }

    QString pdf;
    bool vorschau = false;
    bool druckt = true;
    int aufrufe = 0;
};

// Records what would be handed to the desktop and starts nothing.
class ScriptedSchale : public Schale {
public:
    bool dateiOeffnen(const QString& datei) override {
        geoeffnet << datei;
        return oeffnenGelingt;
    }
    bool imOrdnerZeigen(const QString& pfad) override {
        gezeigt << pfad;
        return zeigenGelingt;
    }
    bool programmStarten(const QString& programm, const QStringList& argumente) override {
        gestartet.append({programm, argumente});
        return startGelingt;
    }
    bool adresseOeffnen(const QUrl& adresse) override {
        adressen << adresse;
        return oeffnenGelingt;
    }
    struct Start {
        QString programm;
        QStringList argumente;
        bool operator==(const Start&) const = default;
    };
    QStringList geoeffnet;
    QStringList gezeigt;
    QList<Start> gestartet;
    QList<QUrl> adressen;
    // What the desktop is scripted to answer.
    bool oeffnenGelingt = true;
    bool zeigenGelingt = true;
    bool startGelingt = true;
};

// Stands where a test sets it. Setting it forward moves the monotonic clock by as much; setting
// it back, or `wanduhrStellen`, moves the wall clock alone, as a user changing the time would.
class FesteUhr : public Uhr {
public:
    QDateTime jetzt() const override { return m_zeit; }
    qint64 monotonMs() const override { return m_mono; }
    void stellen(const QDateTime& zeit) {
        m_mono += std::max<qint64>(0, m_zeit.msecsTo(zeit));
        m_zeit = zeit;
    }
    void wanduhrStellen(const QDateTime& zeit) { m_zeit = zeit; }
    void weiter(qint64 sekunden) { stellen(m_zeit.addSecs(sekunden)); }

private:
    QDateTime m_zeit = QDateTime(QDate(2025, 2, 3), QTime(17, 45));
    qint64 m_mono = 1000000;
};
