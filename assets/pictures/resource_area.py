"""The resource area: a valley of meadows around a river, its five work sites, and the banner of each."""

import random

from studio.architecture import TIMBER, block, roof
from studio.landscape import FAR, MIDDLE, NEAR, Landscape, washed
from studio.palette import CINNABAR, IVORY, WHITE, darker, lighter
from studio.picture import Picture, backdrop
from studio.svg import circle, edged, ellipse, glow, group, line, linear, path, rect, use

OUTLINED = edged(TIMBER, 1)
ROCK_EDGE = edged("#1F4454", 1)
WOOD, EARTH, WATER, GRASS = "#9A6238", "#D9C796", "#5DBCCB", "#3E8A62"

SITE_WIDTH, SITE_HEIGHT, SITE_RISE = 190, 150, 116
BANNER_WIDTH, BANNER_HEIGHT = 350, 112


def pine(x, y, size, facing=1):
    return use("pine", at=(x, y), scale=(size * facing, size), color="#2C7560")


def clearing(color=EARTH):
    return ellipse(93, 27, "#2C6A58", cy=4, opacity=0.18) + ellipse(86, 23, color, cy=2, opacity=0.9)


def ripple(x, y, radius):
    return ellipse(radius, radius / 4, "none", at=(x, y), opacity=0.7, **edged("#E2F9FF", 0.9))


def mine():
    rock = linear("#6F9C98", "#8C9A8E", "#A89A7C")
    cliff = (path("M-20,-6L-8,-62L8,-84L26,-76L38,-50L56,-44L72,-8Z", rock, **ROCK_EDGE)
             + path("M26,-76L38,-50L56,-44L72,-8H34L30,-46Z", "#123044", opacity=0.22)
             + path("M-88,0L-78,-44L-64,-54L-56,-88L-36,-106L-16,-96L-6,-66L8,-52L20,-2Z", rock, **ROCK_EDGE)
             + path("M-36,-106L-16,-96L-6,-66L8,-52L20,-2H-6L-20,-58Z", "#123044", opacity=0.22)
             + line("M-56,-84l8,14l-4,12M-74,-40l8,8M8,-78l4,18M-38,-100l-2,16", "#1F4454", 0.8, opacity=0.6))
    mouth = group(path("M-19,0V-38H19V0Z", "#1C1820"), ellipse(17, 19, glow("#FFB050"), cy=-14, opacity=0.75),
                  block(6, 40, WOOD, x=-19), block(6, 40, WOOD, x=19), block(52, 7, lighter(WOOD, 0.15), y=-38),
                  use("icon-lantern", at=(27, -29), scale=0.3), at=(-36, 0))
    rails = line("M-47,5h20M-44,10h23M-39,15h25", WOOD, 2.4) + line("M-44,0Q-42,12 -32,20M-31,0Q-27,10 -16,18", "#566078", 1.5)
    veins = (use("icon-crystal", at=(x, y), scale=size, color=color) for x, y, size, color in (
        (-76, -6, 0.5, "#7FDCFF"), (-62, -60, 0.3, "#C47AF5"), (22, -52, 0.32, "#7FDCFF"), (6, -2, 0.62, "#C47AF5")))
    return group(clearing(), pine(44, -44, 0.42), cliff, mouth, rails, veins, use("site-cart", at=(-42, 18), scale=0.9),
                 use("site-boulder", at=(78, 8), scale=0.7))


def log_end(x, y):
    return group(circle(6.5, "#F0CF98", **edged("#5A3A26", 1.6)), circle(2.8, "none", **edged("#B57C48", 0.8)), at=(x, y))


def grove():
    pile = path("M-81,6L-68,-19L-50,-25L-34,-4L-44,14Z", WOOD, **OUTLINED) + group(
        log_end(x, y) for x, y in ((-75, 9), (-62, 10), (-49, 11), (-68.5, -2), (-55.5, -1), (-62, -13)))
    return group(clearing("#C4CC8E"), use("site-oak", at=(-54, -14), scale=0.95, color="#3E8F6E"),
                 use("site-oak", at=(56, -14), scale=0.88, color="#E0913E"),
                 use("site-oak", at=(-2, 2), scale=1.3, color="#58A866"),
                 path("M6,-20L-1,-15L7,-10Z", "#F0CF98", **OUTLINED), pile,
                 use("icon-stump", at=(-24, 12), scale=0.45, color=WOOD),
                 line("M12,10l4,-1M20,15l3,1M4,16l3,-2", "#F0CF98", 1.8))


def hunting_ground():
    target = group(line("M-8,0L0,-24L8,0", WOOD, 2.2),
                   (circle(radius, color, cy=-23, **OUTLINED) for radius, color in ((13, "#EAD6A8"), (8.5, IVORY), (4, CINNABAR))),
                   line("M0,-23l13,-4", TIMBER, 1.2), line("M11,-26.5l4,-1.2", WHITE, 3), at=(-8, 0))
    campfire = line("M-8,2L8,-2M-8,-2L8,2", "#5A3A26", 3) + use("fire-tongue", scale=0.42)
    return group(clearing("#D4CE8A"), pine(-62, -14, 0.85), use("site-oak", at=(-6, -18), scale=0.9, color="#D8603A"),
                 use("site-deer", at=(62, -16), scale=(-0.95, 0.95)), use("site-tent", at=(-54, 2), scale=1.05), target,
                 group(campfire, at=(-32, 18)), use("site-hare", at=(-72, 17), scale=0.9))


def lily_pad(x, y, radius):
    return ellipse(radius, radius * 0.38, "#58A866", at=(x, y), **edged("#2C6A58", 0.8))


def pond():
    piles = (block(3.5, 14, "#6A4228", x=x, y=22) for x in (26, 52, 80))
    jetty = group(piles, path("M26,-2H84L90,12H20Z", "#C4945A", **OUTLINED), block(70, 3, WOOD, x=55, y=15),
                  line("M36,-2l-4,14M46,-2l-2,14M56,-2v14M66,-2l2,14M75,-2l4,14", "#7A5420", 0.8),
                  line("M84,0V-52H75", TIMBER, 1.5), use("icon-lantern", at=(76, -44), scale=0.32))
    return group(ellipse(93, 31, "#C9C79A", cy=1, opacity=0.55), ellipse(88, 27, linear("#8AD6D4", "#3E9CB8")),
                 use("peach-tree", at=(14, -26), scale=1.05), use("site-reeds", at=(-80, -8)),
                 use("site-reeds", at=(48, -20), scale=0.9), ripple(-44, -7, 40), use("site-boat", at=(-44, -8)),
                 ripple(-12, 16, 12), use("icon-fish", at=(-18, 6), scale=0.4, rotate=-35, color="#F5803A"),
                 lily_pad(-66, 11, 10), lily_pad(-48, 18, 8), use("icon-lotus", at=(-64, 3), scale=0.4, color="#FFC2CE"),
                 jetty)


def herb_garden():
    hut = group(block(46, 26, "#F0E2C0"), block(12, 19, "#5A2620", x=-8), block(11, 9, "#FFD98A", x=11, y=-10),
                roof(-24, 72, 26, 22, "#C9A566"), at=(-42, -20))
    fence = line("M-6,-22H72M-6,-28H72" + "".join(f"M{x},-17v-16" for x in range(-2, 76, 12)), "#A88450", 1.6)

    def bed(y, left, plants):
        soil = rect(left - 13, y - 4, 22 * len(plants) + 4, 11, "#8A6444", rx=5.5, **edged("#5A3A26", 0.8))
        return soil + group(use(f"icon-{plant}", at=(left + 22 * place, y - 9), scale=0.48, color=color)
                            for place, (plant, color) in enumerate(plants))

    return group(clearing("#BCD08E"), use("peach-tree", at=(46, -22), scale=1.25), fence, hut,
                 bed(-4, -58, (("herb", "#FF6A5A"), ("lingzhi", "#B05AD8"), ("herb", "#BFF4FF"), ("lotus", "#9FE4FF"))),
                 bed(14, -46, (("lingzhi", "#E8503A"), ("herb", "#FFDD6B"), ("herb", "#D8A8FA"))))


# skill: its site, and the palette of its banner. Every site leaves room for a worker to the right of its middle.
SITES = {
    "Mining": (mine, "dusk"),
    "Woodcutting": (grove, "dawn"),
    "Hunting": (hunting_ground, "sand"),
    "Fishing": (pond, "night"),
    "Herbalism": (herb_garden, "jade"),
}


def tools():
    """Each is held at the origin and points up, with its edge to the right."""
    steel = "#C8D4DE"
    handle = rect(-1.8, -44, 3.6, 54, WOOD, rx=1.8, **OUTLINED)
    tackle = line("M0,0V74", WHITE, 0.7) + circle(2.6, CINNABAR, cy=74, **edged(WHITE, 0.8))
    return {
        "Mining": handle + path("M-20,-31Q0,-54 20,-31Q0,-41 -20,-31Z", steel, **OUTLINED),
        "Woodcutting": handle + path("M-5,-41H5Q11,-42 15,-47Q23,-35 15,-23Q11,-30 5,-31H-5Z", steel, **OUTLINED),
        "Herbalism": handle + path("M-3,-45H6Q18,-42 20,-26L12,-25Q11,-36 -3,-38Z", steel, **OUTLINED),
        "Hunting": use("icon-bow", rotate=8, at=(-2, -4), scale=1.15),
        "Fishing": line("M0,8Q0,-44 32,-64", TIMBER, 3.2) + line("M0,8Q0,-44 32,-64", "#E0BC68", 1.8)
        + group(tackle, at=(32, -64), rotate=-24),
    }


def meadow(crest, color):
    return (path(crest + "V720H0Z", linear((0, lighter(color, 0.28)), (0.2, color), (1, darker(color, 0.12))))
            + line(crest, "#2C6A58", 1, opacity=0.45))


def undergrowth(seed, width, top, bottom, count):
    """Tufts of grass, with a flower among every few."""
    dice = random.Random(seed)
    places = [(dice.uniform(0, width), dice.uniform(top, bottom)) for _ in range(count)]
    tufts = "".join(f"M{x:.1f},{y:.1f}l-2,-4m2,4v-5m0,5l2.5,-4" for x, y in places)
    flowers = (circle(1.4, dice.choice((WHITE, "#FFC2CE", "#FFDD6B")), at=(x + 6, y - 2)) for x, y in places[::3])
    return line(tufts, GRASS, 0.8, opacity=0.55) + group(flowers)


def river():
    course = ("M232,226C196,250 186,286 196,330C206,374 226,392 200,440C184,470 168,510 196,552C236,606 224,640 150,720"
              "H270C296,650 280,600 226,548C196,516 212,472 226,440C252,388 226,366 215,326C206,286 214,256 250,226Z")
    glints = "M208,270v12M206,322l4,14M226,392l-2,12M202,472l-3,14M212,554l8,10M246,600l2,16M234,648l-8,14M254,640l-4,10"
    bridge = group(path("M-28,6Q0,-16 28,6V-3Q0,-25 -28,-3Z", "#F0ECDD", **OUTLINED),
                   line("M-28,-11Q0,-33 28,-11M-28,-2v-11M-14,-11v-10M0,-14v-10M14,-11v-10M28,-2v-11", CINNABAR, 1.8),
                   at=(215, 444), scale=0.9)
    return (path(course, linear("#BFEFF2", WATER, "#3E9CB8"), **edged("#DDE2B4", 3))
            + line(glints, WHITE, 1, opacity=0.65) + bridge)


def valley():
    land = Landscape("dawn", seed=23)
    waterfall = (path("M236,128h9l6,102h-20Z", linear((0, WHITE, 0), (0.2, "#DDF6F6"), (1, WHITE)))
                 + line("M238,152l-2,40M242,170v48M245,148l1,26", "#6FC0D4", 0.8))
    trail = line("M100,262Q60,300 110,330T150,420Q180,450 192,448M240,448Q300,420 340,380T330,330M250,452Q330,520 340,570"
                 "T380,660", EARTH, 9, opacity=0.55)
    wayside = (use("site-boulder", at=place, scale=size) for place, size in (
        ((184, 352), 0.6), ((246, 394), 0.5), ((282, 606), 0.9), ((298, 614), 0.5), ((24, 500), 0.8)))
    return group(
        land.sky(250), land.orb((322, 108), 26), use("cloud-streak", at=(346, 126), scale=0.7, color="#FFF8E6", opacity=0.85),
        washed(land.ridge(250, 140, FAR, 7)), land.mist(215, 26),
        washed(land.peak(20, 290, 200, MIDDLE), land.peak(396, 290, 160, MIDDLE), land.peak(240, 280, 185, MIDDLE)),
        meadow("M0,212Q90,186 200,222T405,214", "#A4CC98"), meadow("M0,330Q110,300 210,312T405,272", "#92C48A"),
        meadow("M0,388Q120,384 230,420T405,424", "#82BA80"), meadow("M0,540Q120,500 240,540T405,560", "#6EAE7A"),
        undergrowth(4, land.width, 230, 660, 150), trail, waterfall, river(), ellipse(34, 12, glow(WHITE), at=(240, 228)),
        wayside, pine(14, 318, 0.5), use("peach-tree", at=(384, 408), scale=0.9), use("peach-tree", at=(60, 512), scale=0.8),
        washed(land.peak(410, 760, 170, NEAR)), pine(356, 668, 0.9, -1), land.shade(600, "#173E4C", 0.5))


def banner(site, palette):
    land = Landscape(palette, seed=palette, width=BANNER_WIDTH, height=BANNER_HEIGHT)
    lawn = path("M0,80Q90,68 180,78T350,74V112H0Z", linear("#92C48A", "#4C9A72"))
    return group(land.sky(84), land.orb((232, 30), 15), land.ridge(100, 78, FAR, 7), land.ridge(112, 62, MIDDLE, 6), lawn,
                 undergrowth(palette, BANNER_WIDTH, 86, 110, 36), group(site(), at=(80, 90), scale=0.76))


def pictures():
    yield backdrop("ResourceArea/Backdrop", valley())
    for skill, (site, palette) in SITES.items():
        yield Picture(f"ResourceArea/{skill}", SITE_WIDTH, SITE_HEIGHT, site(), origin=(SITE_WIDTH / 2, SITE_RISE))
        yield Picture(f"ResourceArea/{skill}Banner", BANNER_WIDTH, BANNER_HEIGHT, banner(site, palette), origin=(0, 0))
    for skill, tool in tools().items():
        yield Picture(f"ResourceArea/{skill}Tool", 136, 104, tool, origin=(68, 68))  # centred like a weapon
