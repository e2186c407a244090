"""The money tree, hung with strings of coins under a golden sky, which shakes them loose."""

import random

from studio.landscape import FAR, Landscape, washed
from studio.palette import BRONZE, GOLD, INK, OUTLINE, PALE_GOLD, WHITE
from studio.picture import Picture
from studio.svg import circle, edged, ellipse, glow, group, line, linear, path, radial, rect, use

WIDTH, HEIGHT = 352, 250
BARK = "#6A3E24"
LEAVES = ("#2F8A5E", "#3FA56E", "#58BE7E")


def coin(x, y, size=1):
    face = radial(PALE_GOLD, "#D9A63A", BRONZE, cy=0.35, r=0.7)
    return group(circle(7, face, **edged(OUTLINE, 1)), path("M-2.4,-2.4h4.8v4.8h-4.8Z", "#5A3A18"), at=(x, y), scale=size)


def canopy(dice):
    clusters = []
    for _ in range(40):
        x, y = dice.uniform(-104, 104), dice.uniform(-166, -100)
        if (x / 110) ** 2 + ((y + 133) / 34) ** 2 > 1:
            continue
        radius = dice.uniform(17, 26)
        clusters.append(circle(radius, dice.choice(LEAVES), cx=x, cy=y, **edged(OUTLINE, 1.2)))
        clusters.append(circle(radius * 0.45, "#8FDCA0", cx=x - radius * 0.3, cy=y - radius * 0.35, opacity=0.45))
    return group(*clusters)


def strings(dice):
    """Red cords with a coin or three, hanging below the leaves."""
    hung = []
    for x in (-96, -62, -28, 8, 44, 78, 104):
        top = dice.uniform(-118, -104)
        length = dice.uniform(20, 36)
        hung.append(line(f"M{x},{top}V{top + length}", "#C8402F", 1.4))
        hung.extend(coin(x, top + length - 9 * i, 1 - 0.12 * i) for i in range(dice.randint(1, 3)))
    return group(*hung)


def boughs():
    """Thinner branches that carry on from the trunk's two arms up into the leaves."""
    drawn = []
    for bough, width in (("M-42,-98C-56,-108 -70,-118 -84,-130", 6), ("M36,-100C48,-112 58,-122 70,-134", 6),
                         ("M-42,-98C-40,-116 -30,-130 -20,-148", 5), ("M36,-100C30,-118 22,-132 10,-150", 5)):
        drawn.append(line(bough, OUTLINE, width + 3))
        drawn.append(line(bough, BARK, width))
    return group(*drawn)


def trunk():
    """A stout, twisting trunk that flares into roots and forks in two, with one shade, one highlight and bark lines."""
    outline = ("M-52,6C-40,2 -30,-2 -24,-10C-18,-22 -20,-40 -16,-54C-22,-66 -34,-80 -48,-94L-36,-102"
               "C-24,-90 -12,-78 -2,-68C6,-80 18,-92 30,-104L42,-96C30,-84 18,-70 14,-56"
               "C14,-40 14,-22 22,-10C28,-2 40,2 54,6C36,8 24,6 16,4C10,8 -6,8 -14,4C-24,6 -38,8 -52,6Z")
    shade = path("M4,-66C12,-78 22,-90 34,-100L42,-96C30,-84 18,-70 14,-56C14,-40 14,-22 22,-10C28,-2 40,2 54,6"
                 "C36,8 24,6 16,4C12,6 6,7 2,6C6,-14 6,-40 8,-56Z", "#4A2816", opacity=0.8)
    light = line("M-40,-92C-30,-80 -20,-68 -12,-56C-14,-42 -12,-28 -18,-10", "#A8764A", 3, opacity=0.9)
    bark = group(*(line(stroke, OUTLINE, 1.2, opacity=0.55) for stroke in (
        "M-4,-50C0,-42 -4,-36 -2,-28", "M4,-30C0,-22 4,-14 0,-4", "M-10,-24C-8,-18 -10,-12 -8,-6",
        "M-36,4C-28,2 -22,-2 -18,-6", "M36,4C28,2 22,-2 18,-6", "M-28,-80C-24,-76 -22,-72 -18,-70")))
    knot = group(ellipse(5, 7, "#3A2012", cx=-4, cy=-40, **edged(OUTLINE, 1.2)), ellipse(2, 3, "#7A4A2A", cx=-3, cy=-39))
    return group(path(outline, linear("#8A5A36", BARK), **edged(OUTLINE, 1.5)), shade, light, bark, knot)


def tree():
    dice = random.Random(8)
    return group(ellipse(110, 14, INK, cy=6, opacity=0.35), boughs(), trunk(), canopy(dice), strings(dice))


def grove():
    land = Landscape("sand", seed=17, width=WIDTH, height=HEIGHT)
    dice = random.Random(3)
    sparks = group(use("sparkle", at=(dice.uniform(20, WIDTH - 20), dice.uniform(16, 160)), scale=dice.uniform(0.2, 0.5),
                       color=WHITE, opacity=dice.uniform(0.5, 1)) for _ in range(14))
    frame = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, "none", **edged(GOLD, 1), opacity=0.7)
    return Picture("MoneyTree/Grove", WIDTH, HEIGHT,
                   group(land.sky(200), circle(130, glow(PALE_GOLD), cx=176, cy=120, opacity=0.6),
                         washed(land.ridge(200, 80, FAR, 6)), land.mist(186, 20),
                         rect(0, 200, WIDTH, HEIGHT - 200, linear("#8A6A3A", "#3A2A1A")), sparks, frame),
                   origin=(0, 0))


def pictures():
    yield grove()
    yield Picture("MoneyTree/Tree", 260, 250, tree(), origin=(130, 240))
