"""From a pose to bones: two-bone IK puts the hands and feet where the pose says."""

import numpy as np

from cast import skeleton
from kit.space import aim, rotation_matrix, unit

REST = {bone.name: rotation_matrix(bone.rotation) for bone in skeleton.BONES}
THIGH, SHIN = skeleton.HIP_Y - skeleton.KNEE_Y, skeleton.KNEE_Y - skeleton.ANKLE_Y
FOREARM_TWIST = 0.6  # the share of the hand's roll that the forearm takes; the rest is the wrist's
SKIRT_PULL = {"thigh": 0.82, "shin": 0.5}  # the share of the way that cloth goes along with the other leg
SHOULDER_DROP = 8  # degrees that a shoulder sinks while its arm is low


def _bend(root, target, pole, first, second):
    """The directions of two bones that reach from `root` to `target`, each with the way its joint points."""
    axis = unit(target - root)
    reach = np.clip(np.linalg.norm(target - root), abs(first - second) + 0.02, (first + second) * 0.9995)
    hinge = unit(np.cross(axis, pole))
    along = (first ** 2 - second ** 2 + reach ** 2) / (2 * reach)
    joint = axis * along + np.cross(hinge, axis) * np.sqrt(first ** 2 - along ** 2)
    return [(direction, np.cross(hinge, direction)) for direction in (unit(joint), unit(axis * reach - joint))]


class Figure:
    """A solved pose: the position and rotation of every bone."""

    def __init__(self, pose):
        self.pose = pose
        self.positions, self.rotations = {"hips": pose.hips}, {"hips": rotation_matrix(pose.pelvis)}
        for name in ("hips.001", "bone_tail"):
            self._turn(name)
        for name in ("spine", "chest", "neck", "head"):
            self._turn(name, pose.values[name])
        for suffix, arm, leg in (("L", pose.left_arm, pose.left_leg), ("R", pose.right_arm, pose.right_leg)):
            self._solve_arm(suffix, arm)
            self._solve_leg(suffix, leg)
        self._hang_skirt("L", "R")
        self._hang_skirt("R", "L")

    def carried(self, bone, point):
        """Where a point of the resting body is, as `bone` carries it."""
        return self.positions[bone] + self.rotations[bone] @ REST[bone].T @ np.subtract(point, skeleton.BY_NAME[bone].position)

    def hips_position(self):
        return self.pose.spot + self._heading() @ self.pose.hips

    def local_rotation(self, name):
        parent = skeleton.BY_NAME[name].parent
        return (self.rotations[parent].T if parent else self._heading()) @ self.rotations[name]

    def _heading(self):
        return rotation_matrix((0, self.pose.heading, 0))

    def _joint(self, name):
        bone = skeleton.BY_NAME[name]
        return self.carried(bone.parent, bone.position)

    def _set(self, name, rotation):
        self.positions[name], self.rotations[name] = self._joint(name), rotation

    def _turn(self, name, angles=(0, 0, 0)):
        """Turns a bone about its own axes, from where its parent has brought it."""
        parent = skeleton.BY_NAME[name].parent
        self._set(name, self.rotations[parent] @ REST[parent].T @ REST[name] @ rotation_matrix(angles))

    def _solve_arm(self, suffix, arm):
        side = skeleton.SIDES[suffix]
        mirror = np.array([side, 1, 1])
        chest = self.rotations["chest"]

        def direction(written):
            return unit(arm.anchored * written * mirror + (1 - arm.anchored) * (chest @ (written * mirror)))

        wrist = arm.anchored * arm.wrist * mirror + (1 - arm.anchored) * self.carried("chest", arm.wrist * mirror)
        # The shoulder goes along with a hand that reaches up or forward.
        _, up, ahead = chest.T @ (wrist - self.carried("chest", skeleton.SHOULDER * mirror))
        self._turn(f"shoulder.{suffix}", (np.clip(45 * (up + 0.05), -SHOULDER_DROP, 20), 0, -side * np.clip(30 * ahead, -6, 12)))

        bones = _bend(self._joint(f"upper_arm.{suffix}"), wrist, direction(arm.elbow), skeleton.UPPER_ARM, skeleton.FOREARM)
        upper, lower = (aim(along, np.cross(-side * outward, along)) for along, outward in bones)
        hand = aim(direction(arm.fingers), -direction(arm.palm))
        self._set(f"upper_arm.{suffix}", upper)
        self._set(f"forearm.{suffix}", lower @ rotation_matrix((0, FOREARM_TWIST * _roll(lower.T @ hand), 0)))
        self._set(f"hand.{suffix}", hand)
        for finger, curl in zip(("thumb", "index", "fingers"), arm.grip):
            for joint in ("01", "02"):
                self._turn(f"{finger}.{joint}.{suffix}", (-curl, 0, 0))

    def _solve_leg(self, suffix, leg):
        side = skeleton.SIDES[suffix]
        mirror = np.array([side, 1, 1])
        bones = _bend(self._joint(f"thigh.{suffix}"), leg.ankle * mirror, leg.knee * mirror, THIGH, SHIN)
        for name, (along, outward) in zip(("thigh", "shin"), bones):
            self._set(f"{name}.{suffix}", aim(along, -outward))
        sole = rotation_matrix((0, 0, side * leg.roll)) @ rotation_matrix((leg.pitch, side * leg.yaw, 0))
        self._set(f"foot.{suffix}", sole @ REST[f"foot.{suffix}"])
        self._turn(f"toe.{suffix}", (leg.toes, 0, 0))

    def _swing(self, name):
        """Degrees that a leg bone points ahead of straight down, as the pelvis sees it."""
        _, up, ahead = self.rotations["hips"].T @ self.rotations[name][:, 1]
        return np.degrees(np.arctan2(ahead, -up))

    def _hang_skirt(self, suffix, other):
        """The side follows its own leg; the front goes with whichever leg leads, and the back with whichever trails."""
        pelvis = self.rotations["hips"]
        for bones, (least, most) in zip(skeleton.skirt_ring(suffix), ((0, 180), (0, 0), (-180, 0))):
            for name, leg in zip(bones, ("thigh", "shin")):
                pull = SKIRT_PULL[leg] * np.clip(self._swing(f"{leg}.{other}") - self._swing(f"{leg}.{suffix}"), least, most)
                self.rotations[name] = pelvis @ rotation_matrix((-pull, 0, 0)) @ pelvis.T @ self.rotations[f"{leg}.{suffix}"]


def _roll(rotation):
    """The part of a rotation that is about its Y axis, in degrees."""
    return np.degrees(np.arctan2(rotation[0, 2] - rotation[2, 0], rotation[0, 0] + rotation[2, 2]))
