/*
 * Builds the overflow menu from the button table and keeps a map from each key to its entry.
 * Through that map the toolbar shows, hides and enables entries, and learns the chosen key through
 * gewaehlt. aufbauen must run before the other methods find anything. Until then each lookup gives
 * nullptr, and eintragZeigen and vorbereiten do nothing.
 */
#include "symbolleiste/ueberlaufmenue.h"

#include "symbolleiste/leistenknoepfe.h"

#include <QAction>

Ueberlaufmenue::Ueberlaufmenue(QWidget* eltern) : QMenu(eltern) {
    setObjectName(QStringLiteral("mnuMenuMenue"));
    setAccessibleName(QStringLiteral("Menü der Symbolleiste"));
}

void Ueberlaufmenue::aufbauen(const QHash<QString, QIcon>& bilder) {
    // Not clear(): the rebuild may run from inside one of these entries' own signal.
    for (QAction* alt : actions()) {
        // Removed and deleted later instead of at once; the emptied object name keeps a search by
        // name from finding the old entry while it waits for deletion.
        removeAction(alt);
        alt->setObjectName(QString());
        alt->deleteLater();
    }
    m_eintraege.clear();
    // Numbers run 1 to 21 for the buttons, then 22 to 24 for the three fixed entries, and give
    // each entry's object name.
    int nummer = 0;
    for (const Leistenknopf& knopf : leistenknoepfe()) {
        if (knopf.schluessel == kMenueKnopf)
            continue;
        // The full key: a caption cut to nine characters, or none at all, would not say which
        // command the entry is.
        QAction* aktion = eintragAnlegen(knopf.schluessel, knopf.schluessel, ++nummer);
        aktion->setIcon(bilder.value(knopf.schluessel));
        aktion->setVisible(false);
    }
    addSeparator();
    eintragAnlegen(QStringLiteral("Anpassen..."), QStringLiteral("Anpassen"), ++nummer);
    eintragAnlegen(QStringLiteral("Leiste mit/ohne Text"), QStringLiteral("MitText"), ++nummer);
    eintragAnlegen(QStringLiteral("[ Abbrechen ]"), QStringLiteral("Abbrechen"), ++nummer);
}

QAction* Ueberlaufmenue::eintragAnlegen(const QString& text, const QString& schluessel,
                                        int nummer) {
    QString beschriftung = text;
    // A single '&' would mark a shortcut letter in Qt, so it is doubled to show literally.
    QAction* aktion = addAction(beschriftung.replace(u'&', QStringLiteral("&&")));
    aktion->setObjectName(QStringLiteral("mnuMenuleiste_") + QString::number(nummer));
    aktion->setData(schluessel);
    connect(aktion, &QAction::triggered, this, [this, schluessel] { Q_EMIT gewaehlt(schluessel); });
    // Keys are unique in the table, so no entry replaces another here.
    m_eintraege.insert(schluessel, aktion);
    return aktion;
}

void Ueberlaufmenue::eintragZeigen(const QString& schluessel, bool zeigen) {
    // Only button keys can be hidden; the fixed entries stay visible, and "Menue", which has no
    // entry, is left alone.
    if (QAction* aktion = m_eintraege.value(schluessel); aktion && istLeistenknopf(schluessel))
        aktion->setVisible(zeigen);
}

void Ueberlaufmenue::vorbereiten(const std::function<bool(const QString&)>& knopfAktiv) {
    // Fixed entries keep whatever enabled state they have.
    for (auto it = m_eintraege.cbegin(); it != m_eintraege.cend(); ++it)
        if (istLeistenknopf(it.key()))
            it.value()->setEnabled(knopfAktiv(it.key()));
}

QAction* Ueberlaufmenue::eintrag(const QString& schluessel) const {
    return m_eintraege.value(schluessel);
}
