"""The adventure's 24 maps. Each is a horizon with a landmark, and open ground with a trail, on which the leader walks."""

import random
from dataclasses import dataclass

from pictures.sect import archway, hall
from studio.architecture import GREEN_TILES, TIMBER, island, pagoda, roof, storey, terrace
from studio.landscape import FAR, MIDDLE, NEAR, Landscape, Palette, washed
from studio.palette import INK, IVORY, WHITE, darker, lighter, mix
from studio.picture import SCREEN_HEIGHT, SCREEN_WIDTH, backdrop
from studio.svg import circle, edged, ellipse, glow, group, line, linear, mirrored, path, polyline, rect, use
from studio.wilds import bamboo, crystal, fir, peach, pine, reeds, rock, snag, stamp, toadstool, tree

HORIZON = 368
SHORE = 424
MIDDLE_X = SCREEN_WIDTH / 2

SPRING = Palette(("#7FC0DC", "#D8EEE6", "#F0F4DA"), "#2E7C78", "#74B88A", "#EAF4DE", "#1B4A46", "#FFF6D0")
SEA = Palette(("#4E9CD0", "#B4DEEC", "#F2F4E0"), "#356E9A", "#6FAAB8", "#E0F0F0", "#1B3C5C", "#FFFBE8")
AUTUMN = Palette(("#E0A070", "#F8DCB0", "#FAECD0"), "#9A3E30", "#D08850", "#F8E4C4", "#502018", "#D8482F")
BLOSSOM = Palette(("#B49CD8", "#F8D0DC", "#FCEEDC"), "#7A62A4", "#C490B8", "#FAE4E4", "#40305C", "#FFFBE8")
MARSH = Palette(("#221A40", "#4C4478", "#8CA09C"), "#262448", "#46506C", "#8C9CA8", "#120E24", "#D8F8D8", True)
CAVERN = Palette(("#0C0C1C", "#1E2048", "#3C4C84"), "#14142E", "#2A3060", "#4C5C98", "#060610", "#9CE8F0", True)
ASH = Palette(("#3A3C48", "#84808A", "#C8B8A8"), "#1E1E28", "#4A4854", "#B0A49C", "#0C0C12", "#E8664A")
FOG = Palette(("#8CA4A4", "#C8D6CE", "#E2E8DC"), "#4C6C68", "#809C8C", "#DCE6DC", "#2C4440", "#F8F8EC")


def floating(drawing, radius=52):
    return group(island(radius, seed=radius), drawing, at=(0, -78))


def on_islet(drawing, radius, color="#6FB484"):
    return (ellipse(radius + 9, 13, "none", cy=5, opacity=0.5, **edged(WHITE))
            + ellipse(radius, 11, darker(color, 0.4), cy=3) + ellipse(radius, 10, color, cy=-1) + drawing)


def pavilion():
    return group(terrace(52, 6), storey(-7, 38, 26, 1), roof(-31, 72, 4, 24, GREEN_TILES), scale=1.2)


def waterfall(color="#7C9488"):
    cliff = (path("M-92,6L-84,-62L-66,-78L-58,-136L-34,-158L-14,-146V6Z", color, **edged(darker(color, 0.6)))
             + path("M-34,-158L-14,-146V6H-40L-30,-70Z", darker(color, 0.22))
             + use("pine", at=(-70, -72), scale=(-0.5, 0.5), color="#2C7560"))
    water = (rect(-17, -146, 34, 150, linear("#8FD8E8", "#F2FCFF"))
             + line("M-10,-138v56M-2,-110v70M7,-142v44M11,-74v52", WHITE, 1.6))
    return mirrored(cliff) + water + use("cloud", at=(-2, 4), scale=0.8, color=WHITE)


def cave(color, light):
    return (path("M-104,6L-86,-52L-58,-70L-40,-122L0,-140L36,-116L54,-78L88,-56L106,6Z", color,
                 **edged(darker(color, 0.6)))
            + path("M0,-140L36,-116L54,-78L88,-56L106,6H52L40,-70Z", darker(color, 0.25))
            + path("M-40,6Q-44,-82 0,-84T40,6Z", INK) + ellipse(40, 42, glow(light), cy=-24)
            + path("M-30,-62l7,20l6,-32l9,18l8,-26l8,28l8,-22l8,24l6,-12Q0,-104 -30,-62Z", darker(color, 0.25)))


def volcano():
    return (circle(90, glow("#FF9040"), cy=-150, opacity=0.8) + use("smoke", at=(0, -150), scale=1.6, color="#3A2428")
            + path("M-150,6Q-54,-50 -26,-146Q0,-138 26,-146Q54,-50 150,6Z", linear("#24161C", "#54242A"))
            + path("M-26,-146Q0,-138 26,-146L36,-112L22,-122L26,-66L8,-116L-4,-30L-12,-114L-38,-82L-28,-124Z",
                   linear("#FFE080", "#F0602C")))


def junk():
    sail = (path("M0,-14V-84Q34,-62 38,-18Z", "#D8683E", **edged(TIMBER))
            + line("M0,-68L20,-66M0,-50L31,-48M0,-32L36,-31", TIMBER, 0.8))
    return group(sail, group(sail, at=(-30, -3), scale=0.68),
                 path("M-52,-20Q0,-4 54,-24Q44,4 26,6H-30Q-46,2 -52,-20Z", "#7A4E32", **edged(TIMBER)), at=(20, 14))


def dipper():
    stars = ((-120, -130), (-78, -152), (-42, -140), (-4, -124), (14, -88), (72, -90), (84, -136))
    return (line(polyline(stars), "#BFF4FF", 0.8, opacity=0.6) + junk()
            + group(circle(14, glow("#BFF4FF"), at=star) + use("sparkle", at=star, color=WHITE) for star in stars))


def ribs():
    bones = (group(path("M-50,4Q-66,-70 -8,-100Q-52,-62 -40,4Z", IVORY, **edged(TIMBER)), at=(0, y), scale=size)
             for y, size in ((-8, 0.7), (0, 0.95), (10, 1.25)))
    return cave("#4A4468", "#FFC850") + mirrored(group(bones))


def large(drawing, scale, *flanking):
    """One great thing, with lesser ones on either side."""
    return group(mirrored(group(thing, at=(62, 2))) for thing in flanking) + group(drawing, scale=scale)


@dataclass(frozen=True)
class Map:
    palette: Palette | str
    ground: str
    landmark: str
    tall: str
    low: str
    water: str | None = None
    """The colour of a lake or sea that lies between the landmark and the ground."""
    motes: str | None = None
    """The colour of what fills the air: petals, snow, sparks."""
    roofed: bool = False


LOTUS = stamp("icon-lotus", color="#FFB0C4")
MAPS = (
    Map("dawn", "#8CC484", floating(pagoda()), peach(), rock(), "#6FC4CC", "#FFC2CE"),  # 仙灵岛
    Map(SPRING, "#6FB484", on_islet(pavilion(), 56), bamboo(), LOTUS, "#3CB4A8"),  # 碧波潭
    Map(SPRING, "#5C9C58", large(tree("#3E8A4E"), 2, tree("#5FA857")), tree("#4C9A52"), toadstool("#D8583E")),  # 万兽林
    Map(MARSH, "#4C6464", on_islet(large(snag(), 2.1, toadstool("#B878F0")), 92, "#4C6464"), snag(),
        toadstool("#B878F0"), "#585C94", "#C8F8A0"),  # 幻影沼
    Map("dawn", "#7CBC8C", waterfall(), pine(), crystal("#7FE3FF"), "#7FD8E4"),  # 灵泉谷
    Map(CAVERN, "#383C68", cave("#34386A", "#58F0C0"), snag("#14142E"), crystal("#58E0C0"), None, "#80F8D0",
        roofed=True),  # 幽冥洞
    Map(AUTUMN, "#D0A458", large(tree("#D8482F"), 2, tree("#E89038")), tree("#D8583A"), rock("#A8907C"), None,
        "#E0502C"),  # 红叶林
    Map(BLOSSOM, "#A4CC9C", on_islet(large(pavilion(), 1.2, peach()), 88), peach(), LOTUS, "#9CC4E4",
        "#FFB0C4"),  # 极乐湖
    Map("sand", "#CCA468", waterfall("#B0744A"), pine("#6C7C44"), rock("#B88860"), "#5CA8B0"),  # 虎跳峡
    Map(AUTUMN, "#A4B46C", circle(110, glow("#FFE080"), cy=-80) + large(pagoda(), 1.6, tree("#E8BC48")),
        tree("#E8BC48"), LOTUS, None, "#FFE9A0"),  # 佛音谷
    Map(SPRING, "#68B078", floating(pavilion(), 58), bamboo("#3E9A68"), rock()),  # 翠云峰
    Map("snow", "#D4E4EC", large(archway(), 1.6), fir("#5C9C98"), crystal("#70D8B0"), None, WHITE),  # 玉龙峰
    Map("sand", "#DCB860", cave("#C8943C", "#FFE070"), tree("#F0C848"), crystal("#FFD040"), None, "#FFF3C4"),  # 金银山
    Map(SEA, "#E8D8A8", junk(), pine(), stamp("icon-conch", color="#F8C0A8"), "#3890C8"),  # 沧海湾
    Map(FOG, "#8CA890", cave("#7C8C90", "#FFD98A") + mirrored(use("cloud", at=(84, -30), color=WHITE)), pine(),
        rock()),  # 云栈洞
    Map("ember", "#5C3430", volcano(), snag("#1C1018"), crystal("#FF7838"), "#F8802C", "#FFC070"),  # 火焰山
    Map(ASH, "#5C5860", large(rock("#34343E"), 4.2), snag("#1E1E28"), rock("#3C3C48"), None, "#E8A070"),  # 黑石山
    Map("dusk", "#E0B880", junk(), reeds("#B89848"), stamp("icon-shell", color="#FFD878"), "#E8A860",
        "#FFE9B8"),  # 金鳞滩
    Map("snow", "#E4EEF8", large(crystal("#8CD0F8"), 3.4, crystal("#B8E4FC")), fir("#DCECF4"), crystal("#8CD0F8"),
        "#9CCCEC", WHITE),  # 冰封谷
    Map(BLOSSOM, "#88B8A4", floating(peach(), 44), reeds(), LOTUS, "#B0B4E4", WHITE),  # 云梦泽
    Map("night", "#4C7880", dipper(), pine("#174A4A"), crystal("#A0C8FF"), "#1C4878", "#BFF4FF"),  # 七星海
    Map(FOG, "#6C8C74", large(fir("#4C7468"), 2.1, fir("#6C9080")), fir("#3C6458"), toadstool("#78C8E0"), None,
        "#F0F8D0"),  # 迷雾林
    Map(CAVERN, "#484060", ribs(), crystal("#C080F8"), rock("#5C5478"), None, "#FFD878", roofed=True),  # 龙吟窟
    Map("dusk", "#9C9C7C", floating(group(hall(), scale=0.72), 74), pine("#3C5C60"), crystal("#FFD040"), None,
        "#FFE9B8"),  # 龙脉峰
)


def lake(color, mist, dice):
    ripples = "".join(f"M{dice.randint(0, SCREEN_WIDTH)},{dice.randint(HORIZON - 8, SHORE)}h{dice.randint(8, 30)}"
                      for _ in range(34))
    surface = linear((0, mist, 0), (0.16, mix(color, mist, 0.4)), (1, color))
    return rect(0, HORIZON - 30, SCREEN_WIDTH, 120, surface) + line(ripples, lighter(color, 0.6), 1, opacity=0.7)


def ground(color, mist, top, dice):
    """Rolling ground from `top` down, with a trail that winds up to its middle."""
    bank = f"M0,{top - 12}Q70,{top - 22} 130,{top - 4}T270,{top - 2}T405,{top - 16}"
    swells = (path(f"M0,{y}Q110,{y + bend} 210,{y}T405,{y}V720H0Z", darker(color, 0.5), opacity=0.09)
              for y, bend in ((top + 46, -26), (top + 118, 34), (top + 196, -38)))
    sway = dice.choice((-1, 1)) * dice.randint(70, 110)
    trail = path(f"M190,{top + 3}C{190 + sway},{top + 50} {170 - sway},{top + 90} 150,{top + 170}"
                 f"S150,660 110,720H290C300,650 {250 + sway / 3},{top + 210} 226,{top + 160}"
                 f"C{216 - sway},{top + 92} {226 + sway},{top + 52} 214,{top + 3}Z", mix(color, "#F4E4BC", 0.55),
                 opacity=0.8)
    spots = [(dice.randint(0, SCREEN_WIDTH), dice.randint(top + 16, 660)) for _ in range(70)]
    tufts = "".join(f"M{x - 3},{y - 4}l2,4M{x},{y - 6}v6M{x + 3},{y - 4}l-2,4" for x, y in spots[:44])
    flecks = (ellipse(2.6, 1.4, lighter(color, 0.5), at=spot) for spot in spots[44:])
    turf = path(bank + "V720H0Z", linear((0, mix(color, mist, 0.4)), (0.3, color), (1, darker(color, 0.25))))
    return group(turf, group(washed(turf), opacity=0.35), line(bank, darker(color, 0.35), 1, opacity=0.5), swells,
                 line(tufts, darker(color, 0.3), 1, opacity=0.7), trail, flecks)


def verges(theme, top, dice):
    """Growth along both edges, larger as it comes nearer; the middle stays free to walk on."""
    things = []
    for share, inset, thing in ((0, 112, theme.tall), (0.02, 62, theme.tall), (0.08, 16, theme.tall),
                                (0.17, 84, theme.low), (0.36, 6, theme.tall), (0.52, 34, theme.low),
                                (0.86, -8, theme.tall), (0.95, 44, theme.low)):
        for side in (-1, 1):
            x = MIDDLE_X + side * (MIDDLE_X - inset + dice.uniform(-12, 12))
            y = top + (660 - top) * share + dice.uniform(0, 16)
            size = (0.62 + share * 0.8) * dice.uniform(0.88, 1.12)
            shadow = ellipse(24, 6, INK, cy=2, opacity=0.18)
            things.append((y, group(shadow, thing, at=(x, y), scale=(-side * size, size))))
    return group(drawing for _, drawing in sorted(things))


def stalactites(color, dice):
    def row(drop, shade):
        teeth = [(x, dice.uniform(0.6, 1) * (drop + abs(x - MIDDLE_X) * 0.6) if index % 2 else drop * 0.55)
                 for index, x in enumerate(range(-15, SCREEN_WIDTH + 30, 15))]
        return path(polyline([(-15, 0), *teeth, (SCREEN_WIDTH + 15, 0)]) + "Z", shade)

    return row(230, lighter(color, 0.08)) + row(160, color)


def motes(color, dice):
    return group(ellipse(size, size * 0.7, color, opacity=dice.uniform(0.5, 0.95), rotate=dice.randint(0, 180),
                         at=(dice.uniform(0, SCREEN_WIDTH), dice.uniform(120, 640)))
                 for size in (dice.uniform(1, 2.8) for _ in range(46)))


def chart(theme, seed):
    land, dice = Landscape(theme.palette, seed), random.Random(seed)
    colors = land.palette
    top = SHORE if theme.water else HORIZON + 8
    return group(
        land.sky(HORIZON), "" if theme.roofed else land.orb((dice.choice((96, 304)), 214), 30),
        washed(land.ridge(HORIZON + 10, 150, FAR, 7), land.peak(52, HORIZON + 30, 170, MIDDLE),
               land.peak(356, HORIZON + 30, 150, MIDDLE), land.peak(-4, HORIZON + 60, 250, NEAR),
               land.peak(410, HORIZON + 60, 230, NEAR)),
        land.mist(HORIZON - 14), stalactites(colors.summit, dice) if theme.roofed else "",
        lake(theme.water, colors.mist, dice) if theme.water else "", ground(theme.ground, colors.mist, top, dice),
        group(theme.landmark, at=(MIDDLE_X, HORIZON + 10)), verges(theme, top, dice),
        motes(theme.motes, dice) if theme.motes else "", land.shade(SCREEN_HEIGHT - 170, colors.ink, 0.6))


def pictures():
    for number, theme in enumerate(MAPS):
        yield backdrop(f"Map/{number}", chart(theme, number))
