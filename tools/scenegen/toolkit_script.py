#!/usr/bin/env python3
"""Writes tests/play/scripts/baking_workshop.json: from "Start" through the consent to the map, then
"Baking" and "Workshop" played to their victory views and back to the map, with frames on the way:

    python3 tools/scenegen/toolkit_script.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCRIPTS, lift, screen, wait, write_script  # noqa: E402

OUT = os.path.join(SCRIPTS, "baking_workshop.json")


def drag(to, steps=10):
    return {"drag": to, "steps": steps}


def scroll_map(times):
    out = []
    for _ in range(times):
        # Resting before the lift, so the content does not coast past the level.
        out += [{"press": [1150, 600]}, {"drag": [350, 600], "steps": 12}, wait(0.5), {"release": None}, wait(1)]
    return out


def level(index, scene, scrolls):
    return [*scroll_map(scrolls), {"tap": "Canvas/MapZoom/Scroll/Content/%d" % index}, wait(9),
            {"expectScene": scene}, {"expectKey": "LastLevel", "value": index}, wait(1)]


def back_to_map():
    return [wait(1.5), {"expectActive": "Canvas/Victory/group_1_Scale/Panel/NextBtn"},
            {"tap": "Canvas/Victory/group_1_Scale/Panel/NextBtn"}, wait(9), {"expectScene": "Map"}, wait(1)]


def pour(name):
    return [wait(0.6), {"press": "Canvas/%s/Slot/Tool" % name}, drag("Canvas/%s/StandBy" % name, 12), {"release": None}]


def rub(x, y, moves):
    """Small circles of the finger over a control at (x, y), as a child turns a knob or a crank."""
    out = [{"press": screen(x, y)}]
    for i in range(moves):
        a = 1.2 * i
        out += [{"move": screen(x + 30 * math.cos(a), y + 30 * math.sin(a))}, wait(0.06)]
    return out + [{"release": None}]


def around(cx, cy, r, a0, a1, n):
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out += [{"move": [round(667 + cx + r * math.cos(a)), round(375 + lift(cy) + r * math.sin(a))]}, wait(0.05)]
    return out


baking = []
baking += [{"press": "Canvas/BerryHand"}]
for i in (2, 1, 0):
    baking += [drag("Canvas/Berries/Strawberry%d" % i), wait(0.2), drag("Canvas/BowlTop"), wait(0.7)]
baking += [{"release": None}, wait(1.5)]
baking += pour("Flour") + [wait(1.5), {"screenshot": "screen_baking_pour.png"}, wait(2.5)]
baking += pour("Milk") + [wait(4)]
baking += pour("Sprinkles") + [wait(4)]
baking += pour("Chips") + [wait(5)]
baking += [{"press": [667 - 170 + 90, round(375 + lift(60))]}] + around(-170, 60, 90, 0, 400, 40) + [{"release": None}, wait(1.2)]
baking += rub(50, 60, 50) + [wait(1.2)]
baking += rub(400, 95, 50) + [wait(0.5), {"tap": "Canvas/Oven/Door"}, wait(0.5)]
baking += [{"press": "Canvas/Cookies/CookieHand"}]
for plate in ("Plate0", "Plate1", "Plate1"):
    baking += [drag("Canvas/Cookies/Jar"), wait(0.3), drag("Canvas/Cookies/" + plate), wait(0.3)]
baking += [{"release": None}, wait(0.5)]
baking += [{"press": "Canvas/CandleHand"}]
for i in range(3):
    baking += [drag("Canvas/Candles/Flame%d" % i, 8), wait(0.3)]
baking += [{"release": None}, wait(0.6)]
baking += [{"press": "Canvas/Icing/Bags/Bag"}]
for i in range(3):
    baking += [drag("Canvas/Icing/Cupcakes/Cupcake%d" % i, 8)]
baking += [drag("Canvas/Icing/Cupcakes/CakeBox", 8), {"release": None}, wait(3)]
baking += [{"screenshot": "screen_baking_victory.png"}]

workshop = [wait(0.5)]
for i, slot in ((0, "Slot0"), (1, "Slot1")):
    cell = [667 - 410, round(375 + lift(60) + 120 - 120 * i)]
    workshop += [{"press": cell}, {"move": [cell[0] + 30, cell[1] + 2]}]
    if i == 1:
        workshop += [{"screenshot": "screen_workshop_pulled.png"}]
    workshop += [drag("Canvas/Car/WheelSlots/" + slot, 12), {"release": None}, wait(0.3)]
workshop += [wait(1.8), {"press": "Canvas/Screwdriver"}, drag("Canvas/Car/Screw"), {"release": None}, wait(2.1)]
workshop += [{"press": screen(150, 300)}]
for i in range(8):
    workshop += [drag("Canvas/ArrowOrbitRoundBtn/Btns/Arrow%d" % i, 4)]
workshop += [{"release": None}, wait(0.6), {"tap": "Canvas/PaintBtn"}, wait(0.1),
             {"press": "Canvas/SprayCan"}, drag("Canvas/Car"), {"release": None}, wait(2.5)]
workshop += [{"tap": "Canvas/StickerTable/Right"}, wait(0.6), {"tap": "Canvas/StickerTable/Left"}, wait(0.6)]
cell0 = screen(260 - 165, -240)
workshop += [{"press": cell0}, {"move": [cell0[0] + 2, cell0[1] + 30]}, drag("Canvas/Car/StickerSpots/Spot"),
             {"release": None}, wait(2)]
workshop += [{"press": "Canvas/PenSlot/Pen"}, drag(screen(-260, 155))]
for i in range(5):
    workshop += [drag("Canvas/Wire/Seg%d" % i, 6)]
workshop += [{"release": None}, wait(0.7), {"press": "Canvas/Figure/Dots/Dot0"}]
for i in (1, 2, 3, 4, 5, 0):
    workshop += [drag("Canvas/Figure/Dots/Dot%d" % i, 8)]
workshop += [{"release": None}, wait(1.3), {"press": "Canvas/Brush"}]
for i in range(5):
    workshop += [drag("Canvas/Curve/P%d" % i, 8)]
workshop += [{"release": None}, wait(0.7), {"press": "Canvas/PenSlot/Pen"}]
for i in range(3):
    workshop += [drag("Canvas/Strokes/StrokeA/P%d" % i)]
workshop += [{"release": None}, wait(0.6), {"press": "Canvas/PenSlot/Pen"}]
for i in range(3):
    workshop += [drag("Canvas/Strokes/StrokeB/P%d" % i)]
workshop += [{"release": None}, wait(1.5), {"screenshot": "screen_workshop_victory.png"}]

steps = [wait(1), {"expectScene": "Start"},
         {"expectActive": "PrivacyCanvas/PrivacyPolicyView/Page", "active": True},
         {"tap": "PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn"}, wait(2),
         {"tap": "Canvas/StartBtn"}, wait(9), {"expectScene": "Map"}, wait(1)]
steps += level(4, "Baking", 1) + baking + back_to_map()
steps += level(5, "Workshop", 0) + workshop + back_to_map()  # the map opens beside the token
steps += [{"screenshot": "screen_toolkit_map.png"}]
write_script(OUT, steps)
print("wrote", OUT)
