"""Drawings that recur across families, all around the origin."""

from studio.palette import CINNABAR, GILT, OUTLINE, WHITE, darker, lighter
from studio.svg import around, box, circle, edged, glyph, group, line, path, polar, polyline, radial


def notched(width, height, notch):
    """Path data of a tablet with its corners scooped out: the shape of buttons and plaques."""
    x, y = width / 2, height / 2
    side, rise, bend = x - notch, y - notch, y - notch * 0.8
    return (f"M{-side},{-y}H{side}Q{side},{-bend} {x},{-rise}V{rise}Q{side},{bend} {side},{y}"
            f"H{-side}Q{-side},{bend} {-x},{rise}V{-rise}Q{-side},{-bend} {-side},{-y}Z")


def rays(radius, fill, count=12, **style):
    wedge = path(polyline([(0, 0), polar(radius, 0), polar(radius, 140 / count)]) + "Z", fill)
    return group(around(count, wedge), **style)


def seal(width, height):
    return box(width, height, CINNABAR, rx=3) + box(width - 3, height - 3, "none", rx=2, **edged("#FFE2C4", 0.6))


def gilt_disc(radius, fill):
    return circle(radius, fill, **edged(OUTLINE, 3.5)) + circle(radius, "none", **edged(GILT, 1.8))


def medallion(character, color):
    """One character inside a sweep of the brush, 48 across."""
    face = radial(lighter(color, 0.1), darker(color, 0.7), cy=0.35, r=0.65)
    sweep = path("M15,10A18,18 0 1 1 17,-7A17.2,16.2 0 1 0 15,10Z", WHITE, opacity=0.3)
    return (gilt_disc(23, face) + sweep + glyph(character, 26, "#FFF8E6", **edged(darker(color, 0.75), 3.2))
            + glyph(character, 26, "#FFF8E6", **edged("#FFF8E6", 0.7)))


def trigram_ring(color):
    """The eight trigrams around a taiji, 100 across."""
    def trigram(number):
        bars = (f"M-7,{y}H7" if number >> bit & 1 else f"M-7,{y}h5.3M1.7,{y}H7"
                for bit, y in enumerate((-34, -38, -42)))
        return line("".join(bars), color, 2, stroke_linecap="butt", rotate=45 * number)

    rings = (circle(radius, "none", **edged(color, width)) for radius, width in ((50, 2), (46, 0.7), (29, 1.2)))
    eyes = around(2, circle(3.2, color, at=(0, -14.5)))
    return group(rings, map(trigram, range(8)), line("M0,-29a14.5,14.5 0 0 1 0,29a14.5,14.5 0 0 0 0,29", color, 1.2),
                 eyes)
