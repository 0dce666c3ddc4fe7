/*
 * Applies a numbered design to the main window: it picks a picture or a colour, derives a ground
 * colour from it, then sets the background, a palette whose text contrasts with that ground, the
 * arrow buttons' shapes and which navigation controls show. A picture file is checked for its file
 * size and pixel size before it is decoded, and is read scaled down to the window. A picture that
 * fails still leaves the design applied on a grey ground.
 */
#include "fenster/designanwendung.h"

#include "einstellungen/optionen.h"
#include "fenster/hintergrund.h"
#include "gemeinsam/fehlerbericht.h"
#include "gemeinsam/fehlerliste.h"
#include "oberflaeche/bildform.h"
#include "oberflaeche/designs.h"
#include "oberflaeche/hintergrundbilder.h"
#include "oberflaeche/klickfeld.h"
#include "oberflaeche/statusleiste.h"
#include "programm/programm.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {

// Checked before any decoding: larger files and pictures wider or higher than this are refused.
constexpr qint64 kGroessteDatei = 2000000;
constexpr int kGroesstesBild = 8192;

void zuGrossMelden(Fehlerliste& fehlerliste, const QString& pfad) {
    fehlerliste.eintragen(
        QStringLiteral("..... = Design-Auswahl, Hintergrundbild, Bilddatei zu groß.") + pfad);
}

} // namespace

QImage bilddateiLesen(const QString& pfad, const QSize& groesse, Fehlerliste& fehlerliste,
                      Fehlerbericht& bericht) {
    const QFileInfo datei(pfad);
    // A missing file gets the same entry in the error list as the other failures, and only this
    // case also records DateiNichtGefunden in the report.
    if (pfad.isEmpty() || !datei.isFile()) {
        zuGrossMelden(fehlerliste, pfad);
        bericht.fehlschlag(Fehlerart::DateiNichtGefunden);
        return {};
    }
    QImageReader leser(pfad);
    // Reads the size from the file without decoding the picture; an unreadable size counts as a
    // failure.
    const QSize pixel = leser.size();
    if (datei.size() > kGroessteDatei || !pixel.isValid() || pixel.width() > kGroesstesBild ||
        pixel.height() > kGroesstesBild) {
        zuGrossMelden(fehlerliste, pfad);
        return {};
    }
    // Scaled only when wider or higher than the window, keeping the proportions while covering it:
    // 4000×3000 into a 1000×800 window is read as 1066×800.
    if (groesse.isValid() && (pixel.width() > groesse.width() || pixel.height() > groesse.height()))
        leser.setScaledSize(pixel.scaled(groesse, Qt::KeepAspectRatioByExpanding));
    const QImage bild = leser.read();
    // A decoding failure is entered as well, and the null picture goes back to the caller.
    if (bild.isNull())
        zuGrossMelden(fehlerliste, pfad);
    return bild;
}

QPalette designpalette(const QColor& grund) {
    QPalette farben(grund);
    const auto leuchtdichte = [](const QColor& c) {
        const auto kanal = [](double v) {
            // The sRGB linearisation of a channel, then the WCAG relative luminance weights.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    // The grey 0xC0C0C0 used behind a failed picture gives about 0.53: contrast 11.5 against black
    // and 1.8 against white, so black text.
    const double l = leuchtdichte(grund);
    // Black text reads better than white exactly when the background's contrast to black is the
    // larger one.
    const QColor text =
        (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
    // Only the window and button text follow the ground; entry fields, tooltips and their text
    // keep the same light colours in every design.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        farben.setColor(gruppe, QPalette::WindowText, text);
        farben.setColor(gruppe, QPalette::ButtonText, text);
        farben.setColor(gruppe, QPalette::Base, Qt::white);
        farben.setColor(gruppe, QPalette::AlternateBase, QColor(0xF4F4F4));
        farben.setColor(gruppe, QPalette::Text, Qt::black);
        farben.setColor(gruppe, QPalette::PlaceholderText, Qt::darkGray);
        farben.setColor(gruppe, QPalette::ToolTipBase, QColor(0xFFFFDC));
        farben.setColor(gruppe, QPalette::ToolTipText, Qt::black);
    }
    // The disabled group keeps what QPalette derived from the ground, except for fields and their
    // text.
    farben.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0F0F0));
    farben.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    return farben;
}

Designanwendung::Designanwendung(Programm& programm, const Teile& teile)
    : m_programm(programm), m_teile(teile), m_hintergrund(new Hintergrund(teile.flaeche)) {}

bool Designanwendung::bildGezeigt() const {
    return m_hintergrund->gezeigt();
}

QImage Designanwendung::bildFuer(int nummer, Fehlerbericht& bericht) const {
    const Design& d = design(nummer);
    // A built-in picture comes by its key; any other picture design reads the file named in the
    // settings, scaled to the window's current size.
    if (d.art == Designart::Bild)
        return hintergrundbild(d.schluessel);
    return bilddateiLesen(m_programm.einstellungen.lesen(Optionen::FHINTERGRUNDBILD),
                          m_teile.fenster.size(), m_programm.fehlerliste, bericht);
}

bool Designanwendung::anwenden(int nummer) {
    // Numbers outside 1 to kDesigns fall back to design 1, the one with push buttons.
    if (nummer < 1 || nummer > kDesigns)
        nummer = 1;
    const Design& d = design(nummer);
    Fehlerbericht bericht(m_programm.fehlerliste);
    QImage bild;
    QColor grund;
    if (d.bild()) {
        bild = bildFuer(nummer, bericht);
        // Behind a picture the controls take its mean colour, so text on either reads alike.
        grund = bild.isNull() ? QColor(0xC0C0C0) : mittelfarbe(bild);
    } else if (d.art == Designart::Wunschfarbe) {
        grund = QColor::fromRgb(farbeAusZahl(m_programm.einstellungen.zahl(Optionen::FFARBE)));
    } else {
        grund = QColor::fromRgb(d.farbe);
    }
    m_hintergrund->bildSetzen(bild);
    farbenSetzen(grund, d.bild());
    m_teile.eingabe.lampeSetzen(QStringLiteral("GRAU"));
    for (QAbstractButton* pfeil : m_teile.pfeile)
        bildFormen(pfeil);
    navigationZeigen(nummer == 1);
    m_teile.notenskala.startmarke->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(grund.name()));
    // With a failure in the report, the stored design choice is emptied, the report is shown and
    // false is returned, though the design stays applied.
    if (!bericht.anstehend())
        return true;
    m_programm.einstellungen.schreiben(Optionen::Design, QString());
    bericht.melden(QStringLiteral("Design-Auswahl"));
    return false;
}

void Designanwendung::farbenSetzen(const QColor& grund, bool bild) {
    // `m_farbe` keeps the ground colour after the palette is set.
    m_farbe = grund;
    m_teile.fenster.setPalette(designpalette(grund));
    // The first three status panels stand out of a picture, and lie flat on a colour.
    for (int feld = 1; feld <= 3; ++feld)
        if (auto* panel = m_teile.status.findChild<QLabel*>(QStringLiteral("StatusBar1_") +
                                                            QString::number(feld)))
            panel->setFrameStyle(bild ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

// The plain design has push buttons to step through the list; the others the large symbols.
// Only a page that shows the one or the other changes.
void Designanwendung::navigationZeigen(bool knoepfe) const {
    for (const Navigationsweg* weg : m_teile.navigation.alle()) {
        if (weg->knopf->isHidden() && weg->text->isHidden())
            continue;
        weg->knopf->setVisible(knoepfe);
        weg->text->setVisible(!knoepfe);
        weg->schatten->setVisible(!knoepfe);
    }
}
