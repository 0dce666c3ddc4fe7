#pragma once

#include <QObject>
#include <QString>

#include <vector>

class Vokabelliste;

struct Suchergebnis {
    qsizetype treffer = 0;
    qsizetype zeilen = 0;
};

// The search over the whole list. Each row's lower-case search text is made once and kept beside
// the list, following its rows through inserts, removals and every reorder; a row whose texts
// change gets a new one at the next search. So a keystroke costs one substring test per row and
// one reorder.
class Suchlauf : public QObject {
    Q_OBJECT
public:
    explicit Suchlauf(Vokabelliste& liste, QObject* eltern = nullptr);

    // Makes the search texts that are missing, so that the first keystroke does not wait for
    // them.
    void vorbereiten();
    // Whether the list already shows the result of `eingabe`: it was the text searched last,
    // and no row was changed, added, removed or moved by anyone else since.
    bool zeigt(const QString& eingabe) const;

    // Searches all rows at once and shows the result. Hits are bold in the search colour, the
    // others pale. A text: the hits on top in their initial order, then the others in theirs;
    // each hit's `Suchrang` is 1000000000000 plus its number counted from the bottom hit, so
    // that a descending sort on it gives this order, the others' is "000000000001". An empty
    // text finds every row and restores the initial order. `Zeilenstand` and the marks stay
    // with their rows.
    Suchergebnis suchen(const QString& eingabe);

private:
    void veralten(qsizetype erste, qsizetype letzte);
    void einfuegen(qsizetype erste, qsizetype letzte);
    void entfernen(qsizetype erste, qsizetype letzte);
    void umstellen(const std::vector<qsizetype>& alt);
    void fremdeAenderung();

    Vokabelliste& m_liste;
    // Parallel to the rows; a null text is one still to be made.
    std::vector<QString> m_texte;
    QString m_gesucht;
    bool m_gilt = false;
    bool m_suchtGerade = false;
};
