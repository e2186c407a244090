"""The recruiting terrace and the library that head their popups, and the back of a hero card before it turns."""

import random

from studio.landscape import FAR, MIDDLE, Landscape, washed
from studio.motifs import trigram_ring
from studio.palette import CINNABAR, GOLD, INK, LACQUER, OUTLINE, PALE_GOLD, WHITE
from studio.picture import Picture
from studio.svg import box, edged, glow, glyph, group, line, linear, rect, use, circle

WIDTH = 352
SPINES = ("#3F78B0", "#B8483A", "#3FA58A", "#8A5AC0", "#D9A53A", "#5A6E8A")


def banner(name, height, *layers):
    frame = rect(0.5, 0.5, WIDTH - 1, height - 1, "none", **edged(GOLD, 1), opacity=0.7)
    return Picture(name, WIDTH, height, group(*layers, frame), origin=(0, 0))


def sparks(dice, count, color, top, bottom):
    return group(use("sparkle", at=(dice.uniform(16, WIDTH - 16), dice.uniform(top, bottom)),
                     scale=dice.uniform(0.2, 0.5), color=color, opacity=dice.uniform(0.5, 1)) for _ in range(count))


def terrace():
    """Peaks at dawn behind an empty platform, on which the game stands the gate."""
    height = 196
    land = Landscape("dawn", seed=21, width=WIDTH, height=height)
    steps = group(*(rect(40 + 14 * step, 150 + 8 * step, WIDTH - 80 - 28 * step, 8, "#C9C2AE" if step % 2 else "#B5AE9A",
                         **edged(OUTLINE, 0.8)) for step in range(5)))
    return banner("Recruit/Terrace", height, land.sky(150), land.orb((70, 44), 18),
                  washed(land.ridge(150, 90, FAR, 6), land.peak(30, 170, 120, MIDDLE), land.peak(322, 170, 130, MIDDLE)),
                  land.mist(132, 22), rect(0, 146, WIDTH, height - 146, linear("#4C6E6A", INK)), steps,
                  use("pine", at=(30, 160), scale=0.9, color="#2C7560"),
                  use("peach-tree", at=(320, 162), scale=(-0.9, 0.9)), sparks(random.Random(5), 12, WHITE, 20, 120))


def shelf(x, y, dice):
    books = []
    left = x
    while left < x + 92:
        width = dice.uniform(7, 11)
        tall = dice.uniform(24, 32)
        books.append(rect(left, y - tall, width, tall, dice.choice(SPINES), rx=1, **edged(OUTLINE, 0.9)))
        books.append(line(f"M{left + 1.5},{y - tall + 5}h{width - 3}", PALE_GOLD, 1, opacity=0.7))
        left += width + 1
    return group(*books, rect(x - 4, y, 100, 5, "#6A3A22", **edged(OUTLINE, 0.9)))


def stacks():
    """A night library: shelves of bound volumes either side of a lit reading stand."""
    height = 176
    land = Landscape("night", seed=9, width=WIDTH, height=height)
    dice = random.Random(13)
    wall = rect(0, 0, WIDTH, height, linear("#2A1E2A", "#160F18"))
    window = group(circle(46, land.palette.sky[1], **edged(GOLD, 2)), group(trigram_ring(PALE_GOLD), scale=0.9),
                   at=(176, 78))
    shelves = group(*(shelf(x, y, dice) for x in (14, 246) for y in (56, 100, 144)))
    stand = group(rect(-30, -6, 60, 8, CINNABAR, **edged(OUTLINE, 1.2)), rect(-5, 2, 10, 30, "#6A3A22", **edged(OUTLINE, 1)),
                  at=(176, 142))
    return banner("Library/Stacks", height, wall, window, shelves, circle(60, glow("#7FE3FF"), at=(176, 100), opacity=0.35),
                  stand, rect(0, 166, WIDTH, 10, "#3A2426"), use("icon-lantern", at=(122, 30), scale=0.6),
                  use("icon-lantern", at=(230, 30), scale=0.6), sparks(dice, 10, PALE_GOLD, 20, 150))


def card_back():
    """Lacquer with a gold rim and the sect's seal: what a card shows until it turns."""
    drawing = (box(86, 118, LACQUER, rx=6, **edged(OUTLINE, 1.5)) + box(78, 110, "none", rx=4, **edged(GOLD, 1.4))
               + box(70, 102, "none", rx=3, **edged(GOLD, 0.6), opacity=0.6)
               + group(trigram_ring(GOLD), scale=0.62) + circle(17, CINNABAR, **edged(OUTLINE, 1.2))
               + glyph("玄", 20, PALE_GOLD))
    return Picture("Recruit/CardBack", 88, 120, drawing)


def pictures():
    yield from (terrace(), stacks(), card_back())
