"""What happens to a level's merged scenery: hidden faces go, shade is baked in, and it is chunked."""

from types import SimpleNamespace

import numpy as np

from kit import blender
from kit.atlas import with_materials
from kit.ground_shade import GROUND, shade_ground
from kit.material import Material
from kit.mesh import VERTEX_ARRAYS
from kit.node import Node
from kit.occlusion import occlusion, shaded
from kit.space import unit

SURROUNDINGS = 12  # m beyond the ground; scenery further off is backdrop, and gets no shade
SMALL_FACE = 1.2  # m; four samples cannot tell whether a longer face is buried
STRENGTH = 0.8
# A vertex of a large face is measured a little way off it, or one picture frame would stain a whole wall.
LIFT_SHARE, MAX_LIFT = 0.12, 0.16  # of its longest edge; m
SHORTEST_SPLIT = 1.3  # m
SHADE_TOLERANCE = 0.17  # how far an edge's middle may be from the shade that its ends give it
REFINEMENTS = 3
BACKDROP_SECTORS = 10
WELDED = 0.001  # m: corners nearer than this are one
DOWN = (0, -1, 0)


def finish(mesh, reach, out, shade_name):
    """The scenery without its hidden faces, with shade in its vertices and in the ground's picture."""
    is_ground = _faces_where(mesh, lambda material: material == GROUND)
    if not is_ground.any():
        raise ValueError("a level needs some ground: see art/props/ground.py")
    ground = mesh.subset(is_ground)
    is_opaque = _faces_where(mesh, lambda material: "blend" not in material.description)
    cast = blender.ray_caster(mesh.subset(is_opaque))
    is_near = _is_near(mesh, ground)
    is_glowing = _faces_where(mesh, lambda material: {"emission", "shader"} & set(material.description))
    takes_shade = is_near & is_opaque & ~(is_ground | is_glowing | is_foliage(mesh))
    is_seen = ~_is_hidden(mesh, is_near & is_opaque & ~is_ground, cast, blender.ray_caster(ground))
    return (
        shade_ground(ground, cast, reach, out, shade_name)
        + _shade(mesh.subset(takes_shade & is_seen), cast, reach)
        + mesh.subset(~takes_shade & ~is_ground & is_seen)
    )


def chunks(mesh, size):
    """Nodes that share the mesh out: squares where the ground is, and wedges of the backdrop."""
    ground = mesh.subset(_faces_where(mesh, lambda material: material.name == GROUND.name))
    centres = _whole_pieces(mesh, size, mesh.points[mesh.triangles].mean(axis=1)[:, ::2])
    outward = centres - np.mean(ground.bounds(), axis=0)[::2]
    wedges = np.floor(np.arctan2(*outward.T) / (2 * np.pi) * BACKDROP_SECTORS)
    keys = np.where(
        _is_near(mesh, ground)[:, None], np.floor(centres / size), np.column_stack([wedges, wedges * 0 + 1e6])
    )
    distances = np.array([material.description.get("seen_within", 0) for material in mesh.materials])[mesh.slots]
    keys, groups = np.unique(np.column_stack([keys, distances]), axis=0, return_inverse=True)
    mesh = with_materials(
        mesh,
        [
            Material(each.name, **{key: value for key, value in each.description.items() if key != "seen_within"})
            for each in mesh.materials
        ],
    )
    return [
        Node(
            f"chunk{i}",
            mesh.subset(groups.ravel() == i),
            **({"mesh_renderer": {"draw_distance": distance}} if distance else {}),
        )
        for i, (*_, distance) in enumerate(keys.tolist())
    ]


def _whole_pieces(mesh, size, centres):
    """Where each triangle is placed among the squares: by its own middle, or, in a piece of triangles that share
    corners and fits within a square, by the middle of the piece, which so stays whole. Cut in two, a bench's pad was
    judged in the picture as two halves, one cleared beside the lens and the other kept, a row of spikes along the
    cut."""
    welded = np.unique(np.round(mesh.points / WELDED), axis=0, return_inverse=True)[1].ravel()
    corners = welded[mesh.triangles]
    labels = np.arange(welded.max() + 1)
    while True:
        least = labels[corners].min(axis=1)
        joined = labels.copy()
        np.minimum.at(joined, corners, least[:, None])
        joined = joined[joined]
        if np.array_equal(joined, labels):
            break
        labels = joined
    piece = labels[corners[:, 0]]
    flat = mesh.points[mesh.triangles][:, :, ::2].reshape(-1, 2)
    low = np.full((labels.size, 2), np.inf)
    high = np.full((labels.size, 2), -np.inf)
    np.minimum.at(low, np.repeat(piece, 3), flat)
    np.maximum.at(high, np.repeat(piece, 3), flat)
    low, high = low[piece], high[piece]
    return np.where(((high - low).max(axis=1) <= size)[:, None], (low + high) / 2, centres)


def seen_within(distance, mesh):
    """Marks a mesh, apart from its ground, for chunks that are not drawn from further off."""
    return mesh.replace(
        materials=[
            each if each == GROUND else Material(each.name, **each.description | {"seen_within": distance})
            for each in mesh.materials
        ]
    )


def is_foliage(mesh):
    """For each triangle, whether it sways. Foliage has its shade painted on."""
    return _faces_where(mesh, lambda material: "wind" in material.description)


def _faces_where(mesh, test):
    return np.array([bool(test(material)) for material in mesh.materials])[mesh.slots]


def _is_near(mesh, ground):
    low, high = (corner[::2] for corner in ground.bounds())
    corners = mesh.points[mesh.triangles][:, :, ::2]
    return ((corners > low - SURROUNDINGS) & (corners < high + SURROUNDINGS)).all(axis=(1, 2))


def _is_hidden(mesh, candidates, cast, cast_at_ground):
    """For each triangle, whether it rests on the ground or is buried in something closed."""
    corners = mesh.points[mesh.triangles]
    normals = unit(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]))
    is_small = np.linalg.norm(corners - np.roll(corners, 1, axis=1), axis=2).max(axis=1) < SMALL_FACE
    centres = corners.mean(axis=1, keepdims=True)
    samples = np.concatenate([centres, corners * 0.97 + centres * 0.03], axis=1) + normals[:, None] * 0.001

    def is_grounded(x, y, z):
        return cast_at_ground((x, y + 0.3, z), DOWN, 0.31)[0] is not None

    def is_buried(point, direction):
        met = cast(point, direction, SMALL_FACE)[1]
        return met is not None and np.dot(met, direction) > 0

    hidden = np.zeros(len(corners), bool)
    for i in np.flatnonzero(candidates):
        points, normal = samples[i].tolist(), normals[i].tolist()
        hidden[i] = (
            normal[1] < -0.99
            and all(is_grounded(*point) for point in points)
            or is_small[i]
            and all(is_buried(point, normal) for point in points)
        )
    return hidden


def _shade(mesh, cast, reach):
    """With ambient occlusion, and with long edges halved wherever their ends misjudge it."""

    def measure(vertices, spans):
        lifted = vertices.points + vertices.normals * np.minimum(spans * LIFT_SHARE, MAX_LIFT)[:, None]
        return occlusion(SimpleNamespace(points=lifted, normals=vertices.normals), cast, reach)

    edges, lengths = _edges(mesh)
    spans = np.zeros(len(mesh.points))
    np.maximum.at(spans, edges, lengths[:, None])
    darkness = measure(mesh, spans)
    for _ in range(REFINEMENTS):
        edges, lengths = _edges(mesh)
        edges, lengths = edges[lengths > SHORTEST_SPLIT], lengths[lengths > SHORTEST_SPLIT]
        middles = SimpleNamespace(**{name: getattr(mesh, name)[edges].mean(axis=1) for name in VERTEX_ARRAYS})
        middles.normals = unit(middles.normals)
        found = measure(middles, lengths)
        is_wrong = np.abs(found - darkness[edges].mean(axis=1)) > SHADE_TOLERANCE
        added = {tuple(edge): len(mesh.points) + i for i, edge in enumerate(edges[is_wrong].tolist())}
        points = np.vstack([mesh.points, middles.points[is_wrong]]).tolist()
        pieces = [_split(triangle, added, points) for triangle in mesh.triangles.tolist()]
        mesh = mesh.replace(
            **{name: np.vstack([getattr(mesh, name), getattr(middles, name)[is_wrong]]) for name in VERTEX_ARRAYS},
            triangles=np.array([piece for each in pieces for piece in each]),
            slots=np.repeat(mesh.slots, [len(each) for each in pieces]),
        )
        darkness = np.append(darkness, found[is_wrong])
    return shaded(mesh, darkness * STRENGTH)


def _edges(mesh):
    edges = np.unique(np.sort(mesh.triangles[:, [0, 1, 1, 2, 2, 0]].reshape(-1, 2)), axis=0)
    return edges, np.linalg.norm(np.subtract(*mesh.points[edges.T]), axis=1)


def _split(triangle, middles, points):
    """The triangle cut at each edge that has a point in `middles`, the longest first."""
    a, b, c = triangle
    cuts = [(a, b, c) for a, b, c in ((a, b, c), (b, c, a), (c, a, b)) if (min(a, b), max(a, b)) in middles]
    if not cuts:
        return [triangle]
    a, b, c = max(cuts, key=lambda cut: sum((p - q) ** 2 for p, q in zip(points[cut[0]], points[cut[1]])))
    middle = middles[min(a, b), max(a, b)]
    return _split((a, middle, c), middles, points) + _split((middle, b, c), middles, points)
