#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

class QTextDocument;
class Vokabelliste;

struct Druckseitenfuellung {
    enum class Ende {
        Fertig,
        // The page reached the height it may have.
        Voll,
        // `weiter` said stop.
        Abgebrochen,
    };
    qsizetype zeilen = 0;
    Ende ende = Ende::Fertig;
};

// Fills the empty print page `dokument`: the title line, the rows `zeilen` of `liste`, each
// foreign text bold with its translation in italics under it, and the count line
// "+++ n von N Zeilen +++" of the rows written. The rows go in a few hundred at a time: the box
// showing the page lays out every edit at once, and one edit of a few hundred thousand rows
// keeps it busy for minutes. Before each step `weiter` is asked with the rows written so far;
// false ends the rows there, as does a laid-out page that reached `hoechsthoehe`.
Druckseitenfuellung druckseiteFuellen(QTextDocument& dokument, const Vokabelliste& liste,
                                      const std::vector<qsizetype>& zeilen, qreal hoechsthoehe,
                                      const std::function<bool(qsizetype)>& weiter);
