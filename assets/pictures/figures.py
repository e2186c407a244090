"""The layers of a hero's figure, but for the face. What the game dyes is white; trims keep their own colours."""

from dataclasses import dataclass

from studio.figure import BODY, HEAD, SLEEVE, layer
from studio.palette import CINNABAR, GOLD, IVORY, OUTLINE, WHITE
from studio.picture import Picture
from studio.svg import circle, edged, element, group, mirrored, use
from studio.symbols import define

# A little warmth, so that undyed skin is fair and not chalk.
SKIN = "#FFF1E6"
SHOULDER = (10, -46)
PORTRAIT_CENTRE, PORTRAIT_RADIUS = (0, -80), 46
CHARCOAL, NAVY, JADE, LEATHER, AMBER = "#3A3346", "#2F3A52", "#55C9AE", "#6B3F2A", "#F2B84B"

WEAPONS = {"Tank": "hammer", "Warrior": "sword", "Mage": "staff", "Support": "talisman"}
HAIRSTYLES = {
    "Male": ("topknot", "ponytail", "flowing", "spiky", "scholar", "wanderer", "braid"),
    "Female": ("buns", "loops", "sidetail", "twintails"),
}


@dataclass(frozen=True)
class Outfit:
    cut: str
    edging: str
    sash: str
    over: tuple = ()
    """What is worn over the garment, and its colour."""
    behind: tuple = ()
    pauldrons: bool = False


OUTFITS = {
    "Male": (
        Outfit("robe", "#4F93C4", "#26456B", ("clouds", "#4F93C4")),
        Outfit("tunic", NAVY, CINNABAR),
        Outfit("robe", GOLD, CHARCOAL, ("coat", "#2F6B66")),
        Outfit("tunic", GOLD, LEATHER, ("tabard", "#A8392E"), ("cape", "#A8392E"), pauldrons=True),
        Outfit("robe", AMBER, "#8F6A2E", ("kasaya", CINNABAR)),
        Outfit("robe", "#8E86DC", GOLD, ("vestment", "#54408C")),
        Outfit("tunic", NAVY, CINNABAR, ("armour", "#6F8499"), ("cape", "#26456B"), pauldrons=True),
        Outfit("robe", CHARCOAL, "#7A2E3A", ("fur", "#D8CBB8"), ("cape", CHARCOAL)),
        Outfit("tunic", "#3F8A56", LEATHER, ("scarf", "#5DB572"), ("cape", "#2C5E40")),
        Outfit("tunic", LEATHER, CHARCOAL, ("pelt", "#E8983A")),
    ),
    "Female": (
        Outfit("dress", "#F08A9B", CINNABAR, ("blossoms", "#F08A9B")),
        Outfit("dress", "#8E86DC", JADE, ("skirt", "#B9B0F0"), ("shawl", "#BFEDE6")),
        Outfit("dress", "#4FAE86", AMBER, ("petals", "#9ADBB4"), ("shawl", "#FFE3A8")),
        Outfit("tunic", CINNABAR, CHARCOAL, ("scarf", "#E2574A"), ("cape", "#A8392E")),
        Outfit("dress", "#5FB6E8", "#26456B", ("fur", IVORY), ("cape", "#4F93C4")),
        Outfit("dress", GOLD, AMBER, ("skirt", "#B5302F"), ("shawl", "#F5A58C")),
    ),
}


def portrait(path, drawing):
    """A layer cut to the disc of a round portrait, since the game clips only to rectangles."""
    disc = define(element("clipPath", circle(PORTRAIT_RADIUS, WHITE, at=PORTRAIT_CENTRE)))
    return layer(path, HEAD, (2 * PORTRAIT_RADIUS, 100), group(drawing, clip_path=disc), density=3)


def locks(outline, grey):
    return use(outline, fill=grey, **edged(OUTLINE, 1.7))


def hairstyle(folder, style):
    back = locks(f"hair-{style}-back", "#B3B3B3")
    front = (use(f"hair-{style}-front", fill="#000", fill_opacity=0.1, at=(-0.5, 2.4))
             + locks(f"hair-{style}-front", "#D2D2D2")
             + use("hair-shine", fill=WHITE)
             + use(f"hair-{style}-strands", fill="none", stroke="#000", stroke_opacity=0.3))
    trim = use(f"hair-{style}-trim")
    for name, size, drawing in (("Back", (108, 122), back), ("Front", (92, 100), front), ("Trim", (108, 108), trim)):
        yield layer(f"{folder}/{name}", HEAD, size, drawing)
        yield portrait(f"{folder}/Round{name}", drawing)


def worn(extra):
    return use(f"wear-{extra[0]}", color=extra[1]) if extra else ""


def clothes(folder, outfit):
    width = "narrow" if outfit.cut == "tunic" else "wide"
    garment = use(f"clothes-{outfit.cut}", color=WHITE)
    sleeve = use(f"sleeve-{width}", color=WHITE)
    cuff = use(f"cuff-{width}", color=outfit.edging) + (use("wear-pauldron") if outfit.pauldrons else "")
    trim = (group(use(f"hem-{outfit.cut}"), use("collar"), color=outfit.edging)
            + worn(outfit.over) + use(f"sash-{outfit.cut}", color=outfit.sash))

    yield layer(f"{folder}/Garment", BODY, (56, 64), garment)
    yield layer(f"{folder}/Trim", BODY, (56, 64), trim)
    yield layer(f"{folder}/Sleeve", SLEEVE, (30, 42), sleeve)
    yield layer(f"{folder}/Cuff", SLEEVE, (30, 42), cuff)
    if outfit.behind:
        yield layer(f"{folder}/Cape", BODY, (92, 74), worn(outfit.behind))
    yield portrait(f"{folder}/RoundGarment", mirrored(group(sleeve, at=SHOULDER)) + garment)
    yield portrait(f"{folder}/RoundTrim", mirrored(group(cuff, at=SHOULDER)) + trim)


def pictures():
    yield layer("Avatar/Head", HEAD, (68, 60), use("skin-head", color=SKIN))
    yield layer("Avatar/Hand", SLEEVE, (30, 42), use("skin-hand", color=SKIN))
    yield layer("Avatar/Leg", (0, 9), (20, 30), use("trouser-leg", color=WHITE))
    yield layer("Avatar/Shoe", (0, 9), (20, 30), use("shoe"))
    yield Picture("Avatar/Badge", 16, 16, use("name-badge"), density=4)
    for hero_type, weapon in WEAPONS.items():
        yield layer(f"Avatar/Weapon/{hero_type}", (0, -16), (26, 78), use(f"weapon-{weapon}"))
    for gender, styles in HAIRSTYLES.items():
        for number, style in enumerate(styles):
            yield from hairstyle(f"Avatar/{gender}Hair{number}", style)
    for gender, outfits in OUTFITS.items():
        for number, outfit in enumerate(outfits):
            yield from clothes(f"Avatar/{gender}Clothes{number}", outfit)
