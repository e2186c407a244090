"""Plain white shapes that the game tints."""

from studio.motifs import rays, trigram_ring
from studio.palette import WHITE
from studio.picture import Picture
from studio.svg import blurred, box, circle, edged, element, ellipse, glow, group, linear, use
from studio.symbols import define


def fading_rays():
    fade = define(element("mask", circle(100, glow(WHITE))))
    return rays(100, WHITE, mask=fade)


def pictures():
    yield Picture("UI/white", 4, 4, box(4, 4, WHITE))
    yield Picture("UI/box", 24, 24, box(24, 24, WHITE, rx=6), insets=(7,) * 4)
    yield Picture("UI/box_outline", 24, 24, box(22.5, 22.5, "none", rx=5.5, **edged(WHITE, 1.5)), insets=(8,) * 4)
    yield Picture("UI/circle", 64, 64, circle(31.7, WHITE))
    yield Picture("UI/glow", 96, 96, circle(48, glow(WHITE)))
    yield Picture("UI/rays", 200, 200, fading_rays())
    yield Picture("UI/sparkle", 24, 24, use("sparkle", scale=2, color=WHITE))
    yield Picture("UI/shadow", 64, 20, blurred(1.6, ellipse(27, 6, WHITE)))
    yield Picture("UI/fade", 8, 96, box(8, 96, linear((0, WHITE, 0), (1, WHITE, 1))))
    yield Picture("UI/trigram_ring", 206, 206, group(trigram_ring(WHITE), scale=2))
