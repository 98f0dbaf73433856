#!/usr/bin/env python3
"""Places the map's own pieces so that, in every edition, nothing a child taps lies under another
piece on the narrowest landscape screen (4:3: 1000 of 750 units wide), nor in the banner band (the
bottom 150 units), and gives the helpers start.py places the start screen's pieces with:

    python3 tools/scenegen/start_map_layout.py

Map: the pet-house door and the title inside the top bar, above the level buttons, which reach up to
640; the zoom towards a level keeps the token above the banner band. On a notched screen the pieces
at the side edges step in, out of the notch's strip, and a shade lies over the strip. Moves placement,
and gives the level numbers a colour deep enough to read them (3:1 or more); rerun after the scenes
change."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import at_path, component, find, load, save  # noqa: E402

# The map's level numbers, dark on the pale buttons.
NUMBER_INK = [0.2, 0.15, 0.3, 1]


def find_in(scene, name):
    for o in scene["objects"]:
        f = find(o, name)
        if f:
            return f
    raise SystemExit("no object %s" % name)


def place(o, anchor, position, size):
    o["rect"] = {"anchorMin": anchor, "anchorMax": anchor, "position": position, "size": size}


def margin(o, side):
    """On a notched screen the object steps in from its side edge (once, however often this runs)."""
    o["components"] = [c for c in o["components"] if "UIMargin" not in c] + [{"UIMargin": {"direction": side}}]


def notch_shade(canvas, after):
    """The notch shade as a child of the canvas over the strip of the screen's left edge (where the
    notch is when the phone is turned to the left), its whole height, wherever it stood before."""
    shade = None
    for o in [canvas] + canvas.get("children", []):
        c = child_named(o, "NotchShade")
        if c:
            o["children"].remove(c)
            shade = c
    if shade is None:
        raise SystemExit("no NotchShade")
    shade["rect"] = {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [64, 0]}
    names = [c["name"] for c in canvas["children"]]
    canvas["children"].insert(names.index(after) + 1, shade)


def child_named(o, name):
    return next((c for c in o.get("children", []) if c["name"] == name), None)


def resize(o, size, factor):
    """Sets the object's size to size and scales what lies inside it by factor, from the size it has
    at that factor's base (so a rerun, finding the new size, scales nothing again)."""
    old = o["rect"].get("size", [0, 0])
    if old == size:
        return
    o["rect"]["size"] = size
    for c in o.get("children", []):
        _scale(c, factor)


def _scale(o, f):
    r = o.get("rect", {})
    if "position" in r:
        r["position"] = [round(v * f, 1) for v in r["position"]]
    anchors_full = r.get("anchorMin") == [0, 0] and r.get("anchorMax") == [1, 1]
    if "size" in r and not anchors_full:
        r["size"] = [round(v * f, 1) for v in r["size"]]
    for c in o.get("components", []):
        if "Text" in c and "fontSize" in c["Text"]:
            c["Text"]["fontSize"] = round(c["Text"]["fontSize"] * f)
        # the sizes a language gives its words scale with the text
        for key in ("chineseFontSize", "englishFontSize"):
            if c.get("MyLocalizationTextItem", {}).get(key, -1) > 0:
                c["MyLocalizationTextItem"][key] = round(c["MyLocalizationTextItem"][key] * f)
    for c in o.get("children", []):
        _scale(c, f)




def map_scene():
    scene = load("Map")
    door = find_in(scene, "Door")
    place(door, [1, 1], [-85, -52], [130, 96])
    margin(door, "Right")
    place(find(door, "House"), [0.5, 0.5], [0, 14], [60, 60])
    label = find(door, "Label")
    place(label, [0.5, 0.5], [0, -31], [150, 30])
    component(label, "Text")["fontSize"] = 22
    # The title between the story sign and the door, also once both stepped in on a notched screen.
    title = find(find_in(scene, "TopBar"), "Title")
    title["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [118, 0], "size": [-576, 0]}
    component(title, "Text")["fontSize"] = 38
    notch_shade(at_path(scene["objects"], "Canvas"), "TopBar")
    # The chosen level is brought up to here: a level of the lower row zooms up little enough that the
    # token on its mark below it stays above the banner band (the zoom's y is held to -90..90).
    at_path(scene["objects"], "Canvas/ZoomTarget")["rect"]["position"] = [0, 30]
    content = at_path(scene["objects"], "Canvas/MapZoom/Scroll/Content")
    for button in content["children"]:
        if button["name"].startswith("Level"):
            component(child_named(button, "Number"), "Text")["color"] = NUMBER_INK
    save("Map", scene)


def main():
    map_scene()


if __name__ == "__main__":
    main()
