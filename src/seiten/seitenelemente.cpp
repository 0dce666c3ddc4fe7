/*
 * Builds every page element once as a hidden child of the content area and returns them grouped in
 * one Seitenelemente value. The element helper gives each widget its parent, object name, optional
 * screen-reader name and hidden state. Smaller builders make the main tab bar, the list field, the
 * grade scale and the file panel; seitenelementeAufbauen calls them and then creates the input,
 * navigation, symbol and text elements. Qt draws a later-created sibling above an earlier one, so
 * the creation order decides the stacking until a page calls raise. Of the content area's direct
 * children, only the z and P symbols and the page lamp are shown here.
 */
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

// Every direct element of the content area comes from here. The parent owns the new widget and
// deletes it along with itself, and the name becomes its object name. An empty zugang leaves the
// accessible name unset, and the widget starts hidden until a page shows it.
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

// Appends an underscore and the number; for example, "Text1" with 2 gives "Text1_2". All the
// indexed object names are built this way.
QString indiziert(const QString& name, int index) {
    return name + u'_' + QString::number(index);
}

// Builds a hidden push button with its caption and, if given, a screen-reader name that differs
// from that caption.
QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text,
                   const QString& zugang = QString()) {
    auto* k = element<QPushButton>(eltern, name, zugang);
    k->setText(text);
    return k;
}

// Builds a hidden Klickfeld with its short text centered, named for screen readers by zugang.
Klickfeld* symbolfeld(QWidget* eltern, const QString& name, const QString& text,
                      const QString& zugang) {
    auto* s = element<Klickfeld>(eltern, name, zugang);
    s->setText(text);
    s->setAlignment(Qt::AlignCenter);
    return s;
}

// Adds one tab per entry of reiterleiste(), in that order. Each tab carries its page's
// reiterschluessel as data, so the page can be read back from the tab. Tabs keep their own width
// and scroll when they do not fit.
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

// The list field is one hidden container. The list, search box and three buttons inside it are not
// hidden on their own, so they appear whenever the container does.
Listenfeld listenfeldAufbauen(QWidget* flaeche) {
    auto* feld = element<QWidget>(flaeche, QStringLiteral("Picture1"));
    auto* liste = new Listenansicht(feld);
    auto* suche = new QComboBox(feld);
    suche->setObjectName(QStringLiteral("Combo1c"));
    suche->setEditable(true);
    suche->setAccessibleName(QStringLiteral("Suche in der Liste"));
    // Text typed into the search box is never added to its item list.
    suche->setInsertPolicy(QComboBox::NoInsert);
    auto* lernen = new QPushButton(QStringLiteral("&Lernen"), feld);
    lernen->setObjectName(QStringLiteral("Command2_0"));
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), feld);
    abbrechen->setObjectName(QStringLiteral("Command2_1"));
    auto* m = new QPushButton(QStringLiteral("m"), feld);
    m->setObjectName(QStringLiteral("Command2_3"));
    m->setToolTip(QStringLiteral("mehr Menü (Liste)"));
    // The braced list fills Listenfeld's members in their declared order, so this order has to
    // match the struct.
    return {feld, liste, suche, lernen, abbrechen, m};
}

Notenskala notenskalaAufbauen(QWidget* flaeche) {
    auto* feld =
        element<QWidget>(flaeche, QStringLiteral("Picture3"), QStringLiteral("Notenskala"));
    // The noten array starts empty and the three labels start as null; all of them are filled
    // below.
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
    // Creates seven buttons for the grades 0 to 6, named Label3b_0 to Label3b_6. stufen[i] is the
    // tip and screen-reader description of grade i; for example, button 2 reads "Gut, Rechte Taste
    // Statistik".
    for (int i = 0; i < 7; ++i) {
        auto* note = new QPushButton(QString::number(i), feld);
        note->setObjectName(indiziert(QStringLiteral("Label3b"), i));
        note->setFlat(true);
        // Flat and without focus, so Tab skips the grade buttons.
        note->setFocusPolicy(Qt::NoFocus);
        note->setToolTip(stufen[size_t(i)]);
        note->setAccessibleName(QStringLiteral("Note ") + QString::number(i));
        note->setAccessibleDescription(stufen[size_t(i)]);
        skala.noten[size_t(i)] = note;
    }
    // Created after the grade buttons, the start mark lies above them. It and the two other labels
    // are hidden on their own because they do not go through element.
    skala.startmarke = new QLabel(feld);
    skala.startmarke->setObjectName(QStringLiteral("Label11"));
    skala.startmarke->setAccessibleName(QStringLiteral("Anfangsschnitt"));
    skala.startmarke->setAutoFillBackground(true);
    skala.startmarke->hide();
    skala.fortschritt = new QLabel(feld);
    skala.fortschritt->setObjectName(QStringLiteral("Label3e"));
    skala.fortschritt->setToolTip(
        QStringLiteral("Kleine Fortschrittsleiste der letzten 6 Vokabeln"));
    // The progress bar's screen-reader name is the same as its tip.
    skala.fortschritt->setAccessibleName(skala.fortschritt->toolTip());
    skala.fortschritt->hide();
    return skala;
}

// A QTreeWidget used as a flat list, with no root decoration, equal row heights and alternating
// row colors.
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
    // As on the main tab bar, each panel tab holds its page's reiterschluessel as data.
    for (const Reiter& reiter : panelreiter()) {
        const int index = panel.reiter->addTab(reiter.beschriftung);
        panel.reiter->setTabData(index, reiterschluessel(reiter.seite));
        panel.reiter->setTabToolTip(index, reiter.tooltip);
    }
    panel.liste = new QTreeView(feld);
    panel.liste->setObjectName(QStringLiteral("ListView4"));
    panel.liste->setAccessibleName(QStringLiteral("Einträge"));
    panel.liste->setRootIsDecorated(false);
    panel.liste->setUniformRowHeights(true);
    // Several rows can be marked at once with Shift or Ctrl, and rows cannot be edited in place. A
    // right click only emits customContextMenuRequested, which another part has to answer.
    panel.liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    panel.liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panel.liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // Clicks on the header sections are reported, and the last column is not stretched to fill the
    // width.
    panel.liste->header()->setSectionsClickable(true);
    panel.liste->header()->setStretchLastSection(false);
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
    // Creates one button per Panelknopf in kAllePanelknoepfe order, named by the enum value from
    // Command4_0 to Command4_5; for example, Aendern gives Command4_4. An empty zugang or tipp in
    // the table leaves that property unset.
    for (const Panelknopf art : kAllePanelknoepfe) {
        const Panelknopfangabe& angabe = panelknopfangabe(art);
        QPushButton* knopf = new QPushButton(angabe.beschriftung, feld);
        knopf->setObjectName(indiziert(QStringLiteral("Command4"), int(art)));
        if (!angabe.zugang.isEmpty())
            knopf->setAccessibleName(angabe.zugang);
        if (!angabe.tipp.isEmpty())
            knopf->setToolTip(angabe.tipp);
        panel.knoepfe[art] = knopf;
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
    // The steps text keeps a margin of half a text line's height on each side.
    panel.anleitung->setMargin(panel.anleitung->fontMetrics().height() / 2);
    // The panel's parts were made with new rather than element, so they start out visible. This
    // loop hides every direct child and leaves panelseiteEinrichten to show the ones a page uses;
    // grandchildren such as a list's header keep their state.
    for (QWidget* w : feld->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->hide();
    return panel;
}

} // namespace

Seitenelemente seitenelementeAufbauen(QWidget* flaeche) {
    // The braces value-initialise every pointer to null before the builders fill them.
    Seitenelemente e{};
    e.reiterleiste = reiterleisteAufbauen(flaeche);
    e.listenfeld = listenfeldAufbauen(flaeche);
    e.notenskala = notenskalaAufbauen(flaeche);
    e.sonderzeichen =
        element<QWidget>(flaeche, QStringLiteral("Picture2"), QStringLiteral("Sonderzeichen"));
    Eingabefelder& f = e.eingabe;
    // The question and answer fields are Text1_0 and Text1_1. Tab moves the focus out of them
    // instead of typing a tab, which the pages' tab chains rely on.
    const auto eingabefeld = [flaeche](int i, const QString& zugang) {
        auto* feld =
            element<QPlainTextEdit>(flaeche, indiziert(QStringLiteral("Text1"), i), zugang);
        feld->setTabChangesFocus(true);
        return feld;
    };
    // The column titles take the next two indices: i 0 gives Text1_2, named "Spaltentitel 1", and
    // i 1 gives Text1_3, named "Spaltentitel 2".
    const auto titelfeld = [flaeche](int i) {
        return element<QLineEdit>(flaeche, indiziert(QStringLiteral("Text1"), i + 2),
                                  QStringLiteral("Spaltentitel ") + QString::number(i + 1));
    };
    f.fragefeld = eingabefeld(0, QStringLiteral("Fragefeld"));
    f.fragetitel = titelfeld(0);
    f.antwortfeld = eingabefeld(1, QStringLiteral("Antwortfeld"));
    f.antworttitel = titelfeld(1);
    f.fragetitel->setToolTip(
        QStringLiteral("Titelzeile in der Liste.  Beispiel-Eingabe: \"Englisch\""));
    f.antworttitel->setToolTip(
        QStringLiteral("Titelzeile in der Liste. Beispiel-Eingabe: \"Deutsch Lektion 001\""));
    // Text1_4 continues the Text1 numbering for the read-only info field.
    f.info = element<QPlainTextEdit>(flaeche, QStringLiteral("Text1_4"), QStringLiteral("Info"));
    f.info->setReadOnly(true);
    // Its lines wrap; a scroll bar would take the one line it is tall.
    f.info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f.frage = element<Klickfeld>(flaeche, QStringLiteral("Label2"));
    f.frage->setAccessibleDescription(QStringLiteral("Frage"));
    // Mouse tracking delivers move events even with no button pressed, so hovering over the
    // question can be handled.
    f.frage->setMouseTracking(true);
    f.hinweis = anzeige(flaeche, QStringLiteral("Label3"), QStringLiteral("Hinweis"));
    f.uebersetzungssymbol = symbolfeld(flaeche, QStringLiteral("Label1"), QStringLiteral("?"),
                                       QStringLiteral("Übersetzung anzeigen"));
    f.trennsymbol = element<Klickfeld>(flaeche, QStringLiteral("LabelPunkt"));
    f.trennsymbol->setText(QStringLiteral(","));
    // The separator symbol gets the same mouse tracking as the question.
    f.trennsymbol->setMouseTracking(true);
    f.trennsymbol->setToolTip(
        QStringLiteral("MIT Trennzeichen =  Abschnitt + folgende Abschnitte vergleichen."));
    // The page title is two labels: the shadow, created first, and the text, which lies above it
    // by creation order.
    e.seitentitel.schatten = element<QLabel>(flaeche, QStringLiteral("Label4b"));
    e.seitentitel.text = element<Klickfeld>(flaeche, QStringLiteral("Label4"));
    e.seitentitel.text->setAccessibleDescription(QStringLiteral("Seitentitel"));
    // These five arrays are read by index, with 0 for the end, 1 for forward and 2 for back; the
    // wege array below follows the same order.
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
    Navigationsweg* wege[] = {&e.navigation.ende, &e.navigation.weiter, &e.navigation.rueckwaerts};
    Klickfeld** loeschsymbole[] = {&e.loeschsymbole.suche, &e.loeschsymbole.titel,
                                   &e.loeschsymbole.eingabe};
    // Each pass builds one navigation route and one clear symbol. For example, i 1 gives the
    // button Command1_1 showing ▼ with the screen-reader name Weiter, its shadow Label7b_1, the
    // symbol Label7_1 showing ↵, and the clear symbol Label10_1 for the title.
    for (int i = 0; i < 3; ++i) {
        Navigationsweg& weg = *wege[i];
        weg.knopf = knopf(flaeche, indiziert(QStringLiteral("Command1"), i), navigation[size_t(i)],
                          navigationZugang[size_t(i)]);
        weg.schatten = element<QLabel>(flaeche, indiziert(QStringLiteral("Label7b"), i));
        // Index 0 has an empty tip, so the end button and its symbol get no tooltip.
        weg.knopf->setToolTip(knopfTipps[size_t(i)]);
        weg.text = symbolfeld(flaeche, indiziert(QStringLiteral("Label7"), i), symbole[size_t(i)],
                              navigationZugang[size_t(i)]);
        weg.text->setToolTip(symbolTipps[size_t(i)]);
        weg.text->setMouseTracking(true);
        *loeschsymbole[i] = symbolfeld(flaeche, indiziert(QStringLiteral("Label10"), i),
                                       QStringLiteral("C"), QStringLiteral("Leeren"));
    }
    e.textbereich.ausblenden = symbolfeld(flaeche, QStringLiteral("Label7_4"), QStringLiteral("✕"),
                                          QStringLiteral("Ausblenden"));
    e.textbereich.ausblenden->setToolTip(QStringLiteral("Ausblenden"));
    e.sonderzeichensymbol = symbolfeld(flaeche, QStringLiteral("Label7_3"), QStringLiteral("z"),
                                       QStringLiteral("Sonderzeichen"));
    e.sonderzeichensymbol->setToolTip(QStringLiteral("Sonderzeichen"));
    e.sonderzeichensymbol->show();
    // The bold font is copied once from the z symbol's font and then given to the P symbol as
    // well.
    QFont symbolschrift = e.sonderzeichensymbol->font();
    symbolschrift.setBold(true);
    e.sonderzeichensymbol->setFont(symbolschrift);
    e.pausensymbol = symbolfeld(flaeche, QStringLiteral("Label7_5"), QStringLiteral("P"),
                                QStringLiteral("Pause"));
    e.pausensymbol->setToolTip(QStringLiteral("Pause, Lernzeit anhalten"));
    e.pausensymbol->setFont(symbolschrift);
    e.pausensymbol->show();
    e.lautsprecher =
        symbolfeld(flaeche, QStringLiteral("Label6"), QString(), QStringLiteral("Schaltertöne"));
    e.lautsprecher->setToolTip(QStringLiteral("Schaltertöne Ein/Aus"));
    // It has no text, only a tip, a screen-reader name and a pointing-hand cursor.
    e.lautsprecher->setCursor(Qt::PointingHandCursor);
    // The editor button starts without a caption; editorseiteEinrichten sets one per page.
    f.editorknopf = knopf(flaeche, QStringLiteral("Command2_2"), QString());
    f.lampe = symbolfeld(flaeche, QStringLiteral("LED1"), QString(), QStringLiteral("Statuslampe"));
    // The page's light stands on every page; only its picture changes.
    f.lampe->show();
    // One text browser, named Hilfe, serves all the text pages. With link opening off, a clicked
    // link only emits anchorClicked and the browser does not follow it.
    e.textbereich.textbox =
        element<QTextBrowser>(flaeche, QStringLiteral("Hilfe"), QStringLiteral("Textseite"));
    e.textbereich.textbox->setOpenLinks(false);
    e.textbereich.textlampe =
        symbolfeld(flaeche, QStringLiteral("Picture3s"), QString(), QStringLiteral("Textlampe"));
    e.textbereich.speichern =
        knopf(flaeche, QStringLiteral("Command3s"), QStringLiteral("&Speichern..."));
    e.textbereich.zurueck =
        knopf(flaeche, QStringLiteral("Command3"), QStringLiteral("&Abbrechen"));
    e.textbereich.zurueck->setToolTip(QStringLiteral("Ausblenden"));
    // The panel is built after the text area, so it lies above the text box until one of them is
    // raised.
    e.panel = dateipanelAufbauen(flaeche);
    // The selection list has two columns, a number and a translation, and mouse tracking for
    // hovering over its rows.
    f.auswahlliste = element<QTreeWidget>(flaeche, QStringLiteral("ListView5"),
                                          QStringLiteral("Eingabehilfe (Vorgabenliste)"));
    f.auswahlliste->setColumnCount(2);
    f.auswahlliste->setHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Übersetzung")});
    f.auswahlliste->setRootIsDecorated(false);
    f.auswahlliste->setUniformRowHeights(true);
    f.auswahlliste->setMouseTracking(true);
    f.auswahlliste->setToolTip(
        QStringLiteral("Eine Zeile auswählen (Tipp: Tasten 1,2,3 im Nummernblock)"));
    return e;
}
