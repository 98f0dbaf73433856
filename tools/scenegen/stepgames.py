#!/usr/bin/env python3
"""Writes the step-game scenes of the generic map: FruitCut, HulaHoop, Wiring and Repairs.

    python3 tools/scenegen/stepgames.py            # all four
    python3 tools/scenegen/stepgames.py FruitCut   # one

Art is labelled placeholders where no picture exists yet; sound names are the shared vocabulary."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (Ids, ref, obj, at, full, image, call, msg, shared, particle_manager,  # noqa: E402
                    victory_of, write)


def cg(alpha=1.0, rays=True):
    f = {}
    if alpha != 1.0:
        f["alpha"] = alpha
    if not rays:
        f["blocksRaycasts"] = False
    return {"CanvasGroup": f}


def label(ids, text, size=30, color=(0.25, 0.2, 0.35, 1), rect=None):
    return obj(ids, "Label", rect if rect is not None else full(),
               [{"Text": {"text": text, "fontSize": size, "alignment": "MiddleCenter", "color": list(color),
                          "raycastTarget": False}}])


def title(ids, text):
    return obj(ids, "Title", at(0, 330, 760, 70),
               [{"Text": {"text": text, "fontSize": 44, "alignment": "MiddleCenter", "color": [0.3, 0.25, 0.45, 1],
                          "raycastTarget": False}}])


def arrow_row(ids, name, x, y, angle, n=3, step=90):
    """A straight row of n arrow segments through (x, y) pointing along angle (degrees)."""
    a = math.radians(angle)
    segs = []
    for i in range(n):
        off = (i - (n - 1) / 2) * step
        img = obj(ids, "Image", {"size": [80, 80]}, [image("Art/arrow", [1, 0.75, 0.2, 1])])
        segs.append(obj(ids, "Arrow%d" % i, {"position": [round(off * math.cos(a), 1), round(off * math.sin(a), 1)],
                                             "size": [80, 80], "rotation": [0, 0, round(angle + 90, 1)]},
                        [cg()], [img]))
    btns = obj(ids, "Btns", {"size": [300, 300]}, None, segs)
    return obj(ids, name, at(x, y, 300, 300), [cg(), {"ArrowOrbitBtn": {"btnParent": ref(btns)}}], [btns])


def path(ids, name, points, leg=0.6, mover=None):
    pts = [obj(ids, "P%d" % k, at(px, py, 10, 10)) for k, (px, py) in enumerate(points)]
    f = {"posArray": [ref(p) for p in pts], "timeArray": [0] + [leg] * (len(points) - 1), "UniformSpeed": False}
    if mover:
        f["moveTran"] = ref(mover)
    return obj(ids, name, {}, [{"UIMovePath": f}], pts)


# --- FruitCut ---------------------------------------------------------------------------------
FRUITS = [
    # part: (fruit, colour, strokes as (arrow angle, knife path))
    [("Apple", "Art/apple", [0.95, 0.35, 0.3, 1], 2)],
    [("Orange", "Art/Fruit/orange", [1, 0.65, 0.2, 1], 2), ("Pear", "Art/Fruit/pear", [0.75, 0.85, 0.35, 1], 2)],
    [("Melon", "Art/Fruit/melon", [0.4, 0.75, 0.35, 1], 3), ("Kiwi", "Art/Fruit/kiwi", [0.55, 0.45, 0.25, 1], 2)],
    [("Lemon", "Art/Fruit/lemon", [1, 0.9, 0.3, 1], 2), ("Peach", "Art/Fruit/peach", [1, 0.7, 0.6, 1], 2),
     ("Grape", "Art/grape", [0.6, 0.4, 0.8, 1], 2)],
]
LOOK_NAMES = ["整个 whole", "一刀 one cut", "两刀 two cuts", "三刀 three cuts"]
STROKE_ANGLES = [-90, 0, -45]  # down, across, slanting


def fruit_cut():
    ids = Ids(1000)
    camera, canvas, pieces = shared()
    victory = victory_of(pieces)
    floor = obj(ids, "Floor", full(), [image(None, [0.98, 0.93, 0.82, 1], ray=False)])
    board = obj(ids, "Board", at(0, -10, 720, 460), [image("Art/panel", [0.8, 0.62, 0.42, 1], ray=False)])
    top = obj(ids, "TopUI", full(), None, [title(ids, "切水果 Fruit cutting")])
    rest = obj(ids, "KnifeRest", at(470, -40, 20, 20))
    knife = obj(ids, "Knife", at(470, -40, 70, 200), [image("Art/Fruit/knife", [0.8, 0.82, 0.88, 1], ray=False)])
    parts = []
    for p, fruits in enumerate(FRUITS):
        ctrls = []
        xs = [0] if len(fruits) == 1 else [-160 + 320 * k / (len(fruits) - 1) for k in range(len(fruits))]
        if len(fruits) == 3:
            xs = [-220, 0, 220]
        for k, (fname, sprite, colour, strokes) in enumerate(fruits):
            x = round(xs[k])
            looks = []
            for s in range(strokes + 1):
                look = obj(ids, "Look%d" % s, at(0, 0, 200, 200),
                           [image(sprite if s == 0 else sprite + "_cut%d" % s, colour, ray=False), cg()],
                           [label(ids, LOOK_NAMES[s], 22, rect=at(0, -120, 220, 30))])
                looks.append(look)
            btns, paths = [], []
            for s in range(strokes):
                ang = STROKE_ANGLES[s]
                btns.append(arrow_row(ids, "Arrow%d" % s, 0, 0, ang))
                a = math.radians(ang)
                pts = [(round(x - 130 * math.cos(a)), round(-130 * math.sin(a) - 10)),
                       (round(x + 130 * math.cos(a)), round(130 * math.sin(a) - 10))]
                paths.append(path(ids, "Cut%d" % s, pts, 0.6, knife))
            fruit = obj(ids, fname, at(x, -10, 220, 220),
                        [cg(), {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
                         {"Lv2QieShuiGuoItemCtrl": {"BtnArray": [{"ref": b["id"]} for b in btns],
                                                    "movePathArray": [{"ref": q["id"]} for q in paths],
                                                    "DisplayArray": [ref(lk) for lk in looks],
                                                    "dao": ref(knife), "defPos": ref(rest)}}],
                        looks + btns)
            # Paths live in canvas space, beside the fruit, so a fruit's fade does not hide its waypoints.
            ctrls.append((fruit, paths))
        part = obj(ids, "Part%d" % (p + 1), full(),
                   [{"Lv2QieShuiGuoCtrl": {"itemCtrls": [{"ref": f["id"]} for f, _ in ctrls]}}],
                   [f for f, _ in ctrls] + [q for _, ps in ctrls for q in ps])
        parts.append(part)
    game = obj(ids, "FruitGame", full(), [{"UniversalGameManager": {
        "part1Ctrl": {"ref": parts[0]["id"]}, "part2Ctrl": {"ref": parts[1]["id"]},
        "part3Ctrl": {"ref": parts[2]["id"]}, "part4Ctrl": {"ref": parts[3]["id"]}}}], parts)
    canvas["children"] = [floor, board, top, game, rest, knife] + pieces + [particle_manager(ids)]
    start = obj(ids, "GameStart", {}, [{"MyGameStart": {"myMessage": msg(game, "Play", "UniversalGameManager"),
                                                        "delayTime": 0.5}}])
    return write("FruitCut", [camera, canvas, start])


SCENES = {"FruitCut": fruit_cut}

if __name__ == "__main__":
    for name in (sys.argv[1:] or list(SCENES)):
        print("wrote", SCENES[name]())
