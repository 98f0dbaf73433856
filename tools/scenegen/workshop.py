#!/usr/bin/env python3
"""Writes assets/scenes/Workshop.json, the toy workshop ("玩具工坊"):

    python3 tools/scenegen/workshop.py

Wheels are pulled out of a list onto the car, a screw is turned along a ring of arrows, the car is
sprayed a new colour, a sticker is pulled from a paged table, a pen follows a wire of arrows, six dots
are joined, a curve and two lines are traced; then the victory view leads back to the map. The wheel
list and the sticker table are stored as their authoring set-ups leave them (cells, drag copies,
pages and marks).

What the child handles lies within 490 units of the middle, so it stays on a 4:3 screen (1000 units
wide); the wheel list and the sticker table go once their step is done."""
import math
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import cg, Ids, ref, obj, at, full, image, call, msg, on_level, write, localized_text  # noqa: E402
from pieces import shared, particle_manager, victory_of  # noqa: E402

# The words a child reads, each shown in the current language: (Chinese, English).
WORDS = {"title": ("玩具工坊", "Toy workshop")}

ids = Ids(1000)
camera, canvas, pieces = shared()
victory = victory_of(pieces)
guide_sprite = "Art/arrow"


def cg_shown():
    return [cg(), {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}}]


def drag_item(name, x, y, sprite, color, targets, extra_item=None, trigger=None, kind="DragItem",
              size=90, collider=False, own_canvas=True):
    icon = obj(ids, "Icon", full(), [image(sprite, color)])
    pic = obj(ids, "DragPicture", full(), [image(sprite, color, ray=False)])
    t = {"targetTrans": [ref(x_) for x_ in targets], "distance": 90}
    if trigger:
        t.update(trigger)
    trig = obj(ids, "Trigger", {}, [{"ItemActionTrigger": t}])
    fields = {"UIIcon": ref(icon), "DragImage": ref(pic), "AutoPlay": False}
    if extra_item:
        fields.update(extra_item)
    comps = []
    if own_canvas:
        comps.append({"Canvas": {}})
    comps += [{kind: fields}, {"DragItemAnimReceiver": {}}]
    if collider:
        comps.append({"BoxCollider": {"size": [40, 40]}})
    return obj(ids, name, at(x, y, size, size), comps, [icon, pic, trig])


# The wheels are alike, so the one a slot shows once filled is the one the child put there.
WHEEL_HUB = [0.85, 0.87, 0.92, 1]

# --- the room -------------------------------------------------------------------------------
floor = obj(ids, "Floor", full(), [image(None, [0.82, 0.9, 0.98, 1], ray=False)])
bench = obj(ids, "Bench", at(60, -20, 860, 360), [image("Art/panel", [0.85, 0.68, 0.48, 1], ray=False)])
title = obj(ids, "Title", at(0, 330, 760, 70), localized_text(WORDS["title"], 46, [0.3, 0.25, 0.45, 1]))
top_group = obj(ids, "group_0_Fade", full(), None, [title])
top_ui = obj(ids, "TopUI", full(), [{"ViewDisplay": {"HideAtStart": False}}, {"UIView": {}}], [top_group])

# --- the car: wheel slots, the screw, two colours, the sticker spot ------------------------------
car_red = obj(ids, "CarRed", full(), [image("Art/Tools/car", [0.9, 0.3, 0.3, 1], ray=False), cg(),
                                       {"ViewItemDisplay": {"HideAtStart": False, "SoundDelayTime": -1}}])
car_blue = obj(ids, "CarBlue", full(), [image("Art/Tools/car", [0.3, 0.5, 0.95, 1], ray=False),
                                         {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}}])
slots = []
for i, sx in enumerate([-110, 110]):
    empty = obj(ids, "Empty", full(), [image("Art/circle", [0.3, 0.3, 0.3, 0.35], ray=False)])
    wheel = obj(ids, "Wheel", full(), [image("Art/Tools/wheel", WHEEL_HUB, ray=False)])
    empty["components"].append({"DisplayChangeWithTrigger": {"tranArray1": [ref(empty)], "tranArray2": [ref(wheel)]}})
    slots.append(obj(ids, "Slot%d" % i, at(sx, -90, 90, 90),
                     [image("Art/circle", [1, 1, 1, 0.05]), {"BoxCollider": {"size": [90, 90]}},
                      {"TriggerActivation": {}}, {"ItemFinish": {}}], [empty, wheel]))
wheel_slots = obj(ids, "WheelSlots", {}, None, slots)
screw = obj(ids, "Screw", at(0, 40, 60, 60), [image("Art/Tools/screw_top", [0.85, 0.85, 0.9, 1]), {"DragItemAnimLauncher": {}}])
spot = obj(ids, "Spot", at(-40, 30, 200, 120), [image(None, [1, 1, 1, 0.01]), {"BoxCollider": {"size": [200, 120]}},
                                              {"TriggerActivation": {}}, {"ItemFinish": {}}])
sticker_spots = obj(ids, "StickerSpots", {}, None, [spot])
car = obj(ids, "Car", at(150, 40, 360, 180), [image(None, [1, 1, 1, 0.01]), {"DragItemAnimLauncher": {}}],
          [car_red, car_blue, wheel_slots, screw, sticker_spots])

# --- step 1: the wheel list, as its builder left it ----------------------------------------------
# Each wheel has its own slot: a copy's contact check gives its targets fresh trigger areas, so a
# slot shared by two wheels would take a second copy without counting it.
wheel_cells = []
for i in range(3):
    prefab = obj(ids, "Prefab", {"size": [100, 100]},
                 [image("Art/Tools/wheel", WHEEL_HUB), {"DragBtn": {"groupId": "wheels", "myTriggerCheck": {
                     "targetTriggers": [ref(slots[0 if i == 0 else 1])]}}}], active=False)
    item = obj(ids, "Wheel%d" % i, {"size": [100, 100]},
               [image("Art/Tools/wheel", WHEEL_HUB), {"DragBtnCreater": {"isVerticalListener": False, "isHorizontalListener": True}},
                {"DragDirectionCheckBtn": {}}], [prefab])
    cell = obj(ids, "ButtonPack", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -60 - 120 * i],
                                   "size": [160, 120]}, None, [item])
    wheel_cells.append(cell)
wheel_content = obj(ids, "Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 360]},
                    None, wheel_cells)
wheel_view = obj(ids, "Viewport", full(), [image(None, [1, 1, 1, 0.01]), {"RectMask": {}}], [wheel_content])
wheel_handle = obj(ids, "Handle", full(), [image(None, [1, 1, 1, 0.8], ray=False)])
wheel_bar = obj(ids, "Scrollbar", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "size": [14, 0]},
                [image(None, [0.3, 0.3, 0.3, 0.4]), {"Scrollbar": {"handleRect": ref(wheel_handle), "direction": "BottomToTop"}}],
                [wheel_handle])
wheel_list = obj(ids, "SampleScrollView", at(0, 0, 160, 360),
                 [image("Art/panel", [1, 1, 1, 0.6]),
                  {"ScrollRect": {"content": ref(wheel_content), "viewport": ref(wheel_view), "horizontal": False,
                                  "vertical": True, "movementType": "Clamped", "verticalScrollbar": ref(wheel_bar)}},
                  {"SampleScrollView": {"m_content": ref(wheel_content), "btnWidth": 160, "btnHeight": 120}},
                  {"ScrollViewWithDragCreateBtn": {"triggerGameObject": ref(car), "content": ref(wheel_content)}}],
                 [wheel_view, wheel_bar])
wheel_builder = obj(ids, "WheelList", at(-410, 60, 160, 360),
                    cg_shown() + [{"SampleScrollViewCreater": {"items": [ref(c["children"][0]) for c in wheel_cells],
                                                  "itemWidth": 160, "itemHeight": 120,
                                                  "sampleScrollView": ref(wheel_list)}}], [wheel_list])
wheel_game = obj(ids, "WheelGame", {}, [{"RepeatedlyDragItemToChange": {"DragItemParent": ref(wheel_content),
                                                                        "TargetParent": ref(wheel_slots),
                                                                        "closeWhenFinish": False}},
                                        {"StepFinish": {}}])

# --- step 2: the screwdriver and its ring -------------------------------------------------------
# Traced clockwise from the top, the way the screw goes in: the arrow picture points down, so each
# segment is turned by its angle on the ring to point along it.
ring_segments = []
for i in range(8):
    t = math.pi / 2 - i * 2 * math.pi / 8
    seg_img = obj(ids, "Image", {"size": [80, 80]}, [image("Art/arrow", [1, 0.8, 0.2, 1])])
    ring_segments.append(obj(ids, "Arrow%d" % i, {"position": [round(120 * math.cos(t), 1), round(120 * math.sin(t), 1)],
                                                  "size": [80, 80], "rotation": [0, 0, round(math.degrees(t), 1)]},
                             [cg()], [seg_img]))
ring_btns = obj(ids, "Btns", {"size": [360, 360]}, None, ring_segments)
ring = obj(ids, "ArrowOrbitRoundBtn", at(150, 80, 360, 360), [cg(), {"ArrowOrbitBtn": {"btnParent": ref(ring_btns)}}],
           [ring_btns])

# --- the tools shelf ------------------------------------------------------------------------
far = obj(ids, "FarAway", at(3000, 3000, 10, 10))
# The tools side by side, none over the next: the paint button at -430, then the screwdriver, the spray
# can, the pen and the brush.
TOOLS_Y = -240
screwdriver = drag_item("Screwdriver", -325, TOOLS_Y, "Art/Tools/screwdriver", [0.55, 0.55, 0.65, 1], [screw],
                        {"btn": ref(ring)}, kind="DragItemWithArrowBtn")
spray = drag_item("SprayCan", -230, TOOLS_Y, "Art/Tools/spray_can", None, [car])
# The strokes put the pen back in its parent at local zero: it lies in a slot at its home.
pen = drag_item("Pen", 0, 0, "Art/Story/pen", [0.95, 0.85, 0.2, 1], [far], trigger={"IsTriggerInOrder": True, "distance": 60},
                collider=True, size=70)
pen_slot = obj(ids, "PenSlot", at(-140, TOOLS_Y, 70, 70), None, [pen])
brush = drag_item("Brush", -60, TOOLS_Y, "Art/Tools/brush", None, [far], trigger={"IsTriggerInOrder": True, "distance": 60},
                  size=70)
ring_finish = ring["components"][1]["ArrowOrbitBtn"]

# --- step 3: the paint button, its sequence and the colour row ---------------------------------
spray_step = obj(ids, "Spray", {}, [{"UIInteractiveItem": {}}])
spray_seq = obj(ids, "SpraySeq", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False}}], [spray_step])
colours = obj(ids, "Colours", {}, [{"UIButtonChange": {"viewItems": [{"ref": car_red["id"]},
                                                                     {"ref": car_blue["id"]}]}}])
ziti = obj(ids, "Sparkle", full(), [image("Art/circle", [1, 1, 0.6, 0], ray=False), {"Mask": {"showMaskGraphic": True}}])
paint_btn = obj(ids, "PaintBtn", at(-430, TOOLS_Y, 100, 100), [image("Art/Tools/palette"), cg()], [ziti])

# --- step 4: the sticker table -------------------------------------------------------------
pages = []
STICKERS = [["star", "heart", "flower", "moon"], ["bolt", "balloon", "fish", "sun"]]
for p in range(2):
    cells = []
    for k in range(4):
        sprite = "Art/Tools/sticker_" + STICKERS[p][k]
        tpl = obj(ids, "Sticker", {"size": [84, 84]},
                  [image(sprite),
                   {"ScrollViewDragItem": {"groupId": "stickers"}}], active=False)
        cells.append(obj(ids, "Cell%d" % k, at(-165 + 110 * k, 0, 100, 100),
                         [image(sprite),
                          {"ScrollViewDragItemCreater": {}}], [tpl]))
    # Stretched over its page: its offset from the page is how far the child has pulled it.
    row = obj(ids, "Row", full(), None, cells)
    pages.append(obj(ids, "Page%d" % p, {"position": [1334 * p, 0], "size": [460, 120]},
                     [image("Art/panel", [1, 0.97, 0.88, 1]),
                      {"ScrollRectTableItem": {"content": ref(row), "horizontal": True, "vertical": False}},
                      {"SampleScrollView2": {}},
                      {"ScrollViewWithDragCreateBtn2": {"content": ref(row)}}], [row]))
strip = obj(ids, "Strip", {"size": [460, 120]}, None, pages)
marks = []
for p in range(2):
    dot = obj(ids, "Dot", {"size": [18, 18]}, [image("Art/circle", [0.5, 0.4, 0.7, 1], ray=False)])
    marks.append(obj(ids, "Mark", {"position": [-20 + 40 * p, 0], "size": [40, 24]}, None, [dot]))
mark_dot = obj(ids, "Dot", {"size": [18, 18]}, [image("Art/circle", [0.5, 0.4, 0.7, 1], ray=False)])
mark_tpl = obj(ids, "MarkTpl", {"size": [40, 24]}, None, [mark_dot], active=False)
# The table on the right of the tools; under it its page marks between the page arrows (the arrow
# picture points down: turned a quarter each way).
TABLE = (260, TOOLS_Y)
mark_row = obj(ids, "Marks", {"position": [TABLE[0], TABLE[1] - 78], "size": [80, 24]}, None, marks)
left = obj(ids, "Left", {"position": [TABLE[0] - 100, TABLE[1] - 78], "size": [50, 50], "rotation": [0, 0, -90]},
           [image("Art/arrow", [0.5, 0.4, 0.7, 1], preserveAspect=True), {"Button": {}}])
right = obj(ids, "Right", {"position": [TABLE[0] + 100, TABLE[1] - 78], "size": [50, 50], "rotation": [0, 0, 90]},
            [image("Art/arrow", [0.5, 0.4, 0.7, 1], preserveAspect=True), {"Button": {}}])
table = obj(ids, "Stickers", at(TABLE[0], TABLE[1], 460, 120),
            [{"RectMask": {}}, cg(),
             {"ScrollRectTable": {"content": ref(strip), "items": [{"ref": pg["id"]} for pg in pages],
                                  "indexMarkParent": ref(mark_row),
                                  "indexImgs": [{"ref": m["children"][0]["id"]} for m in marks],
                                  "indexPrefab": ref(mark_tpl), "lightImg": "Art/star", "darkImg": "Art/circle",
                                  "leftBtn": {"ref": left["id"]},
                                  "rightBtn": {"ref": right["id"]}}}],
            [strip])
# The marks and buttons sit outside the clipped strip.
table_frame = obj(ids, "StickerTable", full(), cg_shown(), [table, mark_row, mark_tpl, left, right])
sticker_game = obj(ids, "StickerGame", {}, [{"RepeatedlyDragItemToChange": {"DragItemParent": ref(table),
                                                                            "TargetParent": ref(sticker_spots),
                                                                            "closeWhenFinish": False}},
                                            {"StepFinish": {}}])
for pg in pages:
    pg["components"][3]["ScrollViewWithDragCreateBtn2"]["dragEndMsg"] = msg(spot, "Activation")

# --- step 5: the wire of arrows, and the cable it lays ------------------------------------------
WIRE_Y = 215
# The battery stands right of the wheel list (which reaches x = -330), clear of it; the wire runs from
# its edge to the lamp's.
BATTERY_X, LAMP_X = -280, 420
battery = obj(ids, "Battery", at(BATTERY_X, WIRE_Y, 90, 110), [image("Art/Tools/battery", ray=False)])
lamp = obj(ids, "Lamp", at(LAMP_X, WIRE_Y, 90, 90), [image("Art/Tools/lamp", ray=False)])
segments = []
for i in range(5):
    # The arrow picture points down: a quarter turn points it along the wire, towards the lamp.
    lit = obj(ids, "Lit", {"size": [44, 110], "rotation": [0, 0, 90]}, [image("Art/arrow", [1, 0.85, 0.1, 1], ray=False),
                                                                         {"BoxCollider": {"size": [44, 110]}}])
    segments.append(obj(ids, "Seg%d" % i, at(-155 + 115 * i, WIRE_Y, 110, 44),
                        [image("Art/panel", [0.4, 0.4, 0.45, 0.5], ray=False)], [lit]))
wire = obj(ids, "Wire", full(), [cg(0), {"Arrow": {"gos": [ref(s) for s in segments]}}], segments)
# Nothing lies over the wire before it is traced; traced, it leaves a cable from the battery's edge to
# the lamp's. A stretched line is drawn 0.01 / 0.013 of the distance between its ends, about their
# middle, so its ends stand that much further out than the edges it joins.
CABLE_MID, CABLE_HALF = (BATTERY_X + 45 + LAMP_X - 45) / 2, (LAMP_X - 45 - (BATTERY_X + 45)) / 2 * 0.013 / 0.01
cable_start = obj(ids, "CableStart", at(round(CABLE_MID - CABLE_HALF, 1), WIRE_Y, 10, 10))
cable_end = obj(ids, "CableEnd", at(round(CABLE_MID + CABLE_HALF, 1), WIRE_Y, 10, 10))
cable_img = obj(ids, "CableImage", at(CABLE_MID, WIRE_Y, 12, 10), [image(None, [0.2, 0.2, 0.2, 1], ray=False), cg(0)])
cable = obj(ids, "Cable", {}, [{"DragLine": {"image": ref(cable_img), "startPos": ref(cable_start),
                                             "endPos": ref(cable_end)}}])

# --- step 6: six dots --------------------------------------------------------------------
dots, lines = [], []
centre = (-240, -20)
points = []
for i in range(6):
    a = math.pi / 2 - i * math.pi / 3
    points.append((centre[0] + 110 * math.cos(a), centre[1] + 110 * math.sin(a)))
for i, (px, py) in enumerate(points):
    mark = obj(ids, "Mark", {"size": [50, 50]}, [image("Art/circle", [1, 1, 1, 0.35], ray=False)])
    dots.append(obj(ids, "Dot%d" % i, at(round(px, 1), round(py, 1), 64, 64),
                    # Reached through its collider only, which is on while the dot is the one to reach.
                    [image("Art/circle", [0.95, 0.5, 0.6, 1], ray=False), cg(), {"CircleCollider": {"radius": 32}},
                     {"Collider_point": {}}], [mark]))
for i in range(6):
    (ax, ay), (bx, by) = points[i], points[(i + 1) % 6]
    glow = obj(ids, "Glow", full(), None, active=False)
    lines.append(obj(ids, "Line%d" % i, {"position": [round((ax + bx) / 2, 1), round((ay + by) / 2, 1)],
                                         "size": [110, 10], "rotation": [0, 0, round(math.degrees(math.atan2(by - ay, bx - ax)), 1)]},
                     [image(None, [1, 1, 1, 0], ray=False)], [glow]))
dot_holder = obj(ids, "Dots", full(), None, dots)
line_holder = obj(ids, "Lines", full(), None, lines)
figure = obj(ids, "Figure", full(), [cg(0), {"Arrow_point": {"gos": [ref(d) for d in dots]}}], [dot_holder, line_holder])


# --- steps 7 and 8: a curve and two strokes --------------------------------------------------
def stroke_points(kind, name, pts, line):
    children = []
    for k, (px, py) in enumerate(pts):
        frame = obj(ids, "Frame", {"size": [76, 76]}, [image("Art/ring", [1, 0.6, 0.2, 1], ray=False)], active=False)
        num = obj(ids, "Num", full(), [{"Text": {"text": "", "fontSize": 30, "alignment": "MiddleCenter",
                                                  "color": [0.3, 0.2, 0.4, 1], "raycastTarget": False}}])
        children.append(obj(ids, "P%d" % k, at(round(px, 1), round(py, 1), 60, 60),
                            [image("Art/circle", [1, 1, 1, 0.9], ray=False), cg(0),
                             {"ViewItemDisplay": {"SoundDelayTime": -1}},
                             {"DrawPointAnim": {"frameGO": ref(frame), "numTxt": {"ref": num["id"]}}}],
                            [frame, num]))
    return obj(ids, name, full(), [{kind: {"lineImg": {"ref": line["id"]}}}], children)


curve_line = obj(ids, "CurveLine", at(-240, -20, 300, 300),
                 [image("Art/ring", [0.4, 0.8, 0.4, 1], ray=False, type="Filled", fillMethod="Radial360", fillAmount=0)])
arc = [(-240 + 120 * math.cos(a), -20 + 120 * math.sin(a)) for a in [math.pi * (1 - k / 4) for k in range(5)]]
curve = stroke_points("DragDrawCurve", "Curve", arc, curve_line)
curve["components"][0]["DragDrawCurve"]["dragItem"] = {"ref": brush["id"]}
brush_trigger = brush["children"][2]["components"][0]["ItemActionTrigger"]
brush_trigger["triggerEvent"] = [call(curve, "DrawPoint", "DragDrawCurve")]

line_a = obj(ids, "LineA", at(-240, 60, 320, 14), [image(None, [0.95, 0.5, 0.2, 1], ray=False, type="Filled",
                                                         fillMethod="Horizontal", fillAmount=0)])
line_b = obj(ids, "LineB", at(-240, -100, 320, 14), [image(None, [0.95, 0.5, 0.2, 1], ray=False, type="Filled",
                                                          fillMethod="Horizontal", fillAmount=0)])
stroke_a = stroke_points("DragDrawLine", "StrokeA", [(-400, 60), (-240, 60), (-80, 60)], line_a)
stroke_b = stroke_points("DragDrawLine", "StrokeB", [(-400, -100), (-240, -100), (-80, -100)], line_b)
strokes = obj(ids, "Strokes", full(), [{"DragDrawLineManager": {"dragItem": {"ref": pen["id"]}}}],
              [stroke_a, stroke_b])

# --- the steps ---------------------------------------------------------------------------
mark = obj(ids, "Mark", at(440, 320, 70, 70), [image("Art/tick", ray=False)], active=False)
names = ["Wheels", "Screw", "Paint", "Sticker", "Wire", "Dots", "Curve", "Lines"]
steps = {n: obj(ids, n, {}, [{"UIInteractiveItem": {}}]) for n in names}
steps["Paint"]["components"] = [{"DragBtnSwitch": {"InteractiveItem": ref(paint_btn),
                                                   "manager": {"ref": spray_seq["id"]},
                                                   "ziti": ref(ziti), "HideUIWhenDrag": True,
                                                   "ClickMsg": msg(spray, "Play", "DragItem")}}]
main = obj(ids, "Steps", {}, [{"UIInteractiveManager": {"AutoPlayFirst": True, "effectWhenFinish": True,
                                                        "MarkWhenFinish": True, "mark": ref(mark),
                                                        "ShakeWhenDisable2": False}}],
           [steps[n] for n in names])

# Wiring: each finish moves the sequence on and starts the next activity.
wheel_game["components"][1]["StepFinish"]["finishEvent"] = [call(steps["Wheels"], "NextStep"),
                                                          call(wheel_builder, "Hide", "ViewItemDisplay"),
                                                          call(screwdriver, "Play", "DragItem")]
screwdriver["components"][1]["DragItemWithArrowBtn"]["finEvent"] = [call(ring, "Play", "ArrowOrbitBtn")]
ring_finish["finishEvent"] = [call(steps["Screw"], "NextStep")]
spray["components"][1]["DragItem"]["finEvent"] = [call(spray_step, "NextStep"), call(colours, "Play"),
                                                  call(steps["Paint"], "NextStep"),
                                                  call(sticker_game, "Play", "RepeatedlyDragItemToChange")]
sticker_game["components"][1]["StepFinish"]["finishEvent"] = [call(steps["Sticker"], "NextStep"),
                                                            call(table_frame, "Hide", "ViewItemDisplay"),
                                                            call(wire, "Play", "Arrow"),
                                                            call(pen, "Play", "DragItem"),
                                                            call(cable, "Show", "DragLine")]
# The traced wire gives way to the cable it laid, which stays, joining the battery to the lamp.
wire["components"][1]["Arrow"]["finishEvent"] = [call(steps["Wire"], "NextStep"), call(figure, "Play", "Arrow_point"),
                                                 call(cable, "Hide", "DragLine")]
figure["components"][1]["Arrow_point"]["finishEvent"] = [call(steps["Dots"], "NextStep"), call(curve, "Play", "DragDrawCurve")]
curve["components"][0]["DragDrawCurve"]["finEvent"] = [call(steps["Curve"], "NextStep"),
                                                      call(strokes, "Play", "DragDrawLineManager")]
strokes["components"][0]["DragDrawLineManager"]["finEvent"] = [call(steps["Lines"], "NextStep"),
                                                              call(victory, "Victory", "VictoryView")]

start = obj(ids, "GameStart", {}, [{"MyGameStart": {"myMessage": msg(wheel_game, "Play", "RepeatedlyDragItemToChange"),
                                                    "delayTime": 0.5}}])
line_obj = {"id": ids(), "name": "Wires", "transform": {"position": [0, 0, 0]},
            "components": [{"LineRenderer": {"startWidth": 0.04, "endWidth": 0.04, "startColor": [0.3, 0.3, 0.3, 1],
                                             "endColor": [0.3, 0.3, 0.3, 1]}},
                           {"MyLine": {"line": {"ref": 0}, "tran1": ref(battery), "tran2": ref(lamp)}}]}
line_obj["components"][1]["MyLine"]["line"]["ref"] = line_obj["id"]

on_level(canvas, [floor, bench, top_ui, battery, lamp, car, wheel_builder, table_frame, cable_start, cable_end,
                  cable_img, wire, figure, curve_line, curve, line_a, line_b, strokes, ring, paint_btn, spray_seq,
                  colours, far, screwdriver, spray, pen_slot, brush, main, mark, wheel_game, sticker_game, cable]
         + pieces + [particle_manager(ids)])
write("Workshop", [camera, canvas, line_obj, start])
print("wrote Workshop")
