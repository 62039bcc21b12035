"""The art kit: everything that a model script needs. See art/README.md."""

from kit.material import Material
from kit.mesh import Mesh, join
from kit.models import model, write_model
from kit.node import Node
from kit.outputs import document, output, picture, svg
from kit.palette import PALETTE, darker, hex_colour, lighter, mix
from kit.paths import arc, circle, rounded_rectangle, spline, star
from kit.shapes import (box, capsule, cone, cylinder, disc, extrude, grid, lathe, loft, quad, rod, sphere,
                        sweep, torus)
