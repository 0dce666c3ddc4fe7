/*
 * Shows a toolbar arrangement as a checkable list and turns the edited list back into an
 * arrangement. Each list item keeps its key under Qt::UserRole; an empty key marks a separator,
 * which has no check box. The buttons move the current row, insert or remove separators, or refill
 * the list from the standard arrangement. knoepfeAktualisieren enables only the steps the current
 * row allows. anordnung() passes the list through Anordnung::bereinigt, which puts the menu button
 * back at the end.
 */
#include "symbolleiste/anpassungsdialog.h"

#include "symbolleiste/leistenknoepfe.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTrennerText = QStringLiteral("――――  Trennzeichen  ――――");

// The object name and the accessible name are set apart from the visible text, whose "&" marks the
// mnemonic.
QPushButton* knopf(const QString& text, const QString& name, const QString& zugang,
                   QWidget* eltern) {
    auto* neu = new QPushButton(text, eltern);
    neu->setObjectName(name);
    neu->setAccessibleName(zugang);
    return neu;
}

} // namespace

Anpassungsdialog::Anpassungsdialog(const Anordnung& anordnung, const QHash<QString, QIcon>& bilder,
                                   QWidget* eltern)
    : QDialog(eltern), m_bilder(bilder), m_liste(new QListWidget(this)),
      m_oben(knopf(QStringLiteral("Nach &oben"), QStringLiteral("cmdNachOben"),
                   QStringLiteral("Nach oben schieben"), this)),
      m_unten(knopf(QStringLiteral("Nach &unten"), QStringLiteral("cmdNachUnten"),
                    QStringLiteral("Nach unten schieben"), this)),
      m_trennerEin(knopf(QStringLiteral("&Trennzeichen einfügen"),
                         QStringLiteral("cmdTrennerEinfuegen"),
                         QStringLiteral("Trennzeichen einfügen"), this)),
      m_trennerAus(knopf(QStringLiteral("Trennzeichen &entfernen"),
                         QStringLiteral("cmdTrennerEntfernen"),
                         QStringLiteral("Trennzeichen entfernen"), this)),
      m_zuruecksetzen(knopf(QStringLiteral("&Zurücksetzen"), QStringLiteral("cmdZuruecksetzen"),
                            QStringLiteral("Standardanordnung wiederherstellen"), this)) {
    setObjectName(QStringLiteral("Anpassungsdialog"));
    setWindowTitle(QStringLiteral("Kartuma - Symbolleiste anpassen"));
    m_liste->setObjectName(QStringLiteral("lstSymbole"));
    m_liste->setAccessibleName(QStringLiteral("Symbole der Leiste"));
    m_liste->setAccessibleDescription(
        QStringLiteral("Angehakte Symbole stehen in der Leiste, in dieser Reihenfolge"));
    m_liste->setIconSize(QSize(24, 24));

    auto* hinweis = new QLabel(QStringLiteral("Angehakte Symbole stehen in der Leiste. "
                                              "Ausgeblendete bleiben über das Menü der Leiste "
                                              "erreichbar."),
                               this);
    hinweis->setWordWrap(true);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* einer : {m_oben, m_unten, m_trennerEin, m_trennerAus, m_zuruecksetzen})
        knoepfe->addWidget(einer);
    knoepfe->addStretch(1);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(m_liste, 1);
    mitte->addLayout(knoepfe);
    auto* schluss = new QDialogButtonBox(this);
    QPushButton* ok = schluss->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter accepts the dialog.
    ok->setDefault(true);
    schluss->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdAbbrechen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hinweis);
    layout->addLayout(mitte, 1);
    layout->addWidget(schluss);
    resize(420, 520);

    connect(schluss, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(schluss, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_oben, &QPushButton::clicked, this, &Anpassungsdialog::nachOben);
    connect(m_unten, &QPushButton::clicked, this, &Anpassungsdialog::nachUnten);
    connect(m_trennerEin, &QPushButton::clicked, this, &Anpassungsdialog::trennerEinfuegen);
    connect(m_trennerAus, &QPushButton::clicked, this, &Anpassungsdialog::trennerEntfernen);
    connect(m_zuruecksetzen, &QPushButton::clicked, this, &Anpassungsdialog::zuruecksetzen);
    connect(m_liste, &QListWidget::currentRowChanged, this,
            &Anpassungsdialog::knoepfeAktualisieren);
    fuellen(anordnung);
}

void Anpassungsdialog::fuellen(const Anordnung& anordnung) {
    m_liste->clear();
    for (const Leistenplatz& platz : anordnung.plaetze())
        if (platz.schluessel != kMenueKnopf)
            m_liste->addItem(eintrag(platz));
    m_liste->setCurrentRow(0);
    // Called directly as well, so the buttons are right even when setting the row sends no
    // row-change signal.
    knoepfeAktualisieren();
}

QListWidgetItem* Anpassungsdialog::eintrag(const Leistenplatz& platz) const {
    auto* neu = new QListWidgetItem;
    neu->setData(Qt::UserRole, platz.schluessel);
    // A separator keeps its empty key and gets no check box, so it cannot be hidden.
    if (platz.istTrenner()) {
        neu->setText(kTrennerText);
        neu->setTextAlignment(Qt::AlignCenter);
        return neu;
    }
    neu->setText(platz.schluessel);
    // A key without a picture gets an empty icon.
    neu->setIcon(m_bilder.value(platz.schluessel));
    neu->setFlags(neu->flags() | Qt::ItemIsUserCheckable);
    neu->setCheckState(platz.ausgeblendet ? Qt::Unchecked : Qt::Checked);
    return neu;
}

Anordnung Anpassungsdialog::anordnung() const {
    QList<Leistenplatz> plaetze;
    for (int zeile = 0; zeile < m_liste->count(); ++zeile) {
        const QListWidgetItem* gelesen = m_liste->item(zeile);
        const QString schluessel = gelesen->data(Qt::UserRole).toString();
        // Only buttons can be hidden: a separator is always read as shown, whatever its check
        // state.
        plaetze.append({schluessel, !schluessel.isEmpty() && gelesen->checkState() != Qt::Checked});
    }
    return Anordnung::bereinigt(plaetze);
}

void Anpassungsdialog::nachOben() {
    verschieben(-1);
}

void Anpassungsdialog::nachUnten() {
    verschieben(1);
}

void Anpassungsdialog::verschieben(int schritt) {
    const int zeile = m_liste->currentRow();
    const int ziel = zeile + schritt;
    // No selection, the first row moved up or the last moved down does nothing: row 0 with step -1
    // gives ziel -1.
    if (zeile < 0 || ziel < 0 || ziel >= m_liste->count())
        return;
    // The same item is taken out and put back, so its key, icon and check state move with it.
    QListWidgetItem* bewegt = m_liste->takeItem(zeile);
    m_liste->insertItem(ziel, bewegt);
    m_liste->setCurrentRow(ziel);
}

bool Anpassungsdialog::istTrenner(int zeile) const {
    const QListWidgetItem* gelesen = m_liste->item(zeile);
    return gelesen && gelesen->data(Qt::UserRole).toString().isEmpty();
}

void Anpassungsdialog::trennerEinfuegen() {
    const int zeile = m_liste->currentRow();
    // No separator before the first row, on a separator or right after one: it would separate
    // nothing, and bereinigt would drop it anyway.
    if (zeile <= 0 || istTrenner(zeile) || istTrenner(zeile - 1))
        return;
    m_liste->insertItem(zeile, eintrag(Leistenplatz::trenner()));
    // The new separator takes row zeile, so the selected button is now one row further down.
    m_liste->setCurrentRow(zeile + 1);
}

void Anpassungsdialog::trennerEntfernen() {
    const int zeile = m_liste->currentRow();
    if (!istTrenner(zeile))
        return;
    // takeItem gives up the list's ownership, so the item is deleted here.
    delete m_liste->takeItem(zeile);
    // After removing the last row the selection moves to the new last one; a list left empty gives
    // -1.
    m_liste->setCurrentRow(qMin(zeile, m_liste->count() - 1));
}

void Anpassungsdialog::zuruecksetzen() {
    // Every button ticked, in standard order, without separators.
    fuellen(Anordnung::standard());
}

void Anpassungsdialog::knoepfeAktualisieren() {
    const int zeile = m_liste->currentRow();
    m_oben->setEnabled(zeile > 0);
    m_unten->setEnabled(zeile >= 0 && zeile < m_liste->count() - 1);
    // The same conditions that trennerEinfuegen checks, so the button is enabled just when
    // inserting would act.
    m_trennerEin->setEnabled(zeile > 0 && !istTrenner(zeile) && !istTrenner(zeile - 1));
    m_trennerAus->setEnabled(istTrenner(zeile));
}
