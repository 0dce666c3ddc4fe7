/*
 * Keeps one QAction per command, built lazily the first time a command is registered or placed in
 * a menu, owned by the registry and wired to `ausfuehren`. `anmelden` supplies what a command does
 * and its check and enable rules; `einreihen` puts the shared actions into menus and rechecks
 * every rule each time one opens. When run, a command first asks the page callback for its own
 * meaning and only falls back to the registered function when that gives nothing.
 */
#include "oberflaeche/befehlsregister.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

Befehlsregister::Befehlsregister(Seitenbefehl seitenbefehl, QObject* eltern)
    : QObject(eltern), m_seitenbefehl(std::move(seitenbefehl)) {}

Befehlsregister::~Befehlsregister() = default;

// operator[] inserts an empty entry on first use; its null action marks it as not yet built, so
// each command gets exactly one action.
Befehlsregister::Eintrag& Befehlsregister::eintrag(Befehl befehl) {
    Eintrag& gefunden = m_eintraege[befehl];
    if (gefunden.aktion)
        return gefunden;
    const Befehlsangabe angabe = befehlsangabe(befehl);
    gefunden.aktion = new QAction(angabe.beschriftung, this);
    gefunden.aktion->setObjectName(angabe.name);
    if (!angabe.taste.isEmpty())
        gefunden.aktion->setShortcut(QKeySequence(angabe.taste));
    connect(gefunden.aktion, &QAction::triggered, this, [this, befehl] { ausfuehren(befehl); });
    return gefunden;
}

void Befehlsregister::anmelden(std::initializer_list<Befehlseintrag> eintraege) {
    for (const Befehlseintrag& neu : eintraege) {
        Eintrag& gesetzt = eintrag(neu.befehl);
        // All three functions are overwritten, so a later registration without a rule drops the
        // earlier rule.
        gesetzt.ausfuehren = neu.ausfuehren;
        gesetzt.haken = neu.haken;
        gesetzt.aktiv = neu.aktiv;
        gesetzt.aktion->setCheckable(bool(neu.haken));
        pruefen(gesetzt);
        Q_EMIT angemeldet(neu.befehl);
    }
}

void Befehlsregister::einreihen(QMenu* menue, std::initializer_list<Menueplatz> plaetze) {
    for (const Menueplatz& platz : plaetze) {
        if (platz)
            menue->addAction(eintrag(*platz).aktion);
        else
            menue->addSeparator();
    }
    // UniqueConnection keeps a menu filled by several calls from checking the rules more than once
    // per showing.
    connect(menue, &QMenu::aboutToShow, this, &Befehlsregister::regelnPruefen,
            Qt::UniqueConnection);
}

QAction* Befehlsregister::aktion(Befehl befehl) const {
    const auto gefunden = m_eintraege.find(befehl);
    return gefunden == m_eintraege.end() ? nullptr : gefunden->second.aktion;
}

bool Befehlsregister::vorhanden(Befehl befehl) const {
    const auto gefunden = m_eintraege.find(befehl);
    // A command that was only placed in a menu has an entry but no function, so it counts as
    // missing.
    return gefunden != m_eintraege.end() && gefunden->second.ausfuehren;
}

void Befehlsregister::ausfuehren(Befehl befehl) {
    if (const std::function<void()> eigener = m_seitenbefehl ? m_seitenbefehl(befehl) : nullptr) {
        eigener();
        return;
    }
    const auto gefunden = m_eintraege.find(befehl);
    if (gefunden == m_eintraege.end())
        return;
    // A copy: the command may register itself anew while it runs.
    const std::function<void()> registriert = gefunden->second.ausfuehren;
    if (registriert)
        registriert();
}

void Befehlsregister::regelnPruefen() {
    for (const auto& [befehl, gesetzt] : m_eintraege)
        pruefen(gesetzt);
}

void Befehlsregister::pruefen(const Eintrag& eintrag) {
    if (eintrag.haken)
        eintrag.aktion->setChecked(eintrag.haken());
    if (eintrag.aktiv)
        eintrag.aktion->setEnabled(eintrag.aktiv());
}
