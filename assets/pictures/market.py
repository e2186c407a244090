"""The market street at dusk, which heads the market popup."""

from pictures.roster import banner, lantern_post, sparks
from studio.architecture import GREEN_TILES, TIMBER
from studio.landscape import FAR, MIDDLE, Landscape, washed
from studio.palette import CINNABAR, GOLD
from studio.svg import circle, glow, group, line, linear, rect, use

WIDTH, HEIGHT = 352, 104


def bunting(left, right, y, sag):
    """A string of little pennants between two posts."""
    flags = (use("icon-banner", at=(left + (right - left) * share, y + sag * 4 * share * (1 - share) + 5), scale=0.16,
                 color=(CINNABAR, GOLD, GREEN_TILES)[index % 3])
             for index, share in enumerate(step / 8 for step in range(1, 8)))
    return line(f"M{left},{y}Q{(left + right) / 2},{y + 2 * sag} {right},{y}", TIMBER, 0.8) + group(flags)


def wares(x):
    """Coins and a gourd heaped on a crate before a stall."""
    return group(rect(-16, -12, 32, 12, "#8A5A36", rx=1.5, stroke=TIMBER, stroke_width=1),
                 use("icon-sycee", at=(-7, -16), scale=0.3, color="#F2C44B"),
                 use("icon-sycee", at=(6, -17), scale=0.26, color="#F2C44B"),
                 use("icon-gourd", at=(1, -24), scale=0.26, color="#F2B84B"), at=(x, 0))


def street():
    land = Landscape("dusk", seed=21, width=WIDTH, height=HEIGHT)
    stalls = group(use("stall", at=(-92, 0), scale=1.15, color=GREEN_TILES),
                   use("stall", at=(0, 2), scale=1.45, color=CINNABAR),
                   use("stall", at=(94, 0), scale=1.15, color="#3C6A9E"),
                   wares(-52), wares(50), at=(176, 92))
    return banner("Market/Stall", WIDTH, HEIGHT, land.sky(90), land.orb((64, 28), 12),
                  washed(land.ridge(100, 62, FAR, 6), land.ridge(104, 40, MIDDLE, 4)), land.mist(82, 12),
                  rect(0, 86, WIDTH, 18, linear("#5A4048", "#261C30")),
                  circle(70, glow("#FFC070"), at=(176, 64), opacity=0.55), bunting(18, 334, 22, 10),
                  lantern_post(30), group(lantern_post(0), at=(322, 0), scale=(-1, 1)),
                  stalls, sparks(land, 8, "#FFE9B8", 110, 250))


def pictures():
    yield street()
