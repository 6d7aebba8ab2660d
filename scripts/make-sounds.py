"""Renders the game's sounds to WAV files under the folder given: Sounds/*.wav (short effects)
and Music/*.wav (quiet loops whose last bar runs into their first, so they repeat without a seam).
Every note has a soft attack and release, so nothing clicks."""
import sys
import wave
from pathlib import Path

import numpy as np

RATE = 48000  # the output rate of the game: clips play without resampling


def tone(freq, seconds, attack=0.005, decay=None, harmonics=(1.0,), vibrato=0.0):
    """A note: a few sine harmonics under an attack and an exponential (or linear) fade."""
    t = np.arange(int(seconds * RATE)) / RATE
    phase = 2 * np.pi * freq * t
    if vibrato:
        phase += vibrato * np.sin(2 * np.pi * 5.0 * t)
    wave_ = sum(a * np.sin((i + 1) * phase) for i, a in enumerate(harmonics))
    env = np.minimum(1.0, t / attack)
    env *= np.exp(-t / decay) if decay else np.ones_like(t)
    release = min(len(t), int(0.01 * RATE))
    env[-release:] *= np.linspace(1.0, 0.0, release)
    return wave_ * env


def sweep(f0, f1, seconds, decay):
    t = np.arange(int(seconds * RATE)) / RATE
    freq = f0 * (f1 / f0) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    env = np.minimum(1.0, t / 0.004) * np.exp(-t / decay)
    release = int(0.01 * RATE)
    env[-release:] *= np.linspace(1.0, 0.0, release)
    return np.sin(phase) * env


def place(parts, total):
    out = np.zeros(int(total * RATE))
    for start, sound in parts:
        at = int(start * RATE)
        end = min(len(out), at + len(sound))
        out[at:end] += sound[: end - at]
    return out


def normalise(samples, peak):
    return samples * (peak / max(1e-9, np.max(np.abs(samples))))


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    data = (np.clip(samples, -1, 1) * 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())


def note(name):
    """Frequency of a note name like 'C5' or 'F#4'."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2 ** ((steps[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


BELL = (1.0, 0.35, 0.12, 0.05)


def effects():
    yield "tap", tone(note("A5"), 0.09, attack=0.002, decay=0.025, harmonics=(1.0, 0.2))
    yield "fill", sweep(420, 880, 0.16, 0.05)
    chime = [(0.0, tone(note("E5"), 0.5, decay=0.15, harmonics=BELL)), (0.09, tone(note("B5"), 0.6, decay=0.18, harmonics=BELL))]
    yield "color_done", place(chime, 0.7)
    arpeggio = [(i * 0.11, tone(note(n), 1.4 - i * 0.11, decay=0.45, harmonics=BELL))
                for i, n in enumerate(["C5", "E5", "G5", "C6", "E6"])]
    yield "picture_done", place(arpeggio, 1.5)
    yield "popup_open", sweep(300, 650, 0.18, 0.07) * 0.8
    yield "popup_close", sweep(600, 300, 0.16, 0.06) * 0.8
    coins = [(0.0, tone(note("B5"), 0.3, decay=0.08, harmonics=BELL)), (0.07, tone(note("E6"), 0.35, decay=0.1, harmonics=BELL))]
    yield "coins", place(coins, 0.45)


def pad(freqs, seconds):
    """A slow-swelling chord: soft attack and release over the whole length."""
    t = np.arange(int(seconds * RATE)) / RATE
    env = np.sin(np.pi * t / seconds) ** 2
    return sum(np.sin(2 * np.pi * f * t) + 0.2 * np.sin(4 * np.pi * f * t) for f in freqs) * env / len(freqs)


def loop(chords, melody, bar_seconds, beats_per_bar):
    """Chords one per bar with a plucked melody on the beats; the tails past the end are folded
    onto the start, so the loop repeats seamlessly."""
    total = len(chords) * bar_seconds
    out = np.zeros(int(total * RATE))
    beat = bar_seconds / beats_per_bar

    def add(start, sound):
        at = int(start * RATE) % len(out)
        for i in range(0, len(sound), len(out)):
            piece = sound[i : i + len(out)]
            head = min(len(piece), len(out) - at)
            out[at : at + head] += piece[:head]
            out[: len(piece) - head] += piece[head:]

    for i, chord in enumerate(chords):
        add(i * bar_seconds - bar_seconds * 0.25, pad([note(n) for n in chord], bar_seconds * 1.5) * 0.5)
    for i, name in enumerate(melody):
        if name:
            add(i * beat, tone(note(name), beat * 3, attack=0.01, decay=beat * 0.8, harmonics=BELL) * 0.35)
    return out


def music():
    lobby_chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 2
    lobby_melody = ["E5", None, "G5", None, "C5", None, "D5", None, "A4", None, "C5", None, "E5", None, None, None,
                    "F5", None, "E5", None, "C5", None, "A4", None, "G4", None, "B4", None, "D5", None, None, None] * 2
    yield "lobby", loop(lobby_chords, lobby_melody, 3.0, 8)
    coloring_chords = [["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"]] * 2
    coloring_melody = ["F#5", None, None, "A5", None, None, "E5", None, "D5", None, None, None, None, None, None, None,
                       "B4", None, None, "D5", None, None, "C#5", None, "A4", None, None, None, None, None, None, None] * 4
    yield "coloring", loop(coloring_chords, coloring_melody, 4.0, 8)


def main():
    root = Path(sys.argv[1])
    for name, samples in effects():
        write(root / "Sounds" / f"{name}.wav", normalise(samples, 0.6))
    for name, samples in music():
        write(root / "Music" / f"{name}.wav", normalise(samples, 0.3))


main()
