/*
 * Builds the about box as a notice: the program name with the build's version, two short
 * paragraphs on what the program does, and the program title.
 */
#include "menues/ueberkartuma.h"

#include "gemeinsam/textzeilen.h"

Frage ueberKartuma() {
    // QStringLiteral only accepts a string literal, so KARTUMA_VERSION must expand to one.
    return hinweis(QStringLiteral("Kartuma ") + QStringLiteral(KARTUMA_VERSION) + kZeilenende +
                       kZeilenende +
                       QStringLiteral("Vokabeln und Sätze lernen: Listen als Textdateien mit "
                                      "Fremdsprache, Übersetzung, Note und Anfangsposition "
                                      "lesen, lernen, bearbeiten und speichern.") +
                       kZeilenende + kZeilenende +
                       QStringLiteral("Jede richtige Antwort verbessert die Note einer Zeile; "
                                      "gelernte Zeilen werden übersprungen.") +
                       kZeilenende,
                   kProgrammtitel + QStringLiteral(" - Über Kartuma"));
}
