"""What the player presses or reads a state from: buttons, tabs, bars and marks."""

from studio.motifs import gilt_disc, notched
from studio.palette import BRONZE, EDGE, GILT, GOLD, OUTLINE, PALE_GOLD, SLATE, WHITE
from studio.picture import Picture
from studio.svg import box, circle, edged, group, line, linear, path, use

GOLD_FACE = linear("#FCE7A6", "#EDC164", "#D39638")

# name: face, rim and underside, inlaid line
BUTTONS = {
    "gold": (GOLD_FACE, "#7A4A18", "#FFF8DC"),
    "jade": (linear("#48B096", "#1F6B62"), "#0F3B3A", "#A9EBD2"),
    "red": (linear("#E0604A", "#A02C22"), "#5C1410", "#FFC9A8"),
    "disabled": (linear("#5A6872", "#3D4953"), "#232C34", "#7D8B94"),
}

BAR_FILLS = {
    "jade": ("#8BEBC0", "#2A9C7A"),
    "gold": ("#FCE7A6", "#D39638"),
    "blue": ("#9FE4FF", "#2F8FD8"),
    "green": ("#9AF08A", "#35A845"),
    "red": ("#FF8E70", "#D0302A"),
    "white": (WHITE, "#C8C8C8"),
}


def button(name, face, rim, inlay):
    tablet = notched(106, 37, 6)
    drawing = (path(tablet, rim, at=(0, 3), **edged(EDGE, 2)) + path(tablet, face, **edged(rim, 1.2))
               + line(notched(100, 31, 4.5), inlay, 0.8, opacity=0.8))
    return Picture(f"UI/btn_{name}", 108, 42, drawing, origin=(54, 19.5), insets=(11, 11, 11, 13))


def round_button(name, face=""):
    return Picture(f"UI/btn_{name}", 46, 46, use("round-button") + face)


def tab(name, face, edge):
    drawing = path("M.5,35.5V8.5Q5.5,7.5 6.5,.5H77.5Q78.5,7.5 83.5,8.5V35.5Z", face, **edged(edge, 1))
    return Picture(f"UI/{name}", 84, 36, drawing, origin=(0, 0), insets=(10, 10, 10, 2))


def bars():
    yield Picture("UI/bar_track", 48, 14, box(47, 13, "#080E14", rx=6.5, **edged(BRONZE, 1)), insets=(7, 0, 7, 0))
    for name, colors in BAR_FILLS.items():
        yield Picture(f"UI/bar_{name}", 46, 12, box(46, 12, linear(*colors), rx=6), insets=(6, 0, 6, 0))
    knob = circle(11, GILT, **edged(OUTLINE, 1.5)) + use("gem-round", scale=0.9, color="#5FD6A4")
    yield Picture("UI/slider_knob", 24, 24, knob)


def marks():
    check_box = box(20, 20, "#1E3A47", rx=4, **edged(GOLD, 1))
    yield Picture("UI/check_off", 22, 22, check_box)
    yield Picture("UI/check_on", 22, 22, check_box + use("tick"))
    yield Picture("UI/tick", 36, 36, use("tick", scale=2))
    yield Picture("UI/red_dot", 14, 14, use("red-dot"))
    yield Picture("UI/star_on", 24, 24, use("star", at=(0, 1), scale=1.6, color="#FFD75A"))
    yield Picture("UI/star_off", 24, 24, use("star", at=(0, 1), scale=1.6, color="#35505A"))
    yield Picture("UI/lock", 32, 32, use("icon-lock", scale=0.68))
    yield Picture("UI/unlock", 32, 32, use("icon-unlock", at=(0, 1), scale=0.66))
    yield Picture("UI/plus", 24, 24, use("glyph-plus", scale=0.75))
    yield Picture("UI/plus_small", 16, 16, circle(7.5, "#3FA58A") + line("M-3.5,0h7M0,-3.5v7", WHITE, 1.6))
    for direction, angle in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
        yield Picture(f"UI/arrow_{direction}", 32, 32, use("arrow", rotate=angle))
    yield Picture("UI/hand", 56, 60, use("pointing-hand"), origin=(6, 4))


def loading_ring():
    beads = (circle(1.6 + step * 0.22, PALE_GOLD, cy=-24, rotate=step * 30, opacity=(step + 1) / 12)
             for step in range(12))
    return Picture("UI/loading_ring", 60, 60, group(beads) + use("taiji", scale=1.3))


def pictures():
    for name, colors in BUTTONS.items():
        yield button(name, *colors)
    yield round_button("round")
    for name in ("close", "back", "plus", "minus", "help", "refresh"):
        yield round_button(name, use(f"glyph-{name}", scale=0.68))
    yield Picture("UI/nav_selected", 64, 64, gilt_disc(29, "url(#cinnabar)") + circle(24.5, "#FBE9C0"))
    yield tab("btn_common_page", "#1E3A47", SLATE)
    yield tab("btn_common_page_press", GOLD_FACE, PALE_GOLD)
    yield from bars()
    yield from marks()
    yield loading_ring()
