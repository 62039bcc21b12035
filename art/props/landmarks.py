"""What can be seen from all over town."""

from kit import box, cone, cylinder, join, rod, sphere, torus
from kit.level import meshes_of, put
from props import buildings, household
from props.surfaces import patterned

COLLEGE_BRICK, COLLEGE_ROOF = "#dd9678", "teal"


def clock_tower(height, width=4):
    """The college's tower: a shaft of `height`, a clock towards +Z, a belfry and a spire."""
    shaft = patterned(box((width, height, width), COLLEGE_BRICK), "brick", 1.8)
    quoins = box((0.45, height, 0.45), "cream").move(width / 2 - 0.17, 0, width / 2 - 0.17).mirror("xz")
    louvres = (
        buildings.flat(buildings.pane_outline(0.9, 1.6, True), "slate", width * 0.4 + 0.02)
        .move(0.65, 0.6)
        .mirror()
        .around(4)
    )
    belfry = join(
        box((width + 0.5, 0.3, width + 0.5), "white", bevel=0.08),
        box((width * 0.8, 2.6, width * 0.8), "cream"),
        louvres,
        box((width + 0.2, 0.2, width + 0.2), "white").move(y=2.6),
    )
    spire = patterned(cone(width * 0.75, 3.8, COLLEGE_ROOF, 4).turn(y=45).flat(), "shingle") + sphere(
        0.25, "gold", 6
    ).move(y=3.9)
    return [
        shaft,
        quoins,
        belfry.move(y=height),
        spire.move(y=height + 2.8),
        put(household.wall_clock(width * 0.27, "white"), 0, width / 2, y=height - width * 0.45),
    ]


def distant_college():
    hall = patterned(box((44, 9, 11), COLLEGE_BRICK), "windows") + buildings.hip_roof(44, 11, 3.5, COLLEGE_ROOF).move(
        y=9
    )
    return hall + meshes_of(put(clock_tower(15), 0, 4)).scale(1.25)


def big_wheel(radius=11):
    """The park's wheel, as scenery."""
    hub = radius + 2.5
    cabins = (
        box((1.6, 1.6, 1.6), ("coral", "yellow", "aqua")[i % 3])
        .move(y=-0.8)
        .turn(z=-30 * i)
        .move(y=radius)
        .turn(z=30 * i)
        for i in range(12)
    )
    wheel = join(
        torus(radius, 0.22, "white", 24, 3).turn(x=90),
        rod((0, 0, 0), (0, radius, 0), 0.14, "white", 3).around(12, "z"),
        cabins,
    )
    return wheel.move(y=hub) + rod((5, 0, 1), (0, hub, 1), 0.35, "coral", 4).mirror()


def shrine_gate():
    """The shrine's gate, as scenery."""
    return join(
        cylinder(0.3, 4.6, "red", 6).move(2).mirror(),
        box((5.2, 0.35, 0.3), "red").move(y=3.5),
        box((6.2, 0.45, 0.6), "charcoal").move(y=4.6),
    )
