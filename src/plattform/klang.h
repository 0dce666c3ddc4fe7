#pragma once

#include <QString>

// The sound output: plays one of the program's sound resources without waiting for it, and cuts
// it short. A machine without a sound device stays silent; nothing here may block or fail the
// command that asked for the sound.
class Klang {
public:
    virtual ~Klang() = default;

    // Starts the sound at resource path `ressource` (":/sounds/…") and returns at once; a sound
    // still playing is replaced. An unknown resource plays nothing.
    virtual void abspielen(const QString& ressource) = 0;
    // Stops whatever is playing now; does nothing when all is quiet.
    virtual void anhalten() = 0;
};
