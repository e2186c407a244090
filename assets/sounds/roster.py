"""The ring of the anvil, and the sigh of something dissolving."""

from studio.sound import Sound, Voice, effect


def sounds():
    yield effect("SoundEffect/Enhance",
                 "synth .05 whitenoise highpass 2000 fade 0 .05 .045 norm -18",
                 "synth .55 sine 1175 fade l 0 .55 .55 norm -16",
                 "synth .4 sine 3170 fade l 0 .4 .4 norm -22")
    breath = Voice("synth .6 pinknoise bandpass 1400 900 fade .25 .6 .3 norm -20")
    drops = [Voice(f"synth .4 pluck {note} lowpass 4000 fade 0 .4 .3 norm -19", at=0.07 * step)
             for step, note in enumerate(("B5", "A5", "F#5", "E5"))]
    yield Sound("SoundEffect/Resolve", [breath, *drops])
