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


def tree():
    dice = random.Random(8)
    trunk = path("M-6,-60C-14,-90 -40,-100 -70,-128M2,-70C6,-100 20,-118 52,-134M-2,-80C-4,-110 -2,-130 4,-150",
                 "none", stroke=BARK, stroke_width=11)
    body = path("M-30,4C-18,-24 -16,-56 -10,-84L10,-84C16,-56 18,-24 30,4Z", linear("#8A5A36", BARK), **edged(OUTLINE, 1.5))
    roots = path("M-44,6Q-30,-2 -20,2M44,6Q30,-2 20,2", "none", stroke=BARK, stroke_width=5)
    return group(ellipse(110, 14, INK, cy=6, opacity=0.35), trunk, roots, body, canopy(dice), strings(dice))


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
