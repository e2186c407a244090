"""The pieces that battle effects are put together from, and the ornaments of the battle screen."""

from studio.motifs import trigram_ring
from studio.palette import CINNABAR, GILT, GOLD, INK, IVORY, OUTLINE, PALE_GOLD, WHITE, darker
from studio.picture import Picture
from studio.svg import (around, blurred, box, circle, edged, glyph, group, line, linear, mirrored, path,
                        polyline, radial, rect, use)

DIPPER = ((-44, -22), (-24, -20), (-10, -8), (6, 4), (8, 24), (34, 26), (44, 4))


def lit(drawing, radius=3):
    return blurred(radius, drawing) + drawing


def lotus(color):
    fan = ((-78, 0.9), (78, 0.9), (-52, 1), (52, 1), (-26, 1.1), (26, 1.1), (0, 1.2))
    return lit(group((use("fx-petal", rotate=turn, scale=size, color=color) for turn, size in fan), at=(0, 20)))


def snowflake():
    return lit(around(6, line("M0,0V-12M-4,-10L0,-6.5L4,-10", "#E8F8FF", 1.6)), 1.5)


def tornado():
    def coil(step):
        reach = 10 + step * 5
        return path(f"M{-reach},0A{reach},{reach / 3} 0 1 0 {reach * 0.7},{-reach / 4}"
                    f"A{reach * 0.92},{reach / 5} 0 1 1 {-reach},0Z", "#E4FFF4", at=(step % 3 * 3 - 3, 44 - step * 13))

    return path("M-4,50L-40,-40H40L4,50Z", "#7FE0C4", opacity=0.25) + lit(group(map(coil, range(7))), 2)


def mountain():
    crags = (use("fx-crag", at=place, scale=size)
             for place, size in (((-40, 20), 1.2), ((42, 16), 1.3), ((0, -2), (2.1, 1.8))))
    charm = box(18, 42, "#F4D35E", **edged(OUTLINE, 1)) + glyph("镇", 15, CINNABAR)
    return group(crags, group(charm, at=(0, 10)), use("cloud", at=(-30, 66), scale=0.7, color=IVORY),
                 use("cloud", at=(34, 68), scale=(-0.6, 0.6), color=IVORY))


def taiji():
    return group(circle(29, INK), path("M0,-29a14.5,14.5 0 0 1 0,29a14.5,14.5 0 0 0 0,29a29,29 0 0 1 0,-58", IVORY),
                 lit(trigram_ring(PALE_GOLD), 1.5))


def dipper():
    return lit(line(polyline(DIPPER), "#BFE4FF", 1.2)
               + group(use("fx-burst", at=place, scale=0.36, color="#FFE89A") for place in DIPPER), 2)


def shield():
    skin = radial((0.55, WHITE, 0.04), (0.88, WHITE, 0.3), (1, WHITE, 0.7))
    return circle(46, skin, **edged(WHITE, 1.2)) + line("M-35,-17A39,39 0 0 1 -15,-36", WHITE, 2.4, opacity=0.85)


def beam():
    across = linear((0, WHITE, 0), (0.5, WHITE, 0.9), (1, WHITE, 0), across=True)
    return blurred(4, path("M0,-96L26,-60L30,84Q0,98 -30,84L-26,-60Z", across))


def ribbon():
    """A band that fades at both ends, white so that each side can have its colour."""
    def faded(color):
        return linear((0, color, 0), (0.22, color, 0.95), (0.78, color, 0.95), (1, color, 0), across=True)

    return box(340, 36, faded("#B8B8B8")) + group(rect(-170, y, 340, 1.4, faded(WHITE)) for y in (-18, 16.6))


def crest(characters, face, cloth):
    """Large characters on a banner between clouds."""
    tail = path("M70,-16H150L136,6L150,28H70Z", darker(cloth, 0.35), **edged(OUTLINE, 1.5))
    band = path("M-112,-26Q0,-42 112,-26V20Q0,4 -112,20Z", linear(cloth, darker(cloth, 0.4)), **edged(face, 2))
    clouds = mirrored(use("cloud", at=(104, 24), scale=0.55, color=face if face != GILT else GOLD))
    return group(mirrored(tail), band, clouds,
                 glyph(characters, 62, OUTLINE, at=(0, -11), **edged(OUTLINE, 9)),
                 glyph(characters, 62, face, at=(0, -14), **edged(face, 2)))


def pictures():
    pieces = {
        "Slash": (112, 120, lit(use("fx-slash", color="#5FE0D8"))),
        "Sword": (150, 24, lit(use("fx-sword", color="#39BEFF"), 2)),
        "Burst": (68, 68, lit(use("fx-burst", color="#FFC84E"), 2)),
        "Flame": (70, 92, lit(use("fx-flame"))),
        "Meteor": (140, 48, lit(use("fx-meteor"))),
        "RedLotus": (96, 72, lotus("#F0482A")),
        "Lotus": (96, 72, lotus("#FF9CC4")),
        "Crystal": (36, 96, lit(use("fx-crystal"), 2)),
        "Snowflake": (32, 32, snowflake()),
        "Wave": (130, 104, use("fx-wave")),
        "Drop": (12, 24, path("M0,-11C2,-2 5,2 5,6A5,5 0 0 1 -5,6C-5,2 -2,-2 0,-11Z", WHITE)),
        "Bolt": (80, 232, lit(use("fx-bolt", color="#B070FF"), 4)),
        "Vine": (68, 104, use("fx-vine")),
        "Leaf": (30, 18, use("fx-leaf")),
        "Petal": (16, 22, use("fx-petal", at=(0, 9.5), scale=0.5, color="#FF8CB8")),
        "Crag": (50, 84, use("fx-crag")),
        "Mountain": (160, 164, mountain()),
        "Tornado": (100, 112, tornado()),
        "Wraith": (60, 88, lit(use("fx-wraith"))),
        "Taiji": (110, 110, taiji()),
        "Phoenix": (136, 136, lit(use("fx-phoenix"))),
        "Dipper": (116, 84, dipper()),
        # These are white, to tint.
        "Ring": (110, 110, lit(trigram_ring(WHITE), 1.5)),
        "Ripple": (96, 96, lit(circle(42, "none", **edged(WHITE, 3)), 2)),
        "Shield": (96, 96, shield()),
        "Beam": (84, 210, beam()),
    }
    for name, (width, height, drawing) in pieces.items():
        yield Picture(f"Effect/{name}", width, height, drawing)
    yield Picture("Combat/Ribbon", 340, 36, ribbon())
    yield Picture("Combat/Start", 310, 104, crest("开战", GILT, "#24708C"))
    yield Picture("Combat/Victory", 310, 104, crest("胜利", GILT, CINNABAR))
    yield Picture("Combat/Defeat", 310, 104, crest("战败", "#C4CED6", "#4A5A6C"))
