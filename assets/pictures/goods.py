"""Currencies, goods, elixirs and books."""

from studio.palette import IVORY, OUTLINE, PALE_GOLD, darker
from studio.picture import icon
from studio.svg import circle, edged, glow, glyph, group, use

# kind: the character pressed into the pill, its colour
ELIXIRS = {
    "Exp": ("修", "#F2B84B"),
    "Attack": ("风", "#F0573E"),
    "Defense": ("磐", "#B08A62"),
    "Health": ("气", "#52C470"),
    "Speed": ("行", "#45B4F0"),
    "Addition": ("悟", "#B474F0"),
    "Resist": ("骨", "#F58FB4"),
}


def lettered(character, size, color, **style):
    return glyph(character, size, "#FFF8E6", **edged(darker(color, 0.6), 2.2), **style)


def book(title, color):
    column = (glyph(character, 8, OUTLINE, at=(5.8, y)) for character, y in zip(title, (-8.6, 0.6)))
    return use("icon-book", color=color) + group(column, rotate=-8)


def ticket(character, color):
    return use("icon-ticket", color=color) + glyph(character, 10.5, "#7A2A1C", rotate=-20)


def radiant(drawing):
    return circle(26, glow(PALE_GOLD), opacity=0.7) + drawing + use("sparkle", at=(18, -18), color=IVORY)


def common():
    skill, talent = book("武学", "#3F78B0"), book("心法", "#B8483A")
    return {
        "FairyStone": use("icon-spirit-stone"),
        "Jade": use("icon-jade"),
        "Energy": use("icon-peach"),
        "RecruitTicket": ticket("招", "#D9543C"),
        "LibraryTicket": ticket("书", "#3FA58A"),
        "EnhancementStone": use("icon-rune-stone", color="#F08A3A"),
        "StarStone": use("icon-star-stone", color="#B48CFA"),
        "ExtendStone": radiant(use("icon-seal-stone", color="#4FD0A8")),
        "ContributeVal": use("icon-token") + glyph("贡", 15, PALE_GOLD, at=(0, -2)),
        "SkillExpBook": use("icon-scroll", color="#B57C48"),
        "DirectExp": use("icon-qi", color="#35B89A") + lettered("修", 20, "#35B89A"),
        "01277": use("icon-sack", color="#D9A860"),
        "Skill": skill,
        "Talent": talent,
        "SkillBg": group(skill, filter="url(#ghost)"),
        "TalentBg": group(talent, filter="url(#ghost)"),
    }


def elixirs():
    pills = {kind: use("pill-dish", color=color) + lettered(character, 16, color, at=(0, -2))
             for kind, (character, color) in ELIXIRS.items()}
    return pills | {
        "Advance_0": use("pill-casket", color="#7FDCFF"),
        "Advance_1": radiant(use("pill-casket", color="#FFD45E")),
        "EnergyElixir_1": use("icon-gourd", color="#6FC98F", scale=0.85),
        "EnergyElixir_2": radiant(use("icon-gourd", color="#F2B84B")),
        "Reset": use("icon-vial", color="#3F9AE0"),
    }


def pictures():
    for folder, drawings in (("Common", common()), ("Elixir", elixirs())):
        for name, drawing in drawings.items():
            yield icon(f"Icons/{folder}/{name}", drawing)
    yield icon("UI/hero", radiant(use("icon-soul", color="#FFC94E")))
