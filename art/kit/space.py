"""Vectors and rotations as the game has them: left-handed, X right, Y up, Z forward, in degrees."""

import numpy as np

AXES = {"x": 0, "y": 1, "z": 2}


def triple(value):
    """One number for all three axes, or three numbers."""
    return np.broadcast_to(np.asarray(value, float), 3)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def rotation_matrix(rotation):
    """From Euler angles (about Z, then X, then Y), or from a 3 x 3 matrix, which is kept."""
    if np.shape(rotation) == (3, 3):
        return np.asarray(rotation, float)
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians(rotation)), np.sin(np.radians(rotation))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def aim(y_axis, z_hint=(0, 0, 1)):
    """The rotation matrix that points +Y along `y_axis` and keeps +Z as near `z_hint` as it can."""
    y = unit(y_axis)
    x = np.cross(y, z_hint)
    if np.linalg.norm(x) < 1e-6:
        x = np.cross(y, np.roll(z_hint, -1) + (0, 0, 1e-3))
    x = unit(x)
    return np.column_stack([x, y, np.cross(x, y)])


def quaternion(matrix):
    """The rotation matrix as (x, y, z, w)."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = matrix
    products = np.array([[1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
                         [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
                         [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
                         [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz]])
    return unit(products[np.argmax(products.diagonal())])


def transform(position=(0, 0, 0), rotation=(0, 0, 0), scale=1):
    matrix = np.eye(4)
    matrix[:3, :3] = rotation_matrix(rotation) * triple(scale)
    matrix[:3, 3] = position
    return matrix
