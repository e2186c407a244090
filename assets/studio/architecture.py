"""The pieces that buildings are stacked from, and the floating islands they stand on.

Each piece is centred on x = 0 and rests on the `y` it is given; the ground is y = 0.
"""

import random

from studio.palette import CINNABAR, GILT, GOLD, PALE_GOLD, darker, lighter
from studio.svg import circle, edged, ellipse, glyph, group, line, linear, path, polar, polyline, rect

TIMBER = "#2A2630"
MARBLE = "#F0ECDD"
GRANITE = "#B9B8AE"
GOLD_TILES, BLUE_TILES, SLATE_TILES, GREEN_TILES = "#E0A63E", "#3C6A9E", "#566078", "#2F8482"
_CLIFF_EDGE = edged("#1F4454", 1)


def block(width, height, fill, y=0, x=0, edge=0.9):
    return rect(x - width / 2, y - height, width, height, fill, **edged(TIMBER, edge))


def terrace(width, height, stair=14):
    steps = path(f"M{-stair / 2},{-height}h{stair}l4,{height + 3}h{-stair - 8}Z", MARBLE, **edged(TIMBER, 0.8))
    treads = "".join(f"M{-stair / 2 - 1},{y}h{stair + 2}" for y in range(3 - height, 3, 3))
    return (block(width, height, "#CFCBBC") + block(width + 4, 3, MARBLE, 2 - height) + steps
            + line(treads, "#8D8A80", 0.7))


def storey(y, width, height, bays, door=False):
    bay = width / bays

    def window(x):
        pane = min(bay * 0.48, 12.5)
        return (rect(x - pane / 2, -height * 0.68, pane, height * 0.42, "#FFD98A", **edged("#8A3A2A", 0.8))
                + line(f"M{x},{-height * 0.68}v{height * 0.42}M{x - pane / 2},{-height * 0.47}h{pane}", "#8A3A2A", 0.6))

    doorway = (rect(-bay * 0.34, -height * 0.78, bay * 0.68, height * 0.78, "#5A2620")
               + rect(-bay * 0.2, -height * 0.7, bay * 0.4, height * 0.7, "#FFCB6B"))
    openings = (doorway if door and index == bays // 2 else window(bay * (index + 0.5) - width / 2)
                for index in range(bays))
    pillars = (block(3.2, height, CINNABAR, x=bay * index - width / 2, edge=0.6) for index in range(bays + 1))
    eaves_shadow = rect(-width / 2 - 1, -height, width + 2, height * 0.24, "#1C2030", opacity=0.4)
    return group(block(width, height, "#F6E8CC"), openings, pillars, eaves_shadow, at=(0, y))


def roof(y, width, top_width, height, tiles, crest=False):
    """Swept eaves `width` across; `crest` crowns the top with a gilded ridge."""
    tip, top = width / 2, top_width / 2
    eave, sag = tip - 17, top + (tip - top) * 0.26
    hem = f"M{-tip},-8Q{5 - tip},1 {-eave},1H{eave}Q{tip - 5},1 {tip},-8"
    slopes = f"Q{sag},{-2 - height * 0.22} {top},{-height}H{-top}Q{-sag},{-2 - height * 0.22} {-tip},-8Z"
    furrows = round(tip / 7.5)
    seams = "".join(f"M{top * 0.92 * share:.1f},{1 - height}"
                    f"Q{(top * 0.7 + eave * 0.35) * share:.1f},{-height * 0.35:.1f} "
                    f"{(eave + 6) * share:.1f},-1.5" for share in (n / furrows for n in range(-furrows, furrows + 1)))
    drawing = (path(hem + slopes, linear(darker(tiles, 0.29), lighter(tiles, 0.14)), **edged(TIMBER, 1.1))
               + line(seams, "#0C1824", 0.7, opacity=0.35) + line(hem, PALE_GOLD, 1.3, at=(0, -0.8), scale=(0.98, 0.8)))
    if crest:
        beam = f"M{-top - 2},{-height - 5}q-1,5 4,5H{top - 2}q5,0 4,-5"
        drawing += line(beam, TIMBER, 4) + line(beam, GOLD, 2.2)
    return group(drawing, at=(0, y))


def tablet(y, characters):
    return (rect(-12.5, y - 10.5, 25, 10.5, "#1B3340", rx=1, **edged(GOLD, 1))
            + glyph(characters, 8.3, PALE_GOLD, at=(0, y - 5.2)))


def pagoda():
    beads = (circle(radius, GILT, cy=y, **edged(TIMBER, 0.8)) for y, radius in ((-94, 3), (-99, 2)))
    return group(terrace(58, 6), storey(-7, 44, 20, 3, door=True), storey(-35, 35, 17, 3), storey(-60, 26, 16, 1),
                 roof(-25, 72, 36, 12, BLUE_TILES), roof(-50, 62, 27, 12, BLUE_TILES), roof(-74, 52, 3, 18, BLUE_TILES),
                 line("M0,-91v-12", TIMBER, 1.4), beads)


def island(radius, seed):
    """A lawn around the origin on hanging crags, which reach about `island_depth(radius)` below it."""
    dice = random.Random(seed)
    depth, breadth = island_depth(radius), radius / 4

    def crag(x, reach, drop):
        def flank(side):
            return [(x + side * reach * (out + dice.uniform(-0.08, 0.08)), drop * down)
                    for out, down in ((0.92, 0), (0.82, 0.36), (0.5, 0.53), (0.3, 0.8))]

        left, right, tip = flank(-1), flank(1)[::-1], [(x, drop)]
        rock = linear((0, "#B49A70"), (0.3, "#5F8C84"), (1, "#2C6078"))
        shadow = tip + right + [(x + reach * 0.25, 0), (x + reach * 0.2, drop * 0.35), (x - reach * 0.06, drop * 0.55)]
        return (path(polyline(left + tip + right) + "Z", rock, **_CLIFF_EDGE)
                + path(polyline(shadow) + "Z", "#123044", opacity=0.25))

    crags = (crag(radius * place, radius * 0.4, depth * drop * dice.uniform(0.88, 1))
             for place, drop in ((-0.58, 0.62), (0.58, 0.62), (-0.28, 0.85), (0.3, 0.8), (0, 1)))
    tufts = round(radius / 7)
    rim = [polar(radius, 180 * step / tufts) for step in range(tufts + 1)]
    fringe = "".join(f"Q{(x + before) / 2:.1f},{max(y, was) / 4 + dice.uniform(5, 10):.1f} {x:.1f},{y / 4 + 2:.1f}"
                     for (before, was), (x, y) in zip(rim, rim[1:]))
    vines = "".join(f"M{radius * place:.1f},{breadth * 0.9:.1f}q-2,7 0,{dice.randint(11, 18)}"
                    for place in (-0.6, -0.48, 0.53))
    return group(crags, line(vines, "#3E8A62", 1.5),
                 path(f"M{-radius},0A{radius},{breadth} 0 0 1 {radius},0{fringe}Z", "#4C9A72", **_CLIFF_EDGE),
                 ellipse(radius - 3, breadth - 1, linear("#7DBE86", "#B4D896"), cy=-1.5),
                 ellipse(radius * 0.7, breadth * 0.54, "#2C6A58", cy=1, opacity=0.3))


def island_depth(radius):
    return round(36 + radius * 0.45)
