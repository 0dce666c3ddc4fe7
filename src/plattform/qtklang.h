#pragma once

#include "plattform/klang.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// Plays through Qt Multimedia. Each sound is decoded once, on its first use, and kept, so a
// switch sound costs nothing after that. Without an audio device Qt reports "playing" for ever;
// that is why nothing here ever waits for a sound to end.
class QtKlang : public QObject, public Klang {
    Q_OBJECT
public:
    explicit QtKlang(QObject* eltern = nullptr);
    ~QtKlang() override;

    void abspielen(const QString& ressource) override;
    void anhalten() override;

private:
    QSoundEffect* effekt(const QString& ressource);

    QHash<QString, QSoundEffect*> m_effekte;
    QSoundEffect* m_aktuell = nullptr;
};
