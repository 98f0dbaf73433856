#!/usr/bin/env python3
"""Writes tests/play/scripts/map_levels.json: from a fresh first start through the consent to the map,
then every level and step game the map leads to, in the map's order, each played to its victory view
and back to the map, where the token stands on the level's mark and the next level is tapped where the
map opens, beside it:

    python3 tools/scenegen/map_levels_script.py

A level played by a script of its own is taken from that script (rerun this after its generator), so
each level is played one way only; the hula-hoop game and the wiring are played here.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCRIPTS, screen, wait, write_script  # noqa: E402

OUT = os.path.join(SCRIPTS, "map_levels.json")
NEXT = "Canvas/Victory/group_1_Scale/Panel/NextBtn"


def taken(script, index):
    """The steps of another script in the level of the map's index, from its arrival there to its
    first arrival back on the map, its frames renamed so two scripts running at once never write the same file."""
    with open(os.path.join(SCRIPTS, script), encoding="utf-8") as f:
        steps = json.load(f)
    tap = {"tap": "Canvas/MapZoom/Scroll/Content/%d" % index}
    start = steps.index({"expectKey": "LastLevel", "value": index}, steps.index(tap))
    end = steps.index({"expectScene": "Map"}, start)
    out = []
    for s in steps[start + 1:end]:
        if "screenshot" in s:
            s = {"screenshot": "levels_" + s["screenshot"]}
        out.append(s)
    return out


def feed(item, to):
    return [{"press": item}, {"drag": to, "steps": 12}, wait(1.5), {"release": None}, wait(0.5)]


def level1():
    out = [wait(2)]
    # Each line of the dialogue on with one tap.
    out += [{"tap": "Canvas/Dialogue/nextBtn"}, wait(2.2)] * 2 + [{"tap": "Canvas/Dialogue/nextBtn"}, wait(4.3)]
    out += [{"expectActive": "Canvas/Dialogue", "active": False}]
    for food in ("Apple", "Carrot", "Honey"):
        out += feed("Canvas/Room/%s/Icon" % food, "Canvas/Room/Bear")
    out += [wait(2), {"tap": "Canvas/Comic/nextBtn"}, wait(10.5), {"expectActive": NEXT},
            {"screenshot": "levels_level1_victory.png"}, {"tap": NEXT}, wait(9)]
    return out


def level2():
    out = [wait(1), {"tap": "Canvas/Projector/Skip"}, wait(5.2)]
    for toy in ("Ball", "Duck", "Blocks"):
        out += [{"press": "Canvas/%s/Icon" % toy}, {"drag": "Canvas/ToyBox", "steps": 12}, wait(1), {"release": None},
                wait(0.5)]
    out += [wait(1), {"tap": "Canvas/PhotoPanel/group_1_Fade/Shutter"}, wait(1),
            {"screenshot": "levels_level2_preview_banner.png"}, {"tap": "Canvas/Preview/Save"}, wait(1),
            {"screenshot": "levels_level2_photo_banner.png"}, {"tap": "Canvas/PhotoPanel/group_1_Fade/Done"},
            wait(1.5), {"expectActive": NEXT}, {"screenshot": "levels_level2_victory.png"}, {"tap": NEXT}, wait(9)]
    return out


def hulahoop():
    """Both lane buttons pressed by turns, fast, as a child who does not watch the lanes: a press hits
    the cue listening on its lane and does nothing else, so every cue is hit, the frozen first one in
    the freeze, and the fifteenth hit ends the game."""
    out = [wait(0.5)]
    for k in range(58):
        out += [{"tap": "Canvas/WangGame/LeftBtn"}, wait(0.2), {"tap": "Canvas/WangGame/RightBtn"}, wait(0.2)]
        if k == 12:
            out.append({"screenshot": "levels_hulahoop_playing.png"})
    out += [wait(3), {"expectActive": NEXT}, {"screenshot": "levels_hulahoop_victory.png"}, {"tap": NEXT}, wait(9)]
    return out


def rub(x, y, seconds, r=60):
    """Circles a finger around (x, y), as a child turns a screw."""
    cx, cy = screen(x, y)
    out = [{"press": [cx + r, cy]}]
    for _ in range(int(seconds / 0.4)):
        for k in range(1, 9):
            a = 2 * math.pi * k / 8
            out.append({"drag": [round(cx + r * math.cos(a)), round(cy + r * math.sin(a))], "steps": 3})
    return out + [{"release": None}]


def wiring():
    out = [wait(1.5)]
    for n in ("Red", "Blue", "Yellow"):
        out += [{"press": "Canvas/WireGame/Ends/%s/Icon" % n}, {"drag": "Canvas/WireGame/Posts/" + n, "steps": 12},
                {"release": None}, wait(1)]
    out += [{"screenshot": "levels_wiring_wires.png"}, wait(0.5)]
    for screw, x in (("ScrewIn", -160), ("ScrewOut", 120)):
        out += [{"press": "Canvas/Screwdriver/Icon"}, {"drag": "Canvas/" + screw, "steps": 12}, {"release": None},
                wait(1)]
        out += rub(x, -200, 2.4) + [wait(1.5)]
    out += [wait(3), {"expectActive": NEXT}, {"screenshot": "levels_wiring_victory.png"}, {"tap": NEXT}, wait(9)]
    return out


def scroll_map():
    # One swipe to the left, resting before the lift so the content does not coast past the level.
    return [{"press": [1150, 600]}, {"drag": [350, 600], "steps": 12}, wait(0.5), {"release": None}, wait(1)]


def map_visit(n):
    """Every fourth start of the map asks for a rating: the child says later."""
    if n % 4:
        return []
    return [{"expectActive": "ShellButtons/RateUs/Card"}, {"tap": "ShellButtons/RateUs/Card/Cancel"}, wait(1)]


# The map's order; the flag marks a level the map, opened beside the token, does not show yet.
ROAD = [
    (0, "Level1", level1(), False),
    (1, "Level2", level2(), False),
    (2, "Bath", taken("toolkit_levels.json", 2), False),
    (3, "Picnic", taken("toolkit_levels.json", 3), False),
    (4, "Baking", taken("baking_workshop.json", 4), False),
    (5, "Workshop", taken("baking_workshop.json", 5), False),
    (8, "FruitCut", taken("stepgames_screens.json", 8), True),
    (9, "HulaHoop", hulahoop(), False),
    (10, "Wiring", wiring(), False),
    (11, "Repairs", taken("stepgames_screens.json", 11), False),
]

steps = [wait(1), {"expectScene": "Start"},
         {"expectActive": "PrivacyCanvas/PrivacyPolicyView/Page", "active": True},
         {"tap": "PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn"}, wait(2),
         {"tap": "Canvas/StartBtn"}, wait(9), {"expectScene": "Map"}, {"expectKey": "PassedLevel", "value": 99},
         # A fresh start: the token on the first mark.
         {"expectActive": "0/Token"}, wait(1), {"screenshot": "levels_map.png"}]
for visit, (index, scene, play, scroll) in enumerate(ROAD, 2):
    if scroll:
        steps += scroll_map()
    steps += [{"tap": "Canvas/MapZoom/Scroll/Content/%d" % index}, wait(9), {"expectScene": scene},
              {"expectKey": "LastLevel", "value": index}]
    steps += play
    # Back on the map: the token stands on the mark of the level just played, and the map opens at its
    # stretch (the next level's tap, with no swipe, finds its button on the screen).
    steps += [{"expectScene": "Map"}, {"expectActive": "%d/Token" % index}, wait(1),
              {"screenshot": "levels_map_after_%s.png" % scene.lower()}] + map_visit(visit)

write_script(OUT, steps)
print("wrote", OUT)
