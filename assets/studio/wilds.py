"""What grows and lies about in the wild. Each thing stands on the origin and is some 30 to 90 tall."""

from studio.palette import IVORY, WHITE, darker, lighter
from studio.svg import circle, edged, ellipse, glow, group, line, path, use

BARK = "#4E3628"


def _inked(color):
    return edged(darker(color, 0.6), 0.9)


def pine(color="#2C7560"):
    return use("pine", color=color)


def peach():
    return use("peach-tree", scale=1.5)


def tree(color):
    crowns = (circle(radius, darker(color, 0.18), at=(x, y), **_inked(color))
              + ellipse(radius * 0.8, radius * 0.68, color, at=(x - 1.5, y - 3))
              + ellipse(radius * 0.36, radius * 0.22, lighter(color, 0.28), at=(x - 5, y - radius * 0.52))
              for x, y, radius in ((0, -68, 20), (-20, -52, 17), (21, -51, 17), (1, -47, 16)))
    return path("M-7,1Q-2,-14 -4,-40H4Q3,-14 8,1Z", BARK, **_inked(BARK)) + group(crowns)


def fir(color):
    tiers = (path(f"M{-reach},{y}Q{-reach / 3},{y - 12} 0,{y - 32}Q{reach / 3},{y - 12} {reach},{y}Q0,{y + 7} {-reach},{y}Z",
                  color, **_inked(color))
             + path(f"M0,{y - 32}Q{reach / 3},{y - 12} {reach},{y}L{reach / 4},{y + 3}Z", "#123044", opacity=0.2)
             for y, reach in ((-10, 25), (-29, 20), (-47, 14)))
    return line("M0,0V-12", BARK, 5) + group(tiers)


def snag(color="#2E2630"):
    return (path("M-6,1Q0,-20 -4,-40L-1,-72L3,-42Q7,-20 6,1Z", color)
            + line("M-2,-34Q-16,-40 -20,-58M-14,-44L-28,-46M3,-44Q16,-50 18,-68M13,-53L27,-55", color, 2.6))


def bamboo(color="#5FA857"):
    def cane(x, lean, height):
        joints = "".join(f"M-2.4,{-y}h4.8" for y in range(14, height, 16))
        leaves = (path("M0,0Q10,-6 22,0Q10,3 0,0Z", darker(color, 0.2), at=(0, -height + drop), rotate=turn)
                  for drop, turn in ((2, -40), (6, 205), (16, 15), (24, 165), (36, -15)))
        return group(line(f"M0,0V{-height}", color, 4), line(joints, darker(color, 0.5)), leaves, at=(x, 0), rotate=lean)

    return cane(-9, -6, 74) + cane(9, 7, 66) + cane(0, 0, 92)


def rock(color="#8D989C"):
    return (path("M-20,2L-17,-14L-6,-25L9,-21L19,-7L20,2Q0,6 -20,2Z", color, **_inked(color))
            + path("M9,-21L19,-7L20,2L4,4L7,-9Z", darker(color, 0.25))
            + path("M-17,-14L-6,-25L9,-21L-3,-15Z", lighter(color, 0.3))
            + path("M14,5L17,-4L26,-5L30,5Z", color, **_inked(color)))


def crystal(color):
    shard = (path("M-6,0L-8,-30L0,-42L8,-30L6,0Z", color, **_inked(color))
             + path("M0,0V-42L-8,-30L-6,0Z", lighter(color, 0.45)))
    return (circle(36, glow(color), cy=-18, opacity=0.5) + group(shard, at=(-7, 1), rotate=-28, scale=0.66)
            + group(shard, at=(7, 1), rotate=24, scale=0.76) + shard)


def toadstool(color):
    one = (path("M-4,0L-3,-18H3L4,0Z", IVORY, **_inked(IVORY))
           + path("M-17,-17Q-13,-34 0,-34T17,-17Q0,-12 -17,-17Z", color, **_inked(color))
           + group(circle(radius, WHITE, at=place, opacity=0.8) for place, radius in (((-7, -24), 2.4), ((5, -27), 3))))
    return circle(32, glow(color), cy=-20, opacity=0.45) + one + group(one, at=(17, 3), scale=0.55)


def reeds(color="#8FA85A"):
    heads = (ellipse(2, 6, "#9A6B42", at=place) for place in ((-10, -38), (2, -47), (13, -36)))
    return line("M-3,0Q-5,-20 -10,-34M0,0Q0,-24 2,-42M3,0Q7,-18 13,-32M-5,0Q-10,-14 -19,-19M5,0Q12,-10 21,-14",
                color, 1.8) + group(heads)


def stamp(symbol, scale=0.7, **style):
    """An item's icon, lying on the ground."""
    return use(symbol, at=(0, -14 * scale), scale=scale, **style)
