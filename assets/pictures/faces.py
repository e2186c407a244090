"""Faces: eyes, brows, a mouth and a mark, each face also blinking, hurt and overjoyed. They look a little right."""

from dataclasses import dataclass, replace

from studio.figure import HEAD, layer
from studio.palette import OUTLINE, WHITE
from studio.svg import circle, edged, ellipse, group, line, mirrored, path, use

MIDDLE = 2
RED, TONGUE = "#E0382F", "#D8564E"

# The heights of the upper lid: at the nose, at its bend and at the temple.
LIDS = {"round": (-72, -77.5, -71), "sharp": (-69.5, -73.5, -73), "calm": (-70, -72.5, -70),
        "gentle": (-72.5, -75.5, -68.5)}
# These and the brows are the right one, from the middle of the face.
SHUT_EYES = {"closed": "M7,-68Q12,-63.5 17,-68", "smiling": "M7,-66Q12,-73 17,-66", "wincing": "M16,-72L8,-68L16,-64"}
BROWS = {
    "bold": line("M8,-77.3Q12,-80 17,-80", OUTLINE, 2.1),
    "fierce": line("M8,-76Q12,-79.3 17,-80", OUTLINE, 2.1),
    "fine": line("M8,-78.6Q12,-79.7 17,-78.2", OUTLINE, 1.1),
    "worried": line("M8,-80Q12,-78 17,-77.5", OUTLINE, 1.4),
    "bushy": path("M6.5,-75L18,-82L19,-77.5Z", OUTLINE, **edged(OUTLINE)),
}
MOUTHS = {
    "smirk": line("M-3,-56Q2,-55 4.5,-58.5", OUTLINE, 1.3),
    "flat": line("M-2,-56.3H3", OUTLINE, 1.3),
    "smile": line("M-3,-57.5Q0.5,-54 4,-57.5", OUTLINE, 1.3),
    "frown": line("M-3,-55Q0.5,-58 4,-55", OUTLINE, 1.3),
    "cat": line("M-3.5,-57.5q2,2.6 4,0q2,2.6 4,0", OUTLINE, 1.2),
    "open": path("M-3.3,-58.3H4.3Q4,-53 0.5,-53Q-3,-53 -3.3,-58.3Z", TONGUE, **edged(OUTLINE, 1.1)),
    "grin": path("M-5.5,-58.5H6.5Q5,-53 0.5,-53Q-4,-53 -5.5,-58.5Z", WHITE, **edged(OUTLINE, 1.1)),
    "rouged": path("M-2.5,-56.5Q-1,-58.6 0.5,-57.3Q2,-58.6 3.5,-56.5Q0.5,-53 -2.5,-56.5Z", RED),
    "gasp": ellipse(2.2, 2.6, "#B8403C", at=(0.5, -55.5), **edged(OUTLINE, 1.1)),
}
MARKS = {
    None: "",
    "flame": path("M0,-85.5q2.4,3.2 0,6q-2.4,-2.8 0,-6Z", RED),
    "blossom": use("blossom", color=RED, at=(0, -81), scale=0.42),
    "scar": line("M14,-61L21,-55M20.5,-61.5L15,-54.5", "#A8392E", 1.2),
    "mole": circle(0.9, OUTLINE, at=(17, -59.5)),
    "freckles": mirrored(group(circle(0.7, "#9A5B34", at=spot) for spot in ((13, -59), (16, -57.5), (18.5, -59.5)))),
    "paint": mirrored(line("M16,-59.5L23,-61M16,-56.5L22,-57.5", "#2F7FC0", 1.5)),
    "moustache": mirrored(path("M0,-60Q7,-62 11,-54Q5,-58 0,-58.5Z", OUTLINE)) + path("M-2,-52H3L0.5,-44Z", OUTLINE),
    "beard": group(path("M-8,-56Q-9,-43 1,-36Q9,-44 9,-56Q0,-52 -8,-56Z", "#F4F1EA"),
                   path("M0.5,-60Q-8,-62 -13,-52Q-5,-53 0.5,-57Q6,-53 14,-52Q9,-62 0.5,-60Z", WHITE),
                   **edged(OUTLINE, 1.1)),
}


@dataclass(frozen=True)
class Face:
    eyes: str
    iris: str | None
    brows: str
    mouth: str
    mark: str | None = None


FACES = {
    "Male": (
        Face("round", "#C98A4B", "bold", "smirk"),
        Face("sharp", "#5FB6E8", "fierce", "flat"),
        Face("calm", "#8FCBA8", "fine", "flat", "flame"),
        Face("sharp", "#F0883E", "fierce", "open"),
        Face("calm", "#B9C4CC", "worried", "flat", "beard"),
        Face("sharp", "#E8584A", "bushy", "frown", "scar"),
        Face("round", "#7CC96A", "fine", "grin", "freckles"),
        Face("smiling", None, "bold", "smile"),
        Face("gentle", "#9C8CF0", "fine", "smile", "moustache"),
        Face("round", "#F2C94B", "bushy", "cat", "paint"),
    ),
    "Female": (
        Face("round", "#F08A9B", "fine", "open"),
        Face("round", "#9C8CF0", "fine", "smile", "flame"),
        Face("smiling", None, "fine", "cat"),
        Face("round", "#55C9AE", "bold", "cat", "freckles"),
        Face("sharp", "#E8584A", "fine", "rouged", "blossom"),
        Face("calm", "#5FB6E8", "fine", "flat"),
        Face("gentle", "#F2B84B", "worried", "smile", "mole"),
    ),
}
EXPRESSIONS = {
    "": {},
    "_close": {"eyes": "closed"},
    "_hurt": {"eyes": "wincing", "brows": "worried", "mouth": "gasp"},
    "_joy": {"eyes": "smiling", "brows": "fine", "mouth": "open"},
}


def open_eyes(face, lashes):
    inner, bend, outer = LIDS[face.eyes]
    lid = f"M7,{inner}Q12,{bend} 17.8,{outer}"
    top = (inner + 2 * bend + outer) / 4 + 0.8
    # Both pupils catch the light from the same side, so they are not mirrored.
    pupil = (path(f"M-4.2,{top}Q0,{top - 1.8} 4.2,{top}C6,-59 -6,-59 -4.2,{top}Z", "#2B2030")
             + ellipse(3, 2.1, face.iris, at=(0, -64.6))
             + circle(1.7, WHITE, at=(-1.7, top + 2.4)) + circle(0.8, WHITE, at=(2.1, -65.5)))
    lash = line(f"M17.5,{outer}l2.6,-2", OUTLINE, 1.7) if lashes else ""
    return (mirrored(path(f"{lid}Q19,-62 12,-61.8Q6,-62 7,{inner}Z", WHITE))
            + group(pupil, at=(-11.7, 0)) + group(pupil, at=(12.3, 0))
            + mirrored(line(lid, OUTLINE, 2.2) + lash))


def drawn(face, lashes):
    blush = mirrored(ellipse(4.8, 2.8, "#FF7B7B", fill_opacity=0.42, at=(18.5, -60)))
    eyes = open_eyes(face, lashes) if face.eyes in LIDS else mirrored(line(SHUT_EYES[face.eyes], OUTLINE, 2))
    return group(blush, eyes, mirrored(BROWS[face.brows]), MOUTHS[face.mouth], MARKS[face.mark], at=(MIDDLE, 0))


def pictures():
    for gender, faces in FACES.items():
        for number, face in enumerate(faces):
            for suffix, changes in EXPRESSIONS.items():
                drawing = drawn(replace(face, **changes), lashes=gender == "Female")
                yield layer(f"Face/{gender}/{number}{suffix}", HEAD, (56, 84), drawing)
