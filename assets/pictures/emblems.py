"""The emblems of menus, hub tabs, attributes, classes and live skills."""

from studio.architecture import GREEN_TILES, roof, storey, terrace
from studio.motifs import gilt_disc
from studio.palette import PALE_GOLD
from studio.picture import Picture, icon
from studio.svg import edged, glyph, group, use

MENU = {"Welfare": "chest", "Achievement": "cauldron", "Rank": "banner", "Mail": "letter", "Notice": "lantern",
        "Chat": "chat", "Bag": "pouch"}

# folder: {name: symbol}
BARE = {
    "Nav": {"Follower": "disciple", "Adventure": "scroll", "Trial": "swords", "ResourceArea": "pickaxe"},
    "Stat": {"Health": "heart", "Attack": "swords", "Defense": "shield", "Speed": "boot", "Power": "flame"},
    "LiveSkill": {"Woodcutting": "axe", "Hunting": "bow", "Mining": "pickaxe", "Fishing": "fish", "Herbalism": "herb",
                  "Crafting": "anvil", "Alchemy": "cauldron"},
    "Panel": {"email": "letter", "email_read": "open-letter"},
}

CLASSES = {"Tank": "shield", "Warrior": "swords", "Mage": "flame", "Support": "talisman"}


def emblem(symbol, **style):
    return use(f"icon-{symbol}", color="#D9634A", **style)


def pictures():
    for name, symbol in MENU.items():
        yield Picture(f"Icons/Menu/{name}", 46, 46, use("round-button") + emblem(symbol, at=(0, -1), scale=0.68))
    for folder, symbols in BARE.items():
        for name, symbol in symbols.items():
            yield icon(f"Icons/{folder}/{name}", emblem(symbol))
    temple = terrace(42, 5) + storey(-6, 34, 21, 3, door=True) + roof(-25, 56, 22, 16, GREEN_TILES, crest=True)
    yield icon("Icons/Nav/Home", group(temple, at=(0, 19), scale=0.88))

    disc = gilt_disc(23, "url(#round-face)")
    for name, symbol in CLASSES.items():
        yield icon(f"Icons/Panel/{name}", disc + emblem(symbol, scale=0.76))
    yield icon("Icons/Panel/All", disc + glyph("全", 26, PALE_GOLD, **edged(PALE_GOLD, 0.7)))
