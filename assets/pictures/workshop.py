"""The workshop's two rooms, the forge and the alchemy furnace, and the fire that burns in both."""

from studio.architecture import TIMBER, block
from studio.motifs import trigram_ring
from studio.palette import BRONZE, CINNABAR, GILT, GOLD, INK, OUTLINE, PALE_GOLD, darker, lighter
from studio.picture import Picture
from studio.svg import circle, edged, ellipse, glow, group, line, linear, mirrored, path, radial, rect, use

OUTLINED = edged(OUTLINE, 1.5)
WIDTH, HEIGHT = 350, 210
# A room is drawn around the middle of the line where its wall meets its floor.
WALL_HEIGHT = 160
LEFT = -WIDTH / 2


def room(wall, floor, light, *furniture):
    boards = "".join(f"M{x},0L{x * 1.7},{HEIGHT - WALL_HEIGHT}" for x in range(-175, 176, 35)) + "M-175,13H175M-175,31H175"
    pillar = block(12, WALL_HEIGHT + 4, darker(CINNABAR, 0.3), x=166, y=2) + block(18, 8, "#6F6A68", x=166, y=6)
    vignette = radial((0.55, INK, 0), (1, INK, 0.6), r=0.72)
    return group(rect(LEFT, -WALL_HEIGHT, WIDTH, WALL_HEIGHT, linear(darker(wall, 0.5), wall)),
                 rect(LEFT, 0, WIDTH, HEIGHT - WALL_HEIGHT, linear(darker(floor, 0.3), floor)),
                 line(boards, INK, 0.8, opacity=0.35), ellipse(150, 110, glow(light), cy=-30, opacity=0.4),
                 mirrored(pillar), *furniture, mirrored(use("icon-lantern", at=(142, -142), scale=0.62)),
                 rect(LEFT, -WALL_HEIGHT, WIDTH, HEIGHT, vignette))


def forge():
    courses = "".join(f"M{LEFT},{y}h{WIDTH}" + "".join(f"M{x + y % 40},{y}v20" for x in range(-175, 176, 40))
                      for y in range(-WALL_HEIGHT, 0, 20))
    hearth = group(path("M-68,6V-66L-40,-100V-162H40V-100L68,-66V6Z", linear("#4A4450", "#7A6A66"), **OUTLINED),
                   line("M-40,-140h80M-40,-120h80M-40,-100h80M-54,-83h108M-68,-44h22M46,-44h22M-68,-20h20M48,-20h20",
                        OUTLINE, 0.8, opacity=0.5),
                   block(146, 7, GILT, y=-62, edge=1.2),
                   path("M-46,6V-26Q-44,-58 0,-58Q44,-58 46,-26V6Z", radial("#FFB03E", "#B5321E", "#2A1014", cy=0.9, r=0.9),
                        **OUTLINED))
    rack = group(block(5, 74, "#6A4228", x=-27), block(5, 74, "#6A4228", x=27), block(66, 5, "#9A6238", y=-58),
                 block(66, 5, "#9A6238", y=-10), (use("blade", at=(x, -40), scale=1.15) for x in (-15, 0, 15)), at=(-114, 10))
    trough = group(use("smoke", at=(0, -38), color="#C8D4DE", opacity=0.6),
                   path("M-22,-34L-18,0Q0,6 18,0L22,-34Z", "#8A5A36", **OUTLINED),
                   line("M-21,-24Q0,-18 21,-24M-19,-9Q0,-3 19,-9", "#3A3640", 2.5), ellipse(22, 6, "#4FA4BC", cy=-34, **OUTLINED),
                   at=(112, 16))
    return room("#4A3038", "#5A4644", "#FF8A3E", line(courses, INK, 0.8, opacity=0.3), hearth, rack, trough,
                use("icon-ingots", at=(136, 28), scale=0.7, color="#9FDCF5"),
                use("icon-wood", at=(-128, 28), scale=0.75, color="#9A6238"))


def anvil():
    return group(ellipse(52, 7, INK, cy=1, opacity=0.45),
                 path("M-56,-40H46V-29Q20,-26 18,-14L32,-7V1H-30V-7L-16,-14Q-18,-24 -28,-25Q-48,-27 -56,-40Z",
                      linear("#9AA4B4", "#4A5064"), **OUTLINED),
                 line("M-50,-38H43", "#FFD9A8", 2), use("curl", at=(2, -20), scale=0.8, color=GOLD),
                 rect(-22, -46, 46, 6, linear("#FFF3C4", "#F5683A"), rx=2, **edged("#8A2A1A", 1)))


def shelves(x, wares):
    rows = (group(block(66, 4, "#9A6238"),
                  (use(f"icon-{ware}", at=(-16 + 32 * place, -16), scale=0.5, color=color)
                   for place, (ware, color) in enumerate(pair)), at=(0, -34 * row - 4))
            for row, pair in enumerate(wares))
    return group(block(70, 110, "#2A2630", y=2), rows, block(76, 5, "#9A6238", y=-106), at=(x, 4))


def elixir_room():
    return room("#24505A", "#3E5C60", "#7FE3C8", group(trigram_ring(PALE_GOLD), at=(0, -82), scale=1.42, opacity=0.3),
                shelves(-118, ((("ginseng", "#FBE3A8"), ("ore", "#E8503A")), (("lingzhi", "#B05AD8"), ("conch", "#5FD6C4")),
                               (("herb", "#FF6A5A"), ("lotus", "#9FE4FF")))),
                shelves(118, ((("stump", "#9A6238"), ("crystal", "#C47AF5")), (("antler", "#E0BC88"), ("oyster", "#C48AF0")),
                              (("feather", "#4FD0A0"), ("herb", "#BFF4FF")))),
                ellipse(76, 15, "#8D9A94", cy=32, **OUTLINED), ellipse(76, 15, "#C4CABC", cy=27, **OUTLINED),
                ellipse(62, 11, "none", cy=27, **edged(BRONZE, 1)))


def furnace():
    metal = linear(darker(GOLD, 0.3), lighter(GOLD, 0.45), GOLD, darker(BRONZE, 0.25), across=True)
    leg = path("M20,-26Q26,-12 26,0H39Q34,-12 39,-36Z", BRONZE, **OUTLINED)
    handle = "M38,-66Q56,-68 54,-86Q54,-92 61,-91"
    return group(mirrored(leg + line(handle, OUTLINE, 8) + line(handle, GOLD, 5)),
                 path("M-36,-72C-62,-46 -40,-18 0,-18C40,-18 62,-46 36,-72Z", metal, **OUTLINED),
                 path("M-33,-78Q-26,-96 0,-96Q26,-96 33,-78Z", metal, **OUTLINED),
                 line("M-16,-83v-4M0,-84v-6M16,-83v-4", "#8A2A1A", 3), circle(5, CINNABAR, cy=-99, **OUTLINED),
                 rect(-42, -79, 84, 9, "#2F8482", rx=4, **OUTLINED), line("M-36,-74.5H36", PALE_GOLD, 1.2, stroke_dasharray="4 4"),
                 mirrored(use("curl", at=(30, -47), scale=0.9, color="#7A5420")),
                 circle(17, radial("#FFF3C4", "#FFB03E", "#C8402F"), cy=-45, **edged(TIMBER, 4)),
                 circle(17, "none", cy=-45, **edged(PALE_GOLD, 1.6)), use("taiji", at=(0, -45), scale=0.85, opacity=0.85))


def fire():
    return group(use("fire-tongue", at=(x, 0), scale=(size * facing, size))
                 for x, size, facing in ((-23, 0.75, -1), (23, 0.8, 1), (0, 1.2, 1)))


def pictures():
    for name, drawing in (("Crafting", forge()), ("Alchemy", elixir_room())):
        yield Picture(f"Workshop/{name}Room", WIDTH, HEIGHT, drawing, origin=(WIDTH / 2, WALL_HEIGHT))
    for name, drawing in (("Crafting", anvil()), ("Alchemy", furnace())):
        yield Picture(f"Workshop/{name}Bench", 136, 118, drawing, origin=(68, 108))
    yield Picture("Workshop/Fire", 80, 56, fire(), origin=(40, 55))
