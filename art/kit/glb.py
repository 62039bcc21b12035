"""Writes binary glTF as docs/content.md describes it. The format is right-handed, so X is negated."""

import json
import struct

import numpy as np

from kit.space import quaternion, rotation_matrix, triple

MIRROR = np.array([-1.0, 1.0, 1.0])
MIRROR_MATRIX = np.diag([-1.0, 1.0, 1.0, 1.0])
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_DATA, INDEX_DATA = 34962, 34963
BONES_PER_VERTEX = 4


def encode(root, meshes=None):
    """The file's bytes. `meshes` maps nodes to meshes that stand in for their own."""
    return _Writer(root, meshes or {}).file()


class _Writer:
    """Collects the tables and the buffer of one file."""

    def __init__(self, root, meshes):
        self.meshes = meshes
        self.tables = {}
        self.buffer = bytearray()
        self.materials = {}
        self.rest_pose = list(root.walk())
        self.indices = {node: index for index, (node, _) in enumerate(self.rest_pose)}
        if len(self.indices) < len(self.rest_pose):
            raise ValueError(f"{root.name} holds one node in two places")
        for node, matrix in self.rest_pose:
            self.append("nodes", self.node(node, matrix))

    def file(self):
        content = {"asset": {"version": "2.0", "generator": "Talvik art kit"},
                   "scene": 0, "scenes": [{"nodes": [0]}], **self.tables}
        if self.buffer:
            content["buffers"] = [{"byteLength": len(self.buffer)}]
        text = json.dumps(content, separators=(",", ":"), allow_nan=False, default=lambda a: a.tolist()).encode()
        chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", bytes(self.buffer))]
        body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks if data)
        return b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body

    def append(self, table, entry):
        self.tables.setdefault(table, []).append(entry)
        return len(self.tables[table]) - 1

    def node(self, node, matrix):
        entry = {"name": node.name}
        placement = [("translation", triple(node.position) * MIRROR, (0, 0, 0)),
                     ("rotation", quaternion(rotation_matrix(node.rotation)) * (1, -1, -1, 1), (0, 0, 0, 1)),
                     ("scale", triple(node.scale), (1, 1, 1))]
        entry |= {key: value.round(7) + 0.0 for key, value, default in placement if not np.allclose(value, default)}
        if node.children:
            entry["children"] = [self.indices[child] for child in node.children]
        if node.extras:
            entry["extras"] = node.extras
        mesh = self.meshes.get(node, node.mesh)
        if mesh is None or not len(mesh.triangles):
            return entry
        bones = list(node.bones or mesh.weights) if mesh.weights else []
        entry["mesh"] = self.mesh(node, mesh, bones)
        if bones:
            entry["skin"] = self.skin(bones, matrix)
        return entry

    def skin(self, bones, mesh_matrix):
        joints = [self.indices[self.rest_pose[0][0].find(bone)] for bone in bones]
        binds = [MIRROR_MATRIX @ np.linalg.inv(self.rest_pose[joint][1]) @ mesh_matrix @ MIRROR_MATRIX
                 for joint in joints]
        return self.append("skins", {"joints": joints,
                                     "inverseBindMatrices": self.accessor([bind.T.ravel() for bind in binds])})

    def mesh(self, node, mesh, bones):
        morphs = list(node.morphs or mesh.morphs)
        primitives = [self.primitive(mesh.subset(mesh.slots == slot), material, bones, morphs)
                      for slot, material in enumerate(mesh.materials) if slot in mesh.slots]
        entry = {"name": node.name, "primitives": primitives}
        if morphs:
            entry |= {"weights": [0] * len(morphs), "extras": {"targetNames": [str(name) for name in morphs]}}
        return self.append("meshes", entry)

    def primitive(self, mesh, material, bones, morphs):
        attributes = {"POSITION": self.positions(mesh.points),
                      "NORMAL": self.accessor(_valid_normals(mesh.normals) * MIRROR, VERTEX_DATA),
                      "COLOR_0": self.accessor(mesh.colours.clip(0, 1), VERTEX_DATA),
                      "TEXCOORD_0": self.accessor(mesh.uvs * (1, -1) + (0, 1), VERTEX_DATA)}
        if bones:
            joints, weights = _strongest_bones(mesh, bones)
            attributes["JOINTS_0"] = self.accessor(joints, VERTEX_DATA, "uint16")
            attributes["WEIGHTS_0"] = self.accessor(weights, VERTEX_DATA)
        index_type = "uint16" if len(mesh.points) < 0xFFFF else "uint32"
        entry = {"attributes": attributes, "material": self.material(material),
                 "indices": self.accessor(mesh.triangles[:, ::-1].reshape(-1, 1), INDEX_DATA, index_type)}
        if morphs:
            still = np.zeros_like(mesh.points)
            entry["targets"] = [{"POSITION": self.positions(mesh.morphs.get(name, still))} for name in morphs]
        return entry

    def material(self, material):
        if material not in self.materials:
            entry = {"name": material.name, "pbrMetallicRoughness": {"metallicFactor": 0},
                     "extras": {"shader": "toon", **material.description}}
            self.materials[material] = self.append("materials", entry)
        return self.materials[material]

    def positions(self, points):
        points = (points * MIRROR).astype("float32")
        return self.accessor(points, VERTEX_DATA, min=points.min(axis=0), max=points.max(axis=0))

    def accessor(self, rows, target=None, kind="float32", **bounds):
        rows = np.ascontiguousarray(rows, kind)
        if not np.isfinite(rows).all():
            raise ValueError("a mesh holds a value that is not a number")
        view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": rows.nbytes}
        self.buffer += rows.tobytes() + bytes(-rows.nbytes % 4)
        return self.append("accessors", {
            "bufferView": self.append("bufferViews", view | ({"target": target} if target else {})),
            "componentType": COMPONENT_TYPES[kind], "count": len(rows), "type": ELEMENT_TYPES[rows.shape[1]],
            **bounds})


def _valid_normals(normals):
    """A collapsed face has no direction, but the format wants every normal a unit long."""
    lengths = np.linalg.norm(normals, axis=1, keepdims=True)
    return np.where(lengths > 0.5, normals / np.maximum(lengths, 0.5), (0, 1, 0))


def _strongest_bones(mesh, bones):
    unknown = set(mesh.weights) - set(bones)
    if unknown:
        raise ValueError(f"weights name bones that the skin lacks: {sorted(unknown)}")
    none = np.zeros(len(mesh.points))
    table = np.column_stack([mesh.weights.get(bone, none) for bone in bones] + [none] * BONES_PER_VERTEX)
    joints = np.argsort(-table, axis=1, kind="stable")[:, :BONES_PER_VERTEX]
    weights = np.take_along_axis(table, joints, axis=1)
    weights[weights < 1e-4] = 0
    totals = weights.sum(axis=1, keepdims=True)
    if not totals.all():
        raise ValueError(f"the skinned vertex at {mesh.points[totals.argmin()]} follows no bone")
    return np.where(weights > 0, joints, 0), weights / totals
