"""The notice board by the mountain road, which heads the travel popup."""

from pictures.roster import banner, sparks
from studio.architecture import SLATE_TILES, TIMBER, roof
from studio.landscape import FAR, MIDDLE, NEAR, Landscape, washed
from studio.palette import CINNABAR, IVORY, OUTLINE
from studio.svg import edged, group, line, linear, path, rect, use

WIDTH, HEIGHT = 352, 104
OUTLINED = edged(OUTLINE, 1)


def notice(x, y, tilt, height):
    """A paper slip with a line of writing and a red seal."""
    return group(rect(-6, 0, 12, height, IVORY, **OUTLINED), line(f"M0,4V{height - 9}", "#5C5560", 1.4),
                 rect(-3, height - 7, 6, 5, CINNABAR), at=(x, y), rotate=tilt)


def board():
    posts = line("M-44,0V-64M44,0V-64", TIMBER, 4.4)
    panel = rect(-40, -58, 80, 42, linear("#9A6A42", "#6A4428"), rx=1.5, **edged(TIMBER, 1.2))
    slips = (notice(-29, -54, -3, 30), notice(-13, -55, 2, 34), notice(4, -53, -2, 28), notice(22, -55, 4, 32))
    return group(posts, panel, slips, roof(-62, 104, 80, 12, SLATE_TILES, crest=True))


def signpost():
    arms = (path("M0,-44H30L36,-40L30,-36H0Z", "#B57C48", **edged(TIMBER, 1))
            + path("M0,-30H-28L-34,-26L-28,-22H0Z", "#B57C48", **edged(TIMBER, 1)))
    return line("M0,0V-50", TIMBER, 3) + arms


def road():
    return path("M120,104C150,92 128,84 170,80C212,76 230,70 262,66C290,63 300,60 352,58V64C300,66 292,70 266,74"
                "C236,80 214,86 186,90C154,94 178,100 160,104Z", linear("#D8C8A0", "#A8946C"), opacity=0.9)


def mountain_road():
    land = Landscape("dawn", seed=33, width=WIDTH, height=HEIGHT)
    cranes = (use("crane", at=place, scale=size) for place, size in (((232, 22), 0.5), ((258, 16), 0.38)))
    return banner("Travel/Board", WIDTH, HEIGHT, land.sky(86), land.orb((292, 30), 13),
                  washed(land.ridge(92, 60, FAR, 6), land.peak(330, 110, 90, MIDDLE)), land.mist(74, 14),
                  rect(0, 78, WIDTH, 26, linear("#6FA98A", "#2C5560")), road(), cranes,
                  washed(land.peak(-10, 120, 80, NEAR)),
                  use("pine", at=(30, 100), scale=0.9, color="#2C7560"),
                  group(board(), at=(120, 96), scale=0.92), group(signpost(), at=(214, 92)),
                  sparks(land, 6, "#FFFFFF", 80, 170))


def pictures():
    yield mountain_road()
