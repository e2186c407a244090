"""The theme: a zither wandering over the pentatonic scale, above a slow bass."""

import random

from studio.sound import Sound, Voice

SCALE = ("A3", "B3", "D4", "E4", "F#4", "A4", "B4", "D5", "E5")
TONIC = SCALE.index("D4")
BASS = (("D3", "A3"), ("B2", "F#3"), ("D3", "A3"), ("A2", "E3"))
BEAT = 60 / 66
PHRASE_BEATS = 16
REST_CHANCE = 1 / 3
GRACE_CHANCE = 0.3

# The seed of each phrase. The first comes back, which is what makes the walk a tune.
FORM = (11, 4, 11, 23)


def zither(note):
    return f"synth 2.4 pluck {note} lowpass 2400 fade .004 2.4 1.8 pad 0 1 reverb 60 norm -14"


def drone(note):
    return f"synth 8 sine {note} fade h 2 8 4 norm -29"


def phrase(seed, start):
    dice = random.Random(seed)
    degree = TONIC + 3
    for beat in range(PHRASE_BEATS - 2):
        if beat % 4 and dice.random() < REST_CHANCE:
            continue
        for offset in (0, 0.5) if dice.random() < GRACE_CHANCE else (0,):
            degree = min(max(degree + dice.choice((-2, -1, -1, 1, 1, 2)), 0), len(SCALE) - 1)
            yield Voice(zither(SCALE[degree]), (start + beat + offset) * BEAT, dice.uniform(0.7, 1))
    yield Voice(zither(SCALE[TONIC]), (start + PHRASE_BEATS - 2) * BEAT)


def bass():
    for index, chord in enumerate(BASS * 2):
        start = index * PHRASE_BEATS / 2 * BEAT
        yield Voice(zither(chord[0]), start, 0.7)
        yield from (Voice(drone(note), start) for note in chord)


def sounds():
    melody = [voice for index, seed in enumerate(FORM) for voice in phrase(seed, index * PHRASE_BEATS)]
    yield Sound("Music/Theme", melody + list(bass()), loop=len(FORM) * PHRASE_BEATS * BEAT)
