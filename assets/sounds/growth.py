"""The sounds of a hero growing stronger, and of a breakthrough that fails."""

from studio.sound import Sound, Voice, effect


def run(notes, pace, ring=0.8):
    pluck = "synth {ring} pluck {note} lowpass 5000 fade 0 {ring} {tail} norm -16"
    return [Voice(pluck.format(note=note, ring=ring, tail=ring * 0.7), at=pace * step) for step, note in enumerate(notes)]


def sounds():
    gong = Voice("synth 1.8 sine 147 sine 221 sine 370 remix - tremolo 5 25 fade .01 1.8 1.7 norm -13")
    yield Sound("SoundEffect/LevelUp", run(("D4", "F#4", "A4", "D5"), 0.055, ring=0.6))
    yield Sound("SoundEffect/Ascend", [gong, *run(("D4", "A4", "D5", "E5", "F#5", "A5", "D6"), 0.07, ring=1.1)])
    yield Sound("SoundEffect/Setback", run(("A3", "F3", "D3"), 0.17))
    yield effect("SoundEffect/Tribulation",
                 "synth .35 whitenoise highpass 900 fade 0 .35 .33 norm -13",
                 "synth 1.7 brownnoise lowpass 260 tremolo 9 55 fade .03 1.7 1.4 norm -7")
    yield effect("SoundEffect/Equip",
                 "synth .1 pinknoise bandpass 3200 1200 fade 0 .1 .09 norm -18",
                 "synth .35 sine 1320 sine 1985 remix - fade 0 .35 .33 norm -20")
