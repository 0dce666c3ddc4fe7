#pragma once

#include <QString>

#include <functional>
#include <optional>

class Tagesstatistik;
struct Programm;
struct Textprogramm;

// The weekly statistics page for the browser, and the choice between it and the statistics file
// in the text editor.
class Wochenstatistikbefehle {
public:
    Wochenstatistikbefehle(Programm& programm, const Tagesstatistik& statistik);

    // A right click on the grade scale: the page, or the file in the text editor.
    void wahl();
    // "&Tabelle in HTML": builds the page of `datei` (empty: the statistics file) beside it,
    // with a copy of the file for spreadsheets, and opens the page in the browser.
    void seiteErstellen(const QString& datei = QString());

    // Where the text editor is looked up; tests give their own.
    void textprogrammSuche(std::function<std::optional<Textprogramm>()> suche) {
        m_textprogramm = std::move(suche);
    }

private:
    Programm& m_programm;
    const Tagesstatistik& m_statistik;
    std::function<std::optional<Textprogramm>()> m_textprogramm;
};
