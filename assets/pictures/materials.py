"""Raw materials: one icon for each kind and level in data/Data/RawMaterialData.json."""

from studio.palette import OUTLINE, PALE_GOLD, WHITE, lighter
from studio.picture import icon
from studio.svg import around, box, circle, edged, glow, glyph, group, line, mirrored, path, use

SPOTS = mirrored(line("M4,-9h1M8,-4h.5M3,-1h1M7,4h1M3,8h.5M15,-11h1M14,12h1", "#3A1F5C", 2.8))
STRIPES = mirrored(path("M1,-11L9,-9L1,-8ZM1,-5L11,-3L1,-2ZM1,1L11,3L1,4ZM1,7L10,9L1,10Z", OUTLINE))
DEW = use("gem-drop", at=(17, 13), scale=0.6, color="#9FE4FF")

# kind: for each level, its symbol, its colour and any markings
MATERIALS = {
    "Metal": (("ingots", "#7C8494"), ("ingots", "#9FDCF5"), ("sycee", "#C98AF0"), ("meteor", "#4A5290")),
    "Mineral": (("ore", "#E8503A"), ("pebble", "#4FC4B0"), ("crystal", "#C47AF5"), ("geode", "#F2A83B")),
    "Fur": (("pelt", "#9A9CA4"), ("pelt", "#F6FAFF"), ("pelt", "#BC8CEB", SPOTS), ("pelt", "#F5A93A", STRIPES)),
    "Horn": (("antler", "#E0BC88"), ("horn", "#C4E8F8"), ("forked-horn", "#BC8CEB"), ("spiral-horn", "#FFDD6B")),
    "Wood": (("wood", "#9A6238"), ("wood", "#6F8A96"), ("wood", "#9A52B0"), ("wood", "#F2A02E")),
    "Stump": (("stump", "#9A6238"), ("bark", "#6FAE8A"), ("vine", "#B47AE0"), ("stump", "#EDBB4A")),
    "Bone": (("fishbone", "#DCEEDF"), ("scales", "#CFE2F0"), ("fishbone", "#D8A8FA"), ("scales", "#FFD45E")),
    "Conch": (("shell", "#FAF2E4"), ("conch", "#5FD6C4"), ("oyster", "#C48AF0"), ("pearl", "#FFF3C4")),
    "Herbs": (("herb", "#BFF4FF", DEW), ("lotus", "#9FE4FF"), ("lingzhi", "#B05AD8"), ("ginseng", "#FBE3A8")),
    "Alchemy1": tuple(("dragon-scale", color) for color in ("#3FB8C8", "#A862E8", "#F0502E", "#F4F0FF")),
    "Alchemy2": tuple(("feather", color) for color in ("#4FD0A0", "#C070F0", "#FFD04E", "#FF7040")),
}
FINEST = 4

# kind: paper, ink
CRAFTING_CHARMS = {"CraftingGold": ("#FFDD6B", "#A92F26"), "CraftingRed": ("#E8503A", "#FFF3C4")}


def material(level, symbol, color, markings=""):
    drawing = use(f"icon-{symbol}", color=color) + markings
    if level < FINEST:
        return drawing
    glints = (use("sparkle", at=(-19, -18), scale=0.8, color=WHITE)
              + use("sparkle", at=(20, 18), scale=0.6, color=PALE_GOLD))
    return circle(26, glow(lighter(color, 0.5)), opacity=0.8) + drawing + glints


def charm(paper, ink):
    return group(box(23, 42, paper, rx=1, **edged(OUTLINE, 1.5)), box(18.5, 37.5, "none", **edged(ink, 0.7)),
                 glyph("器", 16, ink, **edged(ink, 0.5)), around(2, use("curl", at=(0, -13), scale=0.5, color=ink)),
                 rotate=12)


def pictures():
    for kind, levels in MATERIALS.items():
        for level, look in enumerate(levels, 1):
            yield icon(f"Icons/RawMaterial/{kind}_{level}", material(level, *look))
    for kind, colors in CRAFTING_CHARMS.items():
        yield icon(f"Icons/RawMaterial/{kind}_1", charm(*colors))
