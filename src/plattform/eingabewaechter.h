#pragma once

// The pending-input test of long loops: has the user pressed a key or a mouse button since the
// last ask? It is the only way to interrupt reading, saving and the other long runs.
class Eingabewaechter {
public:
    virtual ~Eingabewaechter() = default;

    // While long work runs, presses are taken as a wish to interrupt, not as input.
    virtual void langeArbeitBeginnt() = 0;
    virtual void langeArbeitEndet() = 0;
    // True once for each press noticed since the last ask. Cheap enough to call once a row.
    virtual bool eingabeAnstehend() = 0;
    // Whether long work runs now; the second timer then leaves its own work for later.
    virtual bool arbeitLaeuft() const = 0;
};

// Arms the watcher for the lifetime of a scope.
class LangeArbeit {
public:
    explicit LangeArbeit(Eingabewaechter& waechter) : m_waechter(waechter) {
        m_waechter.langeArbeitBeginnt();
    }
    ~LangeArbeit() { m_waechter.langeArbeitEndet(); }
    LangeArbeit(const LangeArbeit&) = delete;
    LangeArbeit& operator=(const LangeArbeit&) = delete;

private:
    Eingabewaechter& m_waechter;
};
