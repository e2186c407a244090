"""The second that a making takes: three blows on the anvil, or the furnace's roar and bubbling."""

from studio.sound import Sound, Voice


def sounds():
    blow = "synth .35 sine {} sine {} remix - fade l 0 .35 .35 norm -15"
    yield Sound("SoundEffect/Crafting",
                [Voice(blow.format(pitch, pitch * 2.76), at=0.3 * step) for step, pitch in enumerate((880, 880, 1175))])
    roar = Voice("synth 1 brownnoise lowpass 700 fade .25 1 .5 norm -15")
    bubbles = [Voice(f"synth .08 sine {pitch}-{pitch * 2} fade 0 .08 .05 norm -20", at=0.2 + 0.14 * step)
               for step, pitch in enumerate((260, 340, 300, 420, 380))]
    yield Sound("SoundEffect/Alchemy", [roar, *bubbles])
