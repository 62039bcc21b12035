"""The square at the top of the street: the robot, with the cafe, the arcade, the arena and the salon round it."""

from kit.level import along, put
from levels._district import arcade, fronts, gadgets, landmarks, parlours, signage
from levels._district.avenue import END
from levels._district.fronts import Front
from props import ground, points, seats, street
from props.signs import Words

HALF, FAR = 11, 32  # m
ROBOT = (0, 24)


def _sides():
    depth, middle = FAR - END, (END + FAR) / 2
    rest = depth - parlours.CAFE_WIDTH
    west = fronts.row((parlours.CAFE_WIDTH, parlours.cafe()), (rest, fronts.window_shop(rest, Front(Words("Valves & Wires", ja="真空管と配線", ar="صمامات وأسلاك"), "bolt", "gold", "#e0a284", 3, "brick"), gadgets.radio_shelves)))
    east = fronts.row((arcade.ARENA_WIDTH, arcade.arena()), (parlours.SALON_WIDTH, parlours.salon()))
    return [put(west, -HALF, middle, 90), put(east, HALF, middle, -90), put(arcade.arcade(2 * HALF), 0, FAR, 180)]


def _corner(side, advert, *things):
    """The flank of the street's last shop, which faces the square."""
    return put([signage.advert(*advert, 2.7, 1.7).move(side * -1.2, 1.95), things], side * 7.9, END)


def square():
    lamps = [(x, z) for x in (-4.4, 4.4) for z in (19.6, 28.4)]
    return [put(ground.paving(2 * HALF, FAR - END, "#ecdfd0", (1.25, 1)), 0, (END + FAR) / 2), _sides(),
            put([ground.round_paving(5.2, "#c6d0e4", "yellow", inner=2.2, course=0.75), landmarks.robot()], *ROBOT, 180), put(landmarks.radio_mast(), 2, 58),
            put(points.date_spot(), 0, 19.9), [put(put(seats.bench("white", "blue"), 0, 2.9), *ROBOT, yaw) for yaw in (-90, 0, 90)],
            [put(street.lamp("navy", "coral", "star"), x, z, 90 - x * 20.45) for x, z in lamps],
            [along(start, end, street.string_lights, y=2.95) for start, end in (lamps[:2], lamps[2:])],
            put(landmarks.street_tree(0), -7.6, 27.6), put(landmarks.street_tree(2), 7.6, 21.2),
            _corner(-1, (Words("Cafe Sugarcube", ja="喫茶 角砂糖", ar="مقهى مكعب السكر"), Words("Tea, cake and company", ja="お茶とケーキと、おしゃべりを", ar="شاي وكعك وصحبة طيبة"), "cup", "coral"), put(seats.bench(), 1.2, 0.5), put(street.litter_bin(), -0.6, 0.4), put(street.potted_tree("white"), -2.2, 0.5)),
            _corner(1, (Words("Hearth and Home", ja="ハース・アンド・ホーム", ar="هيرث آند هوم"), Words("Make yourself at home", ja="わが家のようにくつろいで", ar="البيت بيتك"), "sofa", "teal"), put(street.flower_bed(3, 0.8, edge="stone"), -1.2, 0.42), put(street.potted_tree("white"), 2, 0.5))]
