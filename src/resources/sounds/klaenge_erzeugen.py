#!/usr/bin/env python3
"""Synthesises Kartuma's ten switch sounds as 16-bit mono WAV files.

Run it from anywhere; it writes the files beside itself:

    python3 src/resources/sounds/klaenge_erzeugen.py

Only the standard library is used, and the noise comes from a seeded generator, so every run
writes the same bytes and the committed files can always be made again.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
# -3 dBFS leaves room for the resampling of the sound device without clipping.
PEAK = 10 ** (-3 / 20)


def samples(seconds):
    return int(round(seconds * RATE))


def envelope(n, attack, decay, release=0.012):
    """Soft raised-cosine attack, exponential decay, and a short fade so nothing clicks at the end."""
    a = max(1, samples(attack))
    r = max(1, samples(release))
    out = []
    for i in range(n):
        t = i / RATE
        g = math.exp(-t / decay) if decay > 0 else 1.0
        if i < a:
            g *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i >= n - r:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / r)
        out.append(g)
    return out


def tone(freq, seconds, attack=0.006, decay=0.12, overtones=((2, 0.25), (3, 0.08))):
    """A mellow bell-like note: the fundamental with a few quiet overtones that die faster."""
    n = samples(seconds)
    env = envelope(n, attack, decay)
    out = []
    for i in range(n):
        t = i / RATE
        v = math.sin(2 * math.pi * freq * t)
        for mult, level in overtones:
            v += level * math.exp(-t * mult * 4) * math.sin(2 * math.pi * freq * mult * t)
        out.append(v * env[i])
    return out


def glide(f_start, f_end, seconds, attack=0.01, decay=0.2, curve=1.0):
    """A tone whose pitch moves smoothly (exponentially) from f_start to f_end."""
    n = samples(seconds)
    env = envelope(n, attack, decay)
    out = []
    phase = 0.0
    for i in range(n):
        x = (i / max(1, n - 1)) ** curve
        f = f_start * (f_end / f_start) ** x
        phase += 2 * math.pi * f / RATE
        v = math.sin(phase) + 0.15 * math.sin(2 * phase)
        out.append(v * env[i])
    return out


def noise(seconds, seed, attack=0.002, decay=0.03, smooth=0.5):
    """Softened white noise: a one-pole low-pass takes the hiss out."""
    rng = random.Random(seed)
    n = samples(seconds)
    env = envelope(n, attack, decay, release=0.004)
    out = []
    y = 0.0
    for i in range(n):
        y += smooth * (rng.uniform(-1, 1) - y)
        out.append(y * env[i])
    return out


def pluck(freq, seconds, seed, damping=0.996):
    """A plucked string (Karplus-Strong): a short burst of noise ringing in a tuned delay line."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    n = samples(seconds)
    env = envelope(n, 0.002, 10.0)
    out = []
    for i in range(n):
        j = i % period
        v = line[j]
        line[j] = damping * 0.5 * (v + line[(j + 1) % period])
        out.append(v * env[i])
    return out


def silence(seconds):
    return [0.0] * samples(seconds)


def mix(length_seconds, *parts):
    """Lays each (start seconds, samples, level) part onto one track."""
    track = [0.0] * samples(length_seconds)
    for start, part, level in parts:
        offset = samples(start)
        for i, v in enumerate(part):
            if offset + i < len(track):
                track[offset + i] += level * v
    return track


def normalise(track):
    top = max(abs(v) for v in track) or 1.0
    return [v * PEAK / top for v in track]


def write(path, track):
    track = normalise(track)
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in track
    )
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# Note frequencies of the equal-tempered scale around the middle of a piano.
C5, CIS5, E5, G5, A5, C6 = 523.25, 554.37, 659.26, 783.99, 880.0, 1046.5
G6, C7 = 1568.0, 2093.0


def abgebrochen():
    # Two falling notes a minor third apart: "no, nothing happened".
    return mix(0.32, (0.0, tone(E5, 0.14, decay=0.08), 0.8),
               (0.11, tone(CIS5, 0.21, decay=0.09), 0.8))


def standard():
    # One soft, neutral bell.
    return tone(A5, 0.22, decay=0.07)


def blubb():
    # Two quick rising bubbles.
    return mix(0.24, (0.0, glide(260, 720, 0.09, attack=0.004, decay=0.05, curve=0.6), 1.0),
               (0.1, glide(330, 900, 0.12, attack=0.004, decay=0.05, curve=0.6), 0.8))


def einblenden():
    # Something appears: a glide upwards that settles on its note.
    return glide(420, 840, 0.26, attack=0.02, decay=0.14, curve=0.5)


def ausblenden():
    # Something goes away: the mirror of einblenden.
    return glide(840, 420, 0.26, attack=0.01, decay=0.12, curve=0.5)


def loeschen():
    # A short wipe of noise over a low, falling note.
    return mix(0.22, (0.0, noise(0.1, seed=6, decay=0.03, smooth=0.35), 0.6),
               (0.01, glide(300, 160, 0.2, attack=0.004, decay=0.06), 0.9))


def papierkorb():
    # Paper crumpled into a bin: a few rustles, then a dull knock.
    rustles = [(0.0, 0.5), (0.045, 0.8), (0.09, 0.6), (0.14, 0.9)]
    parts = [(start, noise(0.05, seed=70 + k, decay=0.015, smooth=0.6), level)
             for k, (start, level) in enumerate(rustles)]
    parts.append((0.2, glide(150, 90, 0.16, attack=0.003, decay=0.05), 1.2))
    return mix(0.38, *parts)


def speichern():
    # Kept: a rising major third.
    return mix(0.3, (0.0, tone(C5, 0.14, decay=0.08), 0.8), (0.09, tone(E5, 0.21, decay=0.1), 0.8))


def speichernharfe():
    # Kept, with a flourish: a plucked C major arpeggio.
    notes = [C5, E5, G5, C6]
    parts = [(k * 0.07, pluck(f, 0.55 - k * 0.07, seed=90 + k), 1.0) for k, f in enumerate(notes)]
    return mix(0.55, *parts)


def speichernhoch():
    # Kept, bright: a high fifth rung together.
    return mix(0.3, (0.0, tone(G6, 0.3, decay=0.09, overtones=((2, 0.1),)), 0.7),
               (0.0, tone(C7, 0.3, decay=0.08, overtones=((2, 0.05),)), 0.5))


SOUNDS = {
    "abgebrochen": abgebrochen,
    "standard": standard,
    "blubb": blubb,
    "einblenden": einblenden,
    "ausblenden": ausblenden,
    "loeschen": loeschen,
    "papierkorb": papierkorb,
    "speichern": speichern,
    "speichernharfe": speichernharfe,
    "speichernhoch": speichernhoch,
}


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, make in SOUNDS.items():
        track = make()
        write(os.path.join(folder, name + ".wav"), track)
        print(f"{name}.wav: {len(track) / RATE:.3f} s")


if __name__ == "__main__":
    main()
