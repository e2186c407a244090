"""The roster's courtyard, and the scenes that head the enhancing and resolving popups."""

from studio.architecture import BLUE_TILES, GOLD_TILES, GRANITE, MARBLE, TIMBER, block, roof, storey, tablet, terrace
from studio.landscape import FAR, MIDDLE, NEAR, Landscape, washed
from studio.motifs import trigram_ring
from studio.palette import CINNABAR, EDGE, GILT, GOLD, INK, LACQUER, OUTLINE, WHITE
from studio.picture import Picture, backdrop
from studio.svg import box, circle, edged, ellipse, glow, group, line, linear, mirrored, path, rect, use

OUTLINED = edged(TIMBER, 1)
VIOLET_TILES = "#7A56B0"


def banner(name, width, height, *layers):
    """A scene in a thin gold frame, drawn from its top left corner."""
    frame = rect(0.5, 0.5, width - 1, height - 1, "none", **edged(GOLD, 1), opacity=0.7)
    return Picture(name, width, height, group(*layers, frame), origin=(0, 0))


def sparks(land, count, color, left, right):
    pick = land.dice.uniform
    return group(use("sparkle", at=(pick(left, right), pick(10, land.height * 0.7)), scale=pick(0.2, 0.55), color=color,
                     opacity=pick(0.5, 1)) for _ in range(count))


def lantern_post(x):
    return group(line("M0,0V-62H-14", TIMBER, 2), use("icon-lantern", at=(-13, -51), scale=0.42), at=(x, 0))


def courtyard():
    land = Landscape("dawn", seed=11)
    wing = group(storey(-2, 84, 26, 5), roof(-26, 112, 70, 18, BLUE_TILES, crest=True), at=(98, 0))
    hall = group(storey(-2, 96, 44, 5, door=True), storey(-60, 56, 19, 3), roof(-44, 140, 66, 18, GOLD_TILES),
                 roof(-76, 98, 44, 21, GOLD_TILES, crest=True), tablet(-62, "演武"))
    return group(
        land.sky(230), land.orb((92, 112), 24), washed(land.ridge(215, 125, FAR, 7)), land.mist(196, 26),
        washed(land.peak(4, 250, 165, MIDDLE), land.peak(404, 250, 180, MIDDLE)),
        group(mirrored(wing), hall, use("peach-tree", at=(-166, 2), scale=1.1),
              use("pine", at=(186, 2), scale=(-0.8, 0.8), color="#2C7560"), at=(202.5, 192)),
        rect(0, 190, 405, 530, linear((0, "#CFCBBC"), (0.04, "#2C5560"), (1, INK))))


def roster_frame():
    drawing = (box(60, 60, LACQUER, rx=8, **edged(EDGE, 3)) + box(60, 60, "none", rx=8, **edged(GOLD, 1.3)))
    return Picture("Roster/Frame", 64, 64, drawing, insets=(12,) * 4)


def forge():
    land = Landscape("ember", seed=4, width=330, height=150)
    brazier = group(circle(40, glow("#FFB050"), cy=-26, opacity=0.7), use("icon-flame", at=(0, -34), scale=0.7),
                    use("icon-cauldron", at=(0, -14), scale=0.9), at=(104, 4))
    anvil = (path("M-62,-34H44V-26Q26,-24 22,-14L36,-4V0H-36V-4L-22,-14Q-26,-23 -40,-24Q-54,-26 -62,-34Z",
                  linear("#8A94A6", "#353B4C"), **edged(OUTLINE, 1.5)) + line("M-54,-32H42", "#FFD9A0", 1.4))
    return banner("Improve/Forge", 330, 150, land.sky(125), washed(land.ridge(135, 80, MIDDLE, 5)),
                  rect(0, 114, 330, 36, linear("#3A2226", INK)), circle(90, glow("#FF9A3C"), at=(165, 62), opacity=0.5),
                  group(mirrored(brazier), anvil, at=(165, 122)), sparks(land, 16, "#FFD27A", 70, 260))


def study():
    land = Landscape("night", seed=9, width=330, height=150)
    desk = (mirrored(path("M34,-26H43Q39,-12 47,0H36Q32,-12 34,-26Z", "#6A2E24", **OUTLINED))
            + block(84, 6, "#6A2E24", y=-22) + path("M-58,-38Q-54,-33 -46,-33H46Q54,-33 58,-38V-32Q56,-27 48,-27H-48"
                                                    "Q-56,-27 -58,-32Z", CINNABAR, **OUTLINED))
    pages = (use("icon-torn-page", at=place, rotate=turn, scale=0.42, opacity=0.9)
             for place, turn in (((104, 40), -18), ((226, 30), 14), ((222, 68), -8)))
    return banner("Improve/Study", 330, 150, land.sky(125), land.orb((282, 30), 14),
                  washed(land.ridge(135, 75, MIDDLE, 5)), rect(0, 114, 330, 36, linear("#1B3F50", INK)),
                  circle(90, glow("#7FE3FF"), at=(165, 60), opacity=0.4),
                  group(mirrored(lantern_post(128)), desk, at=(165, 122)), pages, sparks(land, 10, WHITE, 80, 250))


def violet_palace():
    land = Landscape("dusk", seed=6, width=352, height=104)
    palace = group(terrace(70, 5), storey(-6, 58, 24, 3, door=True), storey(-42, 34, 14, 3),
                   roof(-28, 90, 40, 14, VIOLET_TILES), roof(-54, 62, 26, 15, VIOLET_TILES, crest=True), at=(62, 92))
    basin = group(path("M-52,0V7A52,13 0 0 0 52,7V0Z", GRANITE, **OUTLINED), ellipse(52, 13, MARBLE, **OUTLINED),
                  ellipse(45, 10, "#8A4FD0", **OUTLINED), group(trigram_ring("#F0D8FF"), scale=(0.8, 0.17)),
                  path("M-34,0L-42,-76H42L34,0Q0,12 -34,0Z", linear((0, "#E9C8FF", 0), (1, "#E9C8FF", 0.7))),
                  at=(176, 80))
    return banner("Resolve/Palace", 352, 104, land.sky(96), land.orb((292, 30), 13),
                  washed(land.ridge(104, 70, FAR, 6), land.peak(346, 125, 105, NEAR)), land.mist(90, 14),
                  rect(0, 88, 352, 16, linear("#3B3562", "#201A3C")), palace,
                  use("peach-tree", at=(276, 94), scale=1.05), basin, sparks(land, 9, WHITE, 130, 222))


def pictures():
    yield backdrop("Roster/Backdrop", courtyard())
    yield roster_frame()
    pennant = path("M-18,-8H17L12,0L17,8H-18Z", CINNABAR, **edged(GILT, 1))
    yield Picture("Roster/InTeam", 37, 18, pennant)
    yield from (forge(), study(), violet_palace())
