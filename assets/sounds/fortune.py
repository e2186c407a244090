"""Coins falling from the money tree, and the cards of a draw turning over."""

from studio.sound import Sound, Voice


def sounds():
    clink = "synth .12 sine {} sine {} remix - fade l 0 .12 .1 norm -20"
    yield Sound("SoundEffect/Coins",
                [Voice(clink.format(pitch, pitch * 2.4), at=0.1 * step) for step, pitch in enumerate((2637, 3136, 2794))])
    yield Sound("SoundEffect/Flip", [Voice("synth .07 pinknoise highpass 2500 fade 0 .07 .06 norm -22")])
