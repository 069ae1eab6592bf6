"""Outlines as signed distances (negative inside), and the curves that give them relief.

y points down. Angles are in degrees, clockwise from straight up.
"""

import math

import numpy as np


def polar(radius, angle, centre=(0, 0)):
    turn = math.radians(angle)
    return centre[0] + radius * math.sin(turn), centre[1] - radius * math.cos(turn)


def bearing(x, y):
    return np.degrees(np.arctan2(x, -y))


def turned(x, y, angle):
    """The coordinates as seen by a part that has been turned by `angle`."""
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return x * cos + y * sin, y * cos - x * sin


def circle(x, y, radius):
    return np.hypot(x, y) - radius


def box(x, y, half_width, half_height, corner=0):
    return overlap(np.abs(x) - half_width, np.abs(y) - half_height, corner)


def hexagon(x, y, inradius):
    return np.maximum.reduce([np.abs(turned(x, y, angle)[0]) for angle in (0, 60, 120)]) - inradius


def spoke(x, y, angle, inner, outer, width):
    """A radial bar between two radii."""
    across, along = turned(x, y, angle)
    return box(across, along + (inner + outer) / 2, width / 2, (outer - inner) / 2)


def arc(x, y, inner, outer, start, end):
    """A band between two radii and two angles."""
    radius = np.hypot(x, y)
    beyond = np.radians(np.abs(bearing(x, y) - (start + end) / 2) - (end - start) / 2) * radius
    return np.maximum(np.maximum(inner - radius, radius - outer), beyond)


def outline(distance, width):
    return np.abs(distance) - width / 2


def overlap(a, b, corner=0):
    """What two shapes share, with the new corners rounded."""
    a, b = a + corner, b + corner
    return np.hypot(np.maximum(a, 0), np.maximum(b, 0)) + np.minimum(np.maximum(a, b), 0) - corner


def union(a, b, fillet=0):
    return -overlap(-a, -b, fillet)


def ramp(value, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(value, width):
    return np.exp(-np.square(value / width))


def rounded_edge(distance, radius):
    """The height of a slab whose edge is rounded over."""
    rest = 1 - np.clip(-distance / radius, 0, 1)
    return radius * np.sqrt(1.05 - rest * rest)
