"""The backdrops of the login and hero screens, a plain one for each palette, and what drifts across them."""

from studio.architecture import GRANITE, MARBLE, TIMBER, island, pagoda
from studio.landscape import FAR, MIDDLE, NEAR, PALETTES, Landscape, scene, washed
from studio.motifs import seal, trigram_ring
from studio.palette import GILT, GOLD, INK, WHITE
from studio.picture import Picture, backdrop
from studio.svg import circle, edged, ellipse, glow, glyph, group, line, mirrored, path, radial, use

# character, centre, size
TITLE = (("玄", (-126, -2), 92), ("枢", (-42, 11), 78), ("无", (34, -3), 76), ("限", (110, 7), 82))


def logo():
    def stamped(character, place, size):
        return group(glyph(character, size, "#050A12", at=(0, 4), **edged("#050A12", 8)),
                     glyph(character, size, "#4A2610", **edged("#4A2610", 5.4)),
                     glyph(character, size, GILT, **edged(GILT, 2.4)), at=place)

    signet = group(seal(22, 38), glyph("修", 14, "#FFF3DC", at=(0, -7.5)), glyph("仙", 14, "#FFF3DC", at=(0, 7.5)),
                   at=(168, -16), rotate=4)
    return group((stamped(*entry) for entry in TITLE), signet, use("sparkle", at=(-98, -30), scale=1.3, color=WHITE),
                 use("sparkle", at=(136, 34), scale=0.8, color=WHITE))


def moon():
    seas = (ellipse(rx, ry, "#E4D2A0", at=place, opacity=0.3)
            for place, rx, ry in (((59, -60), 22, 15), ((85, -16), 11, 16), ((-75, 0), 15, 20), ((-53, -66), 10, 8)))
    return group(circle(160, glow("#FFF4D2"), opacity=0.5),
                 circle(116, radial((0, "#FFFBE8"), (0.8, "#FBEFC8"), (1, "#F0DDA8"))), seas)


def flying_sword():
    wake = (path("M-168,59Q-122,44 -107,33T-62,15L-33,9L-35,1Q-97,8 -111,23T-147,48Z", "#BFF4FF", opacity=0.45)
            + path("M-150,51Q-118,37 -103,26T-62,11L-34,6V4Q-91,12 -105,24T-134,43Z", WHITE, opacity=0.9))
    glints = (use("sparkle", at=place, scale=size, color=WHITE)
              for place, size in (((-110, 5), 0.7), ((-124, 58), 0.5), ((-72, 37), 0.6)))
    return group(wake, ellipse(100, 20, glow("#39BEFF"), cx=6, opacity=0.5), use("blade", rotate=84, scale=(1.6, 3.1)),
                 glints)


def login():
    """The sky and the peaks are apart so that the moon can hang between them."""
    land = Landscape("night", seed=7)
    yield backdrop("Login/Sky", land.sky(518) + circle(250, glow("#9FD8D0"), at=(203, 372), opacity=0.4))
    yield backdrop("Login/Peaks", group(
        washed(land.ridge(570, 115, FAR, 7), land.peak(400, 590, 255, MIDDLE), land.peak(6, 590, 275, MIDDLE),
               land.peak(116, 610, 138, MIDDLE), land.peak(294, 610, 150, MIDDLE)),
        land.mist(566), use("pine", at=(14, 484), color="#174A4A"),
        washed(land.peak(392, 740, 290, NEAR), land.peak(0, 740, 310, NEAR)), land.shade(520, "#123A52", 0.7),
        land.shade(570, INK)))
    yield Picture("Login/Logo", 372, 112, logo())
    yield Picture("Login/Moon", 320, 320, moon(), density=2)
    yield Picture("Login/Sword", 280, 86, flying_sword(), origin=(172, 22))
    yield Picture("Login/Island", 60, 88, group(island(48, seed=1),
                                                use("pine", at=(-30, 0), scale=(-0.4, 0.4), color="#2C7560"),
                                                pagoda(), scale=0.52), origin=(31, 55))
    yield Picture("Login/Flourish", 312, 20, mirrored(line("M87,4H133", GOLD)
                                                      + use("curl", at=(143, 0), scale=(-0.8, 0.8), color=GOLD)))


def hero():
    land = Landscape("jade", seed=3)
    yield backdrop("Hero/Backdrop", group(
        land.sky(346), land.orb((203, 192), 92),
        washed(land.ridge(385, 115, FAR), land.peak(14, 410, 250, NEAR), land.peak(394, 410, 230, NEAR)),
        land.mist(370), land.shade(300, "#14464C"), land.shade(420, INK)))
    dais = (ellipse(66, 15, fill, cy=y, **edged(TIMBER, 1)) for y, fill in ((-1, GRANITE), (-5, MARBLE)))
    yield Picture("Hero/Platform", 180, 102, group(island(87, seed=2), dais,
                                                   group(trigram_ring("#B8853A"), at=(0, -5), scale=(1.2, 0.26))),
                  origin=(90, 24))


def pictures():
    yield from login()
    yield from hero()
    for seed, palette in enumerate(PALETTES):
        yield backdrop(f"Scenery/{palette}", scene(palette, seed))
    yield Picture("Scenery/Cloud", 128, 46, use("cloud", color=WHITE), origin=(60, 28))
    yield Picture("Scenery/CloudStreak", 128, 24, use("cloud-streak", color=WHITE), origin=(61, 19))
    yield Picture("Scenery/Crane", 82, 54, use("crane"), origin=(40, 37))
