#!/usr/bin/env python3
"""Places the start screen's and the map's own pieces so that, in every edition, nothing a child taps
lies under another piece on the narrowest landscape screen (4:3: 1000 of 750 units wide), nor in the
banner band (the bottom 150 units):

    python3 tools/scenegen/start_map_layout.py

Start: the round detail buttons in one row from the top right, the privacy-text button (overseas
only) at its inner end so its absence leaves no hole; the title between the two columns of shell
buttons (shell_buttons.py); the bear and the bunny in the bottom corners above the banner, the play
button between them; the privacy texts' cards above the banner band. Map: the pet-house door and the title inside the top bar, above the
level buttons, which reach up to 640. Moves only placement; rerun after the scenes change."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import component, find, load, save  # noqa: E402

# Right to left from the top right corner, 96 units each, 10 apart.
DETAIL_ROW = ["MusicBtn", "ServiceBtn", "PrivacyPageBtn", "YinSiBtn", "PrivacyTextBtn"]
TOP = -62


def find_in(scene, name):
    for o in scene["objects"]:
        f = find(o, name)
        if f:
            return f
    raise SystemExit("no object %s" % name)


def place(o, anchor, position, size):
    o["rect"] = {"anchorMin": anchor, "anchorMax": anchor, "position": position, "size": size}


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


def start():
    scene = load("Start")
    for i, name in enumerate(DETAIL_ROW):
        place(find_in(scene, name), [1, 1], [-68 - 106 * i, TOP], [96, 96])
    title = find_in(scene, "Title")
    title["rect"]["position"] = [0, 190]
    resize(title, [700, 140], 0.9)
    bear = find_in(scene, "Bear")
    resize(bear, [255, 255], 0.85)
    place(bear, [0, 0], [160, 290], [255, 255])
    bunny = find_in(scene, "Bunny")
    resize(bunny, [238, 238], 0.85)
    place(bunny, [1, 0], [-150, 285], [238, 238])
    play = find_in(scene, "StartBtn")
    play["rect"]["position"] = [0, -130]
    play["rect"]["size"] = [330, 140]
    # The privacy texts' cards above the banner band: the overseas editions show the banner beside
    # the consent page, whose link opens one of them.
    for view in ("YinSiZhengCeView", "YinSiZhengCe_GuoNeiView"):
        panel = find(find_in(scene, view), "Panel")
        # Inside the narrowest screen (1000 units wide), the close button inside the card's corner.
        panel["rect"]["position"] = [0, 75]
        panel["rect"]["size"] = [960, 580]
        for name, position, size in (("Title", [0, 245], [740, 70]), ("Scroll", [0, -15], [900, 420]),
                                     ("Wait", [0, -15], [120, 120]), ("Close", [425, 240], [90, 90])):
            part = find(panel, name)
            part["rect"]["position"] = position
            part["rect"]["size"] = size
    save("Start", scene)


def map_scene():
    scene = load("Map")
    door = find_in(scene, "Door")
    place(door, [1, 1], [-85, -52], [130, 96])
    place(find(door, "House"), [0.5, 0.5], [0, 14], [60, 60])
    label = find(door, "Label")
    place(label, [0.5, 0.5], [0, -31], [150, 30])
    component(label, "Text")["fontSize"] = 22
    # The title between the story sign and the door.
    title = find(find_in(scene, "TopBar"), "Title")
    title["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [100, 0], "size": [-540, 0]}
    component(title, "Text")["fontSize"] = 38
    save("Map", scene)


def main():
    start()
    map_scene()


if __name__ == "__main__":
    main()
