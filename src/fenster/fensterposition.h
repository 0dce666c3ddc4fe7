#pragma once

class Einstellungsspeicher;
class QWidget;

// Puts the window where the settings say: when the restore is off, a normal window of 12000 by
// 12000 twips at the top left; a stored left edge below 0 maximises; otherwise the stored place,
// kept whole on the screen's available area. Wayland lets no program place its own window, so
// there only the size and the maximised state are restored.
void fensterpositionAnwenden(QWidget& fenster, const Einstellungsspeicher& einstellungen);
// Notes where the window is: a maximised or minimised window stores only the left edge −1.
void fensterpositionSpeichern(const QWidget& fenster, Einstellungsspeicher& einstellungen);
