/*
 * Builds the toolbar's buttons from the button table, places them by the saved arrangement and
 * moves what does not fit into the overflow menu. menuladen creates buttons, pictures and menu
 * entries and measures one common button size. einpassen then reads the arrangement from the
 * settings and lets leisteEinpassen compute positions. It shows each button or its menu entry,
 * never both. Resizes, font and style changes and customisation go through a 60 ms single-shot
 * timer, so a run of them fits once. Clicks and menu choices end in knopfKlick, which runs the
 * registry's command and reports failures.
 */
#include "symbolleiste/werkzeugleiste.h"

#include "einstellungen/einstellungsspeicher.h"
#include "einstellungen/optionen.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/textzeilen.h"
#include "oberflaeche/befehlsregister.h"
#include "oberflaeche/rueckgaengig.h"
#include "plattform/rueckfrage.h"
#include "symbolleiste/anpassungsdialog.h"
#include "symbolleiste/leistenbild.h"
#include "symbolleiste/leisteneinpassung.h"
#include "symbolleiste/leistenknoepfe.h"
#include "symbolleiste/symbolgroesse.h"
#include "symbolleiste/ueberlaufmenue.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace {

// Settings area and key under which gespeicherteAnordnung and anordnungSpeichern read and write
// the encoded arrangement.
const QString kAnordnungBereich = QStringLiteral("Symbolleiste");
const QString kAnordnungSchluessel = QStringLiteral("Toolbar1");
// Contexts under which loading failures and click failures are reported.
const QString kKontextLaden = QStringLiteral(" Programmstart Menuladen");
const QString kKontextKlick = QStringLiteral("Menü-Leiste");

constexpr int kEinpassVerzug = 60;
constexpr int kRand = 2;
constexpr int kTrennerbreite = 8;
// Lower bound for the "Menue" button's width; it is also the only button minimumSizeHint keeps
// room for.
constexpr int kMenueMindestbreite = 50;

QString anpassenFragetext() {
    const QString& z = kZeilenende;
    return QStringLiteral("Symbole:") + z + z + QStringLiteral("- Ausblenden") + z + z +
           QStringLiteral("- Verschieben") + z + z +
           QStringLiteral("- Symbole bis > Trennzeichen") + z + z +
           QStringLiteral("- Zurücksetzen") + z + z + z +
           QStringLiteral("Ja = Symbolanordnung ändern...") + z + z +
           QStringLiteral("Nein = Standard wiederherstellen") + z;
}

} // namespace

Werkzeugleiste::Werkzeugleiste(Befehlsregister& befehle, Einstellungsspeicher& einstellungen,
                               Fehlerliste& fehlerliste, Rueckfrage& rueckfrage, QWidget* eltern)
    : QWidget(eltern), m_befehle(befehle), m_einstellungen(einstellungen),
      m_fehlerliste(fehlerliste), m_rueckfrage(rueckfrage), m_menue(new Ueberlaufmenue(this)),
      m_einpassZeit(new QTimer(this)) {
    setObjectName(QStringLiteral("Toolbar1"));
    setAccessibleName(QStringLiteral("Symbolleiste"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_einpassZeit->setSingleShot(true);
    m_einpassZeit->setInterval(kEinpassVerzug);
    connect(m_einpassZeit, &QTimer::timeout, this, &Werkzeugleiste::einpassen);
    connect(m_menue, &Ueberlaufmenue::gewaehlt, this, &Werkzeugleiste::eintragGewaehlt);
    // The default opener shows the real dialog; dialogoeffnerSetzen can replace it, and with an
    // empty opener anpassen keeps the current arrangement.
    m_dialogoeffner = [this](const Anordnung& anordnung) {
        return dialogZeigen(anordnung);
    };
    // Buttons created before their command was registered start disabled; each later registration
    // re-checks all of them.
    connect(&m_befehle, &Befehlsregister::angemeldet, this, &Werkzeugleiste::knoepfeFreigeben);
    // Undo is registered here rather than with the other toolbar commands, and acts on whichever
    // widget has the focus when it runs.
    m_befehle.anmelden({{Befehl::FeldRueckgaengig, [this] {
                             rueckgaengig(m_rueckfrage, QApplication::focusWidget());
                         }}});
}

void Werkzeugleiste::menuladen() {
    // Collects every missing picture and reports them together once the rebuild is done.
    Fehlerbericht bericht(m_fehlerliste);
    const Einstellungsspeicher& einstellungen = m_einstellungen;
    const bool mitText = einstellungen.ein(Optionen::SymbolleistemitText);
    const QSize groesse = symbolgroesse(einstellungen.lesen(Optionen::SymbolleisteIcongroesse));
    // Not deleted at once: the rebuild may run from inside a button's own click.
    for (QToolButton* alt : std::as_const(m_knoepfe)) {
        // Hidden and unnamed at once, so the old button neither shows nor is found by its object
        // name while it waits for deletion.
        alt->hide();
        alt->setObjectName(QString());
        alt->deleteLater();
    }
    m_knoepfe.clear();
    m_bilder.clear();
    for (const Leistenknopf& eintrag : leistenknoepfe()) {
        const QIcon bild =
            leistenbild(m_bilderordner + eintrag.bild + QStringLiteral(".svg"), groesse);
        // A missing picture is recorded, but the button is still created with a null icon, so its
        // command stays usable.
        if (bild.isNull())
            bericht.fehlschlag(Fehlerart::DateiNichtGefunden);
        m_bilder.insert(eintrag.schluessel, bild);
        QToolButton* neu = knopfAnlegen(eintrag.schluessel, bild);
        neu->setIconSize(groesse);
        neu->setText(knopfbeschriftung(eintrag.schluessel, mitText));
        neu->setToolButtonStyle(mitText ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
    // The menu gets the same pictures, keyed like the buttons.
    m_menue->aufbauen(m_bilder);
    // Measured only after text and style are set, since both change the size hint. updateGeometry
    // then passes the new sizeHint to the layout. The fit runs directly rather than through the
    // timer, so the new buttons are placed before the next paint.
    knopfgroesseMessen();
    updateGeometry();
    einpassen();
    bericht.meldenDirekt(kKontextLaden);
}

QToolButton* Werkzeugleiste::knopfAnlegen(const QString& schluessel, const QIcon& bild) {
    auto* neu = new QToolButton(this);
    neu->setObjectName(QStringLiteral("Toolbar1_") + schluessel);
    neu->setToolTip(schluessel);
    neu->setAccessibleName(schluessel);
    neu->setAutoRaise(true);
    neu->setIcon(bild);
    // Enabled state as the registry stands at creation; knoepfeFreigeben updates it later.
    neu->setEnabled(knopfAktiv(schluessel));
    connect(neu, &QToolButton::clicked, this, [this, schluessel] { knopfKlick(schluessel); });
    m_knoepfe.insert(schluessel, neu);
    return neu;
}

void Werkzeugleiste::knopfgroesseMessen() {
    // One width for all, as the widest caption needs: buttons that jump in width as the
    // captions change would make the toolbar hard to scan.
    QSize groesste;
    // Includes "Menue", so its size counts for the others too; "Menue" itself then gets at least
    // 50 in einpassen.
    for (const QToolButton* einer : std::as_const(m_knoepfe))
        groesste = groesste.expandedTo(einer->sizeHint());
    m_knopfgroesse = groesste;
}

bool Werkzeugleiste::knopfAktiv(const QString& schluessel) const {
    const std::optional<Befehl> befehl = knopfbefehl(schluessel);
    // A key with a command is active exactly when the registry has that command; a key without one
    // is active only if it is "Menue". For example "Drucken" stays disabled until Befehl::Drucken
    // is registered.
    return befehl ? m_befehle.vorhanden(*befehl) : schluessel == kMenueKnopf;
}

void Werkzeugleiste::knoepfeFreigeben() {
    for (auto it = m_knoepfe.cbegin(); it != m_knoepfe.cend(); ++it)
        it.value()->setEnabled(knopfAktiv(it.key()));
}

void Werkzeugleiste::knopfKlick(const QString& schluessel) {
    const std::optional<Befehl> befehl = knopfbefehl(schluessel);
    // No command means "Menue" or an unknown key; both open the menu.
    if (!befehl) {
        menueOeffnen();
        return;
    }
    // A command that is not registered is skipped silently, with no report.
    if (!m_befehle.vorhanden(*befehl))
        return;
    Fehlerbericht bericht(m_fehlerliste);
    // Any exception from the command is caught and recorded as UngueltigesArgument, so none leaves
    // the click handler; the report then goes out under "Menü-Leiste".
    try {
        m_befehle.ausfuehren(*befehl);
    } catch (...) {
        bericht.fehlschlag(Fehlerart::UngueltigesArgument);
    }
    bericht.melden(kKontextKlick);
}

void Werkzeugleiste::einpassenStarten() {
    m_einpassZeit->start();
}

void Werkzeugleiste::einpassen() {
    // Stopped so a pending timer does not fit a second time right after a direct call.
    m_einpassZeit->stop();
    // Read afresh from the settings each time, so a saved arrangement takes effect on the next fit
    // without further steps.
    m_anordnung = gespeicherteAnordnung();
    knopfgroesseMessen();
    // Example: buttons 40 wide give "Menue" 50, buttons 64 wide give it 64.
    const int menuebreite = qMax(m_knopfgroesse.width(), kMenueMindestbreite);
    const Einpassung einpassung = leisteEinpassen(
        m_anordnung, {width(), m_knopfgroesse.width(), menuebreite, kTrennerbreite, kRand});
    for (const Knopflage& lage : einpassung.knoepfe) {
        QToolButton* platziert = knopf(lage.schluessel);
        // Keys in the arrangement without a button are skipped.
        if (!platziert)
            continue;
        const bool menue = lage.schluessel == kMenueKnopf;
        // Hidden buttons get a geometry too, at x 0, but stay invisible.
        platziert->setGeometry(lage.x, kRand, menue ? menuebreite : m_knopfgroesse.width(),
                               m_knopfgroesse.height());
        platziert->setVisible(lage.gezeigt);
        // The menu entry is shown exactly when the button is hidden; "Menue" has no entry, so the
        // call does nothing for it.
        m_menue->eintragZeigen(lage.schluessel, !lage.gezeigt);
    }
    m_trenner = einpassung.trenner;
    // Repaints so the separators drawn in paintEvent follow the new positions.
    update();
}

Anordnung Werkzeugleiste::gespeicherteAnordnung() const {
    return Anordnung::dekodieren(
        m_einstellungen.einstellungLesen(kAnordnungBereich, kAnordnungSchluessel, QString()));
}

void Werkzeugleiste::anordnungSpeichern(const Anordnung& anordnung) {
    m_einstellungen.einstellungSchreiben(kAnordnungBereich, kAnordnungSchluessel,
                                         anordnung.kodieren());
}

void Werkzeugleiste::anpassen() {
    // Fits first, so m_anordnung holds the saved arrangement before the dialog sees it.
    einpassen();
    const Antwort antwort = m_rueckfrage.fragen(
        abbrechbareFrage(anpassenFragetext(), Knoepfe::JaNeinAbbrechen,
                         kProgrammtitel + QStringLiteral(" - Info Symbolleiste")));
    if (antwort == Antwort::Ja) {
        // Cancelling the dialog, or having no opener, saves the current arrangement unchanged.
        const std::optional<Anordnung> neu =
            m_dialogoeffner ? m_dialogoeffner(m_anordnung) : std::nullopt;
        anordnungSpeichern(neu.value_or(m_anordnung));
    } else if (antwort == Antwort::Nein) {
        // The standard arrangement is followed by a full rebuild and a new window layout.
        anordnungSpeichern(Anordnung::standard());
        menuladen();
        Q_EMIT layoutNoetig();
    }
    // Every answer, Abbrechen too, ends with a delayed fit.
    einpassenStarten();
}

void Werkzeugleiste::mitTextUmschalten() {
    m_einstellungen.umlegen(Optionen::SymbolleistemitText);
    menuladen();
    Q_EMIT layoutNoetig();
}

void Werkzeugleiste::eintragGewaehlt(const QString& schluessel) {
    // Fixed keys compare without case; "abbrechen" does nothing, and any other key, buttons
    // included, goes to knopfKlick.
    const QString klein = schluessel.toLower();
    if (klein == QStringLiteral("anpassen"))
        anpassen();
    else if (klein == QStringLiteral("mittext"))
        mitTextUmschalten();
    else if (klein != QStringLiteral("abbrechen"))
        knopfKlick(schluessel);
}

void Werkzeugleiste::menueVorbereiten() {
    // A button entry is enabled only if its button exists and is enabled.
    m_menue->vorbereiten([this](const QString& schluessel) {
        const QToolButton* zugehoerig = knopf(schluessel);
        return zugehoerig && zugehoerig->isEnabled();
    });
}

void Werkzeugleiste::menueOeffnen() {
    menueVorbereiten();
    const QToolButton* menue = knopf(kMenueKnopf);
    // Opens at the left edge of "Menue", just below the bar; without that button, at x 0.
    m_menue->popup(mapToGlobal(QPoint(menue ? menue->x() : 0, height())));
}

void Werkzeugleiste::dialogoeffnerSetzen(Dialogoeffner oeffner) {
    m_dialogoeffner = std::move(oeffner);
}

void Werkzeugleiste::bilderordnerSetzen(const QString& ordner) {
    // Ensures a trailing slash so the picture name can be appended: "bilder" and "leiste_neu" give
    // "bilder/leiste_neu.svg".
    m_bilderordner = ordner.endsWith(u'/') ? ordner : ordner + u'/';
}

std::optional<Anordnung> Werkzeugleiste::dialogZeigen(const Anordnung& anordnung) {
    // Modal, parented to the window, with the pictures of the last menuladen.
    Anpassungsdialog dialog(anordnung, m_bilder, window());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.anordnung();
}

void Werkzeugleiste::gedruecktSetzen(Seite seite, bool zeichenpanel) {
    for (auto it = m_knoepfe.cbegin(); it != m_knoepfe.cend(); ++it) {
        const bool gedrueckt = knopfGedrueckt(it.key(), seite, zeichenpanel);
        // Unchanged buttons are skipped, so a button becomes checkable only the first time its
        // state must change, and stays so afterwards.
        if (gedrueckt == it.value()->isChecked())
            continue;
        it.value()->setCheckable(true);
        it.value()->setChecked(gedrueckt);
    }
}

QToolButton* Werkzeugleiste::knopf(const QString& schluessel) const {
    return m_knoepfe.value(schluessel);
}

QSize Werkzeugleiste::sizeHint() const {
    // Before the first menuladen there are no buttons, and the bar asks for no room.
    if (m_knoepfe.isEmpty())
        return {0, 0};
    const int menuebreite = qMax(m_knopfgroesse.width(), kMenueMindestbreite);
    // Room for every button but "Menue" at the common width, one separator and "Menue": with 22
    // buttons 60 wide this is 4 + 21 * 60 + 8 + 60 = 1332, plus 2 pixels above and below in
    // height.
    const int breite = 2 * kRand + m_knopfgroesse.width() * int(m_knoepfe.size() - 1) +
                       kTrennerbreite + menuebreite;
    return {breite, m_knopfgroesse.height() + 2 * kRand};
}

QSize Werkzeugleiste::minimumSizeHint() const {
    const QSize hinweis = sizeHint();
    // The bar may shrink to the margins plus the "Menue" minimum, 54 pixels, since the fit moves
    // everything else into the menu.
    return {qMin(hinweis.width(), 2 * kRand + kMenueMindestbreite), hinweis.height()};
}

void Werkzeugleiste::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // Delayed so a run of resize events fits once.
    einpassenStarten();
}

void Werkzeugleiste::paintEvent(QPaintEvent* ereignis) {
    QWidget::paintEvent(ereignis);
    if (m_trenner.isEmpty())
        return;
    QPainter maler(this);
    // Each separator is a dark and a light line side by side, 4 pixels shorter than the button at
    // each end.
    const int oben = kRand + 4;
    const int unten = kRand + m_knopfgroesse.height() - 4;
    for (const int x : std::as_const(m_trenner)) {
        maler.setPen(palette().color(QPalette::Mid));
        maler.drawLine(x, oben, x, unten);
        maler.setPen(palette().color(QPalette::Light));
        maler.drawLine(x + 1, oben, x + 1, unten);
    }
}

void Werkzeugleiste::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // A left double-click that reaches the bar starts customisation; other buttons' double-clicks
    // go to the default handling.
    if (ereignis->button() == Qt::LeftButton)
        anpassen();
    else
        QWidget::mouseDoubleClickEvent(ereignis);
}

void Werkzeugleiste::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // A new font or style changes the buttons' size hints, so the common size, the geometry and
    // the fit are all redone.
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange) {
        knopfgroesseMessen();
        updateGeometry();
        einpassenStarten();
    }
}
