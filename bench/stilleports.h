#pragma once

#include "plattform/dateiwahl.h"
#include "plattform/druckdialog.h"
#include "plattform/eingabewaechter.h"
#include "plattform/klang.h"
#include "plattform/rueckfrage.h"
#include "plattform/schale.h"
#include "plattform/uhr.h"

#include <QElapsedTimer>

// Ports that never wait for anyone, so a measurement times the program and not a dialog.

// Takes the offered answer. A list that opens without trouble asks nothing, so the count tells
// whether a figure came from an open that went wrong.
class StilleRueckfrage : public Rueckfrage {
public:
    Antwort fragen(const Frage& frage) override {
        ++m_fragen;
        if (m_zustimmen)
            return frage.knoepfe == Knoepfe::Ok || frage.knoepfe == Knoepfe::OkAbbrechen
                       ? Antwort::Ok
                       : Antwort::Ja;
        return frage.vorgabe;
    }
    int anzahl() const { return m_fragen; }
    // A command that asks before it writes is timed with "OK" or "Ja" for every question.
    void zustimmen(bool ja) { m_zustimmen = ja; }

private:
    int m_fragen = 0;
    bool m_zustimmen = false;
};

class LeereDateiwahl : public Dateiwahl {
public:
    QString oeffnen(const Dateiwunsch&) override { return {}; }
    QString speichern(const Dateiwunsch&) override { return m_speicherziel; }
    QString ordnerWaehlen(const QString&) override { return {}; }
    std::optional<QColor> farbeWaehlen(const QString&, const QColor&) override { return {}; }
    // What the save dialog answers; empty, as if cancelled, unless set.
    void speicherzielSetzen(const QString& pfad) { m_speicherziel = pfad; }

private:
    QString m_speicherziel;
};

// Nobody presses a key during a benchmark.
class RuhigerEingabewaechter : public Eingabewaechter {
public:
    void langeArbeitBeginnt() override {}
    void langeArbeitEndet() override {}
    bool eingabeAnstehend() override { return false; }
    bool arbeitLaeuft() const override { return false; }
};

// Hands nothing to the desktop.
class UntaetigeSchale : public Schale {
public:
    bool dateiOeffnen(const QString&) override { return true; }
    bool imOrdnerZeigen(const QString&) override { return true; }
    bool programmStarten(const QString&, const QStringList&) override { return true; }
    bool adresseOeffnen(const QUrl&) override { return true; }
};

// Prints nothing.
class KeinDrucker : public Druckdialog {
public:
    Druckergebnis drucken(const std::function<bool(QPagedPaintDevice&, bool)>&) override {
        return Druckergebnis::NichtGedruckt;
    }
};

class Echtzeituhr : public Uhr {
public:
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
    qint64 monotonMs() const override { return m_seitStart.elapsed(); }

private:
    QElapsedTimer m_seitStart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
};

// A benchmark plays no sounds.
class Stille : public Klang {
public:
    void abspielen(const QString&) override {}
    void anhalten() override {}
};
