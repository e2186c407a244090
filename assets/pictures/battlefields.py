"""The five battle backgrounds: a landscape behind a railing, and a paved floor on which the figures stand out."""

import random
from dataclasses import dataclass

from studio.architecture import pagoda
from studio.landscape import FAR, MIDDLE, NEAR, Landscape, washed
from studio.motifs import trigram_ring
from studio.palette import CINNABAR, GOLD, OUTLINE, PALE_GOLD, darker, lighter
from studio.picture import SCREEN_HEIGHT, SCREEN_WIDTH, backdrop
from studio.svg import circle, edged, ellipse, glow, group, line, linear, path, rect, use

HORIZON = 262
CENTRE = SCREEN_WIDTH / 2


@dataclass(frozen=True)
class Battlefield:
    palette: str
    floor: tuple
    """Its colours from far to near."""
    railing: str
    stamps: str
    """What stands behind the railing."""


def both_sides(drawing, inset, y):
    return group(drawing, at=(inset, y)) + group(drawing, at=(SCREEN_WIDTH - inset, y), scale=(-1, 1))


def war_flag(cloth):
    pennant = path("M1,-112H40Q35,-84 41,-52L21,-61L1,-52Z", cloth, **edged(OUTLINE, 1.2))
    return group(line("M0,0V-120M-3,-112H44", "#4A2610", 3), pennant,
                 circle(11, "none", at=(20, -88), **edged(GOLD, 1.2)),
                 use("sparkle", at=(20, -88), scale=0.9, color=PALE_GOLD), circle(3.5, GOLD, cy=-122))


def beacon():
    return group(circle(46, glow("#FF9A3E"), cy=-62, opacity=0.7), use("fx-flame", at=(0, -68), scale=0.6),
                 path("M-17,-52H17L9,-38H4V0H-4V-38H-9Z", "#2A1A20", **edged("#8F6A2E", 1.2)))


def great_wheel():
    return group(circle(120, glow("#CFF4D8"), opacity=0.3), group(trigram_ring("#F8F3D4"), scale=1.75, opacity=0.55),
                 at=(CENTRE, 172))


BATTLEFIELDS = {
    "Stage": Battlefield("dusk", ("#B08C8C", "#6E6078", "#2E3048"), "#D8BDB0",
                         use("peach-tree", at=(16, HORIZON), scale=1.3)
                         + use("pine", at=(398, HORIZON - 8), scale=(-0.8, 0.8), color="#3B3562")),
    "Challenge": Battlefield("jade", ("#7FAE9C", "#3F6E6C", "#16303A"), "#BFD8C4",
                             great_wheel() + both_sides(use("pine", color="#174A4A"), 10, HORIZON - 6)),
    "Tower": Battlefield("night", ("#5F8C9C", "#35546E", "#141F38"), "#A8C2D0",
                         group(pagoda(), at=(338, HORIZON - 4), scale=1.55)
                         + use("cloud", at=(52, HORIZON - 22), color="#8FBDC4")),
    "Arena": Battlefield("sand", ("#D8B484", "#96704E", "#40291F"), CINNABAR,
                         both_sides(war_flag(CINNABAR), 14, HORIZON)
                         + both_sides(group(war_flag("#24708C"), scale=0.72), 78, HORIZON)),
    "Invade": Battlefield("ember", ("#9A5440", "#54323A", "#1E141E"), "#6E4A48", both_sides(beacon(), 44, HORIZON)),
}


def railing(stone):
    edge = edged(darker(stone, 0.55), 0.8)
    post = rect(-3.5, -30, 7, 32, stone, **edge) + circle(4.4, lighter(stone, 0.2), cy=-33, **edge)
    rails = (rect(-2, y, SCREEN_WIDTH + 4, 4, darker(stone, 0.1), **edge) for y in (-23, -10))
    return group(rails, (group(post, at=(x, 0)) for x in range(0, SCREEN_WIDTH + 1, 45)),
                 rect(-2, 0, SCREEN_WIDTH + 4, 5, darker(stone, 0.2), **edge), at=(0, HORIZON))


def floor(colors, seed):
    """Courses of flagstones that widen towards the viewer."""
    far, middle, near = colors
    dice = random.Random(seed)

    def across(column, y):
        return CENTRE + column * (34 + (y - HORIZON) * 0.14)

    stones, top, depth = [], HORIZON, 15
    for course in range(12):
        bottom = top + depth
        for column in (index + course % 2 / 2 for index in range(-7, 7)):
            corners = (f"M{across(column, top):.1f},{top:.1f}H{across(column + 1, top):.1f}"
                       f"L{across(column + 1, bottom):.1f},{bottom:.1f}H{across(column, bottom):.1f}Z")
            stones.append(path(corners, dice.choice((far, near)), fill_opacity=dice.uniform(0, 0.13),
                               stroke_opacity=0.4, **edged(near, 0.8)))
        top, depth = bottom, depth * 1.17
    return group(rect(0, HORIZON, SCREEN_WIDTH, SCREEN_HEIGHT - HORIZON, linear((0, far), (0.3, middle), (1, near))),
                 stones, ellipse(190, 150, glow(far), at=(CENTRE, 440), opacity=0.3),
                 group(trigram_ring(lighter(far, 0.5)), at=(CENTRE, 478), scale=(3.3, 2.1), opacity=0.13))


def battlefield(field, seed):
    land = Landscape(field.palette, seed)
    return group(land.sky(HORIZON), land.orb((CENTRE, 172), 36),
                 use("cloud-streak", at=(CENTRE - 34, 196), color=land.palette.mist, opacity=0.7),
                 washed(land.ridge(HORIZON + 6, 92, FAR, 7), land.peak(96, HORIZON + 20, 110, MIDDLE),
                        land.peak(12, HORIZON + 30, 190, NEAR), land.peak(392, HORIZON + 30, 176, NEAR)),
                 land.mist(HORIZON - 8, 24), field.stamps, floor(field.floor, seed), railing(field.railing))


def pictures():
    for seed, (kind, field) in enumerate(BATTLEFIELDS.items()):
        yield backdrop(f"Map/{kind}", battlefield(field, seed + 20))
