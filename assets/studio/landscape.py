"""Ink-wash landscapes: seeded ridges under a sky, in one of seven palettes.

Drawings are in screen coordinates, from the top left corner. `scene` is a whole picture; a `Landscape` gives the
layers one by one, to be joined back to front.
"""

import random
from dataclasses import dataclass

from studio.palette import mix
from studio.picture import SCREEN_HEIGHT, SCREEN_WIDTH
from studio.svg import circle, curve, ellipse, glow, group, line, linear, path, rect, use


@dataclass(frozen=True)
class Palette:
    sky: tuple
    summit: str
    slope: str
    mist: str
    ink: str
    orb: str
    starry: bool = False


PALETTES = {
    "dawn": Palette(("#8CC4C4", "#F3E9CC", "#E4EBD6"), "#24708C", "#5DAE96", "#EEEED8", "#173E4C", "#E8664A"),
    "jade": Palette(("#12303E", "#2C6A6C", "#9CCBB0"), "#12454E", "#2F7C70", "#9CCBB0", "#08222A", "#F8F3D4", True),
    "dusk": Palette(("#33305C", "#C4707A", "#FAC893"), "#3B3562", "#7C5578", "#F0B896", "#201A3C", "#FFE9B8"),
    "night": Palette(("#0C1730", "#1D3F5C", "#5C9A9C"), "#123A52", "#23606C", "#6FA9A8", "#081522", "#FFF4D2", True),
    "snow": Palette(("#6F93BC", "#C6DAEA", "#F2F6F8"), "#F8FCFF", "#7F9FC4", "#E4EEF6", "#34507A", "#FFFFFF"),
    "sand": Palette(("#D9A866", "#F4DCA8", "#F8EBC8"), "#8A4A2E", "#C98A4E", "#F6E2B4", "#4C2818", "#D8482F"),
    "ember": Palette(("#1C1018", "#6A2220", "#E8803E"), "#20141C", "#54242A", "#D8703E", "#0E080C", "#FFC070"),
}


@dataclass(frozen=True)
class Distance:
    haze: float
    """How far the rock's colours have gone towards the mist's."""
    ink: float
    """The strength of contours and brush strokes."""


FAR, MIDDLE, NEAR = Distance(0.64, 0.16), Distance(0.34, 0.45), Distance(0, 0.85)

# One flank of a spire from foot to summit, as shares of its half width and height: steep, with a shoulder.
_FLANK = ((1, 0), (0.78, 0.17), (0.7, 0.33), (0.55, 0.42), (0.52, 0.6),
          (0.4, 0.69), (0.33, 0.85), (0.18, 0.91), (0.05, 1))


def washed(*layers):
    """Mottles rock like wet ink."""
    return group(*layers, filter="url(#ink-wash)")


class Landscape:
    def __init__(self, palette, seed, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        """`palette` is a Palette, or the name of one."""
        self.palette = PALETTES.get(palette, palette)
        self.dice = random.Random(seed)
        self.width = width
        self.height = height

    def sky(self, horizon):
        top, middle, low = self.palette.sky
        share = horizon / self.height
        wash = rect(0, 0, self.width, self.height, linear((0, top), (share * 0.55, middle), (share, low)))
        return wash + (self._stars(horizon * 0.6) if self.palette.starry else "")

    def orb(self, at, radius):
        color = self.palette.orb
        return group(circle(radius * 2.1, glow(color), opacity=0.45), circle(radius, color), at=at)

    def mist(self, y, depth=36, opacity=0.85):
        banks = (ellipse(self.width * 0.47, depth, glow(self.palette.mist), at=(self.width * share, y + drop))
                 for share, drop in ((0.22, 0), (0.81, 12)))
        return group(banks, opacity=opacity)

    def ridge(self, foot, height, distance, count=6):
        """A range right across the picture, its peaks up to `height` tall."""
        spacing = self.width / (count - 1)
        places = [spacing * (index + self.dice.uniform(-0.3, 0.3)) for index in range(count)]
        self.dice.shuffle(places)
        return "".join(self.peak(x, foot, height * self.dice.uniform(0.6, 1), distance) for x in places)

    def peak(self, x, foot, height, distance):
        """A main spire, with a lesser one behind it and a foothill before it."""
        reach = 30 + height * 0.22
        side = self.dice.choice((-1, 1))
        spires = [(x + side * reach * 0.55, foot, reach * 0.75, height * 0.76), (x, foot, reach, height)]
        if distance is not FAR:
            spires.append((x - side * reach * 0.55, foot + 8, reach * 0.7, height * 0.55))
        return "".join(self._spire(*spire, distance) for spire in spires)

    def shade(self, top, color, opacity=1):
        """Darkens the picture from `top` down, so that controls stand out."""
        fade = linear((0, color, 0), (0.55, color, opacity * 0.8), (1, color, opacity))
        return rect(0, top, self.width, self.height - top, fade)

    def _stars(self, depth):
        pick = self.dice.uniform
        return group(circle(pick(0.4, 1), "#FFF4D2", opacity=pick(0.3, 0.9), at=(pick(0, self.width), pick(0, depth)))
                     for _ in range(round(self.width * depth / 1600)))

    def _spire(self, x, foot, reach, height, distance):
        def flank(side):
            return [(x + side * reach * (out + self.dice.uniform(-0.06, 0.06)),
                     foot - height * up * self.dice.uniform(0.96, 1.03)) for out, up in _FLANK]

        colors = self.palette
        left, right = flank(-1), flank(1)[::-1]
        rock = linear((0, mix(colors.summit, colors.mist, distance.haze)),
                      (0.38, mix(colors.slope, colors.mist, distance.haze)),
                      (0.74, mix(colors.slope, colors.mist, 0.75 + distance.haze / 4), 0.95), (1, colors.mist, 0))
        contour = linear((0, colors.ink, distance.ink), (0.8, colors.ink, 0))
        body = path(curve(self._roughened(left + right)), rock, stroke=contour, stroke_width=0.6 + distance.ink * 0.8)
        if distance is FAR:
            return body
        crease = [(x + (edge - x) * self.dice.uniform(0.05, 0.35), y) for edge, y in right[:0:-1]]
        shaded_face = path(curve(right + crease) + "Z", contour, opacity=0.26)
        return body + shaded_face + self._brushwork(left[3:] + right[:-3], x, height, distance)

    def _roughened(self, points):
        """The same outline as a brush would trace it, trembling between the points."""
        def tremor():
            return self.dice.uniform(-1.2, 1.2)

        return [(x + (next_x - x) * share + tremor(), y + (next_y - y) * share + tremor())
                for (x, y), (next_x, next_y) in zip(points, points[1:]) for share in (0.2, 0.5, 0.8)]

    def _brushwork(self, crest, centre, height, distance):
        """Tapered strokes that run down from the crest, and dots of moss along it."""
        pick = self.dice.uniform
        strokes, moss = "", ""
        for edge, top in self.dice.sample(crest, 6):
            x, y = centre + (edge - centre) * 0.8, top + height * 0.05
            length, lean = height * pick(0.12, 0.26), (edge - centre) * 0.12
            strokes += (f"M{x:.1f},{y:.1f}q{lean + 3:.1f},{length / 2:.1f} {lean:.1f},{length:.1f}"
                        f"q0,{-length / 2:.1f} {-lean:.1f},{-length:.1f}")
        for x, y in self.dice.sample(crest, 4):
            moss += "".join(f"M{x + (centre - x) * 0.15 + pick(-3, 3):.1f},{y + pick(3, 10):.1f}h.4" for _ in range(4))
        ink = self.palette.ink
        return path(strokes, ink, opacity=distance.ink * 0.4) + line(moss, ink, 2.4, opacity=distance.ink * 0.55)


def scene(palette, seed, horizon=430):
    """A whole screen: sky and orb, then three ranges stepping down from the horizon through mist."""
    land = Landscape(palette, seed)
    colors = land.palette
    x, y = land.dice.uniform(100, 305), horizon * 0.4
    foliage = mix("#2C7560", colors.summit, 0.5)
    return "".join((
        land.sky(horizon),
        land.orb((x, y), 42),
        use("cloud-streak", at=(x + land.dice.choice((-40, 40)), y + 28), scale=1.1, color=colors.mist, opacity=0.7),
        washed(land.ridge(horizon, 190, FAR, 7)),
        land.mist(horizon - 20),
        washed(land.ridge(horizon + 130, 230, MIDDLE, 5)),
        land.mist(horizon + 100, 48),
        washed(land.ridge(horizon + 320, 190, MIDDLE, 5)),
        use("pine", at=(22, horizon + 130), color=foliage),
        washed(land.peak(-4, horizon + 340, 300, NEAR), land.peak(409, horizon + 350, 270, NEAR)),
        land.shade(horizon + 90, mix(colors.slope, colors.ink, 0.4), 0.6),
    ))
