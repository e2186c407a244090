"""The watchtower's two views from the wall: a quiet night at the post, and a red dusk with an army on the ridge."""

import random

from pictures.sect import watchtower
from studio.architecture import GRANITE, TIMBER, block
from studio.landscape import FAR, MIDDLE, Landscape, washed
from studio.palette import CINNABAR, INK, OUTLINE, darker, lighter
from studio.picture import Picture
from studio.svg import edged, ellipse, glow, group, line, linear, path, rect, use

OUTLINED = edged(OUTLINE, 1.5)
WIDTH = 346
POST_HEIGHT, ALARM_HEIGHT = 192, 146


def parapet(top, height, width=WIDTH):
    """A stretch of wall with merlons, its walk `height` below their tops."""
    merlons = "".join(f"M{x},{top + 10}v-10h18v10" for x in range(6, width, 34))
    joints = "".join(f"M0,{y}H{width}" for y in range(top + 18, top + height, 9))
    joints += "".join(f"M{x + (y // 9 % 2) * 11},{y}v9" for y in range(top + 10, top + height - 9, 9) for x in range(0, width, 22))
    stone = linear(lighter(GRANITE, 0.1), darker(GRANITE, 0.35))
    return group(path(merlons + f"M0,{top + 10}H{width}V{top + height}H0Z", stone, **OUTLINED),
                 line(joints, "#6F6E66", 0.7, opacity=0.6))


def walkway(top, bottom):
    slabs = "".join(f"M{x},{top}l{(x - WIDTH / 2) * 0.25:.1f},{bottom - top}" for x in range(-20, WIDTH + 40, 40))
    return group(rect(0, top, WIDTH, bottom - top, linear("#8E8C84", "#5C5B56")),
                 line(slabs + f"M0,{top + 12}H{WIDTH}", "#3E3D3A", 0.8, opacity=0.5),
                 rect(0, top, WIDTH, 3, "#C9C7BC"))


def lantern_post(x, foot):
    return group(block(5, 52, TIMBER, y=foot, x=x), line(f"M{x},{foot - 50}h14", TIMBER, 3),
                 ellipse(24, 26, glow("#FFD27A"), at=(x + 14, foot - 32), opacity=0.7),
                 use("icon-lantern", at=(x + 14, foot - 34), scale=0.5))


def post():
    land = Landscape("jade", seed=31, width=WIDTH, height=POST_HEIGHT)
    return group(
        land.sky(130), land.orb((276, 38), 15),
        use("cloud-streak", at=(246, 58), scale=0.6, color="#9CCBB0", opacity=0.6),
        washed(land.ridge(128, 72, FAR, 7)), land.mist(118, 20),
        land.ridge(142, 50, MIDDLE, 5),
        use("pine", at=(24, 128), scale=0.55, color="#174A4A"),
        group(watchtower(), at=(176, 134), scale=1.2),
        parapet(118, 34), walkway(152, POST_HEIGHT),
        lantern_post(36, 152), group(lantern_post(0, 152), at=(WIDTH - 36, 0), scale=(-1, 1)),
        land.shade(160, INK, 0.35))


def war_flags(dice, crest_y, count):
    """Banners on poles, with a bristle of spears between them."""
    flags = []
    for index in range(count):
        x = 14 + index * (200 / count) + dice.uniform(-6, 6)
        y = crest_y + dice.uniform(-5, 5)
        flags.append(line(f"M{x:.1f},{y:.1f}v-26", "#2A1014", 1.4)
                     + path(f"M{x:.1f},{y - 26:.1f}l15,4l-4,5l4,5l-15,-2Z", darker(CINNABAR, 0.15), stroke="#2A1014",
                            stroke_width=0.8))
    spears = "".join(f"M{dice.uniform(0, 230):.1f},{crest_y + dice.uniform(-2, 8):.1f}v-{dice.uniform(8, 14):.1f}"
                     for _ in range(70))
    return group(line(spears, "#2A1014", 0.9, opacity=0.8), *flags)


def alarm():
    land = Landscape("ember", seed=13, width=WIDTH, height=ALARM_HEIGHT)
    dice = random.Random(13)
    smoke = (use("smoke", at=place, scale=size, color="#3A2A2E", opacity=0.55)
             for place, size in (((48, 92), 1.4), ((150, 84), 1.1), ((222, 96), 1.6)))
    beacon = group(ellipse(40, 40, glow("#FF9A40"), cy=-84, opacity=0.8),
                   use("fire-tongue", at=(0, -78), scale=0.55))
    return group(
        land.sky(112), land.orb((196, 40), 13),
        washed(land.ridge(108, 56, FAR, 7)), smoke,
        land.ridge(124, 40, MIDDLE, 5), war_flags(dice, 112, 7),
        land.mist(122, 16, 0.5),
        group(watchtower(), beacon, at=(294, 132), scale=1.02),
        parapet(120, ALARM_HEIGHT - 120), land.shade(20, INK, 0.25))


def pictures():
    yield Picture("Watchtower/Calm", WIDTH, POST_HEIGHT, post(), origin=(0, 0))
    yield Picture("Watchtower/Alarm", WIDTH, ALARM_HEIGHT, alarm(), origin=(0, 0))
