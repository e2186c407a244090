"""Equipment icons: a base, an ornament and a gem, combined so that no two of a kind share ornament and colour."""

from dataclasses import dataclass

from studio.picture import icon
from studio.svg import group, use

ORNAMENTS = ("wings", "petals", "clouds", "crescent", None)
CUTS = ("facet", "round", "drop")
COLORS = ("#FF5557", "#39BEFF", "#5FD6A4", "#DE65FF", "#F2B84B", "#FF9EC0")


@dataclass(frozen=True)
class Kind:
    base: str
    count: int
    setting: tuple
    """Where the gem sits."""
    gem_scale: float
    ornament_scale: float
    ornament_behind: bool = False


KINDS = {
    "Necklace": Kind("base-necklace", 17, (0, 12), 1, 1),
    "Ring": Kind("base-ring", 20, (0, -11), 1.1, 1.1),
    "Accessory": Kind("base-pendant", 17, (0, -2), 0.85, 1.24, ornament_behind=True),
    "Shoes": Kind("base-boots", 17, (-6, -1), 0.65, 0.72),
}


def piece(kind, ornament, cut, color):
    base = use(kind.base)
    trim = use(f"ornament-{ornament}", at=kind.setting, scale=kind.ornament_scale) if ornament else ""
    gem = use(f"gem-{cut}", at=kind.setting, scale=kind.gem_scale)
    return group(trim + base if kind.ornament_behind else base + trim, gem, color=color)


def pictures():
    for name, kind in KINDS.items():
        for number in range(kind.count):
            look = (choices[number % len(choices)] for choices in (ORNAMENTS, CUTS, COLORS))
            yield icon(f"Icons/Equipment/{name}/{number}", piece(kind, *look))
        plain = piece(kind, None, "round", "#8FC4E0")
        yield icon(f"Icons/Common/{name}", plain)
        yield icon(f"Icons/Common/{name}Slot", group(plain, filter="url(#ghost)"))
