"""How a surface is drawn."""

from kit.palette import hex_colour


class Material:
    """A name and the description that docs/content.md lists: Material("glass", blend="alpha").

    `texture` and `tint` are short for `_MainTex` and `_Color`. Equal materials share a primitive.
    """

    def __init__(self, name="palette", texture=None, tint=None, **description):
        if texture:
            description["_MainTex"] = texture
        if tint:
            description["_Color"] = hex_colour(tint)
        self.name = name
        self.description = description
        self._key = repr((name, sorted(description.items())))

    def __eq__(self, other):
        return self._key == other._key

    def __hash__(self):
        return hash(self._key)


PLAIN = Material()
