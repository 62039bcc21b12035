"""The ground's ambient occlusion, baked into one picture seen from above.

A picture gives every bench leg its soft shadow at no cost in triangles.
"""

import struct
import zlib
from types import SimpleNamespace

import numpy as np

from kit import blender
from kit.material import Material
from kit.occlusion import SHADE, occlusion

GROUND = Material("ground")  # marks what takes the picture; where floors overlap, the top one decides
MAX_PIXELS = 720  # along the longer side
FINEST = 0.06  # m to a pixel
SURVEY_STEP = 4  # pixels between the first samples, which find the open ground that needs no more


def shade_ground(ground, cast, reach, out, name):
    """The ground, mapped to a picture of its shade that is written as NAME.png."""
    low, high = ground.bounds()
    pixel = max(FINEST, (high - low)[::2].max() / MAX_PIXELS)
    origin = low[::2] - 2 * pixel
    columns, rows = np.ceil(((high - low)[::2] / pixel + 4) / SURVEY_STEP).astype(int) * SURVEY_STEP
    places = origin + (np.dstack(np.meshgrid(np.arange(columns), np.arange(rows))) + 0.5) * pixel
    cast_at_ground = blender.ray_caster(ground)

    def measure(places):
        """Darkness at each (x, z), and NaN where there is no ground."""
        hits = [cast_at_ground((x, high[1] + 1, z), (0, -1, 0), 1000)[0] for x, z in places.reshape(-1, 2).tolist()]
        points = np.array([hit[:] for hit in hits if hit is not None]).reshape(-1, 3)
        darkness = np.full(len(hits), np.nan)
        darkness[[hit is not None for hit in hits]] = occlusion(
            SimpleNamespace(points=points, normals=points * 0 + (0, 1, 0)), cast, reach
        )
        return darkness.reshape(places.shape[:-1])

    survey = np.nan_to_num(measure(places[SURVEY_STEP // 2 :: SURVEY_STEP, SURVEY_STEP // 2 :: SURVEY_STEP]))
    is_shaded = np.kron(_blurred(survey) > 0.004, np.ones((SURVEY_STEP, SURVEY_STEP))) > 0
    darkness = np.zeros((rows, columns))
    darkness[is_shaded] = measure(places[is_shaded])
    darkness = _blurred(np.nan_to_num(darkness)) / np.maximum(_blurred(np.isfinite(darkness) * 1.0), 1e-6)
    out.write(name + ".png", _png((1 + darkness[::-1, :, None] * (SHADE - 1)) ** (1 / 2.2)))
    uvs = (ground.points[:, ::2] - origin) / (np.array([columns, rows]) * pixel)
    return ground.replace(uvs=uvs).material(GROUND.name, texture=name)


def _blurred(values):
    padded = np.pad(values, 1, mode="edge")
    across = (padded[:, :-2] + 2 * padded[:, 1:-1] + padded[:, 2:]) / 4
    return (across[:-2] + 2 * across[1:-1] + across[2:]) / 4


def _png(pixels):
    """The file's bytes, from rows of red, green and blue in 0..1."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + row.tobytes() for row in (pixels * 255).round().astype("uint8"))
    header = struct.pack(">IIBBBBB", pixels.shape[1], pixels.shape[0], 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
