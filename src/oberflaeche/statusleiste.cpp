#include "oberflaeche/statusleiste.h"

#include "gemeinsam/fortschritt.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/symbole.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

template <typename Feld = Klickfeld>
Feld* feld(const QString& name, const QString& hinweis, QWidget* eltern) {
    auto* label = new Feld(eltern);
    label->setObjectName(name);
    label->setToolTip(hinweis);
    // The panel's content is its accessible name, as for every label; the panel's job is told
    // in the description.
    label->setAccessibleDescription(hinweis);
    label->setContentsMargins(6, 0, 6, 0);
    return label;
}

} // namespace

Statusleiste::Statusleiste(QWidget* eltern) : QStatusBar(eltern) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    m_text = feld(QStringLiteral("StatusBar1_1"), QString(), this);
    m_text->setAccessibleDescription(QStringLiteral("Statustext"));
    m_text->setMinimumWidth(120);
    m_dauer = feld(QStringLiteral("StatusBar1_2"),
                   QStringLiteral("Dauer der offenen Liste + Programmdauer"), this);
    m_uhr = feld(QStringLiteral("StatusBar1_3"), QStringLiteral("Uhrzeit"), this);
    m_lampenfeld = feld<Klickfeld>(QStringLiteral("StatusBar1_4"), QStringLiteral("Fehler"), this);
    // A picture only: it needs a name of its own.
    m_lampenfeld->setAccessibleName(QStringLiteral("Fehler"));
    m_lampenfeld->setAccessibleDescription(
        QStringLiteral("Statuslampe: gelb, sobald ein Fehler aufgezeichnet wurde"));
    m_lampenfeld->setCursor(Qt::PointingHandCursor);
    connect(m_lampenfeld, &Klickfeld::geklickt, this, &Statusleiste::lampeGeklickt);
    int nummer = 1;
    for (Klickfeld* f : {m_text, m_dauer, m_uhr}) {
        f->setCursor(Qt::PointingHandCursor);
        connect(f, &Klickfeld::geklickt, this, [this, nummer] { Q_EMIT feldGeklickt(nummer); });
        ++nummer;
    }
    addWidget(m_text, 1);
    addPermanentWidget(m_dauer);
    addPermanentWidget(m_uhr);
    addPermanentWidget(m_lampenfeld);

    // Laid over the whole status panel, its margins too, so that no piece of the text peeks out
    // beside it; the text returns when it is hidden.
    m_text->setAttribute(Qt::WA_LayoutOnEntireRect);
    m_balken = new QProgressBar(m_text);
    m_balken->setObjectName(QStringLiteral("ProgressBar1"));
    m_balken->setRange(0, 100);
    m_balken->setTextVisible(false);
    m_balken->setValue(10);
    auto* layout = new QHBoxLayout(m_text);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_balken);
    m_balken->hide();
    lampeSetzen(QStringLiteral("ICONLEDAUS"));
}

void Statusleiste::textSetzen(const QString& text) {
    m_text->setText(text);
}

void Statusleiste::hinweisSetzen(const QString& hinweis) {
    m_text->setToolTip(hinweis);
}

QString Statusleiste::text() const {
    return m_text->text();
}

void Statusleiste::dauerSetzen(const QString& text) {
    if (m_dauer->text() != text)
        m_dauer->setText(text);
}

void Statusleiste::uhrSetzen(const QString& text) {
    if (m_uhr->text() != text)
        m_uhr->setText(text);
}

QString Statusleiste::dauer() const {
    return m_dauer->text();
}

QString Statusleiste::uhr() const {
    return m_uhr->text();
}

void Statusleiste::lampeSetzen(const QString& schluessel) {
    m_lampe = schluessel;
    const int seite = fontMetrics().height();
    m_lampenfeld->setPixmap(symbol(schluessel).pixmap(seite, seite));
}

void Statusleiste::abgebrochen() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    textSetzen(QStringLiteral("Abgebrochen..."));
    m_lampenfeld->show();
    fortschrittsanzeige(0, false);
}

void Statusleiste::fortschrittsanzeige(int wert, bool anzeigen) {
    if (!anzeigen) {
        m_wert = 10;
        m_balken->setValue(m_wert);
        m_balken->hide();
        return;
    }
    m_wert = fortschrittNach(m_wert, wert);
    // A bar repaints at once on every new value; during a long read that would cost more than
    // the reading. The eye needs no more than a picture every 50 ms.
    if (m_balken->isVisible() && m_seitMalen.isValid() && m_seitMalen.elapsed() < 50)
        return;
    m_balken->setValue(m_wert);
    m_balken->show();
    m_seitMalen.start();
    // Painting only: presses stay queued for the long work's input watcher.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
