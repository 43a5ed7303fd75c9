#!/usr/bin/env python3
"""Synthesises the game's sound effects: short bells, plucks and swishes in the music's palette.

Every effect is built from the same voices as the music (the plucked music-box comb of
make_music.py, soft sines) plus a little shaped noise for the swishes, so a tap sounds like
a note of the song rather than a click on top of it. Each effect is under 1.5 s and is
normalised to a peak below the music's own (make_music.PEAK), times its own loudness: a
tap or a tick is quieter than the reward's fanfare. The output is deterministic (seeded
noise, fixed Ogg serial numbers), so regenerating gives the same files. Standard library
only, plus `oggenc` (vorbis-tools) for the encoding.

    python3 tools/make_sounds.py                 # writes assets/sounds/*.ogg
    python3 tools/make_sounds.py --out DIR --keep-wav
"""

import argparse
import array
import math
import pathlib
import random
import shutil
import sys
import tempfile

import make_music
from make_music import RATE, frequency, music_box

# The loudest an effect may be: a good step under the music's peaks, so effects sit under the
# song. Each effect's loudness (below) scales this down further.
PEAK = 0.45
assert PEAK < make_music.PEAK
LONGEST = 1.5  # seconds; the game's rate limits assume short sounds


class Mix:
    """A mono buffer of `seconds`; voices are added at a time in seconds."""

    def __init__(self, seconds):
        self.samples = array.array("d", bytes(8 * int(seconds * RATE)))

    def add(self, at, voice):
        start = int(round(at * RATE))
        for i, v in enumerate(voice):
            if start + i >= len(self.samples):
                break
            self.samples[start + i] += v

    def pcm16(self, loudness):
        top = max(abs(v) for v in self.samples) or 1.0
        scale = PEAK * loudness * 32767 / top
        # A last 10 ms fade: whatever rings on stops on silence, never on a step.
        fade = int(0.01 * RATE)
        n = len(self.samples)
        out = array.array("h", bytes(2 * n))
        for i, v in enumerate(self.samples):
            edge = min(1.0, (n - i) / fade)
            out[i] = int(round(v * scale * edge))
        return out


def pluck(note, seconds, loudness=1.0):
    return music_box(frequency(note), seconds, loudness)


def sweep(f_from, f_to, seconds, loudness=1.0):
    """A soft sine gliding from one pitch to another, swelling in and fading out: a swish."""
    count = int(seconds * RATE)
    out = array.array("d", bytes(8 * count))
    phase = 0.0
    for i in range(count):
        t = i / count
        f = f_from * (f_to / f_from) ** t
        phase += 2 * math.pi * f / RATE
        env = math.sin(math.pi * t) ** 2
        out[i] = loudness * env * (math.sin(phase) + 0.2 * math.sin(2 * phase))
    return out


def breath(seconds, seed, loudness=1.0, brightness=0.35, rise=0.3):
    """Noise through a gentle one-pole filter, rising and falling: air, a paper rustle."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = array.array("d", bytes(8 * count))
    low = 0.0
    for i in range(count):
        t = i / count
        low += brightness * (rng.uniform(-1, 1) - low)
        env = min(1.0, t / rise) * (1 - t) ** 2 if rise > 0 else (1 - t) ** 2
        out[i] = loudness * env * low
    return out


def click(seconds, seed, loudness=1.0):
    """A short bright noise tick with a fast decay (the camera's leaf, the draw's wheel)."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = array.array("d", bytes(8 * count))
    prev = 0.0
    for i in range(count):
        noise = rng.uniform(-1, 1)
        # First difference: takes the low rumble out, leaves the sparkle.
        out[i] = loudness * math.exp(-40 * i / RATE) * (noise - prev)
        prev = noise
    return out


# Each effect: its length, its loudness (0..1 of PEAK) and how it is played.
def tap(m):
    m.add(0.0, pluck("E6", 0.18))


def tab(m):
    m.add(0.0, pluck("C6", 0.16, 0.8))
    m.add(0.06, pluck("G6", 0.2))


def item_on(m):
    for k, note in enumerate(("C6", "E6", "G6")):
        m.add(0.05 * k, pluck(note, 0.3, 0.7 + 0.15 * k))


def item_off(m):
    m.add(0.0, pluck("G5", 0.2, 0.9))
    m.add(0.07, pluck("C5", 0.26))


def colour(m):
    # Two bells a breath apart in pitch shimmer against each other.
    m.add(0.0, music_box(frequency("A6"), 0.34, 0.8))
    m.add(0.0, music_box(frequency("A6") * 1.006, 0.34, 0.6))
    m.add(0.03, pluck("E6", 0.3, 0.4))


def random_dress(m):
    m.add(0.0, breath(0.5, seed=7, loudness=0.5))
    rng = random.Random(11)
    scale = ("C6", "D6", "E6", "G6", "A6", "C7")
    for k in range(7):
        m.add(0.05 + 0.055 * k, pluck(rng.choice(scale), 0.22, 0.55))
    m.add(0.45, pluck("C7", 0.35, 0.7))


def save(m):
    for k, note in enumerate(("C6", "E6", "G6", "C7")):
        m.add(0.09 * k, pluck(note, 1.1 - 0.09 * k, 0.8))


def delete(m):
    m.add(0.0, breath(0.32, seed=3, loudness=0.8, brightness=0.2, rise=0.15))
    m.add(0.0, sweep(660, 330, 0.3, 0.6))


def shutter(m):
    m.add(0.0, click(0.06, seed=5))
    m.add(0.09, click(0.08, seed=6, loudness=0.8))
    m.add(0.02, breath(0.18, seed=8, loudness=0.25, brightness=0.6, rise=0.1))


def draw_tick(m):
    m.add(0.0, click(0.02, seed=9, loudness=0.6))
    m.add(0.0, pluck("B6", 0.07, 0.7))


def draw_land(m):
    m.add(0.0, pluck("G5", 0.8, 0.8))
    m.add(0.12, pluck("C6", 0.78, 1.0))
    m.add(0.12, pluck("E6", 0.78, 0.5))


def hearts(m):
    # A sparkle climbing the major pentatonic: the hearts fly up to the count.
    scale = ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7")
    for k, note in enumerate(scale):
        m.add(0.07 * k, pluck(note, 0.3, 0.5 + 0.05 * k))


def multiplier(m):
    for k, note in enumerate(("G5", "C6", "E6", "G6")):
        m.add(0.06 * k, pluck(note, 0.25, 0.7))
    for note in ("C6", "E6", "G6", "C7"):
        m.add(0.26, pluck(note, 0.5, 0.45))


def fanfare(m):
    # Three quick notes up, then the chord held: a small trumpet call played on bells.
    for k, note in enumerate(("C6", "E6", "G6")):
        m.add(0.1 * k, pluck(note, 0.3, 0.8))
    for note in ("C6", "E6", "G6", "C7"):
        m.add(0.32, pluck(note, 1.05, 0.55))
    m.add(0.32, make_music.soft_bass(frequency("C4"), 0.9, 0.4))


def locked(m):
    # Two low plucks a half step apart: not here, not yet, said gently.
    m.add(0.0, pluck("E4", 0.2, 1.0))
    m.add(0.1, pluck("Eb4", 0.24, 0.9))


def popup_open(m):
    m.add(0.0, sweep(520, 1040, 0.22, 0.8))
    m.add(0.12, pluck("C6", 0.15, 0.35))


def popup_close(m):
    m.add(0.0, sweep(1040, 520, 0.2, 0.8))


# (name, seconds, loudness, builder). The names are the ones the game's sound catalogue lists.
EFFECTS = [
    ("tap", 0.2, 0.55, tap),
    ("tab", 0.28, 0.6, tab),
    ("item_on", 0.42, 0.7, item_on),
    ("item_off", 0.36, 0.65, item_off),
    ("colour", 0.36, 0.6, colour),
    ("random_dress", 0.82, 0.75, random_dress),
    ("save", 1.3, 0.9, save),
    ("delete", 0.34, 0.7, delete),
    ("shutter", 0.3, 0.8, shutter),
    ("draw_tick", 0.08, 0.45, draw_tick),
    ("draw_land", 0.92, 0.85, draw_land),
    ("hearts", 0.82, 0.75, hearts),
    ("multiplier", 0.78, 0.85, multiplier),
    ("fanfare", 1.4, 1.0, fanfare),
    ("locked", 0.36, 0.6, locked),
    ("popup_open", 0.3, 0.5, popup_open),
    ("popup_close", 0.22, 0.45, popup_close),
]


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets" / "sounds")
    parser.add_argument("--keep-wav", action="store_true", help="also keep the WAV next to each OGG")
    args = parser.parse_args()
    if not shutil.which("oggenc"):
        sys.exit("make_sounds: oggenc not found (apt-get install vorbis-tools)")
    args.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        # Serial numbers after the music's, so no two of the game's Ogg files share one.
        for serial, (name, seconds, loudness, build) in enumerate(EFFECTS, start=101):
            if seconds >= LONGEST:
                raise ValueError(f"{name}: {seconds} s, effects are under {LONGEST} s")
            mix = Mix(seconds)
            build(mix)
            wav = pathlib.Path(scratch) / (name + ".wav")
            make_music.write_wav(wav, mix.pcm16(loudness))
            ogg = args.out / (name + ".ogg")
            make_music.encode(wav, ogg, serial)
            if args.keep_wav:
                shutil.copy(wav, args.out / wav.name)
            print(f"{ogg.relative_to(root) if ogg.is_relative_to(root) else ogg}: "
                  f"{seconds:.2f} s, {ogg.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main()
