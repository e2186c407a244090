"""Item slots and hero cards in the five qualities, each more ornate than the last, and the five elements."""

from studio.motifs import rays
from studio.palette import EDGE, GILT, INK, OUTLINE, QUALITIES
from studio.picture import Picture
from studio.svg import around, box, circle, edged, glyph, line, mirrored, path, radial, use

GROUNDS = (
    ("#2C363E", "#3C474F", "#616A70"),
    ("#133A58", "#174C75", "#1F6A9F"),
    ("#362254", "#4C296F", "#713698"),
    ("#4A3A1C", "#6A4C1C", "#966D26"),
    ("#4A1C26", "#6A202B", "#982A35"),
)
RADIANT = 3  # the first quality that shines

# Dark glyphs need an ivory face, and bright ones a dark face.
ELEMENTS = {
    "Jin": ("金", "#FFD700", "#101E29"),
    "Mu": ("木", "#228B22", "#FFF6E2"),
    "Shui": ("水", "#00BFFF", "#101E29"),
    "Huo": ("火", "#FF0000", "#FFF6E2"),
    "Tu": ("土", "#8B4513", "#FFF6E2"),
    "All": ("满", "#F6E3A8", "#101E29"),
}


def ground(quality, width, height):
    color = QUALITIES[quality]
    return box(width - 1.5, height - 1.5, radial(*GROUNDS[quality], r=0.72, cy=0.45), rx=6, **edged(EDGE, 1.5)) + (
        rays(width * 0.45, color, opacity=0.11, at=(0, (width - height) * 0.4)) if quality >= RADIANT else "")


def rim(quality, width, height):
    return box(width - 3.6, height - 3.6, "none", rx=5, opacity=1 if quality else 0.6, **edged(QUALITIES[quality], 1.5))


def slot(quality):
    color = QUALITIES[quality]
    drawing = ground(quality, 62, 62) + rim(quality, 62, 62)
    if quality >= RADIANT:
        drawing += around(4, path("M-29,-16Q-24,-17 -24,-21Q-21,-21 -21,-24Q-17,-24 -16,-29H-25Q-29,-29 -29,-25Z",
                                  color))
    else:
        drawing += circle(23, "none", opacity=0.16, **edged(color, 0.8))
    if 0 < quality < RADIANT:
        drawing += around(4, line("M-25.5,-18V-25.5H-18", color, opacity=0.8))
    return drawing


def card_scene(quality):
    hills = path("M-42,26V2Q-36,-18 -30,-2Q-24,-8 -18,12H16Q24,-14 30,-4Q36,-24 42,-4V26Z", INK, opacity=0.35)
    return ground(quality, 88, 120) + circle(33, QUALITIES[quality], cy=-14, opacity=0.16) + hills


def card_frame(quality):
    color = QUALITIES[quality]
    drawing = (path("M-42,24Q0,17 42,24V53Q42,58 37,58H-37Q-42,58 -42,53Z", "#0E1A24")
               + line("M-42,24Q0,17 42,24", color, 1.1) + rim(quality, 88, 120))
    if quality > 0:
        drawing += mirrored(line("M-38,46V54H-30", color, opacity=0.8))
    if quality >= RADIANT:
        drawing += mirrored(use("plaque-cloud", at=(0, -55), scale=0.1 * quality))
    if quality > 1:
        drawing += use("gem-round", at=(0, -55.5), scale=0.55, color=color)
    return drawing


def element_medallion(character, color, face):
    return (circle(20, GILT, **edged(OUTLINE, 1.5)) + circle(17.8, color, **edged(OUTLINE, 0.7))
            + circle(14.6, face, **edged(OUTLINE, 0.7))
            + (character and glyph(character, 22, color, **edged(color, 0.7))))


def pictures():
    for quality in range(len(QUALITIES)):
        yield Picture(f"UI/bg_bag_icon_{quality}", 62, 62, slot(quality))
        yield Picture(f"UI/bg_handbook_card_{quality}", 88, 120, card_scene(quality) + card_frame(quality))
        yield Picture(f"UI/card_frame_{quality}", 88, 120, card_frame(quality))
    yield Picture("UI/slot_empty", 62, 62, use("slot-empty"))
    for name, (character, color, face) in ELEMENTS.items():
        yield Picture(f"UI/element_{name}", 42, 42, element_medallion(character, color, face))
        yield Picture(f"UI/element_base_{name}", 42, 42, element_medallion("", color, face))
