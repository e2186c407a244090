"""A sound as a generator describes it, and its baking to WAV."""

import array
import functools
import subprocess
import wave
from dataclasses import dataclass

RATE = 44100
_LOUDEST = 32767


@dataclass(frozen=True)
class Voice:
    recipe: str
    """A chain of sox effects that starts with `synth`."""
    at: float = 0
    """Seconds from the start of the sound."""
    gain: float = 1


@dataclass(frozen=True)
class Sound:
    path: str
    voices: list
    loop: float = 0
    """For music, its length in seconds: whatever rings past the end is folded onto the start, leaving no seam."""

    @property
    def file(self):
        return f"{self.path}.wav"

    def source(self):
        return repr((RATE, self.voices, self.loop))

    def bake(self, target):
        played = [(round(voice.at * RATE), voice.gain, _synthesise(voice.recipe)) for voice in self.voices]
        length = round(self.loop * RATE) or max(start + len(samples) for start, _, samples in played)
        mixed = [0.0] * length
        for start, gain, samples in played:
            for position, sample in enumerate(samples, start):
                mixed[position % length] += sample * gain
        headroom = _LOUDEST / max(_LOUDEST, *map(abs, mixed))
        with wave.open(str(target), "wb") as output:
            output.setparams((1, 2, RATE, length, "NONE", ""))
            output.writeframes(array.array("h", (int(sample * headroom) for sample in mixed)).tobytes())


def effect(path, *recipes):
    """A sound whose voices all start at once."""
    return Sound(path, [Voice(recipe) for recipe in recipes])


@functools.cache
def _synthesise(recipe):
    command = f"sox -R -V1 -n -t s16 -c 1 -r {RATE} - {recipe}".split()
    return array.array("h", subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)
