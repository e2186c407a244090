"""A sprite as a generator describes it, and its baking to PNG."""

import subprocess
from dataclasses import dataclass

from studio import symbols

FONT = "LXGW WenKai"
SCREEN_WIDTH, SCREEN_HEIGHT = 405, 720
ICON_SIZE = 52


@dataclass(frozen=True)
class Picture:
    path: str
    """The resource path that the game asks for."""
    width: int
    height: int
    drawing: str
    origin: tuple | None = None
    """Where the drawing's (0, 0) lies, from the top left corner; the centre by default."""
    insets: tuple = (0, 0, 0, 0)
    """Nine-slice borders: left, top, right, bottom."""
    density: int = 3
    """Pixels per canvas unit."""

    @property
    def file(self):
        return f"{self.path}.png"

    def source(self):
        x, y = self.origin or (self.width / 2, self.height / 2)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-x} {-y} {self.width} {self.height}" '
                f'width="{self.width * self.density}" height="{self.height * self.density}" '
                f'font-family="{FONT}" stroke-linejoin="round" stroke-linecap="round">'
                f"<defs>{symbols.needed_by(self.drawing)}</defs>{self.drawing}</svg>")

    def bake(self, target):
        subprocess.run(["rsvg-convert", "--output", target], input=self.source().encode(), check=True)

    def index_line(self):
        return " ".join(map(str, (self.path, self.width, self.height, *self.insets)))


def icon(path, drawing):
    """A 48 x 48 drawing around the origin, with room for its outline."""
    return Picture(path, ICON_SIZE, ICON_SIZE, drawing)


def backdrop(path, drawing):
    """A picture of the whole screen, drawn from its top left corner."""
    return Picture(path, SCREEN_WIDTH, SCREEN_HEIGHT, drawing, origin=(0, 0), density=2)
