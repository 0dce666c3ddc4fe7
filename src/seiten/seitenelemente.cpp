#include "seiten/seitenelemente.h"

#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/sichtbarkeit.h"
#include "oberflaeche/symbole.h"
#include "seiten/seitenregeln.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

template <typename W>
W* element(QWidget* eltern, const QString& name, const QString& zugang = QString()) {
    auto* w = new W(eltern);
    w->setObjectName(name);
    if (!zugang.isEmpty())
        w->setAccessibleName(zugang);
    w->hide();
    return w;
}

// A label whose text changes: a screen reader reads that text, `aufgabe` is the description.
Klickfeld* anzeige(QWidget* eltern, const QString& name, const QString& aufgabe) {
    auto* label = element<Klickfeld>(eltern, name);
    label->setAccessibleDescription(aufgabe);
    return label;
}

QString indiziert(const QString& name, int index) {
    return name + u'_' + QString::number(index);
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text,
                   const QString& zugang = QString()) {
    auto* k = element<QPushButton>(eltern, name, zugang);
    k->setText(text);
    return k;
}

Klickfeld* symbolfeld(QWidget* eltern, const QString& name, const QString& text,
                      const QString& zugang) {
    auto* s = element<Klickfeld>(eltern, name, zugang);
    s->setText(text);
    s->setAlignment(Qt::AlignCenter);
    return s;
}

QTabBar* reiterleisteAufbauen(QWidget* flaeche) {
    auto* leiste = element<QTabBar>(flaeche, QStringLiteral("TabStrip1"), QStringLiteral("Seiten"));
    leiste->setDrawBase(true);
    leiste->setExpanding(false);
    leiste->setUsesScrollButtons(true);
    for (const Reiter& reiter : reiterleiste()) {
        const int index = leiste->addTab(reiter.beschriftung);
        leiste->setTabData(index, reiterschluessel(reiter.seite));
        leiste->setTabToolTip(index, reiter.tooltip);
    }
    return leiste;
}

Listenfeld listenfeldAufbauen(QWidget* flaeche) {
    auto* feld = element<QWidget>(flaeche, QStringLiteral("Picture1"));
    auto* liste = new Listenansicht(feld);
    auto* suche = new QComboBox(feld);
    suche->setObjectName(QStringLiteral("Combo1c"));
    suche->setEditable(true);
    suche->setAccessibleName(QStringLiteral("Suche in der Liste"));
    suche->setInsertPolicy(QComboBox::NoInsert);
    auto* lernen = new QPushButton(QStringLiteral("&Lernen"), feld);
    lernen->setObjectName(QStringLiteral("Command2_0"));
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), feld);
    abbrechen->setObjectName(QStringLiteral("Command2_1"));
    auto* m = new QPushButton(QStringLiteral("m"), feld);
    m->setObjectName(QStringLiteral("Command2_3"));
    m->setToolTip(QStringLiteral("mehr Menü (Liste)"));
    return {feld, liste, suche, lernen, abbrechen, m};
}

Notenskala notenskalaAufbauen(QWidget* flaeche) {
    auto* feld =
        element<QWidget>(flaeche, QStringLiteral("Picture3"), QStringLiteral("Notenskala"));
    Notenskala skala{feld, {}, nullptr, nullptr, nullptr};
    // Behind the levels, so that they are created first.
    skala.schnitt = new QLabel(feld);
    skala.schnitt->setObjectName(QStringLiteral("Label3c"));
    skala.schnitt->setAccessibleName(QStringLiteral("Notendurchschnitt"));
    skala.schnitt->setAutoFillBackground(true);
    skala.schnitt->hide();
    const std::array<QString, 7> stufen{QStringLiteral("Ziel/Ausgesondert"),
                                        QStringLiteral("Sehr gut"),
                                        QStringLiteral("Gut, Rechte Taste Statistik"),
                                        QStringLiteral("Befriedigend"),
                                        QStringLiteral("Ausreichend"),
                                        QStringLiteral("Mangelhaft"),
                                        QStringLiteral("Anfangsstufe")};
    for (int i = 0; i < 7; ++i) {
        auto* note = new QPushButton(QString::number(i), feld);
        note->setObjectName(indiziert(QStringLiteral("Label3b"), i));
        note->setFlat(true);
        note->setFocusPolicy(Qt::NoFocus);
        note->setToolTip(stufen[size_t(i)]);
        note->setAccessibleName(QStringLiteral("Note ") + QString::number(i));
        note->setAccessibleDescription(stufen[size_t(i)]);
        skala.noten[size_t(i)] = note;
    }
    skala.startmarke = new QLabel(feld);
    skala.startmarke->setObjectName(QStringLiteral("Label11"));
    skala.startmarke->setAccessibleName(QStringLiteral("Anfangsschnitt"));
    skala.startmarke->setAutoFillBackground(true);
    skala.startmarke->hide();
    skala.fortschritt = new QLabel(feld);
    skala.fortschritt->setObjectName(QStringLiteral("Label3e"));
    skala.fortschritt->setToolTip(
        QStringLiteral("Kleine Fortschrittsleiste der letzten 6 Vokabeln"));
    skala.fortschritt->setAccessibleName(skala.fortschritt->toolTip());
    skala.fortschritt->hide();
    return skala;
}

QTreeWidget* panelliste(QWidget* eltern, const QString& name, const QString& zugang) {
    auto* liste = new QTreeWidget(eltern);
    liste->setObjectName(name);
    liste->setAccessibleName(zugang);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setAlternatingRowColors(true);
    // The panel pages give their lists columns and captions when they fill them.
    liste->setHeaderHidden(true);
    return liste;
}

Dateipanel dateipanelAufbauen(QWidget* flaeche) {
    auto* feld = element<QWidget>(flaeche, QStringLiteral("Frame4"),
                                  QStringLiteral("Dateien und Einstellungen"));
    Dateipanel panel{};
    panel.feld = feld;
    panel.reiter = new QTabBar(feld);
    panel.reiter->setObjectName(QStringLiteral("TabStrip4"));
    panel.reiter->setAccessibleName(QStringLiteral("Bereiche"));
    panel.reiter->setExpanding(false);
    for (const Reiter& reiter : panelreiter()) {
        const int index = panel.reiter->addTab(reiter.beschriftung);
        panel.reiter->setTabData(index, reiterschluessel(reiter.seite));
        panel.reiter->setTabToolTip(index, reiter.tooltip);
    }
    panel.liste = panelliste(feld, QStringLiteral("ListView4"), QStringLiteral("Einträge"));
    panel.wert = new QLineEdit(feld);
    panel.wert->setObjectName(QStringLiteral("Text4"));
    panel.wert->setAccessibleName(QStringLiteral("Wert"));
    panel.suche = new QComboBox(feld);
    panel.suche->setObjectName(QStringLiteral("Combo4"));
    panel.suche->setEditable(true);
    panel.suche->setAccessibleName(QStringLiteral("Suche im Bereich"));
    panel.trenner = new QComboBox(feld);
    panel.trenner->setObjectName(QStringLiteral("Combo4b"));
    panel.trenner->setEditable(true);
    panel.trenner->setAccessibleName(QStringLiteral("Spaltentrennung"));
    const std::array<QString, 6> beschriftung{
        QStringLiteral("✗"),         QStringLiteral("↶"),        QStringLiteral("Speichern"),
        QStringLiteral("Abbrechen"), QStringLiteral("< Ändern"), QStringLiteral("m")};
    const std::array<QString, 6> zugang{QStringLiteral("Markierte löschen"),
                                        QStringLiteral("Rückgängig"),
                                        QString(),
                                        QString(),
                                        QString(),
                                        QStringLiteral("Markieren")};
    // The two symbols alone would not say what they do.
    const std::array<QString, 2> tipps{QStringLiteral("markierte Zeilen löschen"),
                                       QStringLiteral("Liste rückgängig machen")};
    for (int i = 0; i < 6; ++i) {
        panel.knoepfe[size_t(i)] = new QPushButton(beschriftung[size_t(i)], feld);
        panel.knoepfe[size_t(i)]->setObjectName(indiziert(QStringLiteral("Command4"), i));
        if (!zugang[size_t(i)].isEmpty())
            panel.knoepfe[size_t(i)]->setAccessibleName(zugang[size_t(i)]);
        if (size_t(i) < tipps.size())
            panel.knoepfe[size_t(i)]->setToolTip(tipps[size_t(i)]);
    }
    panel.datei = new QLineEdit(feld);
    panel.datei->setObjectName(QStringLiteral("Eingabefeld4"));
    panel.datei->setAccessibleName(QStringLiteral("Datei zum Konvertieren"));
    panel.oeffnen = new QPushButton(QStringLiteral("..."), feld);
    panel.oeffnen->setObjectName(QStringLiteral("Command4b"));
    panel.oeffnen->setAccessibleName(QStringLiteral("Datei öffnen"));
    panel.spalten = panelliste(feld, QStringLiteral("ListView4b"), QStringLiteral("Spalten"));
    panel.vorschau = new QPlainTextEdit(feld);
    panel.vorschau->setObjectName(QStringLiteral("Vorschau4"));
    panel.vorschau->setAccessibleName(QStringLiteral("Vorschau"));
    panel.vorschau->setReadOnly(true);
    panel.vorschau->setLineWrapMode(QPlainTextEdit::NoWrap);
    panel.anleitung = new QLabel(feld);
    panel.anleitung->setObjectName(QStringLiteral("Text4b"));
    panel.anleitung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel.anleitung->setMargin(panel.anleitung->fontMetrics().height() / 2);
    for (QWidget* w : feld->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    return panel;
}

} // namespace

Seitenelemente seitenelementeAufbauen(QWidget* flaeche) {
    Seitenelemente e{};
    e.reiterleiste = reiterleisteAufbauen(flaeche);
    e.listenfeld = listenfeldAufbauen(flaeche);
    e.notenskala = notenskalaAufbauen(flaeche);
    e.sonderzeichen =
        element<QWidget>(flaeche, QStringLiteral("Picture2"), QStringLiteral("Sonderzeichen"));
    const std::array<QString, 2> eingabeZugang{QStringLiteral("Fragefeld"),
                                               QStringLiteral("Antwortfeld")};
    for (int i = 0; i < 2; ++i) {
        e.eingabe[size_t(i)] = element<QPlainTextEdit>(
            flaeche, indiziert(QStringLiteral("Text1"), i), eingabeZugang[size_t(i)]);
        e.eingabe[size_t(i)]->setTabChangesFocus(true);
        e.titel[size_t(i)] =
            element<QLineEdit>(flaeche, indiziert(QStringLiteral("Text1"), i + 2),
                               QStringLiteral("Spaltentitel ") + QString::number(i + 1));
    }
    e.titel[0]->setToolTip(
        QStringLiteral("Titelzeile in der Liste.  Beispiel-Eingabe: \"Englisch\""));
    e.titel[1]->setToolTip(
        QStringLiteral("Titelzeile in der Liste. Beispiel-Eingabe: \"Deutsch Lektion 001\""));
    e.info = element<QPlainTextEdit>(flaeche, QStringLiteral("Text1_4"), QStringLiteral("Info"));
    e.info->setReadOnly(true);
    // Its lines wrap; a scroll bar would take the one line it is tall.
    e.info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e.frage = element<Klickfeld>(flaeche, QStringLiteral("Label2"));
    e.frage->setAccessibleDescription(QStringLiteral("Frage"));
    e.frage->setMouseTracking(true);
    e.hinweis = anzeige(flaeche, QStringLiteral("Label3"), QStringLiteral("Hinweis"));
    e.uebersetzungssymbol = symbolfeld(flaeche, QStringLiteral("Label1"), QStringLiteral("?"),
                                       QStringLiteral("Übersetzung anzeigen"));
    e.trennsymbol = element<Klickfeld>(flaeche, QStringLiteral("LabelPunkt"));
    e.trennsymbol->setText(QStringLiteral(","));
    e.trennsymbol->setMouseTracking(true);
    e.trennsymbol->setToolTip(
        QStringLiteral("MIT Trennzeichen =  Abschnitt + folgende Abschnitte vergleichen."));
    e.titelschatten = element<QLabel>(flaeche, QStringLiteral("Label4b"));
    e.seitentitel = element<Klickfeld>(flaeche, QStringLiteral("Label4"));
    e.seitentitel->setAccessibleDescription(QStringLiteral("Seitentitel"));
    const std::array<QString, 3> navigation{QStringLiteral("&Ende"), QStringLiteral("▼"),
                                            QStringLiteral("▲")};
    const std::array<QString, 3> symbole{QStringLiteral("Ende"), QStringLiteral("↵"),
                                         QStringLiteral("▲")};
    const std::array<QString, 3> knopfTipps{QString(), QStringLiteral("Eine Vokabelzeile vorwärts"),
                                            QStringLiteral("Rückwärts")};
    const std::array<QString, 3> symbolTipps{
        QString(), QStringLiteral("Vorwärts (Funktion auch über Tastatur)"),
        QStringLiteral("Rückwärts")};
    const std::array<QString, 3> navigationZugang{QStringLiteral("Ende"), QStringLiteral("Weiter"),
                                                  QStringLiteral("Zurück")};
    for (int i = 0; i < 3; ++i) {
        e.navigation[size_t(i)] = knopf(flaeche, indiziert(QStringLiteral("Command1"), i),
                                        navigation[size_t(i)], navigationZugang[size_t(i)]);
        e.navigationsschatten[size_t(i)] =
            element<QLabel>(flaeche, indiziert(QStringLiteral("Label7b"), i));
        e.navigation[size_t(i)]->setToolTip(knopfTipps[size_t(i)]);
        e.navigationstext[size_t(i)] = symbolfeld(flaeche, indiziert(QStringLiteral("Label7"), i),
                                                  symbole[size_t(i)], navigationZugang[size_t(i)]);
        e.navigationstext[size_t(i)]->setToolTip(symbolTipps[size_t(i)]);
        e.navigationstext[size_t(i)]->setMouseTracking(true);
        e.loeschsymbole[size_t(i)] = symbolfeld(flaeche, indiziert(QStringLiteral("Label10"), i),
                                                QStringLiteral("C"), QStringLiteral("Leeren"));
    }
    e.ausblenden = symbolfeld(flaeche, QStringLiteral("Label7_4"), QStringLiteral("✕"),
                              QStringLiteral("Ausblenden"));
    e.ausblenden->setToolTip(QStringLiteral("Ausblenden"));
    e.sonderzeichensymbol = symbolfeld(flaeche, QStringLiteral("Label7_3"), QStringLiteral("z"),
                                       QStringLiteral("Sonderzeichen"));
    e.sonderzeichensymbol->setToolTip(QStringLiteral("Sonderzeichen"));
    e.sonderzeichensymbol->show();
    QFont symbolschrift = e.sonderzeichensymbol->font();
    symbolschrift.setBold(true);
    e.sonderzeichensymbol->setFont(symbolschrift);
    e.pausensymbol = symbolfeld(flaeche, QStringLiteral("Label7_5"), QStringLiteral("P"),
                                QStringLiteral("Pause"));
    e.pausensymbol->setToolTip(QStringLiteral("Pause, Lernzeit anhalten"));
    e.pausensymbol->setFont(symbolschrift);
    e.pausensymbol->show();
    e.editorknopf = knopf(flaeche, QStringLiteral("Command2_2"), QString());
    e.lampe = symbolfeld(flaeche, QStringLiteral("LED1"), QString(), QStringLiteral("Statuslampe"));
    // The page's light stands on every page; only its picture changes.
    e.lampe->show();
    e.textbox =
        element<QTextBrowser>(flaeche, QStringLiteral("Hilfe"), QStringLiteral("Textseite"));
    e.textbox->setOpenLinks(false);
    e.textlampe =
        symbolfeld(flaeche, QStringLiteral("Picture3s"), QString(), QStringLiteral("Textlampe"));
    e.textspeichern = knopf(flaeche, QStringLiteral("Command3s"), QStringLiteral("&Speichern..."));
    e.zurueck = knopf(flaeche, QStringLiteral("Command3"), QStringLiteral("&Abbrechen"));
    e.zurueck->setToolTip(QStringLiteral("Ausblenden"));
    e.panel = dateipanelAufbauen(flaeche);
    e.auswahlliste = element<QTreeWidget>(flaeche, QStringLiteral("ListView5"),
                                          QStringLiteral("Eingabehilfe (Vorgabenliste)"));
    e.auswahlliste->setColumnCount(2);
    e.auswahlliste->setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Übersetzung")});
    e.auswahlliste->setRootIsDecorated(false);
    e.auswahlliste->setUniformRowHeights(true);
    e.auswahlliste->setMouseTracking(true);
    e.auswahlliste->setToolTip(
        QStringLiteral("Eine Zeile auswählen (Tipp: Tasten 1,2,3 im Nummernblock)"));
    return e;
}

void Seitenelemente::lampeSetzen(const QString& schluessel) {
    lampe->setProperty("schluessel", schluessel);
    lampe->setPixmap(symbol(schluessel).pixmap(16, 16));
}

void Seitenelemente::listenhintergrundSetzen(const QString& farbe) {
    Listenansicht* liste = listenfeld.liste;
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Base, QColor(farbe));
    palette.setColor(QPalette::AlternateBase, QColor(farbe).darker(104));
    liste->setPalette(palette);
}

void Seitenelemente::textboxZeigen(bool beschreibbar) {
    textbox->setStyleSheet(QStringLiteral("QTextBrowser { background: white; color: black; }"));
    textbox->setReadOnly(!beschreibbar);
    textbox->raise();
    textbox->show();
}

void Seitenelemente::textboxRahmenZeigen() {
    zeigen({zurueck, notenskala.feld});
    zeigen({notenskala.schnitt, notenskala.startmarke, notenskala.fortschritt}, false);
}
