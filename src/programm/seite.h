#pragma once

// The pages of the main window, by the numbers that the whole program uses for them.
enum Seite : int {
    SeiteLesen = 0,
    SeiteListe = 1,
    SeiteLernen = 2,
    SeiteEinfuegen = 3,
    SeiteAendern = 4,
    SeiteLoeschen = 5,
    SeitePlusDatei = 6,
    SeiteHilfe = 7,
    SeiteFehler = 8,
    SeiteStatistik = 9,
    SeiteText = 10,
    SeiteDruck = 11,
    SeiteEinstellungen = 12,
    SeiteOrdnerdateien = 13,
    SeiteMerkdateien = 14,
    SeiteKonvertieren = 15,
};
