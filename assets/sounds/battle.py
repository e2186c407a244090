"""The sounds of blows, of each family of skills, and of a battle's start and end."""

from studio.sound import Sound, Voice, effect

THUD = "synth .15 sine 180-50 overdrive 12 fade 0 .15 .12 norm -10"
SWISH = "synth .2 pinknoise highpass 1200 fade .05 .2 .14 norm -13"
DRUM = "synth .4 sine 110-45 overdrive 6 fade 0 .4 .36 norm -9"

EFFECTS = {
    "NormalAttackClose": (THUD, "synth .08 whitenoise bandpass 1800 1400 fade 0 .08 .07 norm -15"),
    "NormalAttackRemote": ("synth .16 sine 760-170 fade 0 .16 .13 norm -13", SWISH),
    "Dodge": ("synth .22 pinknoise bandpass 2600 1200 fade .1 .22 .11 norm -16",),
    "Block": ("synth .3 sine 1240 fade l 0 .3 .3 norm -14", "synth .22 sine 1870 fade l 0 .22 .22 norm -17", THUD),
    "SkillConjure": ("synth .55 sine 294-1175 tremolo 22 50 fade .25 .55 .15 norm -19",
                     "synth .55 pinknoise bandpass 3200 1500 fade .4 .55 .12 norm -23"),
    "SkillSlash": (SWISH, "synth .14 sine 2400-900 fade 0 .14 .12 norm -21", THUD),
    "SkillSword": (SWISH, "synth .4 sine 2349 fade l 0 .4 .4 norm -17", "synth .3 sine 3520 fade l 0 .3 .3 norm -22"),
    "SkillFire": ("synth .5 brownnoise lowpass 900 overdrive 14 fade .03 .5 .4 norm -11",
                  "synth .4 whitenoise highpass 3000 tremolo 37 90 fade 0 .4 .35 norm -25"),
    "SkillIce": ("synth .25 whitenoise highpass 5000 fade 0 .25 .23 norm -18",
                 "synth .35 sine 2960 fade l 0 .35 .35 norm -18", "synth .3 sine 3951 fade l 0 .3 .3 norm -21"),
    "SkillWater": ("synth .6 pinknoise bandpass 900 900 tremolo 9 45 fade .08 .6 .4 norm -11",
                   "synth .12 sine 320-820 fade 0 .12 .08 norm -20"),
    "SkillThunder": ("synth .1 whitenoise overdrive 20 fade 0 .1 .08 norm -15",
                     "synth .7 brownnoise lowpass 320 tremolo 17 60 fade 0 .7 .6 norm -8"),
    "SkillWood": ("synth .3 pinknoise highpass 2400 tremolo 30 80 fade .03 .3 .2 norm -16",
                  "synth .09 sine 620-480 fade 0 .09 .08 norm -13"),
    "SkillEarth": (DRUM, "synth .55 brownnoise lowpass 500 tremolo 26 70 fade 0 .55 .45 norm -11"),
    "SkillWind": ("synth .5 pinknoise bandpass 1100 500 tremolo 7 60 fade .15 .5 .3 norm -11",),
    "SkillCurse": ("synth .55 triangle 233-147 tremolo 11 60 fade .05 .55 .35 norm -14",
                   "synth .55 sine 330-208 fade .05 .55 .35 norm -18"),
}

# notes, the seconds between them, how long each rings
PHRASES = {
    "Restore": ("A5 D6 F#6", 0.06, 0.5),
    "SkillRevive": ("D5 F#5 A5 D6 F#6", 0.07, 0.8),
    "Success": ("D4 F#4 A4 B4 D5 A5", 0.11, 1.3),
    "Fail": ("B4 F#4 E4 B3", 0.24, 1.3),
}


def phrase(notes, step, ring):
    pluck = f"synth {ring} pluck {{}} lowpass 4200 fade 0 {ring} {ring * 0.7:.2f} norm -15"
    return [Voice(pluck.format(note), at=step * index) for index, note in enumerate(notes.split())]


def sounds():
    for name, recipes in EFFECTS.items():
        yield effect(f"SoundEffect/{name}", *recipes)
    for name, terms in PHRASES.items():
        yield Sound(f"SoundEffect/{name}", phrase(*terms))
    yield Sound("SoundEffect/WarDrum", [Voice(DRUM, at=time) for time in (0, 0.16, 0.42)])
