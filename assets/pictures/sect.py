"""The home view: the sect's buildings, each on its own island, and the valley they float in."""

import math

from studio.architecture import (GOLD_TILES, GRANITE, GREEN_TILES, MARBLE, SLATE_TILES, TIMBER, block, island,
                                 island_depth, pagoda, roof, storey, tablet, terrace)
from studio.landscape import FAR, MIDDLE, NEAR, Landscape, washed
from studio.palette import CINNABAR, GILT, PALE_GOLD, WHITE
from studio.picture import Picture, backdrop
from studio.svg import circle, edged, ellipse, glow, group, line, linear, mirrored, path, rect, use

OUTLINED = edged(TIMBER, 1)


def pine(x, size, facing=1):
    return use("pine", at=(x, -1), scale=(size * facing, size), color="#2C7560")


def peach_tree(x, size):
    return use("peach-tree", at=(x, -1), scale=size)


def hall():
    return pine(-70, 0.6, -1) + peach_tree(72, 0.9) + group(
        terrace(116, 10, stair=28), storey(-11, 94, 28, 5, door=True), storey(-54, 58, 20, 3),
        roof(-37, 132, 66, 19, GOLD_TILES), roof(-71, 100, 46, 23, GOLD_TILES, crest=True),
        use("gem-round", at=(0, -98), scale=0.6, color="#7FE3FF"), tablet(-57, "玄枢"),
        mirrored(use("icon-lantern", at=(54, -27), scale=0.26)), scale=1.12)


def library():
    return pine(-36, 0.36) + pagoda()


def watchtower():
    return pine(30, 0.36, -1) + group(
        path("M-20,0L-14,-44H14L20,0Z", GRANITE, **OUTLINED), path("M7,-44H14L20,0H10Z", "#000", opacity=0.15),
        line("M-18,-11H18M-16,-22H16M-15,-33H15M-9,-22v11M8,-22v11M0,-33v11M-6,-44v11", "#77786F", 0.7),
        path("M-6,0V-9A6,6 0 0 1 6,-9V0Z", "#3A2A2A"), storey(-46, 26, 20, 1), block(38, 8, CINNABAR, y=-44),
        line("M-12,-51v6M-4,-51v6M4,-51v6M12,-51v6", PALE_GOLD, 0.8), roof(-65, 56, 4, 17, SLATE_TILES),
        line("M0,-82V-103", TIMBER, 1.3), path("M0,-103Q10,-105 22,-97Q10,-96 0,-91Z", CINNABAR, **OUTLINED))


def workshop(x, tiles):
    return group(terrace(64, 5), storey(-6, 54, 24, 3, door=True), roof(-28, 84, 34, 21, tiles, crest=True), at=(x, -3))


def alchemy():
    furnace = group(
        use("smoke", at=(0, -36), color="#D9B8F5"), ellipse(24, 16, glow("#FFB050"), cy=-6, opacity=0.8),
        use("icon-flame", at=(0, 1), scale=0.3), path("M-11,-19Q0,-38 11,-19Z", GILT, **OUTLINED),
        circle(2.8, CINNABAR, cy=-31, **OUTLINED), use("icon-cauldron", at=(0, -10), scale=0.82), at=(30, 0))
    return peach_tree(-50, 0.75) + group(workshop(-10, GREEN_TILES), furnace, scale=1.05)


def forge():
    chimney = (path("M16,-20L18,-62H30L33,-20Z", "#9A948C", **OUTLINED) + block(16, 5, "#6F6A68", y=-60, x=24)
               + use("smoke", at=(24, -66), scale=0.75, color="#8D98A4"))
    sword_in_stone = (use("blade", at=(-33, -27), rotate=180, scale=0.95)
                      + path("M-46,5L-43,-6L-32,-10L-22,-5L-20,5Z", "#7C8494", **OUTLINED)
                      + use("sparkle", at=(-43, -22), scale=0.7, color="#FFF3C4"))
    return pine(48, 0.42) + group(chimney, workshop(8, SLATE_TILES), sword_in_stone,
                                  use("icon-flame", at=(8, -15), scale=0.27), scale=1.05)


def archway():
    def post(x, height):
        return block(5.2, height, CINNABAR, x=x) + block(9.2, 8, "#DAD6C6", y=1, x=x)

    wing = (post(36, 32) + post(17, 50) + block(22, 5, GREEN_TILES, y=-24, x=28)
            + group(roof(-32, 42, 16, 10, GREEN_TILES, crest=True), at=(31, 0)))
    return (mirrored(wing) + block(40, 12, CINNABAR, y=-37) + tablet(-37.7, "仙缘")
            + roof(-50, 66, 30, 15, GREEN_TILES, crest=True))


def gate():
    portal = rect(-15, -38, 30, 38, linear((0, "#FFF3C4", 0.5), (1, "#FFDD6B", 0.95)))
    portal += use("taiji", at=(0, -19), scale=0.9)
    return peach_tree(52, 0.6) + group(portal, archway(), mirrored(use("icon-lantern", at=(27, -17), scale=0.24)),
                                       scale=1.1)


def market():
    return (use("stall", at=(20, -7), scale=0.88, color=GREEN_TILES) + use("stall", at=(-14, 2), color=CINNABAR)
            + line("M-43,0V-58H-31", TIMBER, 1.4) + use("icon-lantern", at=(-33, -50), scale=0.32))


def pool():
    return pine(36, 0.38, -1) + group(
        path("M-34,-8V-1A34,11 0 0 0 34,-1V-8Z", GRANITE, **OUTLINED), ellipse(34, 11, MARBLE, cy=-8, **OUTLINED),
        ellipse(28, 8, "#4FC4DC", cy=-8, **OUTLINED), ellipse(16, 4, "none", cy=-8, **edged("#E2F9FF", 0.9)),
        path("M-20,-8L-25,-56H25L20,-8Q0,0 -20,-8Z", linear((0, "#BFF4FF", 0), (1, "#BFF4FF", 0.85))),
        circle(26, glow("#7FE3FF"), cy=-36, opacity=0.7), use("icon-spirit-stone", at=(0, -36), scale=0.72),
        (use("sparkle", at=place, scale=0.6, color=WHITE) for place in ((-19, -28), (20, -22), (-12, -54))),
        use("blossom", at=(-19, -10), scale=0.8, color="#FFC2CE"))


# name: drawing, the island's radius, the sprite's width, the height above the lawn
SITES = {
    "Hall": (hall, 90, 224, 118),
    "Library": (library, 48, 108, 106),
    "Watchtower": (watchtower, 45, 100, 106),
    "Alchemy": (alchemy, 64, 140, 80),
    "Forge": (forge, 64, 156, 100),
    "Gate": (gate, 66, 140, 82),
    "Market": (market, 56, 116, 62),
    "Pool": (pool, 51, 108, 62),
}


def stepping_stones():
    """The stair that winds from the gate up to the hall."""
    def stone(step):
        width = 20 + step * 1.1
        slab = (rect(-width / 2, y, width, 5, fill, rx=2, **edged("#1F4454", 0.8))
                for y, fill in ((3, "#6F8C8C"), (0, MARBLE)))
        return group(slab, at=(200 + 12 * math.sin(step * 0.75), 305 + step * 12.5))

    return group(map(stone, range(11)))


def valley():
    land = Landscape("dawn", seed=5)
    waterfall = (rect(244, 283, 13, 110, linear((0, "#BFEFF2"), (0.6, WHITE, 0.9), (1, WHITE, 0)))
                 + line("M247,287v40M251,303v50M254,289v26", "#6FC0D4", 0.8, opacity=0.8))
    return group(
        land.sky(432), land.orb((128, 150), 34),
        use("cloud-streak", at=(100, 172), scale=0.9, color="#FFF8E6", opacity=0.85),
        washed(land.ridge(320, 140, FAR), land.peak(0, 330, 195, MIDDLE), land.peak(405, 340, 175, MIDDLE)),
        land.mist(305, 44),
        washed(land.peak(365, 520, 215, MIDDLE), land.peak(0, 520, 210, MIDDLE), land.ridge(520, 150, MIDDLE, 5)),
        land.mist(475, 60, 1),
        washed(land.ridge(700, 140, MIDDLE), land.peak(-6, 740, 210, NEAR), land.peak(410, 740, 200, NEAR)),
        circle(190, glow("#F6F2DC"), at=(203, 420), opacity=0.45), waterfall, stepping_stones())


def pictures():
    yield backdrop("Home/Backdrop", valley())
    for name, (building, radius, width, rise) in SITES.items():
        yield Picture(f"Home/{name}", width, rise + island_depth(radius) + 2, island(radius, seed=name) + building(),
                      origin=(width / 2, rise))
