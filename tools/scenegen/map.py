#!/usr/bin/env python3
"""Writes "Map", the map of the levels: the road with a button and a mark for each level with a slot in
scenes.json, the token that walks to the last level played, the pet-house door, the story sign and the
shell's buttons:

    python3 tools/scenegen/map.py

The base map holds the levels of slots 1 and 2 (Level1, Level2); put_level() adds each other slot in
slot order (a button and a mark like those of slots 1 and 2, on from the last; both arrays and the scene
name in level order) and, for a slot past the map's end, lengthens the road and the token's paths and grows
the content. Nothing a child taps lies under another piece on the narrowest landscape screen (4:3:
1000 of 750 units wide), nor in the banner band (the bottom 150 units): the door, the title and the
story sign sit inside the top bar, above the level buttons, which reach up to 640; the zoom towards a
level keeps the token above the banner band; on a notched screen the pieces at the side edges step in,
out of the notch's strip, and a shade lies over the strip. The shell's canvas comes from
pieces.py's builder."""
import copy
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    Ids, SCENES, at, at_path, band, call, camera, canvas, full, image, localize, localized_text, obj, path_ids, pinned, ref, stamped,
    text, write_json)
from pieces import map_shell  # noqa: E402
from marks import mark_faces  # noqa: E402

NAME = "Map"
HERE = os.path.dirname(os.path.abspath(__file__))
# The words: (Chinese, English[, English font size]).
WORDS = {"title": ("选一关", "Choose a level"), "pet_house": ("宠物小屋", "Pet House"), "story": ("故事", "Story")}
# The level buttons' colours by slot; a slot not named here takes OTHER_COLOUR.
COLOURS = {1: [1, 0.55, 0.3, 1], 2: [0.3, 0.65, 0.95, 1], 3: [0.4, 0.8, 0.75, 1], 4: [0.75, 0.55, 0.9, 1],
           5: [0.95, 0.7, 0.75, 1], 6: [0.55, 0.8, 0.45, 1], 7: [0.75, 0.6, 0.95, 1], 8: [0.98, 0.8, 0.35, 1],
           9: [0.95, 0.5, 0.35, 1], 10: [0.45, 0.75, 0.95, 1], 11: [0.95, 0.85, 0.3, 1], 12: [0.6, 0.85, 0.7, 1],
           13: [0.85, 0.55, 0.85, 1], 14: [0.5, 0.7, 0.9, 1]}
OTHER_COLOUR = [0.8, 0.8, 0.5, 1]
# The level numbers, dark on the pale buttons (3:1 or more).
NUMBER_INK = [0.2, 0.15, 0.3, 1]
# A slot's mark: 420 on from the one before, in the lower row for odd slots and the upper for even.
SLOT_STEP = 420
CONTENT = "Canvas/MapZoom/Scroll/Content"
# The base map's content, laid for slots 1 to STRETCHES + 1: slot 1's mark at MARK1_X.
MARK1_X = -2730.0
STRETCHES = 13
HILLS = 16  # and as many clouds
FLOWERS = 31
# The clouds that drift: (shortest, longest seconds across).
DRIFTS = {0: (50, 60), 2: (40, 50), 4: (55, 65)}
TREES = [[-2910.0, 120]] + [[-2530.0 + SLOT_STEP * i, -300 if i % 2 == 0 else 140] for i in range(13)] + [[2900.0, -250]]
# The road's dots on a stretch from a mark of the lower row to one of the upper row, left to right.
ROAD_RISE = [-110.3, -76.2, -47.8, -25.0, -7.8, 3.8, 9.7]
ROAD_DOTS = len(ROAD_RISE)


def marker(ids, colour):
    """The dot that shows a point of the map while it is edited (DisplayInEditor hides it in the game)."""
    return obj(ids, "Marker", {"size": [18, 18]}, [{"Image": {"raycastTarget": False, "sprite": "Art/circle", "color": colour}},
                                                  {"DisplayInEditor": {}}])


def mark_x(n):
    """The x of slot n's mark in the base map's content."""
    return MARK1_X + SLOT_STEP * (n - 1)


def mark_y(n):
    return -150 if n % 2 else 10


def path(ids, n):
    """The token's path from slot n's mark to the next one, over the middle of the road between them."""
    points = [[mark_x(n), mark_y(n)], [mark_x(n) + SLOT_STEP / 2, -25.0], [mark_x(n + 1), mark_y(n + 1)]]
    return obj(ids, "Path%d" % n, full(), None,
               [obj(ids, "p%d" % i, {"position": p}, None, [marker(ids, [0.3, 0.5, 1, 1])]) for i, p in enumerate(points)])


def road(ids):
    """The dots of the road, ROAD_DOTS on each stretch between two marks, rising from a mark of the lower
    row to one of the upper row and falling back."""
    dots = []
    for n in range(1, STRETCHES + 1):
        for k in range(1, ROAD_DOTS + 1):
            y = ROAD_RISE[k - 1] if n % 2 else ROAD_RISE[ROAD_DOTS - k]
            dots.append(obj(ids, "Dot", at(mark_x(n) + SLOT_STEP / (ROAD_DOTS + 1) * k, y, 26, 26),
                            [image("Art/circle", [1, 0.97, 0.85, 1], ray=False)]))
    return obj(ids, "Road", full(), None, dots)


def picture(ids, name, sprite, colour, position, size, more=()):
    return obj(ids, name, {"position": position, "size": size}, [image(sprite, colour, ray=False)] + list(more))


def tree(ids, n, position):
    return obj(ids, "Tree%d" % n, {"position": position, "size": [110, 150]}, None, [
        obj(ids, "Trunk", at(0, -45, 24, 60), [image(color=[0.55, 0.35, 0.2, 1], ray=False)]),
        obj(ids, "Leaves", at(0, 15, 110, 110), [image("Art/circle", [0.25, 0.6, 0.3, 1], ray=False)])])


def mark(ids, n, position):
    """The spot on the road where slot n's token stands."""
    return obj(ids, "Mark%d" % n, {"position": position, "size": [130, 56]}, [image("Art/circle", [1, 0.92, 0.6, 1])])


def level_button(ids, n, position):
    """Slot n's button, over its mark, with its number."""
    return obj(ids, "Level%d" % n, {"position": position, "size": [160, 160]},
               [image("Art/circle", COLOURS.get(n, OTHER_COLOUR)), {"Button": {}}], [obj(ids, "Number", full(), [text(str(n), 72, NUMBER_INK)])])


def content(ids):
    """What scrolls: the sky, a hill and a cloud every 400 (three clouds drift), the trees, a flower every
    190 in three rows, the road, the marks of slots 1 and 2, the token's paths, the level buttons of
    slots 1 and 2, the token and the bird that follows it. It is laid for STRETCHES + 1 slots."""
    kids = [obj(ids, "Sky", band("top", 230), [image(color=[0.62, 0.85, 1, 1], ray=False)])]
    for i in range(HILLS):
        kids.append(picture(ids, "Hill%d" % i, "Art/hill", [0.45, 0.72, 0.4, 1], [-2880.0 + 400 * i, 170], [520, 200]))
        drift = [{"Cloud2DMoveAnim": {"durationMin": DRIFTS[i][0], "durationMax": DRIFTS[i][1]}}] if i in DRIFTS else []
        kids.append(picture(ids, "Cloud%d" % i, "Art/cloud", [1, 1, 1, 0.95], [-2730.0 + 400 * i, 300 if i % 2 == 0 else 270], [200, 100],
                            drift))
    kids += [tree(ids, i, p) for i, p in enumerate(TREES)]
    kids += [picture(ids, "Flower%d" % i, "Art/star", [1, 0.6 + 0.03 * (i % 3), 0.75, 1], [-2930.0 + 190 * i, [-330, -260, -190][i % 3]],
                     [36, 36]) for i in range(FLOWERS)]
    kids.append(road(ids))
    kids += [mark(ids, n, [mark_x(n), mark_y(n)]) for n in (1, 2)]
    kids += [path(ids, n) for n in range(1, STRETCHES + 1)]
    kids += [level_button(ids, n, [mark_x(n), mark_y(n) + 170]) for n in (1, 2)]
    spot = obj(ids, "BirdSpot", at(70, 110, 0, 0), None)
    kids += [
        mark_faces(obj(ids, "Token", {"size": [120, 120]}, [{"UIMovePath": {"UniformSpeed": True, "isMoveToStartPos": True,
                                                                            "changeTranParent": True, "timeArray": [1.6]}}], [
            obj(ids, "Face", at(0, 30, 104, 104), [image("Art/bear", ray=False), {"UIJumpAnim": {"jumpPower": 18, "durationMin": 0.9,
                                                                                                 "durationMax": 0.9}}]),
            spot])),
        obj(ids, "Bird", {"size": [84, 63], "position": [-980, 130]}, [{"Image": {"raycastTarget": False, "sprite": "Art/bird"}},
                                                                       {"SWSimpleCameraFollow": {"target": ref(spot)}}])]
    return obj(ids, "Content", {"position": [2363.0, 0], "size": [6060, 750]}, None, kids)


def map_canvas(ids, cam):
    """The map itself: the scrolled content (sky, hills and clouds, trees and flowers, the road, the marks,
    the paths the token walks between them, the level buttons of slots 1 and 2, the token, a bird), the
    point a chosen level zooms to, the top bar with the title, and the notch shade. The scenery reaches
    past slot 14; put_level() adds the other levels and grows it for a slot past its end."""
    scrolled = content(ids)
    title = obj(ids, "Title", full(-576, 0, 118, 0), [text(WORDS["title"][0], 38, [0.2, 0.3, 0.55, 1]), {"UIMargin": {}}])
    localize(title, WORDS["title"])
    return canvas(ids, cam, [
        obj(ids, "MapZoom", full(), [{"ScaleController": {"zoomScale": [1.25, 1.25, 1], "durationTime": 1}}], [
            obj(ids, "Scroll", full(), [image(color=[1, 1, 1, 0]), {"ScrollRect": {
                "content": ref(scrolled), "horizontal": True, "vertical": False, "movementType": "Clamped"}}], [scrolled])]),
        # The chosen level is brought up to here.
        obj(ids, "ZoomTarget", {"position": [0, 30]}, None, [marker(ids, [1, 0.3, 0.3, 1])]),
        # The bar spans the screen: the game cannot tell which side a notch is on, so the bar reaches
        # both edges (a notch on the left lies under the shade) and only what it holds steps in from
        # them, as the buttons beside it do.
        obj(ids, "TopBar", band("top", 100), [image(color=[1, 1, 1, 0.55], ray=False)], [
            obj(ids, "Inset", full(), [{"LiuHaiSuoJin": {}}], [title])]),
        obj(ids, "NotchShade", band("left", 64), [{"Image": {"raycastTarget": False, "color": [0.2, 0.3, 0.55, 0.25]}},
                                                 {"BangScreenView2": {}}])])


def map_root(ids, ui):
    """The map's template (buttons, marks and scene names in level order, zoom bounds) and the token's
    walk along the paths."""
    zoom = at_path([ui], "Canvas/MapZoom")
    scroll = zoom["children"][0]
    parts = {o["name"]: o for o in scroll["children"][0]["children"]}
    template = {"targetTran": ref(at_path([ui], "Canvas/ZoomTarget")),
                "buttons": [ref(parts["Level%d" % n]) for n in (1, 2)], "marks": [ref(parts["Mark%d" % n]) for n in (1, 2)],
                "playerMark": ref(parts["Token"]), "EffectGO": {"asset": "Particle/StarBurst"},
                "scrollRect": ref(scroll), "scaleController": ref(zoom),
                # how far the zoom moves the map: with the y held to -90..90 the token stays above the banner band
                "xMin": -120, "xMax": 120, "yMin": -90, "yMax": 90,
                "sceneNames": ["Level1", "Level2"], "BGMusic": "music_map", "autoOpenAllLevel": True}
    walk = {"pathPackArray": [ref(parts["Path%d" % n]) for n in range(1, STRETCHES + 1)], "movePath": ref(parts["Token"])}
    return {"id": ids(), "name": "Map", "components": [{"MapSceneTemplate": template}, {"PathMovementItem": walk}]}


def pet_house_door(ids, cam):
    """The pet-house door at the top right, inside the top bar; on a notched screen it steps in."""
    door = obj(ids, "Door", pinned(1, 1, -85, -52, 130, 96), [image("Art/circle", [1, 0.93, 0.75, 1]), {"Button": {"onClick": None}},
                                                             {"SceneChangeCtrl": {}}, {"UIMargin": {"direction": "Right"}}], [
        obj(ids, "House", pinned(0.5, 0.5, 0, 14, 60, 60), [image("Art/PetHouse/house", ray=False)]),
        obj(ids, "Label", pinned(0.5, 0.5, 0, -31, 150, 30), localized_text(WORDS["pet_house"], 22, [0.35, 0.25, 0.45, 1]))])
    door["components"][1]["Button"]["onClick"] = [{"target": ref(door), "method": "ToScence", "arg": "PetHouse"}]
    return canvas(ids, cam, [door], "PetHouseDoor", 5)


def story_sign(ids, cam):
    """The story game's sign on a canvas of its own at the top left, inside the top bar: right of the
    more-games button and the rotating app tile, clear of the level buttons below it, of the door and
    of the banner band, and outside the map's buttons and marks, so it is never locked."""
    label = obj(ids, "Label", full(-32, 0, 16, 0), localized_text(WORDS["story"], 30, [0.45, 0.2, 0.4, 1]))
    crown = obj(ids, "Crown", at(-62, 4, 38, 38), [image("Art/star", [1, 0.8, 0.2, 1], ray=False)])
    sign = obj(ids, "Sign", pinned(0, 1, 310, -52, 170, 84),
               [image("Art/button", [1, 0.78, 0.88, 1]), {"Button": {"onClick": None}}, {"SceneChangeCtrl": {}},
                {"UIMargin": {"direction": "Left"}}], [label, crown])
    sign["components"][1]["Button"]["onClick"] = [call(sign, "ToStart")]
    return canvas(ids, cam, [sign], "StorySign", 5)


def by_ref(doc, r):
    """The object a reference names, by the counter's id it has while building."""
    return next(o for o in objects_of(doc["objects"]) if o.get("id") == r["ref"])


def objects_of(siblings):
    for o in siblings:
        yield o
        yield from objects_of(o.get("children", []))


def renumbered(o, ids):
    """A copy of o and its tree with new ids from the counter."""
    o = copy.deepcopy(o)
    for part in objects_of([o]):
        if "id" in part:
            part["id"] = ids()
    return o


def shift(o, dx):
    """Moves what lies in the map's content by dx, through the frames that stretch over it."""
    r = o.get("rect", {})
    if "position" in r:
        r["position"] = [r["position"][0] + dx] + r["position"][1:]
    elif r.get("anchorMin") == [0, 0] and r.get("anchorMax") == [1, 1]:
        for c in o.get("children", []):
            shift(c, dx)


def lengthen(doc, ids, n, x):
    """A slot past the map's end: the road and the token's path go on from the last mark to the new
    one (the stretch before mirrored), and the content grows to the right (its left end stays), so
    the slot has the room the others have."""
    content = at_path(doc["objects"], CONTENT)
    kids = content["children"]
    paths = next(c for c in at_path(doc["objects"], "Map")["components"] if "PathMovementItem" in c)["PathMovementItem"]["pathPackArray"]
    if len(paths) >= n - 1:
        return
    last = by_ref(doc, paths[-1])
    (x0, y0), (x1, y1) = last["children"][0]["rect"]["position"], last["children"][-1]["rect"]["position"]

    def turned(o):
        """A copy of a piece of the stretch before, one stretch on and upside down between the marks."""
        o = renumbered(o, ids)
        for part in [o] if "position" in o["rect"] else o["children"]:
            px, py = part["rect"]["position"]
            part["rect"]["position"] = [px + x1 - x0, y0 + y1 - py]
        return o

    path = turned(last)
    path["name"] = "Path%d" % (n - 1)
    kids.insert(kids.index(last) + 1, path)
    paths.append({"ref": path["id"]})
    road = next(c for c in kids if c["name"] == "Road")
    road["children"] += [turned(dot) for dot in road["children"] if x0 < dot["rect"]["position"][0] < x1]
    # The same room past the new slot as past the last one.
    width = content["rect"]["size"][0]
    grow = x + 300 - width / 2
    if grow > 0:
        for c in kids:
            shift(c, -grow / 2)
        content["rect"]["size"] = [width + grow] + content["rect"]["size"][1:]
        content["rect"]["position"] = [content["rect"]["position"][0] + grow / 2] + content["rect"]["position"][1:]
        # The hills and clouds go on to the new end, every other one copied two places on.
        right = content["rect"]["size"][0] / 2
        for kind in ("Hill", "Cloud"):
            row = [c for c in kids if re.fullmatch(kind + r"\d+", c["name"])]
            while row[-1]["rect"]["position"][0] + row[-1]["rect"]["size"][0] / 2 < right:
                more = renumbered(row[-2], ids)
                more["name"] = "%s%d" % (kind, len(row))
                more["rect"]["position"][0] += 2 * (row[-1]["rect"]["position"][0] - row[-2]["rect"]["position"][0])
                kids.insert(kids.index(row[-1]) + 1, more)
                row.append(more)


def slot_of(button):
    return int(button["name"][len("Level"):])


def put_level(doc, ids, scene, n):
    """Puts the level scene on the map at slot n: its button and mark, and the arrays in level order."""
    tpl = next(c for c in at_path(doc["objects"], "Map")["components"] if "MapSceneTemplate" in c)["MapSceneTemplate"]
    if scene in tpl["sceneNames"]:
        return
    kids = at_path(doc["objects"], CONTENT)["children"]
    x = round(at_path(doc["objects"], CONTENT + "/Mark1")["rect"]["position"][0] + SLOT_STEP * (n - 1))
    button = level_button(ids, n, [x, mark_y(n) + 170])
    mark_ = mark(ids, n, [x, mark_y(n)])
    last_level = max(i for i, c in enumerate(kids) if c["name"].startswith("Level"))
    kids.insert(last_level + 1, button)
    last_mark = max(i for i, c in enumerate(kids) if c["name"].startswith("Mark"))
    kids.insert(last_mark + 1, mark_)
    # In level order: a level placed before a later one goes before it in the arrays too.
    at = next((i for i, b in enumerate(tpl["buttons"]) if slot_of(by_ref(doc, b)) > n), len(tpl["buttons"]))
    lengthen(doc, ids, n, x)
    tpl["buttons"].insert(at, {"ref": button["id"]})
    tpl["marks"].insert(at, {"ref": mark_["id"]})
    tpl["sceneNames"].insert(at, scene)


def slots():
    """(scene, slot) of the levels with a slot in scenes.json, in slot order."""
    with open(os.path.join(HERE, "scenes.json"), encoding="utf-8") as f:
        scenes = json.load(f)["scenes"]
    return sorted(((s["name"], s["slot"]) for s in scenes if "slot" in s), key=lambda s: s[1])


def scene():
    """The scene's objects, numbered by a counter."""
    ids = Ids()
    # Its background is the grass behind the map.
    cam = camera(ids, [0.55, 0.8, 0.48, 1])
    ui = map_canvas(ids, cam)
    doc = {"objects": [cam, ui, map_root(ids, ui), pet_house_door(ids, cam), map_shell(Ids(31000))]}
    for name, n in slots():
        put_level(doc, ids, name, n)
    doc["objects"].append(story_sign(ids, cam))
    return doc


def main():
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(scene()["objects"])}))


if __name__ == "__main__":
    main()
