"""What the layers of a hero's figure share. The game centres each on the same point that it is baked around."""

from studio.picture import Picture

HEAD, BODY = (0, -76), (0, -32)  # from the feet
SLEEVE = (9, 13)  # from the shoulder


def layer(path, centre, size, drawing, density=4):
    """Dense by default, as the hero screen shows a figure at nearly twice its size."""
    width, height = size
    return Picture(path, width, height, drawing, (width / 2 - centre[0], height / 2 - centre[1]), density=density)
