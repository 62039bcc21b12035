"""Everyone stays covered, within the budget of triangles, and every catalogue entry has its art."""

import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "art"))

# Found through the path set above.
import json  # noqa: E402

from cast import accessories, body, faces, footwear, garments, hats, head, skeleton  # noqa: E402
from cast.hairstyles import OVER_BACKPACK, STYLES, over_a_backpack  # noqa: E402
from cast.surface import join  # noqa: E402

TOPS = {uid: join(*make()[0]) for uid, make in garments.TOPS.items()}
BOTTOMS = {uid: join(*make()[0]) for uid, make in garments.BOTTOMS.items()}
DRESSES = {uid: TOPS.pop(uid) for uid in list(TOPS) if uid >= 61000}
BODY = {name: surface for name, _, surface in body.parts()}


def uids(catalogue):
    return {uid.text for uid in ElementTree.parse(ROOT / "data/catalogues" / catalogue).iter("uid")}


def most_triangles(surfaces):
    return max(len(surface.triangles) for surface in surfaces)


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

    def test_a_face_moves_each_eye_and_its_lids_as_one_piece(self):
        # Else the lids' own morphs, made on the plain face, would close beside the eye.
        eyes, skin = BODY["eyes"], BODY["face"]
        lids = np.linalg.norm(skin.morphs[0], axis=1) > 1e-6
        for name in faces.FACES:
            index = faces.morph_of(name)
            for side in (1, -1):
                eye = eyes.morphs[index][np.sign(eyes.points[:, 0]) == side]
                lid = skin.morphs[index][lids & (np.sign(skin.points[:, 0]) == side)]
                np.testing.assert_allclose(np.vstack([eye, lid]), eye[:1].repeat(len(eye) + len(lid), 0),
                                           atol=1e-6, err_msg=name)  # fmt: skip

    def test_each_woman_has_a_face_of_her_own(self):
        text = (ROOT / "data/catalogues/roster.json").read_text()
        roster = json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))
        named = [student["face"] for student in roster]
        self.assertEqual(len(set(named)), len(roster))
        self.assertLessEqual(set(named), set(faces.FACES))

    def test_the_catalogues_list_what_is_made(self):
        tables = [garments.TOPS, garments.BOTTOMS, footwear.SHOES, footwear.LEGWEAR, hats.HATS]
        tables += [accessories.ORNAMENTS, accessories.WRIST_ITEMS, accessories.DYES]
        staff = "81103"
        self.assertEqual(uids("clothes.xml"), {str(uid) for table in tables for uid in table} | {staff})
        self.assertEqual(uids("hair.xml"), set(STYLES))
