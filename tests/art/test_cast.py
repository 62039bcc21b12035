"""Everyone stays covered, within the budget of triangles, and every catalogue entry has its art."""

import itertools
import re
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art"))

# Found through the path set above.
import json  # noqa: E402

from cast import accessories, body, faces, figure, footwear, garments, hats, head, skeleton, tailoring  # noqa: E402
from cast.hairstyles import OVER_BACKPACK, STYLES, over_a_backpack  # noqa: E402
from cast.surface import join, look_up  # noqa: E402

TOPS = {uid: join(*make()[0]) for uid, make in garments.TOPS.items()}
BOTTOMS = {uid: join(*make()[0]) for uid, make in garments.BOTTOMS.items()}
DRESSES = {uid: TOPS.pop(uid) for uid in list(TOPS) if uid >= 61000}
BODY = {name: surface for name, _, surface in body.parts()}


def uids(catalogue):
    return {uid.text for uid in ElementTree.parse(ROOT / "data/catalogues" / catalogue).iter("uid")}


def roster():
    text = (ROOT / "data/catalogues/roster.json").read_text()
    return json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))


def creation_faces():
    """{face: the shape of eye that it comes with} of the creation screen."""
    from props import people

    source = (ROOT / "src/appearance/cs_gui_create.cpp").read_text()
    return {face: getattr(people, eyes.upper()) for eyes, face in re.findall(r'\{(\w+)_eyes, "(\w+)"\}', source)}


def most_triangles(surfaces):
    return max(len(surface.triangles) for surface in surfaces)


def silhouette(points, triangles, y):
    """How wide a surface is at height `y`, seen from the front: the widest of its triangles' edges that cross it."""
    triangles = triangles[(triangles < len(points)).all(axis=1)]
    widest = 0.0
    for first, second in ((0, 1), (1, 2), (2, 0)):
        start, end = points[triangles[:, first]], points[triangles[:, second]]
        crossing = (start[:, 1] - y) * (end[:, 1] - y) <= 0
        start, end = start[crossing], end[crossing]
        rise = end[:, 1] - start[:, 1]
        share = (y - start[:, 1]) / np.where(rise == 0, 1, rise)
        if len(share):
            widest = max(widest, 2 * np.abs(start[:, 0] + share * (end[:, 0] - start[:, 0])).max())
    return widest


def face_length(name):
    """From the eyes to the chin of that face, as a share of its widest between them, seen from the front."""
    skin = BODY["face"]
    points = (skin.points + skin.morphs[faces.morph_of(name)])[: len(head._skull().points)]
    chin = points[:, 1].min()
    eyes = faces.EYE_LINE + faces.FACES[name].eyes_up * faces.MM
    return (eyes - chin) / max(silhouette(points, skin.triangles, y) for y in np.linspace(chin + 0.01, eyes, 24))


class CastTest(unittest.TestCase):
    def test_every_hem_is_below_the_knee(self):
        for uid, surface in {**BOTTOMS, **DRESSES, "shorts": BODY["shorts"]}.items():
            self.assertLessEqual(surface.points[:, 1].min(), skeleton.KNEE_Y, uid)

    def test_every_top_overlaps_every_bottom(self):
        def hem(top):
            return top.points[np.abs(top.points[:, 0]) < 0.15, 1].min()

        waist = min(bottom.points[:, 1].max() for bottom in BOTTOMS.values())
        for uid, top in TOPS.items():
            self.assertLess(hem(top), waist - 0.03, uid)

    def test_weights_add_up_on_both_sides(self):
        for name, surface in {**BODY, **TOPS, **BOTTOMS, **DRESSES}.items():
            np.testing.assert_allclose([sum(shares.values()) for shares in surface.weights], 1, err_msg=str(name))

    def test_the_costliest_outfit_is_within_budget(self):
        styles = [make() for make in STYLES.values()]
        hair = most_triangles(join(style.crown(), *style.lengths) for style in styles)
        separates = most_triangles(TOPS.values()) + most_triangles(BOTTOMS.values())
        clothes = max(separates, most_triangles(DRESSES.values()))
        shoes = most_triangles(footwear.pair(make()) for make in footwear.SHOES.values())
        self.assertLess(len(join(*BODY.values()).triangles) + hair + clothes + shoes, 8000)

    def test_hair_lies_over_a_backpack(self):
        bag = accessories.backpack().points
        bag = bag[bag[:, 2] < -0.09]  # the bag itself, without the straps over the shoulders
        low, high = bag.min(axis=0), bag.max(axis=0)
        for name, make in STYLES.items():
            hair = over_a_backpack(head.to_size(join(*make().lengths)))
            laid = hair.points + hair.morphs[OVER_BACKPACK]
            inside = np.all((laid > low) & (laid < high), axis=1)
            self.assertFalse(inside.any(), f"{name}: {laid[inside][:3]}")

    def test_the_eyes_own_morphs_stay_true_on_every_face(self):
        # The lids' morphs are made on the plain face, and add to hers: shut or opened into any shape on her face, the
        # lids must lie where her shape puts them, or they close beside the eye.
        skin = BODY["face"]
        lids = np.linalg.norm(skin.morphs[0], axis=1) > 1e-6
        for name, face in faces.FACES.items():
            own = skin.morphs[faces.morph_of(name)][lids]
            for shape in (None, 1, 2, 3, 4, 12, 17, *faces.own_eye_shapes()):
                offsets = skin.morphs[0] + (skin.morphs[shape] if shape else 0)
                moved = skin.points[lids] + offsets[lids]
                # Within a third of a millimetre: the lash that stands out moves a millimetre across as it shuts,
                # which a slant turns into a fraction of one.
                np.testing.assert_allclose(moved + own, faces.shaped(moved, face), atol=3e-4,
                                           err_msg=f"{name}, eyes {shape}")  # fmt: skip

    def test_each_eye_stays_within_its_lids_on_every_face(self):
        # A patch moved or stretched otherwise than its lids shows its white past the corners, or looks askew.
        eyes, skin = BODY["eyes"], BODY["face"]
        lids = np.linalg.norm(skin.morphs[0], axis=1) > 1e-6

        def across(surface, chosen, index, side):
            points = surface.points + (surface.morphs[index] if index else 0)
            return points[chosen & (np.sign(surface.points[:, 0]) == side), 0] * side

        for name in faces.FACES:
            for side in (1, -1):
                index = faces.morph_of(name)
                patch, cover = across(eyes, True, index, side), across(skin, lids, index, side)
                self.assertGreater(patch.min(), cover.min(), name)
                self.assertLess(patch.max(), cover.max(), name)
                plain_patch, plain_cover = across(eyes, True, None, side), across(skin, lids, None, side)
                moved_patch = (patch.min() + patch.max() - plain_patch.min() - plain_patch.max()) / 2
                moved_cover = (cover.min() + cover.max() - plain_cover.min() - plain_cover.max()) / 2
                self.assertAlmostEqual(moved_patch, moved_cover, delta=3e-4, msg=name)

    def test_the_womens_faces_differ_in_shape(self):
        # Pictures alone do not tell faces apart at a distance, nor a few millimetres that her hair hides: every two of
        # the six differ somewhere by 5 mm, and so does each of them from every face that the companion may be given,
        # who would otherwise pass for her twin.
        text = (ROOT / "data/catalogues/roster.json").read_text()
        roster = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))
        skin = BODY["face"]

        def shape(name):
            return skin.morphs[faces.morph_of(name)]

        women = [student["face"] for student in roster]
        pairs = [*itertools.combinations(women, 2), *itertools.product(women, faces.CHOICES)]
        for first, second in pairs:
            apart = np.linalg.norm(shape(first) - shape(second), axis=1).max()
            self.assertGreater(apart, 0.005, f"{first} and {second}")

    def test_the_womens_brows_and_colouring_differ(self):
        # Brows of one weight and line read as one face; and women of one hair colour, whose hair and face shape are
        # half hidden from afar, need a skin and an eye colour of their own. Brows differ somewhere by 2 mm in height
        # or by 1 mm in thickness; skins by 25 in 255 between their colours.
        text = (ROOT / "data/catalogues/roster.json").read_text()
        roster = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))

        def skin(student):
            colour = faces.FACES[student["face"]].skin or body.SKIN
            return np.array([int(colour[index : index + 2], 16) for index in (1, 3, 5)])

        for first, second in itertools.combinations(roster, 2):
            names = f"{first['name']} and {second['name']}"
            one, other = faces.FACES[first["face"]], faces.FACES[second["face"]]
            heights = np.abs(np.subtract(one.brows, other.brows)).max()
            self.assertTrue(heights >= 2 or abs(one.brow_weight - other.brow_weight) >= 1, names)
            if first["hcolor"] == second["hcolor"]:
                self.assertNotEqual(first["ecolor"], second["ecolor"], names)
                self.assertGreaterEqual(np.linalg.norm(skin(first) - skin(second)), 25, names)

    def test_the_womens_eyes_differ_in_shape(self):
        # Eyes of one shape read alike however far apart, large or slanted they are set: the line of every two women's
        # open lids, as her face places them and drawn to one width about one centre, differs somewhere by 3 mm; and
        # so does each woman's from every face of the creation screen with the eyes that it comes with, or the
        # companion passes for her in a talk.
        def outline(name, eyes):
            face = faces.FACES[name]
            eye = face.own_eyes[1] if face.own_eyes else head.EYE_SHAPES[eyes]
            edges = np.vstack([head._upper_edge(eye), head._lower_edge(eye)])
            points = np.array([head.sized_point(head.on_face(x, y, 0.9)) for x, y in edges])
            front = faces.shaped(points, face)[:, :2]
            front = front - front.mean(axis=0)
            return front / np.ptp(front[:, 0])

        width = (head.EYE_OUTER - head.EYE_INNER) * head.SIZE * faces.MM
        women = {student["face"]: outline(student["face"], student["eyes"]) * width for student in roster()}
        chosen = {name: outline(name, eyes) * width for name, eyes in creation_faces().items()}
        pairs = [*itertools.combinations(women.items(), 2), *itertools.product(women.items(), chosen.items())]
        for (first, one), (second, other) in pairs:
            self.assertGreater(np.linalg.norm(one - other, axis=1).max(), 0.003, f"{first} and {second}")

    def test_the_womens_faces_differ_where_a_talk_shows_them(self):
        # A few millimetres at the jaw's angle, under her hair, do not tell two faces apart across a talk: between the
        # chin and the eyes, on the front of the face, every two of the six differ by 3 mm on the mean (the root of the
        # mean square), and each from every face of the creation screen.
        skin = BODY["face"]
        front = (skin.points[:, 2] > 0.02) & (skin.points[:, 1] > faces.CHIN_LINE - 0.01)
        front &= skin.points[:, 1] < faces.EYE_LINE + 0.02

        def shape(name):
            return skin.morphs[faces.morph_of(name)][front]

        women = [student["face"] for student in roster()]
        for first, second in [*itertools.combinations(women, 2), *itertools.product(women, faces.CHOICES)]:
            apart = np.sqrt((np.linalg.norm(shape(first) - shape(second), axis=1) ** 2).mean())
            self.assertGreater(apart, 0.003, f"{first} and {second}")

    def test_each_woman_has_eyes_of_a_colour_of_her_own(self):
        # Close up, the colour of her eyes is what a player sees first: no two of the six share one, and each is a
        # colour that the body knows, as is each woman's hair colour.
        source = (ROOT / "src/appearance/cs_customize.cpp").read_text()

        def known(table):
            return set(re.findall(r'\{"(\w*)", "#', re.search(table + r"\[\] = \{(.*?)\};", source, re.S).group(1)))

        eyes = [student["ecolor"] for student in roster()]
        self.assertEqual(len(set(eyes)), len(eyes), eyes)
        self.assertLessEqual(set(eyes), known("eye_colors"))
        self.assertLessEqual({student["hcolor"] for student in roster()}, known("hair_colors"))

    def test_no_face_has_eyes_larger_than_a_grown_womans(self):
        # A grown woman's eyes are not large for her face: none opens taller for its width than the round eye that
        # all share, nor has an iris much larger than the plain one.
        def openness(eye):
            upper, lower = head._upper_edge(eye), head._lower_edge(eye)
            return (upper[:, 1].max() - lower[:, 1].min()) / (head.EYE_OUTER - head.EYE_INNER)

        for name, face in faces.FACES.items():
            if face.own_eyes:
                self.assertLessEqual(openness(face.own_eyes[1]), openness(head.EYE_SHAPES[2]), name)
            self.assertLessEqual(face.iris * (1 + face.eye_size), 1.05, name)

    def test_every_face_has_its_eyes_near_the_middle_of_the_head(self):
        # On a grown woman the eyes sit close to halfway down the head.
        skin = BODY["face"]
        crown = skin.points[:, 1].max()
        for name, face in faces.FACES.items():
            chin = (skin.points + skin.morphs[faces.morph_of(name)])[:, 1].min()
            eyes = faces.EYE_LINE + face.eyes_up * faces.MM
            self.assertGreater((eyes - chin) / (crown - chin), 0.455, name)

    def test_every_face_is_as_long_as_a_grown_womans(self):
        # A grown woman's face is long, however its chin is shaped: from the eyes to the chin every face is
        # at least 0.72 of its widest, seen from the front (a grown woman's runs to about 0.75 in this style).
        for name in faces.FACES:
            self.assertGreater(face_length(name), 0.72, name)

    def test_the_crowds_own_faces_are_long_and_their_eyes_small(self):
        # A room of guests must read as grown women together, not only one by one: the faces that
        # only townspeople and guests wear are as long as most of the named women's, at 0.74 of their width, with eyes
        # and irises no larger than 0.92 and 0.9 of the plain ones, where the named women's run from 0.83.
        for name in set(faces.TOWNSPEOPLE) - set(faces.CHOICES):
            face = faces.FACES[name]
            self.assertGreaterEqual(face_length(name), 0.74, name)
            self.assertLessEqual(1 + face.eye_size, 0.92, name)
            self.assertLessEqual(face.iris * (1 + face.eye_size), 0.9, name)

    def test_the_neck_shows_beneath_every_chin(self):
        # A neckline that sits level round the neck comes up under the chin at the front and hides the neck; a grown
        # woman's neck shows, so the neckline falls to the throat, and a tenth of the head's height at least shows.
        skin, shirt = BODY["face"], BODY["t_shirt"].points
        front = shirt[(np.abs(shirt[:, 0]) < 0.005) & (shirt[:, 2] > 0), 1].max()
        crown = skin.points[:, 1].max()
        for name in faces.FACES:
            chin = (skin.points + skin.morphs[faces.morph_of(name)])[:, 1].min()
            self.assertGreater((chin - front) / (crown - chin), 0.1, name)

    def test_the_shrine_robe_frames_the_neck_without_a_band_round_the_throat(self):
        # A band standing round the throat reads as a choker. The robe crosses in front: its collar stands at the nape
        # and sinks to the neckline before it reaches the front, so that the throat is bare above the crossing.
        points = DRESSES[61007].points
        middle = points[(np.abs(points[:, 0]) < 0.015) & (points[:, 1] > 1.28)]
        front = middle[middle[:, 2] > figure.NECK_AXIS_Z, 1].max()
        back = middle[middle[:, 2] < figure.NECK_AXIS_Z, 1].max()
        self.assertLess(front - (tailoring.NECK_Y - figure.NECK_DIP), 0.006)
        self.assertGreater(back - tailoring.NECK_Y, 0.01)

    def test_each_woman_has_a_face_of_her_own(self):
        text = (ROOT / "data/catalogues/roster.json").read_text()
        roster = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))
        named = [student["face"] for student in roster]
        self.assertEqual(len(set(named)), len(roster))
        self.assertLessEqual(set(named), set(faces.FACES))

    def test_each_woman_has_a_hair_style_and_a_top_of_her_own(self):
        # Told apart at a glance: faces alike from afar, so the hair and what she wears must differ.
        text = (ROOT / "data/catalogues/roster.json").read_text()
        roster = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))
        for look in (lambda her: her["hair"], lambda her: her["bequip"][5]):
            worn = [look(student) for student in roster]
            self.assertEqual(len(set(worn)), len(roster), worn)

    def test_every_style_on_offer_ties_its_pairs_as_a_grown_woman_does(self):
        # A grown woman's pair of tails or plaits is tied at or below the nape and ends below the shoulders, and a
        # pair of buns sits no higher than where a hat ties the hair. Every style that the salon sells, the
        # creation screen offers, or the town and the tea room dress their people in is held to that.
        from cast.hairstyles import HAT_REACH
        from cast.locks import on_head
        from props.people import TOWNSPEOPLE

        header = (ROOT / "src/world/cs_npc_create.h").read_text()
        pools = re.findall(r"hair_(?:short|long)_array\{(.*?)\};", header, re.S)
        self.assertEqual(len(pools), 2)
        creation = re.search(r"hair_styles\{(.*?)\};", (ROOT / "src/appearance/cs_gui_create.cpp").read_text(), re.S)
        offered = {
            "the salon": uids("hair.xml"),
            "the creation screen": set(re.findall(r'"(\w+)"', creation.group(1))),
            "the town": {style for pool in pools for style in re.findall(r'"(\w+)"', pool)}
            | {look[0] for look in TOWNSPEOPLE.values()},
        }
        nape, shoulders, bun_nape = 1.43, 1.25, on_head(180, HAT_REACH)[1]  # m on the full-sized head
        for where, styles in offered.items():
            self.assertGreater(len(styles), 4, where)
            self.assertLessEqual(styles, set(STYLES), where)
            for name in sorted(styles):
                for tie, end in STYLES[name]().pairs:
                    with self.subTest(where=where, style=name):
                        if tie is end:  # a bun is recorded as its own end
                            self.assertLessEqual(tie[1], bun_nape, "its buns sit high")
                        else:
                            self.assertLessEqual(tie[1], nape, "it is tied high")
                            self.assertLessEqual(end[1], shoulders, "it is short")

    def test_the_crowd_dresses_as_grown_women(self):
        # Puffed sleeves and a round collar read as a girl's clothes, and so do knee socks under a skirt, whatever else
        # she wears: nothing that a guest of the tea room, a visitor or a townsperson may wear has them. The crowd's
        # legwear goes with any skirt, so it is tights or socks no higher than the calf.
        from unittest import mock

        from props.people import TOWNSPEOPLE

        def worn(text):
            return json.loads("\n".join(line for line in text.splitlines() if not line.strip().startswith("//")))

        templates = (ROOT / "data/templates").glob("cafe_guests/*.json")
        guests = [worn(path.read_text())["cs_npc"]["clothes_array"] for path in templates]
        visitor = re.search(r"clothes_array\{(.*?)\};", (ROOT / "src/world/cs_npc.h").read_text()).group(1)
        outfits = [*guests, re.findall(r'"(\w+)"', visitor)]
        clothes = {int(uid) for outfit in outfits for uid in outfit[4:6]}
        clothes |= {int(uid) for look in TOWNSPEOPLE.values() for uid in look[5:7]}
        clothes -= {0}
        self.assertGreater(len(clothes), 12)
        for uid in sorted(clothes):
            made = garments.TOPS.get(uid) or garments.BOTTOMS[uid]
            with mock.patch.object(tailoring, "sleeves", wraps=tailoring.sleeves) as sleeves, \
                 mock.patch.object(tailoring, "collar", wraps=tailoring.collar) as collar:  # fmt: skip
                made()
            with self.subTest(garment=uid):
                self.assertFalse(any(call.args[0] == tailoring.PUFFED for call in sleeves.call_args_list), "puffed sleeves")
                rounded = [call.kwargs.get("rounded", call.args[1:2] == (True,)) for call in collar.call_args_list]
                self.assertFalse(any(rounded), "a round collar")

        header = (ROOT / "src/world/cs_npc_create.h").read_text()
        pool = re.findall(r'"(\w+)"', re.search(r"tights_array\{(.*?)\};", header, re.S).group(1))
        legwear = {int(uid) for uid in pool} | {int(look[7]) for look in TOWNSPEOPLE.values()}
        for uid in sorted(legwear - {0}):
            top = float(re.search(r'id="leg"><rect width="250" height="([\d.]+)"', footwear.LEGWEAR[uid]).group(1))
            self.assertTrue(top == footwear.TIGHTS or top <= footwear.CREW_SOCKS, f"{uid} ends at {top} mm")

    def test_a_bow_at_the_waist_stands_clear_of_the_belt_wherever_it_is_tied(self):
        # Turned wrongly for its place, half of a bow at the side sinks into the body.
        def inside(point, ease=0.012):
            half_width, front, back = look_up(figure.TORSO, point[1])
            middle, depth = (front + back) / 2, (front - back) / 2
            shares = abs(point[0] / (half_width + ease)), abs((point[2] - middle) / (depth + ease))
            return sum(share**figure.SQUARENESS for share in shares) < 1

        for angle in (0, np.pi, -0.62, 0.9, -1.3):
            bow = tailoring.waist_bow("#000000", 0.04, angle=angle)
            self.assertFalse(any(inside(point) for point in bow.points), angle)

    def test_the_catalogues_list_what_is_made(self):
        tables = [garments.TOPS, garments.BOTTOMS, footwear.SHOES, footwear.LEGWEAR, hats.HATS]
        tables += [accessories.ORNAMENTS, accessories.WRIST_ITEMS, accessories.DYES]
        staff = "81103"
        self.assertEqual(uids("clothes.xml"), {str(uid) for table in tables for uid in table} | {staff})
        self.assertEqual(uids("hair.xml"), set(STYLES))
