"""The trial hub and its four places, the tower, the formation's court, and the marks of the adventure's progress."""

import random

from pictures.maps import junk, pavilion
from studio.architecture import (BLUE_TILES, GOLD_TILES, GRANITE, MARBLE, TIMBER, block, island, island_depth, roof,
                                 storey, terrace)
from studio.landscape import FAR, MIDDLE, NEAR, Landscape, washed
from studio.motifs import gilt_disc, rays, seal, trigram_ring
from studio.palette import CINNABAR, GILT, GOLD, INK, OUTLINE, PALE_GOLD, WHITE, darker, mix
from studio.picture import SCREEN_WIDTH, Picture, backdrop, icon
from studio.svg import (around, circle, edged, ellipse, glow, glyph, group, line, linear, mirrored, path, polar,
                        radial, rect, use)
from studio.wilds import peach, pine, rock

OUTLINED = edged(TIMBER, 1)
ELEMENT_COLORS = ("#EADB6E", "#5FD068", "#39BEFF", "#FF5557", "#C8945C")


def spire():
    tiers = range(6)
    storeys = (storey(-8 - 27 * tier, 62 - 7 * tier, 21, 3, door=tier == 0) for tier in tiers)
    roofs = (roof(-26 - 27 * tier, 100 - 9 * tier, 4 if tier == 5 else 52 - 7 * tier, 18 if tier == 5 else 10,
                  BLUE_TILES) for tier in tiers)
    return group(group(pine(), at=(-52, 0), scale=(-0.55, 0.55)), group(pine(), at=(54, 0), scale=0.45),
                 terrace(80, 7), storeys, roofs, circle(18, glow("#BFF4FF"), cy=-185),
                 use("gem-round", at=(0, -184), scale=0.7, color="#7FE3FF"),
                 use("cloud", at=(34, -92), scale=0.42, color=WHITE), use("cloud", at=(-34, -128), scale=0.34, color=WHITE))


def altar():
    def step(radius, y):
        return (path(f"M{-radius},{y}v7A{radius},{radius / 4} 0 0 0 {radius},{y + 7}v-7Z", GRANITE, **OUTLINED)
                + ellipse(radius, radius / 4, MARBLE, cy=y, **OUTLINED))

    banner = (line("M60,-6V-84", TIMBER, 2) + circle(3, GILT, at=(60, -86), **OUTLINED)
              + path("M60,-80H80V-44L70,-50L60,-44Z", CINNABAR, **OUTLINED))
    brazier = block(9, 22, GRANITE, y=-14, x=40) + use("icon-flame", at=(40, -44), scale=0.4)
    return group(mirrored(banner), glyph("斗", 13, PALE_GOLD, at=(-70, -66)), glyph("神", 13, PALE_GOLD, at=(70, -66)),
                 step(68, -6), step(52, -14), group(trigram_ring(CINNABAR), at=(0, -14), scale=(0.8, 0.2)),
                 mirrored(brazier), circle(44, glow("#FFE080"), cy=-58), use("icon-swords", at=(0, -56), scale=1.35))


def wheel():
    """A bladed wheel, 110 across."""
    blade = path("M-9,-41Q-6,-52 10,-55Q4,-48 8,-41Z", "#DCE4EC", **OUTLINED)
    spoke = path("M-2.6,-12L-4,-28L0,-36L4,-28L2.6,-12Z", GILT, **edged(TIMBER, 0.7))
    return group(around(10, blade), circle(36, "#5A1C1C", opacity=0.75), around(10, spoke),
                 circle(38, "none", **edged(TIMBER, 10)), circle(38, "none", **edged(GILT, 8)),
                 around(10, circle(2.2, CINNABAR, cy=-38)), gilt_disc(13, CINNABAR), use("taiji", scale=0.9))


def wheel_shrine():
    sword = use("blade", at=(58, -20), rotate=192, scale=0.85) + group(rock(), at=(54, 4), scale=0.55)
    return group(circle(70, glow("#FF9040"), cy=-66, opacity=0.7), terrace(84, 8, stair=22),
                 path("M-26,-9L-8,-66H8L26,-9Z", "#566078", **OUTLINED), group(wheel(), at=(0, -68)), mirrored(sword))


def ferry():
    return group(group(peach(), at=(-54, -1), scale=0.62), group(pavilion(), at=(-20, 0), scale=0.85),
                 group(junk(), at=(30, -52), scale=0.62), use("cloud", at=(40, -35), scale=0.56, color=WHITE),
                 group(rock(), at=(36, 3), scale=0.5))


# name: drawing, the island's radius, the height above the lawn
PLACES = {"Tower": (spire, 72, 204), "Arena": (altar, 84, 104), "Challenge": (wheel_shrine, 82, 138),
          "Travel": (ferry, 76, 100)}


def hub():
    land = Landscape("dusk", seed=11)
    yield backdrop("Trial/Backdrop", group(
        land.sky(430), land.orb((296, 168), 50), washed(land.ridge(420, 160, FAR, 7)), land.mist(400, 50),
        washed(land.ridge(600, 190, MIDDLE, 5)), land.mist(570, 56),
        washed(land.ridge(760, 170, MIDDLE), land.peak(-6, 760, 260, NEAR), land.peak(410, 760, 230, NEAR))))
    for name, (building, radius, rise) in PLACES.items():
        yield Picture(f"Trial/{name}", radius * 2 + 16, rise + island_depth(radius) + 2,
                      island(radius, seed=name) + building(), origin=(radius + 8, rise))


def paving(top, width, height, color):
    """Flagstones that run back to `top`."""
    courses = "".join(f"M0,{top + (height - top) * (row / 7) ** 1.5:.1f}h{width}" for row in range(8))
    seams = "".join(f"M{width / 2 + column * 36},{top}L{width / 2 + column * 76},{height}" for column in range(-6, 7))
    return (rect(0, top, width, height - top, linear(mix(color, WHITE, 0.15), darker(color, 0.35)))
            + line(courses + seams, darker(color, 0.6), 0.8, opacity=0.4))


def balustrade(y, width):
    posts = (block(6, 22, MARBLE, y=y, x=x) + circle(4, MARBLE, at=(x, y - 24), **edged(TIMBER, 0.9))
             for x in range(22, width, 45))
    return group(block(width + 4, 4, GRANITE, y=y - 13, x=width / 2), block(width + 4, 4, GRANITE, y=y, x=width / 2), posts)


def challenge():
    width, height = 345, 226
    land = Landscape("ember", 4, width, height)
    yield Picture("Trial/Battlefield", width, height, group(
        land.sky(160), washed(land.ridge(185, 120, MIDDLE)), land.mist(160, 24), paving(166, width, height, "#6C4040"),
        circle(130, glow("#FFB050"), at=(width / 2, 94), opacity=0.6)), origin=(0, 0), density=2)
    yield Picture("Trial/Wheel", 176, 176, group(wheel(), scale=1.55))


def tower_floor():
    """Floors stack without a seam: the wall runs on behind the roof."""
    def window(x):
        return group(circle(22, glow("#FFC860"), opacity=0.5), circle(14, "#FFD98A", **edged("#8A3A2A", 2)),
                     line("M-13,-5H13M-13,5H13M-5,-13V13M5,-13V13", "#8A3A2A", 1), at=(x, 12))

    wing = (window(72) + block(8, 116, CINNABAR, y=58, x=40) + block(8, 116, CINNABAR, y=58, x=104)
            + group(block(3, 13, CINNABAR, y=54, x=x, edge=0.6) for x in range(46, 124, 12))
            + block(82, 4, CINNABAR, y=43, x=81))
    lantern = line("M132,-24v10", TIMBER) + use("icon-lantern", at=(132, -4), scale=0.5)
    return group(rect(-104, -58, 208, 116, "#E8D8B8"), rect(-104, -26, 208, 30, linear((0, INK, 0.7), (1, INK, 0))),
                 path("M-31,54V16A31,31 0 0 1 31,16V54Z", radial("#4C3478", "#141028"), **edged(GOLD, 2)),
                 mirrored(wing + lantern), block(252, 6, GRANITE, y=58),
                 group(roof(0, 232, 160, 26, BLUE_TILES), at=(0, -24), scale=1.3))


def tower_hall():
    width, height = 345, 164
    pillars = (block(14, 112, CINNABAR, y=110, x=x) + block(20, 7, GOLD, y=112, x=x) for x in (22, 100, 245, 323))
    lanterns = (circle(26, glow("#FFB050"), at=(x, 34), opacity=0.6) + line(f"M{x},0v24", GOLD)
                + use("icon-lantern", at=(x, 34), scale=0.6) for x in (61, 284))
    return Picture("Tower/Hall", width, height, group(
        rect(0, 0, width, height, linear("#141028", "#3C3060")), circle(80, glow("#8C78E8"), at=(172, 56), opacity=0.7),
        group(trigram_ring(PALE_GOLD), at=(172, 54), scale=0.9, opacity=0.7), paving(106, width, height, "#6C6488"),
        pillars, lanterns, block(width + 4, 9, GOLD_TILES, y=8, x=width / 2)), origin=(0, 0), density=2)


def cloud_bank():
    dice = random.Random(2)
    rows = (use("cloud", at=(x + dice.uniform(-14, 14), y + dice.uniform(-5, 5)), color=color,
                scale=(dice.choice((-1.25, 1.25)), 1.25))
            for y, start, color in ((42, 0, "#7C9CB4"), (62, -40, "#A4C0CC"), (84, 10, "#5C7C9C"))
            for x in range(start, SCREEN_WIDTH + 60, 88))
    return rect(0, 44, SCREEN_WIDTH, 80, "#5C7C9C") + group(rows)


def tower():
    land = Landscape("night", seed=9)
    yield backdrop("Tower/Backdrop", group(
        land.sky(620), land.orb((48, 160), 30), washed(land.ridge(600, 200, FAR)), land.mist(580),
        washed(land.peak(0, 720, 330, MIDDLE), land.peak(405, 720, 290, MIDDLE))))
    yield Picture("Tower/Floor", 310, 116, tower_floor())
    yield Picture("Tower/Clouds", SCREEN_WIDTH, 120, cloud_bank(), origin=(0, 0), density=2)
    yield Picture("Tower/Ward", 64, 64, circle(32, glow("#A078FF")) + group(trigram_ring("#E4D4FF"), scale=0.52))
    yield Picture("Tower/Cleared", 72, 72, circle(36, glow("#FFD070"))
                  + group(seal(48, 24), glyph("已通关", 13, "#FFF3DC"), rotate=-10))
    yield icon("Tower/Swords", gilt_disc(23, radial("#F07850", "#8C2018")) + use("icon-swords", scale=0.72))
    yield tower_hall()


def formation():
    land = Landscape("jade", seed=6)
    yield backdrop("Formation/Backdrop", group(
        land.sky(170), land.orb((318, 84), 22), washed(land.ridge(200, 120, MIDDLE, 7)), land.mist(160, 22),
        paving(168, SCREEN_WIDTH, 720, "#4C7C7C"), balustrade(170, SCREEN_WIDTH),
        group(trigram_ring(PALE_GOLD), at=(203, 292), scale=(3.7, 2), opacity=0.2), land.shade(380, INK)))
    slabs = (ellipse(38, 12, fill, cy=y, **OUTLINED) for y, fill in ((3, GRANITE), (-2, MARBLE)))
    yield Picture("Formation/Dais", 82, 36, group(slabs, ellipse(30, 8.5, "none", cy=-2, **edged("#B8853A", 1.2))))
    yield Picture("Formation/Beam", 68, 76, path("M-29,30L-33,-38H33L29,30Q0,44 -29,30Z",
                                                 linear((0, "#9FF0DC", 0), (1, "#9FF0DC", 0.7))))
    beads = [polar(13, 72 * turn - 90) for turn in range(5)]
    yield icon("Formation/Elements", group(
        gilt_disc(23, "#1B3340"), circle(13, "none", **edged(GOLD, 1)),
        (circle(5.4, color, at=bead, **edged(OUTLINE, 1)) for bead, color in zip(beads, ELEMENT_COLORS))))


def adventure():
    yield Picture("Adventure/Dot", 16, 16, gilt_disc(5.5, "#1B3340"))
    yield Picture("Adventure/Boss", 26, 26, gilt_disc(11, "#8C2018") + glyph("王", 13, PALE_GOLD))
    yield Picture("Adventure/Here", 36, 36, circle(18, glow("#FFE080")) + gilt_disc(10, CINNABAR)
                  + use("icon-swords", scale=0.32))
    yield Picture("Adventure/Chest", 64, 64, circle(32, glow("#FFE080"), opacity=0.7)
                  + rays(31, PALE_GOLD, opacity=0.35) + use("icon-chest", scale=1.1))


def pictures():
    for family in (hub, challenge, tower, formation, adventure):
        yield from family()
