"""A bare yard with one of everything that the player can sit on, ride, swim in or open. Only played scenarios come here."""

from kit import Node, box, cylinder, grid, join, rod
from kit.level import FURNITURE, level, put, ramp, solid, with_solid
from props import ground, rides, seats, standard
from props.bicycle import bicycle
from props.coaster import coaster
from props.points import display_spot, sliding_door, thing
from props.surfaces import WATER

POOL_WIDTH, POOL_LENGTH, POOL_DEPTH, WATER_LEVEL = 10, 16, 2.2, -0.25  # m; the pool lies west of x = -10
KEY = "90005"  # any item will do


def slab(left, near, right, far, top=0, colour="grass"):
    width, length = right - left, far - near
    return put([grid(width, length, colour, 4).move(y=top), box((width, 2.98, length), "stone").move(y=top - 3),
                solid((width, 3, length), (0, top - 3, 0))], (left + right) / 2, (near + far) / 2)


def grounds():
    side = POOL_LENGTH / 2
    return [slab(-10, -30, 60, 30), slab(-24, -30, -20, 30), slab(-20, side, -10, 30), slab(-20, -30, -10, -side)]


def pool():
    """A ramp leads in from the south, and a ladder out to the east."""
    volume = rides.water(POOL_WIDTH, POOL_LENGTH, POOL_DEPTH, rides.ladder_point(1, POOL_WIDTH / 2, 5, 90, -WATER_LEVEL))
    rails = join(rod((5, -1.6, 5 + side), (5, 0.9, 5 + side), 0.025, "silver") for side in (-0.24, 0.24))
    slope = box((POOL_WIDTH, 0.02, 9.3), "ice").turn(x=13.7).move(0, -POOL_DEPTH / 2 - 0.03, -3.5)
    return [slab(-5, -8, 5, 8, -POOL_DEPTH, "ice"), put(ramp(POOL_WIDTH, 9, POOL_DEPTH), 0, 1, 180, y=-POOL_DEPTH), slope, rails,
            Node("surface", grid(POOL_WIDTH, POOL_LENGTH, "aqua", 2).material(WATER), position=(0, WATER_LEVEL, 0)),
            put(volume, y=WATER_LEVEL), Node("shore", position=(0, 0, -9)), Node("deep_end", position=(0, -POOL_DEPTH, 5)), Node("shallows", position=(0, -0.62, -5.5))]


def saddle():
    return join(box((0.24, 0.12, 0.7), "coral", bevel=0.04).move(0, 0.38, 0.2), rod((0, 0.45, 0.48), (0, 0.8, 0.48), 0.02, "white"),
                rod((-0.16, 0.8, 0.48), (0.16, 0.8, 0.48), 0.018, "white"))


def post(height=0.4):
    return cylinder(0.06, height, "steel").move(z=0.125)


def swing():
    chains = rod((0.24, 0.46, -0.31), (0.24, 2.5, -0.31), 0.012, "steel", 4).mirror()
    frame = rod((1.6, 0, -0.31), (1.6, 2.5, -0.31), 0.05, "teal").mirror() + rod((-1.6, 2.5, -0.31), (1.6, 2.5, -0.31), 0.05, "teal")
    return [frame, rides.swings(chains + box((0.52, 0.04, 0.24), "coral").move(0, 0.436, -0.31))]


def low_table():
    seat = Node("trigger_table", layer=FURNITURE).box_collider((1.6, 0.8, 1.6), is_trigger=True).anchor("trigger_spot", (0, 0, -0.95))
    seat.anchor("trigger_cspot", (0, 0, 0.95), (0, 180, 0))
    return [with_solid(box((0.9, 0.33, 0.9), "oak"), layer=FURNITURE),
            Node("obj_low_table", seat, display_spot("table_array", 0, (0, 0.33, -0.2)))]


def gondola():
    return [box((1.2, 0.5, 0.5), "violet"), Node("obj_gondola", rides.ride_seat("trigger_fw"))]


def row_of_seats():
    kinds = [seats.bench(), seats.chair(), seats.student_desk(name="trigger_desk"), seats.student_desk(name="trigger_deskr"),
             seats.table_for_two("lunch_array", 0), low_table(), seats.deck_chair(), [box((0.6, 0.476, 0.5), "denim"), seats.train_seat()],
             swing(), [post(), rides.seesaw(box((0.24, 0.06, 3.2), "yellow").move(y=0.36) + saddle().move(z=-1.5).mirror("z"))],
             [post(), rides.rocking_horse(saddle())], [post(), saddle(), Node("obj_carousel", rides.ride_seat("trigger_horse"))], gondola()]
    return [put(kind, -6 + 4.5 * (i % 5), 6 + 6 * (i // 5), 180) for i, kind in enumerate(kinds)]


def shed():
    """Its door is locked, and inside the camera keeps to one corner."""
    walls = [with_solid(box((width, 2.6, length), "cream").move(x, 0, z))
             for x, z, width, length in ((-2, 3, 2.4, 0.2), (2, 3, 2.4, 0.2), (0, -3, 6.4, 0.2), (-3.1, 0, 0.2, 6), (3.1, 0, 0.2, 6))]
    volume = Node("inside", tag="tag_camera", cs_cam_ctrl={"can_move_x": True}).box_collider((2, 2, 2), is_trigger=True)
    return [walls, put(sliding_door(box((1.6, 2.3, 0.08), "teal"), 1.6, lock=KEY), 0, 3.15),
            volume.anchor("cam_pos", (0, 2.3, -2.7)), Node("back_of_shed")]


def stage():
    return [ground.steps(2, 2, 1.2), with_solid(box((3, 1.2, 3), "stone").move(z=3.5)),
            Node("stage_top", position=(0, 1.2, 3.5)), Node("half_way_up", position=(0, 0.6, 1))]


@level("test_yard")
def test_yard():
    crate = Node("crate", box((0.4, 0.4, 0.4), "oak"), position=(6, 0, -3), layer=10, rigid_body={"mass": 3}).box_collider()
    leaf = Node("fallen_leaf", box((0.1, 0.01, 0.1), "gold"), layer=13).sphere_collider(0.1, is_trigger=True)
    return [Node("open_ground", position=(10, 0, -20)), put(leaf, 0, -6), put(leaf, 3, -8), grounds(), put(pool(), -15, 0), row_of_seats(), put(shed(), -4, -14), put(stage(), 14, -6), put(coaster(), 28, 0),
            put(bicycle(), 4, -22), put([cylinder(0.12, 0.9, "steel"), thing("obj_tap", rides.tap_point(), size=(0.24, 0.9, 0.24))], -4, -3), crate,
            standard.arrivals(1, -2, 0), standard.walkable([(-23, -29), (59, -29), (59, 29), (-23, 29)]), standard.sunlight()]
