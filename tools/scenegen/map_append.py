#!/usr/bin/env python3
"""Puts a level on the map at its slot, as the map's recipe says (a button copied from Level2, a
mark copied from Mark2, both arrays and the scene name appended in level order):

    python3 tools/scenegen/map_append.py Workshop 6
"""
import copy
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, write_json  # noqa: E402

MAP = os.path.join(SCENES, "Map.json")
COLOURS = {5: [0.95, 0.7, 0.75, 1], 6: [0.55, 0.8, 0.45, 1], 7: [0.75, 0.6, 0.95, 1], 8: [0.98, 0.8, 0.35, 1],
           9: [0.95, 0.5, 0.35, 1], 10: [0.45, 0.75, 0.95, 1], 11: [0.95, 0.85, 0.3, 1], 12: [0.6, 0.85, 0.7, 1],
           13: [0.85, 0.55, 0.85, 1], 14: [0.5, 0.7, 0.9, 1]}


def find(o, pred):
    if pred(o):
        return o
    for c in o.get("children", []):
        r = find(c, pred)
        if r:
            return r
    return None


def shift(o, dx):
    """Moves what lies in the map's content by dx, through the frames that stretch over it."""
    r = o.get("rect", {})
    if "position" in r:
        r["position"] = [r["position"][0] + dx] + r["position"][1:]
    elif r.get("anchorMin") == [0, 0] and r.get("anchorMax") == [1, 1]:
        for c in o.get("children", []):
            shift(c, dx)


def lengthen(d, root, content, n, x):
    """A slot past the map's end: the road and the token's path go on from the last mark to the new
    one (the stretch before mirrored), and the content grows to the right (its left end stays), so
    the slot has the room the others have."""
    kids = content["children"]
    paths = next(c for c in root["components"] if "PathMovementItem" in c)["PathMovementItem"]["pathPackArray"]
    by_id = {c.get("id"): c for c in kids}
    if len(paths) >= n - 1:
        return
    ids = iter(range(40000 + 100 * n, 40000 + 100 * (n + 1)))
    last = by_id[paths[-1]["ref"]]
    (x0, y0), (x1, y1) = last["children"][0]["rect"]["position"], last["children"][-1]["rect"]["position"]

    def renumber(o):
        if "id" in o:
            o["id"] = next(ids)
        for c in o.get("children", []):
            renumber(c)

    def turned(o):
        """A copy of a piece of the stretch before, one stretch on and upside down between the marks."""
        o = copy.deepcopy(o)
        renumber(o)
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
                more = copy.deepcopy(row[-2])
                renumber(more)
                more["name"] = "%s%d" % (kind, len(row))
                more["rect"]["position"][0] += 2 * (row[-1]["rect"]["position"][0] - row[-2]["rect"]["position"][0])
                kids.insert(kids.index(row[-1]) + 1, more)
                row.append(more)


def main(scene, n):
    d = json.load(open(MAP, encoding="utf-8"))
    content = None
    root = None
    for o in d["objects"]:
        content = content or find(o, lambda x: x.get("id") == 142)
        root = root or find(o, lambda x: x.get("id") == 149)
    tpl = root["components"][0]["MapSceneTemplate"]
    if scene in tpl["sceneNames"]:
        print("already on the map:", scene)
        return
    kids = content["children"]
    level2 = next(c for c in kids if c.get("id") == 127)
    mark2 = next(c for c in kids if c.get("id") == 89)
    mark1 = next(c for c in kids if c.get("id") == 88)
    x = mark1["rect"]["position"][0] + 420 * (n - 1)
    mark_y = -150 if n % 2 else 10
    button = copy.deepcopy(level2)
    button["id"], button["name"] = 1000 + 10 * n, "Level%d" % n
    button["rect"]["position"] = [x, mark_y + 170]
    for c in button["components"]:
        if "Image" in c:
            c["Image"]["color"] = COLOURS.get(n, [0.8, 0.8, 0.5, 1])
    number = button["children"][0]
    number["id"] = 1000 + 10 * n + 1
    for c in number["components"]:
        if "Text" in c:
            c["Text"]["text"] = str(n)
    mark = copy.deepcopy(mark2)
    mark["id"], mark["name"] = 1000 + 10 * n + 2, "Mark%d" % n
    mark["rect"]["position"] = [x, mark_y]
    last_level = max(i for i, c in enumerate(kids) if c["name"].startswith("Level"))
    kids.insert(last_level + 1, button)
    last_mark = max(i for i, c in enumerate(kids) if c["name"].startswith("Mark"))
    kids.insert(last_mark + 1, mark)
    # In level order: a level placed before a later one goes before it in the arrays too.
    order = [(int(b["ref"]) - 1000) // 10 if b["ref"] >= 1000 else None for b in tpl["buttons"]]
    at = len(tpl["buttons"])
    for i, slot in enumerate(order):
        if slot is not None and slot > n:
            at = i
            break
    lengthen(d, root, content, n, x)
    tpl["buttons"].insert(at, {"ref": button["id"]})
    tpl["marks"].insert(at, {"ref": mark["id"]})
    tpl["sceneNames"].insert(at, scene)
    write_json(MAP, d)
    print("put", scene, "at slot", n)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
