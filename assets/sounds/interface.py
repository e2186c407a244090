"""The sounds of buttons, popups and rewards."""

from studio.sound import Sound, Voice, effect


def sounds():
    yield effect("SoundEffect/Tap", "synth .06 sine 900-500 fade 0 .06 .05 norm -14")
    yield effect("SoundEffect/Popup",
                 "synth .16 pinknoise bandpass 2200 1500 fade .06 .16 .1 norm -24",
                 "synth .3 pluck A4 lowpass 2000 fade 0 .3 .25 norm -17")
    chime = "synth .7 pluck {} lowpass 5000 fade 0 .7 .5 norm -14"
    yield Sound("SoundEffect/Reward",
                [Voice(chime.format(note), at=0.08 * step) for step, note in enumerate(("D5", "A5", "D6"))])
