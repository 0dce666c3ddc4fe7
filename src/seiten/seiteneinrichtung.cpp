/*
 * Sets up each page of Seitensteuerung once every element was hidden. seiteEinrichten picks a
 * helper by page number, and that helper shows the page's elements and sets captions, tips, tab
 * order, lamps and focus, partly from stored settings. One shared text box serves the help, text,
 * print, error and statistics pages; m_textWirdGeladen is true while code puts text into it and
 * false again after. The text page may first ask whether a changed list should be saved, and a
 * cancelled answer leaves that page with the text box hidden.
 */
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/textkodierung.h"
#include "lists/listenoeffner.h"
#include "lists/speicherbefehle.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/listenansicht.h"
#include "oberflaeche/sichtbarkeit.h"
#include "platform/rueckfrage.h"
#include "programm/programm.h"
#include "seiten/seitenelemente.h"
#include "seiten/seitenregeln.h"
#include "seiten/seitensteuerung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>

// What each page shows and how it captions it, once every element was hidden.

void Seitensteuerung::seiteEinrichten(int seite) {
    // Sent before any helper runs, with true only for the convert page, so every page switch
    // reports whether that page is now shown.
    Q_EMIT konvertierseiteGezeigt(seite == SeiteKonvertieren);
    // The checks run in this order and the first match wins. A page number that none of them knows
    // gets only the signal above.
    if (seite == SeiteLesen || seite == SeiteLernen)
        lesenOderLernenEinrichten(seite);
    else if (seite == SeiteListe) {
        // raise puts the list field above siblings that share its space, such as the text box that
        // the text pages raise.
        m_e.listenfeld.feld->raise();
        m_e.listenfeld.feld->show();
        lampeSetzen(QStringLiteral("GRAU"));
        // The list page uses the palette's tooltip base color, passed by its name in the form
        // #rrggbb.
        listenhintergrundSetzen(
            m_e.listenfeld.liste->palette().color(QPalette::ToolTipBase).name());
    } else if (istEditorseite(seite))
        editorseiteEinrichten(seite);
    else if (istTextboxseite(seite))
        textboxseiteEinrichten(seite);
    else if (seite == SeiteFehler)
        fehlerseiteEinrichten();
    else if (seite == SeiteStatistik)
        statistikseiteEinrichten();
    else if (istPanelseite(seite))
        panelseiteEinrichten(seite);
}

void Seitensteuerung::lesenOderLernenEinrichten(int seite) {
    Einstellungsspeicher& einstellungen = m_programm.einstellungen;
    const bool lernen = seite == SeiteLernen;
    // The grade scale follows the NotenskalaEinAus switch on both pages. The selection list is set
    // only on Lernen, with false passed as its default.
    m_e.notenskala.feld->setVisible(einstellungen.schalterEin(QStringLiteral("NotenskalaEinAus")));
    if (lernen)
        m_e.auswahlliste->setVisible(
            einstellungen.schalterEin(QStringLiteral("EingabehilfeListe"), false));
    m_e.seitentitel->setText(lernen ? QStringLiteral("Lernen") : QStringLiteral("Lesen"));
    m_e.seitentitel->setCursor(Qt::PointingHandCursor);
    m_e.seitentitel->setToolTip(QStringLiteral("Textfeld Ein/Aus"));
    zeigen({m_e.seitentitel, m_e.eingabe[0], m_e.eingabe[1]});
    // The separator, the question and the translation symbol are shown for Lernen and hidden for
    // Lesen.
    zeigen({m_e.trennsymbol, m_e.frage, m_e.uebersetzungssymbol}, lernen);
    m_e.loesung->hide();
    // Tab runs from the first input field to the second, then to navigation 1, navigation 2 and
    // navigation 0. The input fields hand Tab on as a focus change because they were built with
    // setTabChangesFocus.
    QWidget::setTabOrder(m_e.eingabe[0], m_e.eingabe[1]);
    QWidget::setTabOrder(m_e.eingabe[1], m_e.navigation[1]);
    QWidget::setTabOrder(m_e.navigation[1], m_e.navigation[2]);
    QWidget::setTabOrder(m_e.navigation[2], m_e.navigation[0]);
    // A Design value of 1, which is also the default passed, shows the three navigation buttons;
    // any other value shows their text symbols instead. Each index gets exactly one of the pair.
    const bool knoepfe = einstellungen.zahlLesen(kOptionen, QStringLiteral("Design"), 1) == 1;
    for (int i = 0; i < 3; ++i) {
        m_e.navigation[size_t(i)]->setVisible(knoepfe);
        m_e.navigationstext[size_t(i)]->setVisible(!knoepfe);
    }
    // On Lernen the answer field starts empty, with the cursor at its end and the focus in it. On
    // Lesen the field only loses its frame.
    if (lernen) {
        m_e.eingabe[1]->clear();
        m_e.eingabe[1]->moveCursor(QTextCursor::End);
        m_e.eingabe[1]->setFocus();
    } else {
        m_e.eingabe[1]->setFrameShape(QFrame::NoFrame);
    }
}

void Seitensteuerung::editorseiteEinrichten(int seite) {
    // editorseite(seite) supplies the page's title, button text, lamp and background. The lock
    // check further down overwrites some of these, so it has to run after they were applied.
    const Editorseite aussehen = editorseite(seite);
    m_e.uebersetzungssymbol->setToolTip(QString());
    zeigen({m_e.loeschsymbole[0], m_e.loeschsymbole[1], m_e.loeschsymbole[2], m_e.listenfeld.feld,
            m_e.eingabe[0], m_e.eingabe[1], m_e.titel[0], m_e.titel[1]});
    // Tab goes from the question field to the answer field, then to the editor button, then to
    // navigation 0.
    QWidget::setTabOrder(m_e.eingabe[0], m_e.eingabe[1]);
    QWidget::setTabOrder(m_e.eingabe[1], m_e.editorknopf);
    QWidget::setTabOrder(m_e.editorknopf, m_e.navigation[0]);
    m_e.editorknopf->setText(aussehen.knopf);
    m_e.titel[0]->setText(m_programm.liste.titelSpalte1());
    m_e.titel[1]->setText(m_programm.liste.titelSpalte2());
    lampeSetzen(aussehen.lampe);
    // An empty background in the page description means the list's normal Base palette color.
    listenhintergrundSetzen(aussehen.hintergrund.isEmpty()
                                ? m_e.listenfeld.liste->palette().color(QPalette::Base).name()
                                : aussehen.hintergrund);
    m_e.seitentitel->setText(aussehen.titel);
    if (seite == SeitePlusDatei) {
        // The info field shows the list's file name directly followed by einfuegeInfo, with
        // nothing put between them.
        m_e.info->setPlainText(m_programm.liste.attribute().buch + m_programm.einfuegeInfo);
        m_e.info->show();
        m_e.seitentitel->setToolTip(QStringLiteral("Textfeld Ein/Aus"));
    }
    m_e.seitentitel->show();
    // Keeps the page's own caption on the button as a property, whatever visible text the lock
    // below gives it.
    m_e.editorknopf->setProperty("beschriftung", aussehen.knopf);
    // A Listesperren value of 1 locks the list: the symbol becomes ✕, the button reads Gesperrt
    // and the lock lamp replaces the page's lamp. A value of 0, which is the default passed, keeps
    // the ⇄ symbol.
    if (m_programm.einstellungen.zahlLesen(kOptionen, QStringLiteral("Listesperren"), 0) == 1) {
        m_e.uebersetzungssymbol->setText(QStringLiteral("✕"));
        m_e.editorknopf->setText(QStringLiteral("Gesperrt"));
        m_e.editorknopf->setToolTip(QStringLiteral("Liste gesperrt. Siehe im Menü BEARBEITEN"));
        lampeSetzen(QStringLiteral("SCHLOSS"));
    } else {
        m_e.uebersetzungssymbol->setText(QStringLiteral("⇄"));
    }
    zeigen({m_e.editorknopf, m_e.uebersetzungssymbol});
    if (seite == SeiteAendern || seite == SeiteLoeschen) {
        // Change and delete need a marked row first, so the info field asks for one.
        m_e.info->setPlainText(QStringLiteral(">Bitte zuerst eine Zeile markieren<"));
        m_e.info->show();
        // It lies over the foot of the list.
        m_e.info->raise();
    }
    // On PlusDatei the two input fields shown above are hidden again, leaving only the info text.
    if (seite == SeitePlusDatei)
        zeigen({m_e.eingabe[0], m_e.eingabe[1]}, false);
    if (seite == SeiteEinfuegen) {
        m_e.eingabe[0]->moveCursor(QTextCursor::End);
        m_e.eingabe[0]->setFocus();
    }
}

void Seitensteuerung::textboxseiteEinrichten(int seite) {
    QTextBrowser* box = m_e.textbox;
    m_e.sonderzeichen->hide();
    box->setStyleSheet(QStringLiteral("QTextBrowser { background: white; color: black; }"));
    // Only the text page can be edited; the help and print pages stay read-only.
    box->setReadOnly(seite != SeiteText);
    box->raise();
    box->show();
    m_textWirdGeladen = true;
    // m_hilfetext is a callable that may be unset; in that case the box is not filled here.
    if (seite == SeiteHilfe && m_hilfetext)
        box->setHtml(m_hilfetext());
    m_textWirdGeladen = false;
    if (seite == SeiteText)
        textseiteEinlesen();
    if (seite == SeiteDruck) {
        m_e.textspeichern->setText(QStringLiteral("&Drucken..."));
        m_e.textspeichern->show();
    }
    // textseiteEinlesen leaves the text box hidden when the user cancels the save question. The
    // page then stays on the list, and the back button and grade scale are not shown.
    if (seite == SeiteText && m_e.textbox->isHidden())
        return;
    m_e.zurueck->show();
    m_e.notenskala.feld->show();
    // The grade scale is shown without its average and the average's text.
    zeigen({m_e.notenskala.schnitt, m_e.notenskala.schnittText}, false);
}

void Seitensteuerung::textseiteEinlesen() {
    Vokabelliste& liste = m_programm.liste;
    // A changed list asks first. Ja saves the list and reads it in again from its file; Nein goes
    // on without saving. Abbrechen returns with the list field shown and the text box hidden.
    if (liste.attribute().listeVeraendert) {
        m_e.textbox->hide();
        m_e.listenfeld.feld->show();
        const Antwort antwort = m_programm.plattform.rueckfrage.fragen(abbrechbareFrage(
            QStringLiteral("Die Liste wurde verändert.") + kZeilenende + kZeilenende +
                QStringLiteral("Ja = Veränderungen in der Liste vorher speichern") + kZeilenende +
                kZeilenende + QStringLiteral("Nein = ohne die Veränderungen neu einlesen") +
                kZeilenende,
            Knoepfe::JaNeinAbbrechen,
            kProgrammtitel + QStringLiteral(" - Datei als Textseite einlesen...")));
        if (antwort == Antwort::Abbrechen)
            return;
        if (antwort == Antwort::Ja) {
            m_speicher.speichernWennVeraendert();
            m_oeffner.listeEinlesen(liste.attribute().buch);
        }
        m_e.textbox->show();
        m_e.listenfeld.feld->hide();
    }
    // The flag marks both the clearing and the file text below as set by code.
    m_textWirdGeladen = true;
    m_e.textbox->clear();
    Fehlerbericht bericht(m_programm.fehlerliste);
    QByteArray bytes;
    // Without a file name nothing is read and the box stays empty. Read errors collect in bericht,
    // which reports them under Umschaltseite whether or not the read succeeded.
    if (!liste.attribute().buch.isEmpty() &&
        m_oeffner.dateiLesen(liste.attribute().buch, &bytes, bericht))
        m_e.textbox->setPlainText(textDekodieren(bytes).text);
    bericht.melden(QStringLiteral("Umschaltseite"));
    m_textWirdGeladen = false;
    // Freshly read text starts with the green lamp, which its tip explains as unchanged.
    textlampeSetzen(QStringLiteral("GRUEN"));
    m_e.textlampe->setToolTip(
        QStringLiteral("Grün = unverändert, Rot = verändert (Text speichern oder abbrechen)"));
    zeigen({m_e.textlampe, m_e.textspeichern});
}

void Seitensteuerung::fehlerseiteEinrichten() {
    m_e.zurueck->show();
    QTextBrowser* box = m_e.textbox;
    box->setReadOnly(true);
    // The messages use the font of the list's search box and the palette's button color, unlike
    // the white background of the help and text pages.
    box->setFont(m_e.listenfeld.suche->font());
    box->setStyleSheet(QStringLiteral("QTextBrowser { background: palette(button); }"));
    box->raise();
    box->show();
    m_textWirdGeladen = true;
    box->setPlainText(m_programm.fehlerliste.seitentext());
    m_textWirdGeladen = false;
}

void Seitensteuerung::statistikseiteEinrichten() {
    // Here the save button becomes the HTML table export. Unlike the text pages, the statistics
    // page also shows the average next to the grade scale.
    m_e.textspeichern->setText(QStringLiteral("&Tabelle in HTML"));
    zeigen({m_e.textspeichern, m_e.zurueck, m_e.notenskala.feld, m_e.notenskala.schnitt,
            m_e.notenskala.schnittText});
    m_e.sonderzeichen->hide();
    QTextBrowser* box = m_e.textbox;
    box->setReadOnly(true);
    box->setStyleSheet(QStringLiteral("QTextBrowser { background: white; color: black; }"));
    box->raise();
    box->show();
}

void Seitensteuerung::panelseiteEinrichten(int seite) {
    Dateipanel& panel = m_e.panel;
    panel.suche->setEditText(QStringLiteral("Suche"));
    panel.feld->show();
    panel.reiter->show();
    panel.liste->show();
    Q_EMIT panelsymbolSetzen(true);
    // Which of value field, separator box and the six buttons each panel page uses.
    static const std::array<const char*, 4> plan{"10111111", "10000101", "10111101", "01111111"};
    // The row is found by subtracting SeiteEinstellungen, so SeiteEinstellungen uses row 0 and the
    // other panel pages need consecutive numbers after it. Each row holds one character for the
    // value field, one for the separator box, then six for the buttons in Panelknopf order. For
    // example, "10000101" shows the value field, hides the separator and shows only the Abbrechen
    // and M buttons.
    const char* zeile = plan[size_t(seite - SeiteEinstellungen)];
    panel.wert->setVisible(zeile[0] == '1');
    panel.trenner->setVisible(zeile[1] == '1');
    // These six columns agree with each button's seiten flags in panelknopfangabe, but only this
    // table is read here.
    for (int i = 0; i < 6; ++i)
        panel.knoepfe[size_t(i)]->setVisible(zeile[i + 2] == '1');
    panel.suche->show();
    const bool konvertieren = seite == SeiteKonvertieren;
    // The file field, open button, column list, preview and steps are shown only on the convert
    // page and hidden on the other panel pages.
    zeigen({panel.datei, panel.oeffnen, panel.spalten, panel.vorschau, panel.anleitung},
           konvertieren);
    if (konvertieren) {
        panel.anleitung->setText(QStringLiteral("1. Eine Datei öffnen") + kZeilenende +
                                 QStringLiteral("2. Spalten auswählen (LED=grün)") + kZeilenende +
                                 QStringLiteral("3. Die Reihenfolge der Spalten korrigieren <") +
                                 kZeilenende + QStringLiteral("4. Speichern..."));
    }
}
