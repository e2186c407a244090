"""The square-holed coin that the money tree drops, which also marks its entrust."""

from studio.palette import BRONZE, OUTLINE, PALE_GOLD
from studio.picture import icon
from studio.svg import box, circle, edged, glyph, path, radial


def coin():
    face = radial(PALE_GOLD, "#D9A63A", BRONZE, cy=0.35, r=0.7)
    rim = circle(21, face, **edged(OUTLINE, 1.5)) + circle(17.5, "none", **edged(BRONZE, 1.2))
    hole = box(10, 10, "#5A3A18", **edged(OUTLINE, 1.2))
    marks = "".join(glyph(character, 9, "#6B4416", at=at)
                    for character, at in (("通", (0, -11)), ("宝", (0, 13)), ("玄", (-12, 1)), ("枢", (12, 1))))
    shine = path("M-14,-8A16,16 0 0 1 -4,-16", "none", stroke=PALE_GOLD, stroke_width=2.2, opacity=0.8)
    return rim + hole + marks + shine


def pictures():
    yield icon("MoneyTree/Coin", coin())
