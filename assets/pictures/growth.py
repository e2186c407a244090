"""The lights of a hero's growth: the pillar and ripple of a level-up, and the storm of a breakthrough."""

import random

from studio.picture import Picture
from studio.svg import blurred, box, circle, ellipse, group, line, linear, polyline, radial, rect


def pillar():
    """White light rising from the bottom edge, with brighter threads in it."""
    rising = linear((0, "#fff", 0), (0.75, "#fff", 0.75), (1, "#fff", 0.9))
    chance = random.Random(3)
    threads = (rect(x, chance.uniform(-130, -20), chance.uniform(1, 3), 130, rising) for x in range(-56, 57, 11))
    return blurred(9, box(112, 250, rising, rx=24)) + group(threads)


def bolt():
    chance = random.Random(11)

    def fork(x, y, steps, lean):
        points = [(x, y)]
        for step in range(steps):
            x, y = x + lean + chance.uniform(6, 17) * (-1) ** step, y + chance.uniform(16, 24)
            points.append((x, y))
        return points

    trunk = fork(0, -130, 12, 0)
    strokes = [(trunk, 5), (fork(*trunk[2], 4, -10), 2), (fork(*trunk[5], 4, 10), 2), (fork(*trunk[8], 3, -11), 1.6)]

    def drawn(color, boldness):
        return group(line(polyline(points), color, width * boldness) for points, width in strokes)

    return blurred(6, drawn("#9B6BFF", 3.4)) + drawn("#CDB4FF", 1.7) + drawn("#fff", 0.8)


def storm_cloud():
    chance = random.Random(5)

    def bank(y, color):
        return group(ellipse(chance.uniform(38, 56), chance.uniform(20, 30), color, at=(x, y + chance.uniform(-9, 9)))
                     for x in range(-210, 211, 42))

    return blurred(4, bank(22, "#8C74D6"), bank(16, "#3A2F63"), bank(-10, "#261F45"), rect(-240, -70, 480, 60, "#1A1530"))


def pictures():
    yield Picture("Hero/Pillar", 170, 300, pillar(), density=2)
    yield Picture("Hero/Ripple", 160, 160,
                  circle(78, radial((0.55, "#fff", 0), (0.9, "#fff", 0.9), (1, "#fff", 0))), density=2)
    yield Picture("Hero/Bolt", 150, 280, bolt())
    yield Picture("Hero/StormCloud", 440, 140, storm_cloud(), density=2)
