#!/usr/bin/env python3
"""Synthesises the game's background music: three short music-box loops.

Each clip is a whole number of bars. Notes are mixed into a circular buffer, so the tail
of a note that rings past the last bar sounds under the first one: played back to back,
the end of a clip runs into its own beginning without a click. The output is
deterministic (no randomness, fixed Ogg serial numbers), so regenerating gives the same
files. Standard library only, plus `oggenc` (vorbis-tools) for the encoding.

    python3 tools/make_music.py                 # writes assets/music/*.ogg
    python3 tools/make_music.py --out DIR --keep-wav
"""

import argparse
import array
import math
import pathlib
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
PEAK = 0.7  # about -3 dBFS, headroom for the encoder

# Semitones above C of each note name; octave 4 is the one of middle C.
NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """'A4' -> 440.0; 'F#5', 'Bb3' also accepted."""
    name, rest = note[0], note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + NOTE_OFFSETS[name] + shift
    return 440.0 * 2 ** ((midi - 69) / 12)


def music_box(freq, seconds, loudness):
    """A plucked comb: a few bell-like partials, each fading faster than the one below."""
    partials = ((1.0, 1.0, 2.2), (2.0, 0.35, 3.5), (3.0, 0.12, 5.0), (5.4, 0.05, 8.0))
    count = int(seconds * RATE)
    attack = int(0.004 * RATE)
    out = array.array("d", bytes(8 * count))
    for ratio, gain, decay in partials:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        step = 2 * math.pi * f / RATE
        for i in range(count):
            t = i / RATE
            out[i] += gain * math.exp(-decay * t) * math.sin(step * i)
    for i in range(count):
        env = min(1.0, i / attack) if attack else 1.0
        # The last 30 ms fade to zero so a note never stops on a step.
        tail = min(1.0, (count - i) / (0.03 * RATE))
        out[i] *= loudness * env * tail
    return out


def soft_bass(freq, seconds, loudness):
    """A round sine bass with a slow swell and release: the pastel-pop floor."""
    count = int(seconds * RATE)
    rise, fall = 0.04 * RATE, 0.25 * RATE
    step = 2 * math.pi * freq / RATE
    out = array.array("d", bytes(8 * count))
    for i in range(count):
        env = min(1.0, i / rise, (count - i) / fall)
        out[i] = loudness * env * (math.sin(step * i) + 0.15 * math.sin(2 * step * i))
    return out


class Loop:
    """A circular mix buffer of `bars` bars."""

    def __init__(self, bpm, beats_per_bar, bars):
        self.beat = 60.0 / bpm
        self.bar = self.beat * beats_per_bar
        self.length = int(round(self.bar * bars * RATE))
        self.mix = array.array("d", bytes(8 * self.length))

    def add(self, at_beats, voice):
        start = int(round(at_beats * self.beat * RATE))
        for i, v in enumerate(voice):
            self.mix[(start + i) % self.length] += v

    def pcm16(self):
        top = max(abs(v) for v in self.mix) or 1.0
        scale = PEAK * 32767 / top
        return array.array("h", (int(round(v * scale)) for v in self.mix))


def chord_tones(root, quality):
    """Root position triad above `root` ('C4', 'maj' or 'min') as note frequencies."""
    base = frequency(root)
    third = 4 if quality == "maj" else 3
    return [base, base * 2 ** (third / 12), base * 2 ** (7 / 12)]


def render(song):
    loop = Loop(song["bpm"], song["beats"], len(song["chords"]))
    beats = song["beats"]
    # Accompaniment: a bass note on each bar and a broken chord in eighth notes.
    for bar, (root, quality, bass) in enumerate(song["chords"]):
        loop.add(bar * beats, soft_bass(frequency(bass), loop.bar * 0.95, 0.32))
        tones = chord_tones(root, quality)
        pattern = song["arpeggio"]
        for k, index in enumerate(pattern):
            at = bar * beats + k * beats / len(pattern)
            loop.add(at, music_box(tones[index], 1.2, 0.16))
    # Melody: (note or None for a rest, length in beats), one after another from beat 0.
    at = 0.0
    for note, length in song["melody"]:
        if note:
            loop.add(at, music_box(frequency(note), max(1.0, length * loop.beat + 0.8), 0.42))
        at += length
    total_beats = beats * len(song["chords"])
    if abs(at - total_beats) > 1e-9:
        raise ValueError(f"{song['name']}: melody is {at} beats, the loop {total_beats}")
    return loop


# Three gentle loops for a dress-up game: a lullaby, a waltz and a light pop tune.
SONGS = [
    {
        "name": "dress_up_lullaby",
        "bpm": 96, "beats": 4,
        "arpeggio": [0, 1, 2, 1, 0, 1, 2, 1],
        "chords": [("C4", "maj", "C3"), ("A3", "min", "A2"), ("F3", "maj", "F2"), ("G3", "maj", "G2")] * 2,
        "melody": [
            ("E5", 1), ("G5", 1), ("C6", 1.5), ("B5", 0.5),
            ("A5", 1), ("E5", 1), ("C5", 2),
            ("F5", 1), ("A5", 1), ("G5", 1), ("F5", 1),
            ("D5", 1.5), ("E5", 0.5), ("D5", 1), ("B4", 1),
            ("E5", 1), ("G5", 1), ("C6", 1), ("D6", 1),
            ("E6", 1), ("C6", 1), ("A5", 2),
            ("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1),
            ("G5", 2), ("D5", 1), ("G4", 1),
        ],
    },
    {
        "name": "ribbon_waltz",
        "bpm": 132, "beats": 3,
        "arpeggio": [0, 2, 1, 2, 0, 2],
        "chords": [("F3", "maj", "F2"), ("D3", "min", "D2"), ("Bb3", "maj", "Bb2"), ("C4", "maj", "C3"),
                   ("F3", "maj", "F2"), ("A3", "min", "A2"), ("Bb3", "maj", "Bb2"), ("C4", "maj", "C3")],
        "melody": [
            ("C6", 2), ("A5", 1),
            ("F5", 2), ("D5", 1),
            ("D6", 1.5), ("C6", 0.5), ("Bb5", 1),
            ("G5", 3),
            ("A5", 1), ("C6", 1), ("F6", 1),
            ("E6", 2), ("C6", 1),
            ("D6", 1), ("Bb5", 1), ("G5", 1),
            ("E5", 2), (None, 1),
        ],
    },
    {
        "name": "pastel_parade",
        "bpm": 112, "beats": 4,
        "arpeggio": [0, 2, 1, 2, 0, 2, 1, 2],
        "chords": [("G3", "maj", "G2"), ("E3", "min", "E2"), ("C4", "maj", "C3"), ("D4", "maj", "D3")] * 2,
        "melody": [
            ("B5", 0.5), ("D6", 0.5), ("B5", 0.5), ("G5", 0.5), ("A5", 1), ("B5", 1),
            ("G5", 1), ("E5", 1), ("B4", 2),
            ("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("C6", 1.5), ("B5", 0.5),
            ("A5", 1), ("F#5", 1), ("D5", 2),
            ("B5", 0.5), ("D6", 0.5), ("B5", 0.5), ("G5", 0.5), ("D6", 1), ("E6", 1),
            ("D6", 1), ("B5", 1), ("G5", 2),
            ("E6", 1), ("D6", 0.5), ("C6", 0.5), ("B5", 1), ("A5", 1),
            ("G5", 1.5), ("A5", 0.5), ("G5", 1), (None, 1),
        ],
    },
]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())


def encode(wav, ogg, serial):
    subprocess.run(["oggenc", "--quiet", "-q", "2", "--serial", str(serial), "-o", str(ogg), str(wav)],
                   check=True)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets" / "music")
    parser.add_argument("--keep-wav", action="store_true", help="also keep the WAV next to each OGG")
    args = parser.parse_args()
    if not shutil.which("oggenc"):
        sys.exit("make_music: oggenc not found (apt-get install vorbis-tools)")
    args.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for serial, song in enumerate(SONGS, start=1):
            loop = render(song)
            wav = pathlib.Path(scratch) / (song["name"] + ".wav")
            write_wav(wav, loop.pcm16())
            ogg = args.out / (song["name"] + ".ogg")
            encode(wav, ogg, serial)
            if args.keep_wav:
                shutil.copy(wav, args.out / wav.name)
            print(f"{ogg.relative_to(root) if ogg.is_relative_to(root) else ogg}: "
                  f"{loop.length / RATE:.2f} s, {ogg.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main()
