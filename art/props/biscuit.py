"""The biscuit stick of a kiss. It runs along +Z from the lips, and the game tints its coating."""

from kit import model, rod

LENGTH, BARE, RADIUS = 0.13, 0.03, 0.0032  # m


@model("props/pf_pstick", ao=0)
def stick():
    coating = rod((0, 0, BARE), (0, 0, LENGTH), RADIUS * 1.25, "#ffffff", 6).material("coating", gain=3)
    return coating + rod((0, 0, -0.005), (0, 0, BARE), RADIUS, "birch", 6)
