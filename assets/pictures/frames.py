"""What the interface is built on: panels, wells, rows, plaques and bars. Most stretch as nine-slices."""

from studio.motifs import notched, seal
from studio.palette import CINNABAR, EDGE, GILT, GOLD, INK, LACQUER, OUTLINE, PALE_GOLD, SLATE
from studio.picture import SCREEN_WIDTH, Picture
from studio.svg import around, box, circle, edged, glyph, group, line, linear, mirrored, path, rect, use

RED_LACQUER = "url(#cinnabar)"
WELL_EDGE = "#2C4A56"
GOLD_THREAD = linear((0, GOLD, 0), (0.5, PALE_GOLD, 1), (1, GOLD, 0), across=True)


def panel(name, fill):
    side = use("panel-corner", at=(-56, -56)) + line("M-36,-56H36", GOLD, 0.7, opacity=0.45)
    drawing = box(124, 124, fill, rx=8, **edged(EDGE, 3)) + box(124, 124, "none", rx=8, **edged(GOLD, 1.3))
    return Picture(f"UI/{name}", 128, 128, drawing + around(4, side), insets=(30,) * 4)


def plate(name, fill, edge, size=(48, 48), radius=6, opacity=1.0):
    width, height = size
    drawing = box(width - 1, height - 1, fill, rx=radius, fill_opacity=opacity, **edged(edge, 1))
    return Picture(f"UI/{name}", width, height, drawing, insets=(radius + 1,) * 4)


def title_plaque():
    tablet = notched(140, 36, 7)
    drawing = (mirrored(use("plaque-cloud", at=(65, 1))) + path(tablet, RED_LACQUER, **edged(OUTLINE, 4))
               + line(tablet, GILT, 1.8) + line(notched(132, 28, 5), PALE_GOLD, 0.6, opacity=0.55))
    return Picture("UI/title_plaque", 216, 42, drawing, insets=(50, 0, 50, 0))


def toast():
    band = box(340, 36, linear((0, INK, 0), (0.16, INK, 0.94), (0.84, INK, 0.94), (1, INK, 0), across=True))
    return Picture("UI/toast", 340, 36, band + around(2, rect(-170, -18, 340, 1, GOLD_THREAD)), insets=(56, 4, 56, 4))


def quest_ribbon():
    drawing = (path("M12,6H264L254,26L264,46H12Z", LACQUER, fill_opacity=0.96, **edged(GOLD, 1.1))
               + rect(5, 1, 4, 50, GILT, rx=2, **edged(OUTLINE, 0.8))
               + rect(1, 5, 12, 42, RED_LACQUER, rx=3, **edged(OUTLINE, 1)))
    return Picture("UI/quest_ribbon", 266, 52, drawing, origin=(0, 0), insets=(16, 0, 16, 0))


def screen_bars():
    hem = "M405,52H250Q238,52 232,62Q228,68 218,68H0"
    top = path(f"{hem}V0H405Z", LACQUER, fill_opacity=0.97) + line(hem, GOLD, 1.3)
    yield Picture("UI/top_bar", SCREEN_WIDTH, 70, top, origin=(0, 0))

    bar = rect(0, 0, 405, 62, LACQUER) + rect(0, 0, 405, 1.4, GOLD) + rect(0, 4, 405, 0.6, GOLD, opacity=0.35)
    yield Picture("UI/nav_bar", SCREEN_WIDTH, 62, bar, origin=(0, 0), insets=(0, 6, 0, 0))
    yield Picture("UI/header_bar", SCREEN_WIDTH, 62, group(bar, scale=(1, -1)), origin=(0, 62), insets=(0, 0, 0, 6))


def pictures():
    yield panel("panel", LACQUER)
    yield panel("tooltip", linear((0, "#2A3340"), (0.32, "#12202B"), (1, "#0D1821")))
    yield plate("well", INK, WELL_EDGE, opacity=0.85)
    yield plate("input", "#080E14", "#8F6A2E")
    yield plate("row", linear("#24424F", "#1A3140"), SLATE)
    yield plate("row_lit", linear("#35545A", "#24404A"), GOLD)
    yield plate("bubble", "#FFF8E6", OUTLINE, radius=9)
    yield plate("pill", INK, SLATE, size=(64, 22), radius=10, opacity=0.9)
    yield plate("pill_gold", INK, GOLD, size=(96, 40), radius=18, opacity=0.86)
    yield title_plaque()
    yield toast()
    yield quest_ribbon()
    yield from screen_bars()
    yield Picture("UI/name_plate", 66, 26, path(notched(64, 23, 5), "#12242F", fill_opacity=0.94, **edged(GOLD, 1.1)),
                  insets=(9,) * 4)
    yield Picture("UI/divider", 300, 10, box(300, 0.9, GOLD_THREAD) + use("sparkle", scale=0.8, color=GOLD))
    yield Picture("UI/heading_mark", 5, 17, box(5, 17, CINNABAR, rx=1))
    yield Picture("UI/seal", 22, 22, seal(22, 22), insets=(5,) * 4)
    yield Picture("UI/app_icon", 44, 44, group(seal(44, 44), glyph("玄", 32, "#FFF3DC")))
    yield Picture("UI/selection", 72, 72, use("slot-selected"), insets=(22,) * 4)
    yield Picture("UI/portrait_back", 56, 56, circle(26, linear("#8CC4C4", "#F3E9CC")))
    yield Picture("UI/portrait_ring", 58, 58,
                  circle(26.5, "none", **edged(OUTLINE, 4)) + circle(26.5, "none", **edged(GILT, 2.2)))
