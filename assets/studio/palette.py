"""The game's colours, and arithmetic on them."""

OUTLINE = "#221A24"
EDGE = "#070C12"
INK = "#0B151D"
IVORY = "#FAF2E4"
WHITE = "#FFFFFF"
GOLD = "#D9B56A"
PALE_GOLD = "#F6E3A8"
BRONZE = "#8F6A2E"
CINNABAR = "#C8402F"
SLATE = "#41646F"

GILT = "url(#gold)"
LACQUER = "url(#lacquer)"

QUALITIES = ("#FAF2E4", "#39BEFF", "#DE65FF", "#EADB6E", "#FF5557")


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`; both are #rrggbb."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(color, share):
    return mix(color, WHITE, share)


def darker(color, share):
    return mix(color, INK, share)
