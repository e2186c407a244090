"""SVG as Python calls. Every function returns markup, so drawings are joined with `+`.

Keyword arguments become attributes (`stroke_width=2`). Three more place the element, applied in this order:
`scale` (one number or a pair), `rotate` (degrees, clockwise) and `at` (x, y).
"""

import math

from studio import symbols


def _format(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _pair(values):
    return ",".join(map(_format, values))


def element(tag, *children, at=None, rotate=0, scale=1, **attributes):
    steps = []
    if at:
        steps.append(f"translate({_pair(at)})")
    if rotate:
        steps.append(f"rotate({_format(rotate)})")
    if scale != 1:
        steps.append(f"scale({_pair(scale) if isinstance(scale, tuple) else _format(scale)})")
    if steps:
        attributes["transform"] = " ".join(steps)
    written = "".join(f' {name.replace("_", "-")}="{_format(value)}"' for name, value in attributes.items())
    content = "".join(child if isinstance(child, str) else "".join(child) for child in children)
    return f"<{tag}{written}>{content}</{tag}>"


def group(*children, **style):
    """Each child is markup or an iterable of markup."""
    return element("g", *children, **style)


def use(symbol, **style):
    """An element of any sheet in symbols/, by id. `color=` sets its currentColor."""
    return element("use", href=f"#{symbol}", **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, color, width=1, **style):
    return path(outline, "none", stroke=color, stroke_width=width, **style)


def rect(x, y, width, height, fill, **style):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **style)


def box(width, height, fill, **style):
    """A rectangle around the origin."""
    return rect(-width / 2, -height / 2, width, height, fill, **style)


def circle(radius, fill, **style):
    return element("circle", r=radius, fill=fill, **style)


def ellipse(rx, ry, fill, **style):
    return element("ellipse", rx=rx, ry=ry, fill=fill, **style)


def glyph(characters, size, fill, **style):
    """Ornamental characters in the brush face, centred on the origin."""
    return element("text", characters, y=size * 0.35, font_size=size, fill=fill, font_weight="bold",
                   text_anchor="middle", paint_order="stroke", **{"stroke": "none", **style})


def edged(color, width=1):
    """Outline attributes: `circle(5, GOLD, **edged(OUTLINE, 1.5))`."""
    return {"stroke": color, "stroke_width": width}


def mirrored(drawing):
    """The drawing and its reflection about the vertical axis."""
    return drawing + group(drawing, scale=(-1, 1))


def around(count, drawing):
    """`count` copies turned evenly about the origin."""
    return "".join(group(drawing, rotate=360 * turn / count) for turn in range(count))


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def polyline(points):
    """Path data through the points; add "Z" to close it."""
    return "M" + "L".join(map(_pair, points))


def curve(points):
    """Path data from the first point to the last, bending towards those between."""
    bends = "".join(f"Q{_pair(point)} {_pair(((point[0] + after[0]) / 2, (point[1] + after[1]) / 2))}"
                    for point, after in zip(points[1:-1], points[2:]))
    return f"M{_pair(points[0])}{bends}L{_pair(points[-1])}"


def _gradient(tag, stops, attributes):
    def stop(index, spec):
        offset, color, *opacity = (index / (len(stops) - 1), spec) if isinstance(spec, str) else spec
        return element("stop", offset=offset, stop_color=color, stop_opacity=opacity[0] if opacity else 1)

    return symbols.define(element(tag, (stop(*entry) for entry in enumerate(stops)), **attributes))


def linear(*stops, across=False):
    """A paint running top to bottom, or left to right. Stops are colours, or (offset, colour[, opacity])."""
    return _gradient("linearGradient", stops, {"x2": int(across), "y2": int(not across)})


def radial(*stops, **geometry):
    return _gradient("radialGradient", stops, geometry)


def glow(color):
    """A paint that fades from `color` at the centre to nothing."""
    return radial((0, color, 1), (0.45, color, 0.55), (1, color, 0))


def blurred(radius, *children):
    blur = element("filter", element("feGaussianBlur", stdDeviation=radius), x=-1, y=-1, width=3, height=3)
    return group(*children, filter=symbols.define(blur))
