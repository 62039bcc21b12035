"""What Blender does for the kit.

Starting Blender takes a second, so a script begins under plain Python and is started again inside
Blender the first time that it calls anything here.
"""

import os
import sys

import numpy as np

from kit.mesh import CREASE, Mesh


def require():
    """Returns once the script is running inside Blender."""
    if "bpy" in sys.modules:
        return
    os.execvp("blender", ["blender", "--background", "--factory-startup", "-noaudio", "--threads", "1",
                          "--python-use-system-env", "--python-exit-code", "1", "--python", *sys.argv])


def ray_caster(mesh):
    """A function (origin, direction, reach) -> (point, normal, triangle, distance), all None on a miss."""
    require()
    from mathutils.bvhtree import BVHTree
    return BVHTree.FromPolygons(mesh.points.tolist(), mesh.triangles.tolist(), all_triangles=True).ray_cast


def cut(mesh, cutter, smooth=CREASE):
    """A closed mesh with another carved out of it. Keeps colours, but not UVs, weights or materials."""
    return _modified(mesh, "BOOLEAN", smooth, operation="DIFFERENCE", object=_object(cutter))


def decimate(mesh, ratio, smooth=180):
    """With about `ratio` of its triangles. Keeps colours, but not UVs, weights or materials."""
    return _modified(mesh, "DECIMATE", smooth, ratio=ratio)


def _object(mesh):
    require()
    import bpy
    points, welded = np.unique(mesh.points.round(6), axis=0, return_inverse=True)
    data = bpy.data.meshes.new("mesh")
    data.from_pydata(points.tolist(), [], welded[mesh.triangles].tolist())
    colours = data.attributes.new("colour", "FLOAT_COLOR", "CORNER")
    colours.data.foreach_set("color", mesh.colours[mesh.triangles].ravel())
    result = bpy.data.objects.new("mesh", data)
    bpy.context.collection.objects.link(result)
    return result


def _modified(mesh, kind, smooth, **settings):
    subject = _object(mesh)
    import bpy
    modifier = subject.modifiers.new(kind, kind)
    for name, value in settings.items():
        setattr(modifier, name, value)
    data = subject.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
    data.calc_loop_triangles()
    colours = data.attributes["colour"].data
    corners = [(*data.vertices[data.loops[loop].vertex_index].co, *colours[loop].color)
               for triangle in data.loop_triangles for loop in triangle.loops]
    vertices, faces = np.unique(np.round(corners, 6), axis=0, return_inverse=True)
    result = Mesh(vertices[:, :3], faces.reshape(-1, 3), normals=vertices[:, :3], material=mesh.materials[0])
    return result.replace(colours=vertices[:, 3:]).smooth(smooth)
