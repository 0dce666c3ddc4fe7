#pragma once

#include "oberflaeche/befehl.h"

#include <QObject>

#include <functional>
#include <initializer_list>
#include <optional>
#include <unordered_map>

class QAction;
class QMenu;

// A place in a menu: a command, or a separator.
using Menueplatz = std::optional<Befehl>;
inline constexpr Menueplatz kTrenner = std::nullopt;

// What a command does, and the rules its action follows.
struct Befehlseintrag {
    Befehl befehl;
    std::function<void()> ausfuehren = {};
    // When set, the action carries a check mark that this decides.
    std::function<bool()> haken = {};
    // When set, decides whether the action, in its menus and by its shortcut, can be used.
    std::function<bool()> aktiv = {};
};

// Every user command once, as one action under its id, captioned and named as `befehlsangabe`
// says. Menus and the toolbar place commands by id; whichever way a command is chosen, the page
// shown may bring its own meaning of it, and otherwise it does what was registered. The rules of
// all actions are checked here: when they are registered, when a menu holding commands is about to
// show, and whenever `regelnPruefen` is called (the window does it on each change of page).
class Befehlsregister : public QObject {
    Q_OBJECT
public:
    // The page shown's own meaning of a command, or nothing.
    using Seitenbefehl = std::function<std::function<void()>(Befehl)>;

    explicit Befehlsregister(Seitenbefehl seitenbefehl, QObject* eltern = nullptr);
    ~Befehlsregister() override;

    // Gives each command what it does and its rules. A second registration of a command replaces
    // the first; a command with nothing to do counts as missing.
    void anmelden(std::initializer_list<Befehlseintrag> eintraege);
    // Appends the commands' actions and the separators to `menue` in order, and checks the rules
    // whenever it is about to show. A command may stand in several menus: its action is the same.
    void einreihen(QMenu* menue, std::initializer_list<Menueplatz> plaetze);

    // The action of a command that was registered or placed, else nullptr.
    QAction* aktion(Befehl befehl) const;
    bool vorhanden(Befehl befehl) const;
    // Runs the page's own meaning of the command, or the registered one. The rules are not asked:
    // the toolbar runs commands whatever their menu entries show.
    void ausfuehren(Befehl befehl);
    void regelnPruefen();

Q_SIGNALS:
    // A command was registered, or registered anew.
    void angemeldet(Befehl befehl);

private:
    struct Eintrag {
        QAction* aktion = nullptr;
        std::function<void()> ausfuehren;
        std::function<bool()> haken;
        std::function<bool()> aktiv;
    };

    Eintrag& eintrag(Befehl befehl);
    static void pruefen(const Eintrag& eintrag);

    Seitenbefehl m_seitenbefehl;
    std::unordered_map<Befehl, Eintrag> m_eintraege;
};
