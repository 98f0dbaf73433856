#!/usr/bin/env python3
"""Writes tests/play/scripts/stepgames_screens.json: from "Start" through the consent to the map, then
"FruitCut" and "Repairs" played to their victory views and back to the map, with frames on the way:

    python3 tools/scenegen/stepgames_script.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCRIPTS, lift, screen, wait, write_json  # noqa: E402
from stepgames import FRUITS  # noqa: E402

OUT = os.path.join(SCRIPTS, "stepgames_screens.json")


def trace(arrow, segments):
    out = [{"press": arrow + "/Btns/Arrow0"}]
    out += [{"drag": arrow + "/Btns/Arrow%d" % i, "steps": 4} for i in range(segments)]
    return out + [{"release": None}]


def rub(x, y, seconds):
    """Circles a finger around (x, y) at 95 pixels, clear of the tool in the middle."""
    out = [{"press": [screen(x, y)[0] + 95, screen(x, y)[1]]}]
    rounds = int(seconds / 0.4)
    for _ in range(rounds):
        for k in range(1, 9):
            a = 2 * math.pi * k / 8
            cx, cy = screen(x, y)
            out.append({"drag": [round(cx + 95 * math.cos(a)), round(cy + 95 * math.sin(a))], "steps": 3})
    return out + [{"release": None}]


def to_map_end(drags):
    out = []
    for _ in range(drags):
        out += [{"press": [950, 375]}, {"drag": [380, 375], "steps": 12}, wait(0.3), {"release": None}, wait(0.8)]
    return out


steps = [wait(1), {"expectScene": "Start"},
         {"expectActive": "PrivacyCanvas/PrivacyPolicyView/Page", "active": True},
         {"tap": "PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn"}, wait(2),
         {"tap": "Canvas/StartBtn"}, wait(9), {"expectScene": "Map"}, wait(1.5)]

# Fruit cutting: every stroke of every fruit, part by part.
steps += to_map_end(5) + [{"screenshot": "stepgames_map.png"}, {"tap": "Canvas/MapZoom/Scroll/Content/8"}, wait(9),
                         {"expectScene": "FruitCut"}, {"expectKey": "LastLevel", "value": 8}, wait(1.5)]
for p, fruits in enumerate(FRUITS):
    if p:
        steps.append(wait(2))
    for f, (name, _sprite, _colour, strokes) in enumerate(fruits):
        if f:
            steps.append(wait(1))
        for s in range(strokes):
            steps += trace("Canvas/FruitGame/Part%d/%s/Arrow%d" % (p + 1, name, s), 3)
            if p == 0 and s == 0:
                steps += [wait(1), {"screenshot": "stepgames_fruitcut.png"}, wait(2.2)]
            else:
                steps.append(wait(3.2))
steps += [wait(2), {"expectActive": "Canvas/Victory/group_1_Scale/Panel/NextBtn"},
          {"screenshot": "stepgames_fruitcut_victory.png"},
          {"tap": "Canvas/Victory/group_1_Scale/Panel/NextBtn"}, wait(9), {"expectScene": "Map"}, wait(1.5)]

# Repairs: plugs, the wrench on both bolts, scissors, dough and paint.
steps += to_map_end(10) + [{"screenshot": "stepgames_map_end.png"}, {"tap": "Canvas/MapZoom/Scroll/Content/11"}, wait(9), {"expectScene": "Repairs"},
                         {"expectKey": "LastLevel", "value": 11}, wait(1.5)]
for n in ["Red", "Blue", "Yellow"]:
    steps += [{"press": "Canvas/PlugGame/Anchors/%sAnchor/%s/Icon" % (n, n)},
              {"drag": "Canvas/PlugGame/Sockets/" + n, "steps": 12}, {"release": None}, wait(1)]
steps += [{"screenshot": "stepgames_repairs_plugs.png"}, wait(1),
          {"press": "Canvas/Wrench/Icon"}, {"drag": "Canvas/Bolts/BoltIn", "steps": 12}, {"release": None}, wait(1)]
steps += rub(-200, 40, 4.8) + [wait(1), {"press": "Canvas/Wrench/Icon"}, {"drag": "Canvas/Bolts/BoltOut", "steps": 12},
                               {"release": None}, wait(1)]
steps += trace("Canvas/Bolts/BoltRing", 8) + [wait(1), {"screenshot": "stepgames_repairs_bolt.png"}, wait(3)]
steps += trace("Canvas/Cutting/CutArrow0", 4) + [wait(0.8), {"screenshot": "stepgames_repairs_scissors.png"}, wait(2.8)]
steps += trace("Canvas/Cutting/CutArrow1", 4) + [wait(3.5)]
for k in range(3):
    steps += trace("Canvas/Rolling/Roller/" + ("UpArrow" if k % 2 else "DownArrow"), 3) + [wait(2.8)]
steps += [wait(1.5), {"tap": "Canvas/PaintGame/Palette/Colour1"}, {"press": "Canvas/PaintGame/Picture/Part0"}]
steps += [{"drag": "Canvas/PaintGame/Picture/Part%d" % k, "steps": 6} for k in (1, 2, 5, 4, 3)]
steps += [{"release": None}, {"tap": "Canvas/PaintGame/Palette/Colour0"}, {"tap": "Canvas/PaintGame/Picture/Part4"},
          {"screenshot": "stepgames_repairs_paint.png"}, {"tap": "Canvas/PaintGame/FinishBtn"}, wait(3),
          {"expectActive": "Canvas/Victory/group_1_Scale/Panel/NextBtn"},
          {"screenshot": "stepgames_repairs_victory.png"},
          {"tap": "Canvas/Victory/group_1_Scale/Panel/NextBtn"}, wait(9), {"expectScene": "Map"}]

write_json(OUT, steps)
print("wrote", OUT)
