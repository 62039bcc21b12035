"""Pictures of the night and the notices."""

from kit.outputs import picture, svg
from ui import scenery
from ui.pen import circle, group, path, placed, rect


@picture("ui/endings/moon")
def moon():
    stars = "".join(placed(scenery.sparkle("white"), x, y, size) for x, y, size in ((236, 100, 3.6), (292, 164, 2.2), (296, 56, 1.6)))
    return svg(340, 340, placed(scenery.moon(), 156, 180, 3.3), stars)


@picture("ui/endings/stamp")
def stamp():
    worn = ('<filter id="worn"><feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="3" seed="3"/>'
            '<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 7 -1.9"/><feComposite in="SourceGraphic" operator="in"/></filter>')
    return svg(480, 480, worn, group(circle(240, 240, 216, width=20), circle(240, 240, 180, width=7),
                                     path("M160 160L320 320M320 160L160 320", width=52), fill="none", stroke="red", filter="url(#worn)"))


@picture("ui/endings/no_portrait")
def no_portrait():
    return svg(256, 256, rect(0, 0, 256, 256, 0, "ice"), circle(128, 104, 50, "silver"), path("M30 256Q30 168 128 168T226 256Z", "silver"))
