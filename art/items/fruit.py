"""Fruit and vegetables, centred on the palm."""

from items.common import bead, item, leaf, speck
from kit import arc, extrude, join, lathe, rod, sphere, spline, sweep


def stalk(height, length=1.4):
    return rod((0, height, 0), (0.3, height + length, 0), (0.18, 0.26), "bark", 4)


def round_fruit(radius, squash=0.92):
    """With a dimple at each end."""
    profile = [
        (0, -0.86),
        (0.35, -0.95),
        (0.75, -0.66),
        (0.98, -0.15),
        (0.98, 0.32),
        (0.75, 0.76),
        (0.36, 0.94),
        (0, 0.8),
    ]
    return lathe(profile, sides=12, smooth=180).scale(radius, radius * squash, radius)


@item("apple", "obj_apple")
def apple():
    return round_fruit(4.1, 1).gradient("orange", "red", "red"), stalk(3.2, 1.8), leaf(3.6, 2).turn(-30, 70).move(y=4)


@item("orange", "obj_orange")
def orange():
    return sphere(4.1, sides=12).gradient("#ee8434", "#f8a847"), speck((0.7, 0.4, 0.7), "moss").move(y=4.05)


@item("mandarin", "obj_mikan")
def mandarin():
    return round_fruit(3.4, 0.76).paint("#f58f36"), stalk(2, 0.8), leaf(3.8, 2, "pine").turn(-20, -60).move(y=2.6)


@item("knob_orange", "obj_dekopon")
def knob_orange():
    body = lathe([*arc(4, -90, 60, 6), (1.7, 4.6), (1, 5.1), (0, 4.9)], sides=12, smooth=180).gradient(
        "orange", "#f8b846"
    )
    return body, leaf(3.2, 1.8).turn(-15, 80).move(y=5)


@item("peach", "obj_peach")
def peach():
    half = lathe([*arc(3.8, -90, 60, 6), (0, 4.3)], sides=10, smooth=180).gradient("butter", "peach", "rose")
    return half.scale(0.9, 1, 1).move(x=0.6).mirror(), leaf(4.5, 2.2).turn(-5, 50).move(0, -3.2, 1.2).mirror()


@item("mango", "obj_mango")
def mango():
    body = sphere((3.8, 5.2, 3.2), sides=12).warp(lambda x, y, z: (x + y * y * 0.04, y, z), 180)
    return (
        body.gradient("yellow", "orange", "red") + (stalk(5, 0.8) + leaf(5, 1.8).turn(0, -80).move(y=5.6)).move(x=1)
    ).turn(z=-15)


@item("banana", "obj_banana", pose=(0, 90, 35))
def banana():
    path = [(0, y, z) for z, y in arc(13, -35, 45, 7, (-13, 0))]
    return sweep(path, (0.4, 1.5, 1.9, 1.9, 1.8, 1.3, 0.5, 0.5), sides=6, up=(1, 0, 0)).paint(
        lambda x, y, z: "bark" if y < -7 else "moss" if y > 7 else "yellow"
    )


@item("watermelon_slice", "obj_wm_piece")
def watermelon_slice():
    def band(inner, outer, colour):
        return extrude([*arc(outer, 235, 305, 5), *(arc(inner, 305, 235, 5) if inner else [(0, 0)])], 2.4, colour)

    seeds = [
        speck((0.3, 0.5, 0.2), "ink").move(0, -distance, 1.2).turn(z=angle)
        for distance, angle in ((4, 0), (6, -16), (6, 16), (7.3, 0))
    ]
    return join(
        band(0, 8.6, "#ee6465"), band(8.6, 9.3, "cream"), band(9.3, 10.1, "pine"), join(seeds).mirror("z")
    ).move(y=7)


def tomato_fruit(colour="#e6503f"):
    return (
        round_fruit(3.9, 0.85).paint(colour),
        leaf(2.6, 1.1).turn(-14).around(5).move(y=2.9),
        stalk(2.7, 1.2).paint("leaf"),
    )


item("tomato", "obj_tomato")(tomato_fruit)


@item("coconut", "obj_coconut")
def coconut():
    shell = sphere((5.2, 5.7, 5.2), sides=12).roughen(0.15, smooth=180).gradient("bark", "walnut")
    return shell, bead((0.7, 0.25, 0.7), "chocolate").move(0, 5.3, 1.3).around(3).turn(50)


@item("pumpkin", "obj_pumpkin")
def pumpkin():
    lobe = sphere((4.6, 7.6, 6), sides=7, rings=5).gradient("terracotta", "orange", "orange").move(z=5.2)
    return lobe.around(8), sweep([(0, 4, 0), (0.2, 8.5, 0), (1.6, 10.5, 0)], (1.7, 0.9), "moss", 5)


@item("leek", "obj_leek", pose=(0, 0, 40))
def leek():
    stem = lathe([(0, -9), (1.3, -8.5), (1.4, 0), (1.4, 12), (1.5, 19)], sides=8).gradient(
        "white", "white", "white", "lime"
    )
    blades = [
        sweep(spline([(0, 17, 0), (lean * 0.3, 25, 0), (lean, top, 0)], 2), (1.3, 1.3, 0.3), sides=5).gradient(
            "lime", "leaf", "pine"
        )
        for lean, top in ((-6, 34), (0.5, 38), (6, 32))
    ]
    return stem, blades, rod((0, -8.5, 0), (1, -10.5, 0), 0.15, "sand", 3).around(5)


@item("potato", "obj_apple")
def potato():
    spots = [
        speck(0.35, "walnut").move(place) for place in ((1, 1.5, 2.8), (-2, 0, 2.8), (2.6, 2.2, 1), (-1, 2.9, 0.5))
    ]
    return sphere((4.8, 3.2, 3.3), sides=10).roughen(0.25, smooth=180).gradient("oak", "birch"), spots


@item("carrot", pose=(0, 0, -35))
def carrot():
    root = lathe([(0, -9), (0.8, -7), (1.7, 0), (2.1, 4), (1.6, 5.2), (0, 5.4)], "#f28a3c", 8, smooth=180)
    return root, leaf(8, 3).turn(-68).around(4).move(y=5)


def cucumber_body():
    path = [(x, y, 0) for x, y in arc(40, -12, 12, 6, (-40, 0))]
    return sweep(path, (0.7, 1.7, 1.8, 1.8, 1.8, 1.6, 0.6), sides=7).gradient("grass", "pine", "pine", "leaf")


@item("cucumber", pose=(0, 0, -40))
def cucumber():
    return cucumber_body(), stalk(8, 1).move(x=-0.9).paint("moss")
