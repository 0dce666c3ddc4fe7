/*
 * Runs the drill on the learn and read pages: `zeileZeigen` asks the `Lerngang` member for the
 * next step, shows position and count in the status bar, and `schrittZeigen` fills the question
 * label, question field, answer field, lamp and score scale. While the learner types,
 * `textGeaendert` cleans the field and `antwortPruefen` has the answer display judge it against
 * `m_loesung`. Hover highlights are coloured by the constructor's connections and reset by
 * `nullschalter`. `m_fuelltGerade` marks programmatic filling so that text-change handling skips
 * it, and `m_fertigSteht` marks the "Fertig :-)" state in which nothing is judged.
 */
#include "lernen/lernsitzung.h"

#include "oberflaeche/feldbereinigung.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/statusleiste.h"
#include "programm/programm.h"
#include "seiten/seitenteile.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

const QString kFertig = QStringLiteral("Fertig :-)");

// A question longer than this reads better from the left edge.
constexpr int kZentriertBis = 12;

// Puts a line break after each separator, so "a;b" with ";" becomes "a;\nb"; an empty separator
// leaves the text unchanged.
QString zeilenweise(const QString& text, const QString& trennzeichen) {
    if (trennzeichen.isEmpty())
        return text;
    return QString(text).replace(trennzeichen, trennzeichen + u'\n');
}

// A widget's palette is copied, changed in one role and set back, since the palette is set as a
// whole.
void farbeSetzen(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

// What a label on the window's background shows when nothing marks it: the design's text colour,
// black on the light designs and white on a dark one.
QColor grundfarbe(const QWidget* w) {
    // A widget without a parent falls back to its own palette.
    const QWidget* grund = w->parentWidget() ? w->parentWidget() : w;
    return grund->palette().color(QPalette::WindowText);
}

} // namespace

Lernsitzung::Lernsitzung(Programm& programm, const Teile& teile, Statusleiste& status)
    : m_programm(programm), m_e(teile), m_status(status), m_gang(programm.liste),
      m_skala(programm, teile.notenskala, m_gang),
      m_antwort(programm, Antwortanzeige::Teile{teile.eingabe, teile.notenskala}) {
    // The question label shows 1.8 times the font size and the translation mark 1.6 times, bold.
    QFont gross = m_e.eingabe.frage->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.8);
    m_e.eingabe.frage->setFont(gross);
    QFont symbolschrift = m_e.eingabe.uebersetzungssymbol->font();
    symbolschrift.setPointSizeF(symbolschrift.pointSizeF() * 1.6);
    symbolschrift.setBold(true);
    m_e.eingabe.uebersetzungssymbol->setFont(symbolschrift);
    for (QPlainTextEdit* feld : m_e.eingabe.felder()) {
        connect(feld, &QPlainTextEdit::textChanged, this, [this, feld] { textGeaendert(feld); });
        // Mouse events of a QPlainTextEdit arrive at its viewport, so the filter is installed
        // there.
        feld->viewport()->installEventFilter(this);
    }
    // Tracking lets mouse moves arrive without a pressed button, so `eventFilter` can hand the
    // answer field the focus on hover.
    m_e.eingabe.antwortfeld->viewport()->setMouseTracking(true);
    // A replaced list starts the walk through its rows again.
    connect(&programm.liste, &Vokabelliste::ersetzt, this, [this] { m_gang.zuruecksetzen(); });
    connect(m_e.eingabe.frage, &Klickfeld::losgelassen, this, [this](Qt::MouseButton taste) {
        // Left release shows or hides the solution; any other button swaps the label for the
        // question field.
        if (taste == Qt::LeftButton)
            uebersetzungUmschalten();
        else
            fragefeldUmschalten();
    });
    connect(m_e.eingabe.frage, &Klickfeld::ueberfahren, this, [this] {
        // White on the window's light grey would hide the question; the highlight shows it.
        if (m_e.eingabe.frage->palette().color(QPalette::WindowText) ==
            grundfarbe(m_e.eingabe.frage))
            farbeSetzen(m_e.eingabe.frage, QPalette::WindowText,
                        m_e.eingabe.frage->palette().color(QPalette::Highlight));
    });
    // The translation mark and the hint react only on the learn and read pages.
    for (Klickfeld* symbol : {m_e.eingabe.uebersetzungssymbol, m_e.eingabe.hinweis})
        connect(symbol, &Klickfeld::geklickt, this, [this] {
            if (lernseite() || leseseite())
                uebersetzungUmschalten();
        });
    connect(m_e.seitentitel.text, &Klickfeld::geklickt, this, [this] { fragefeldUmschalten(); });
    // The info field of the editor pages shows a long path or several; its tooltip shows them
    // whole, and a click puts it out of the way.
    connect(m_e.eingabe.info, &QPlainTextEdit::textChanged, this,
            [this] { m_e.eingabe.info->setToolTip(m_e.eingabe.info->toPlainText()); });
    m_e.eingabe.info->viewport()->installEventFilter(this);
    connect(m_e.eingabe.trennsymbol, &Klickfeld::geklickt, this, [this] { antwortPruefen(); });
    connect(m_e.eingabe.trennsymbol, &Klickfeld::ueberfahren, this, [this] { nullschalter(); });
    connect(m_e.navigation.weiter.knopf, &QPushButton::clicked, this,
            [this] { zeileZeigen(Richtung::Vor); });
    connect(m_e.navigation.rueckwaerts.knopf, &QPushButton::clicked, this,
            [this] { zeileZeigen(Richtung::Zurueck); });
    connect(m_e.navigation.weiter.text, &Klickfeld::geklickt, this,
            [this] { zeileZeigen(Richtung::Vor); });
    connect(m_e.navigation.rueckwaerts.text, &Klickfeld::geklickt, this,
            [this] { zeileZeigen(Richtung::Zurueck); });
    // The forward and back hovers first reset all highlights through `nullschalter`, so their own
    // label is the only one turned green; the end label keeps the others as they are.
    for (const Navigationsweg* weg : m_e.navigation.alle()) {
        Klickfeld* symbol = weg->text;
        const bool ende = weg == &m_e.navigation.ende;
        connect(symbol, &Klickfeld::ueberfahren, this, [this, symbol, ende] {
            if (!ende)
                nullschalter();
            // A label that already carries a marking colour keeps it.
            if (symbol->palette().color(QPalette::WindowText) == grundfarbe(symbol))
                farbeSetzen(symbol, QPalette::WindowText, QColor(0, 160, 0));
        });
    }
}

bool Lernsitzung::lernseite() const {
    return m_programm.seiteaktuell == Seite::Lernen;
}

bool Lernsitzung::leseseite() const {
    return m_programm.seiteaktuell == Seite::Lesen;
}

// The fields are cleared under `m_fuelltGerade`, so `textGeaendert` neither cleans nor judges the
// emptying.
void Lernsitzung::listeGeoeffnet(double startschnitt) {
    m_gang.zuruecksetzen();
    m_skala.startschnittSetzen(startschnitt);
    m_fuelltGerade = true;
    m_e.eingabe.frage->clear();
    for (QPlainTextEdit* feld : m_e.eingabe.felder())
        feld->clear();
    m_fuelltGerade = false;
    m_frage.clear();
    m_loesung.clear();
    m_fertigSteht = false;
    m_antwort.trennmodusLeeren();
    m_antwort.neutral();
}

void Lernsitzung::trennmodusLeeren() {
    m_antwort.trennmodusLeeren();
}

void Lernsitzung::zeileZeigen(Richtung richtung) {
    const bool lernen = lernseite();
    const bool lesen = leseseite();
    QPlainTextEdit* antwortfeld = m_e.eingabe.antwortfeld;
    Schrittlage lage;
    // Any page other than learn or read counts as `Andere` for the step.
    lage.modus = lernen ? Lernmodus::Lernen : lesen ? Lernmodus::Lesen : Lernmodus::Andere;
    lage.haken = m_antwort.haken();
    // "Fertig :-)" in the field counts as an empty answer, so nothing is booked for it.
    lage.antwortLeer = m_fertigSteht || antwortfeld->toPlainText().isEmpty();
    lage.skalaSichtbar = !m_e.notenskala.feld->isHidden();
    lage.letzterSchnitt = m_skala.letzterSchnitt();
    // Booked against the text the learner leaves, whatever the last keystroke showed.
    if (lernen && lage.haken)
        lage.haken = m_antwort.richtig(m_loesung);
    const Schritt s = m_gang.schritt(richtung, lage);
    // The new question and solution are stored first, because `schrittZeigen` and the solution
    // toggle read them from the members.
    m_frage = s.frage;
    m_loesung = s.loesung;
    m_zeigtLoesung = false;
    m_fertigSteht = false;
    // The status reads e.g. "3 von 20" followed by the step's note addition.
    m_status.textSetzen(QString::number(s.position) + QStringLiteral(" von ") +
                        QString::number(m_programm.liste.anzahl()) + s.notenzusatz);
    // Another page keeps its own fields; the learn page's are filled when it is entered.
    if (lernen || lesen)
        schrittZeigen(s);
}

void Lernsitzung::schrittZeigen(const Schritt& s) {
    const bool lernen = lernseite();
    QPlainTextEdit* antwortfeld = m_e.eingabe.antwortfeld;
    QPlainTextEdit* fragefeld = m_e.eingabe.fragefeld;
    // Set until the end of the filling, so the `textChanged` signals it causes are ignored.
    m_fuelltGerade = true;
    // The answer field returns to the height of one button; `antwortPruefen` or the read page's
    // stretch later grows it as needed.
    antwortfeld->resize(antwortfeld->width(), m_e.navigation.weiter.knopf->height());
    m_e.eingabe.frage->hide();
    m_e.eingabe.hinweis->hide();
    m_e.eingabe.hinweis->clear();
    if (lernen)
        antwortfeld->clear();
    else
        antwortfeld->setPlainText(s.uebersetzung);
    if (s.schnitt)
        m_skala.zeichnen(*s.schnitt, false);
    // With the list learned, the scale is redrawn slowly on the learn page, and selecting "Fertig
    // :-)" lets the next keystroke replace it.
    if (s.fertig) {
        m_programm.ton(Schalterton::Blubb);
        if (lernen && !m_e.notenskala.feld->isHidden())
            m_skala.zeichnen(*s.schnitt, true);
        m_fertigSteht = lernen;
        antwortfeld->setPlainText(kFertig);
        antwortfeld->selectAll();
    }
    const qsizetype anzahl = m_programm.liste.anzahl();
    // The learn page shows "ORDNER" for an empty list; the read page shows "GRAU" for a row with a
    // note above 0 and "GRUEN" otherwise.
    if (lernen)
        m_e.eingabe.lampeSetzen(anzahl == 0 ? QStringLiteral("ORDNER") : QStringLiteral("GRAU"));
    else
        m_e.eingabe.lampeSetzen(s.note > 0 ? QStringLiteral("GRAU") : QStringLiteral("GRUEN"));
    m_e.eingabe.frage->setWordWrap(true);
    m_e.eingabe.frage->setContentsMargins(0, 0, 0, 0);
    // A question of more than 12 characters is left-aligned, so "Haus" is centred but
    // "Hausaufgaben" (12) is still centred too.
    m_e.eingabe.frage->setAlignment(
        (m_frage.size() > kZentriertBis ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    m_e.eingabe.frage->setToolTip(m_programm.liste.titelSpalte1());
    m_e.eingabe.frage->setText(m_frage);
    // Resets any green solution colour, since each step starts with the question shown.
    farbeSetzen(m_e.eingabe.frage, QPalette::WindowText, grundfarbe(m_e.eingabe.frage));
    farbeSetzen(fragefeld, QPalette::Text, Qt::black);
    // Label and question field alternate: the label is shown only while the field is hidden.
    if (fragefeld->isHidden())
        m_e.eingabe.frage->show();
    antwortfeld->setToolTip(m_programm.liste.titelSpalte2());
    if (!m_e.notenskala.feld->isHidden())
        m_skala.stufeHervorheben(s.zeileVorhanden ? s.note : -1);
    if (!lernen) {
        antwortfeld->setPlainText(m_loesung);
        QPalette palette = antwortfeld->palette();
        palette.setColor(QPalette::Text, Qt::black);
        antwortfeld->setPalette(palette);
        const int unten = m_e.notenskala.feld->geometry().bottom();
        // On the read page the field grows down to the bottom of the score scale but never shrinks
        // below its current height.
        antwortfeld->resize(antwortfeld->width(),
                            std::max(antwortfeld->height(), unten - antwortfeld->y()));
    }
    m_e.eingabe.lampe->setToolTip(QStringLiteral("Liste. Zeile ") + QString::number(s.position));
    fragefeld->setPlainText(m_frage);
    m_fuelltGerade = false;
    if (!lernen)
        return;
    Q_EMIT lernschritt();
    m_e.eingabe.trennsymbol->setText(m_programm.liste.attribute().trennzeichenInSpalte);
    m_e.eingabe.trennsymbol->setFont(antwortfeld->font());
    // Hover marks are reset and the empty answer judged, which also sizes both fields.
    nullschalter();
    antwortPruefen();
    antwortfeld->setFocus();
}

// Multi-part text is broken after each separator in the label; the question field gets the same
// colour with black as default.
void Lernsitzung::frageZeigen(const QString& text, const std::optional<QColor>& farbe) {
    const QString trenner = m_programm.liste.attribute().trennzeichenInSpalte;
    m_e.eingabe.frage->setText(zeilenweise(text, trenner));
    farbeSetzen(m_e.eingabe.frage, QPalette::WindowText,
                farbe.value_or(grundfarbe(m_e.eingabe.frage)));
    farbeSetzen(m_e.eingabe.fragefeld, QPalette::Text, farbe.value_or(QColor(Qt::black)));
}

void Lernsitzung::uebersetzungUmschalten() {
    if (!m_zeigtLoesung) {
        // The solution shows in green (0, 128, 0), the colour `nullschalter` leaves untouched.
        frageZeigen(m_loesung, QColor(0, 128, 0));
        m_e.eingabe.fragefeld->setPlainText(m_loesung);
        // Repaints at once instead of waiting for the event loop.
        m_e.eingabe.frage->repaint();
    } else {
        frageZeigen(m_frage, std::nullopt);
        m_e.eingabe.fragefeld->setPlainText(m_frage);
        m_e.eingabe.hinweis->hide();
    }
    m_zeigtLoesung = !m_zeigtLoesung;
    if (m_e.eingabe.fragefeld->isHidden())
        m_e.eingabe.frage->show();
}

void Lernsitzung::fragefeldUmschalten() {
    // On the "+Datei" page the same click shows or hides the info field instead.
    if (m_programm.seiteaktuell == Seite::PlusDatei) {
        m_e.eingabe.info->setVisible(m_e.eingabe.info->isHidden());
        return;
    }
    if (!lernseite() && !leseseite())
        return;
    QPlainTextEdit* fragefeld = m_e.eingabe.fragefeld;
    const bool feldZeigen = fragefeld->isHidden();
    fragefeld->setVisible(feldZeigen);
    m_e.eingabe.frage->setVisible(!feldZeigen);
}

void Lernsitzung::nullschalter() {
    // The hint is hidden only while the special characters panel is shown.
    if (!m_e.sonderzeichen->isHidden())
        m_e.eingabe.hinweis->hide();
    for (const Navigationsweg* weg : m_e.navigation.alle())
        farbeSetzen(weg->text, QPalette::WindowText, grundfarbe(weg->text));
    farbeSetzen(m_e.textbereich.ausblenden, QPalette::WindowText, Qt::red);
    farbeSetzen(m_e.eingabe.uebersetzungssymbol, QPalette::WindowText,
                grundfarbe(m_e.eingabe.uebersetzungssymbol));
    // A question in the solution's green keeps it, so a mouse move does not hide that the solution
    // is shown.
    if (m_e.eingabe.frage->palette().color(QPalette::WindowText) != QColor(0, 128, 0))
        farbeSetzen(m_e.eingabe.frage, QPalette::WindowText, grundfarbe(m_e.eingabe.frage));
    // The separator is seen only while the answer is taken as a piece of the whole solution.
    farbeSetzen(m_e.eingabe.trennsymbol, QPalette::WindowText,
                m_antwort.trennmodus()
                    ? grundfarbe(m_e.eingabe.trennsymbol)
                    : m_e.eingabe.trennsymbol->palette().color(QPalette::Button));
    // Every delete mark returns to the design's text colour.
    for (Klickfeld* c : m_e.loeschsymbole.alle())
        farbeSetzen(c, QPalette::WindowText, grundfarbe(c));
}

void Lernsitzung::feldhoeheAnpassen(QPlainTextEdit* feld) {
    const QFontMetrics schrift(m_e.eingabe.antwortfeld->font());
    // Usable width is the field width less both frames and both document margins, e.g. 300 − (2·1
    // + 2·4) = 290 pixels.
    const int rand = feld->frameWidth() * 2 + 2 * int(feld->document()->documentMargin());
    // An empty field shows its placeholder, the first-start hint, which is read whole.
    const QString text =
        feld->document()->isEmpty() ? feld->placeholderText() : feld->toPlainText();
    // The text is measured in the answer field's font as one line; wider than the usable width
    // means it needs more room.
    const bool breit = schrift.horizontalAdvance(text) > feld->width() - rand;
    // A wide text gets the height from the question label's top to the page title's top; otherwise
    // one button height.
    const int hoehe = breit ? m_e.seitentitel.text->y() - m_e.eingabe.frage->y()
                            : m_e.navigation.weiter.knopf->height();
    // A height of zero or less, as when the title lies above the label, leaves the field alone.
    if (hoehe > 0 && feld->height() != hoehe)
        feld->resize(feld->width(), hoehe);
}

void Lernsitzung::textGeaendert(QPlainTextEdit* feld) {
    if (m_fuelltGerade || !lernseite())
        return;
    // What cannot stand in a cell cannot be part of an answer: whatever brought it in, a key,
    // a paste or a middle click.
    m_fuelltGerade = true;
    feldBereinigen(feld);
    m_fuelltGerade = false;
    if (feld == m_e.eingabe.antwortfeld) {
        // Once the learner types over "Fertig :-)", judging resumes.
        if (m_fertigSteht && feld->toPlainText() != kFertig)
            m_fertigSteht = false;
        antwortPruefen();
    } else {
        feldhoeheAnpassen(feld);
    }
}

void Lernsitzung::antwortPruefen() {
    // Nothing is judged while a list is being read in or off the learn page.
    if (m_programm.dokument.wirdEingelesen() || !lernseite())
        return;
    feldhoeheAnpassen(m_e.eingabe.fragefeld);
    feldhoeheAnpassen(m_e.eingabe.antwortfeld);
    // With "Fertig :-)" standing the display stays neutral and the hover marks are not reset.
    if (m_fertigSteht) {
        m_antwort.neutral();
        return;
    }
    m_antwort.pruefen(m_loesung);
    nullschalter();
}

// The caret's place after a click, for a learner who counts characters; and the answer field
// takes the keyboard when the mouse comes over it.
bool Lernsitzung::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A click on the info field hides it on any page.
    if (objekt == m_e.eingabe.info->viewport() && ereignis->type() == QEvent::MouseButtonRelease)
        m_e.eingabe.info->hide();
    if (!lernseite() && !leseseite())
        return QObject::eventFilter(objekt, ereignis);
    for (QPlainTextEdit* feld : m_e.eingabe.felder()) {
        if (objekt != feld->viewport())
            continue;
        if (ereignis->type() == QEvent::MouseButtonRelease)
            feld->setToolTip(QString::number(feld->textCursor().position()) +
                             QStringLiteral(" Position"));
        else if (ereignis->type() == QEvent::MouseMove && feld == m_e.eingabe.antwortfeld &&
                 lernseite() && !feld->hasFocus())
            feld->setFocus();
    }
    // The event is always passed on, so the fields still get every click and move.
    return QObject::eventFilter(objekt, ereignis);
}

void Lernsitzung::nachAnordnen() {
    // The scale is laid out first, because the read page's stretch below uses its bottom edge.
    m_skala.nachAnordnen();
    if (lernseite()) {
        feldhoeheAnpassen(m_e.eingabe.fragefeld);
        feldhoeheAnpassen(m_e.eingabe.antwortfeld);
    } else if (leseseite()) {
        QPlainTextEdit* antwortfeld = m_e.eingabe.antwortfeld;
        const int unten = m_e.notenskala.feld->geometry().bottom();
        antwortfeld->resize(antwortfeld->width(),
                            std::max(antwortfeld->height(), unten - antwortfeld->y()));
    }
}
