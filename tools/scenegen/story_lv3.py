#!/usr/bin/env python3
"""Writes story level 3, the building puzzle ("LV3"), and its piece templates "Lv3/<key>":

    python3 tools/scenegen/story_lv3.py

Pieces come out of the palette on the right onto the operating arm; they stay where they touch the
ground or another piece; the trash can at the lower left takes what is let go of over it. The sixth
piece brings out the next button, which saves the building and goes back to the story map."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
from common import Ids, ref, obj, at, full, image, RESOURCES, path_ids, stamped, write_json, camera, canvas, text, cg, button  # noqa: E402
from story_common import (  # noqa: E402
    INK, LIGHT_BLUE, STORY_SKY, button_pack, edge, label, no_banner, on, particles, write)
from make_puzzle_art import PIECES  # noqa: E402

# The words a child reads in this level: each text shows its Chinese, this gives its English.
WORDS = {"下一关": "Next", "墙": "Wall", "屋顶": "Roof", "圆顶": "Dome", "门": "Door", "窗": "Window", "柱": "Pillar",
         "烟囱": "Chimney", "旗": "Flag"}


TEMPLATES = os.path.join(RESOURCES, "Lv3")
CELL = 150  # palette row height
# The ground's trigger and the trash can's stay apart on every screen: the can takes what touches it
# when a finger lets go, and were the ground to touch it, the first piece let go would go with it.
GROUND_Y = -230
# The middle of the building area, where a tapped piece lands: on the ground.
FACTORY = (-120, GROUND_Y + 55)
# The ground lies whole on a 4:3 screen, which shows 500 either side of the middle.
GROUND_W = 720


def piece_template(key, w, h, outline):
    ids = Ids(0)
    o = obj(ids, key, {"size": [w, h]},
            [image("Art/Lv3/" + key),
             {"PolygonCollider": {"isTrigger": True, "paths": [[[round(x, 2), round(y, 2)] for x, y in outline]]}},
             {"CanvasGroup": {}}, {"TriggerActivation": {}}, {"PuzzleItem": {"key": key}}])
    path = os.path.join(TEMPLATES, key + ".json")
    write_json(path, stamped({"objects": path_ids([o])}))
    return path


def palette(ids):
    cells = []
    for i, (key, w, h, _, _, words) in enumerate(PIECES):
        # The picture above its name, with room between them.
        k = min(1.0, 78.0 / max(w, h))
        picture = obj(ids, "Picture", at(0, 15, round(w * k), round(h * k)), [image("Art/Lv3/" + key, ray=False)])
        name = obj(ids, "Label", at(0, -48, 126, 26), [text(words, 22, INK)])
        cells.append(obj(ids, key, {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -CELL / 2 - CELL * i],
                                    "size": [130, 130]},
                         [image("Art/panel", [1, 1, 1, 0.9]), {"PuzzleItemCreater": {"prefab": {"asset": "Lv3/" + key}}}],
                         [picture, name]))
    # The content's own picture takes the drags beside and between the cells, so the list scrolls there
    # (a swipe on a cell pulls its piece out).
    content = obj(ids, "Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, CELL * len(PIECES)]},
                  [image(None, [1, 1, 1, 0.01])], cells)
    view = obj(ids, "Viewport", full(), [image(None, [1, 1, 1, 0.01]), {"RectMask": {}}], [content])
    handle = obj(ids, "Handle", full(), [image(None, [0.55, 0.45, 0.75, 0.8], ray=False)])
    bar = obj(ids, "Scrollbar", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "size": [12, 0]},
              [image(None, [0.3, 0.3, 0.3, 0.3]), {"Scrollbar": {"handleRect": ref(handle), "direction": "BottomToTop"}}],
              [handle])
    scroll = obj(ids, "Scroll View", full(),
                 [image(None, [1, 1, 1, 0.01]),
                  {"ScrollRect": {"content": ref(content), "viewport": ref(view), "horizontal": False, "vertical": True,
                                  "movementType": "Clamped", "verticalScrollbar": ref(bar)}}],
                 [view, bar])
    return obj(ids, "classBtn", edge(1, 560, -40, 190, 560),
               [image("Art/panel", [0.85, 0.75, 0.95, 0.9]), cg(),
                {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "MoveRight"}}], [scroll])


def arm(ids):
    bg = obj(ids, "bg", full(), [image(None, [1, 1, 1, 0.01])])
    content = obj(ids, "content", {"size": [0, 0]})
    fill = obj(ids, "Fill", full(), [image(None, [1, 0.7, 0.3, 1], ray=False)])
    fill_area = obj(ids, "Fill Area", full(), None, [fill])
    knob_handle = obj(ids, "Handle", at(0, 0, 34, 34), [image("Art/circle", [1, 1, 1, 1])])
    handle_area = obj(ids, "Handle Slide Area", full(), None, [knob_handle])
    red, green = [0.95, 0.5, 0.45, 1], [0.45, 0.8, 0.45, 1]
    minus = button(ids, "scaleReduceBtn", at(-160, 0, 56, 56), "Art/circle", red, "-", 34, on(red))
    plus = button(ids, "scaleAddBtn", at(160, 0, 56, 56), "Art/circle", green, "+", 34, on(green))
    left = button(ids, "rotateLeftBtn", at(-170, -160, 64, 64), "Art/arrow", LIGHT_BLUE, "↺", 30, on(LIGHT_BLUE))
    right = button(ids, "rotateRightBtn", at(170, -160, 64, 64), "Art/arrow", LIGHT_BLUE, "↻", 30, on(LIGHT_BLUE))
    slider = obj(ids, "scaleSlider", at(0, 160, 240, 28),
                 [image(None, [1, 1, 1, 0.7]), cg(), {"Slider": {"fillRect": ref(fill), "handleRect": ref(knob_handle),
                                                                "minValue": 0, "maxValue": 1, "value": 0.5}}],
                 [fill_area, handle_area, minus, plus, left, right])
    hand = obj(ids, "hand", at(0, 0, 210, 210), [image("Art/ring", [1, 1, 1, 0.55])], [content, slider])
    knob = obj(ids, "rotateBtn", at(0, -120, 54, 54), [image("Art/clock", [1, 0.85, 0.4, 1]), cg(), {"RotateBtn": {"Center": ref(hand)}}])
    hand["children"].append(knob)
    center = obj(ids, "centerPos", at(FACTORY[0], 0, 10, 10))
    o = obj(ids, "OperatingArm", full(),
            [cg(), {"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"OperatingArmCtrl": {
                "hand": ref(hand), "bg": ref(bg), "content": ref(content), "scaleSlider": ref(slider),
                "scaleAddBtn": ref(plus), "scaleReduceBtn": ref(minus), "rotateBtn": ref(knob),
                "rotateRightBtn": ref(right), "rotateLeftBtn": ref(left), "centerPos": ref(center)}}],
            [bg, hand, center])
    return o


def lv3():
    for key, w, h, outline, _, _ in PIECES:
        piece_template(key, w, h, outline)
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)
    sky = obj(ids, "BG", full(), [image("Art/sky", [0.85, 0.93, 1, 1], ray=False)])
    hills = [obj(ids, "Hill%d" % k, at(-520 + 420 * k, -240, 560, 240), [image("Art/hill", [0.7, 0.88, 0.6, 1], ray=False)])
             for k in range(3)]
    ground = obj(ids, "Ground", at(FACTORY[0], GROUND_Y, GROUND_W, 60),
                 [image("Art/panel", [0.55, 0.78, 0.45, 1], ray=False), {"BoxCollider": {"size": [GROUND_W, 60], "isTrigger": True}},
                  {"PuzzleStartArea": {}}])
    factory = obj(ids, "factoryArea", at(FACTORY[0], FACTORY[1], 0, 0))
    # Low in its corner, so that on a narrow screen it stays clear of the ground's end, which then
    # reaches over it.
    trash = obj(ids, "TrashCan", edge(-1, -585, -320, 92, 100),
                [image("Art/Lv3/trash", ray=False), {"BoxCollider": {"size": [92, 100], "isTrigger": True}}, {"TrashCan": {}}])
    pal = palette(ids)
    # Left of the settings menu fanned out along the top.
    nxt = obj(ids, "nextBtn", at(-250, 300, 210, 100), [image("Art/button", [1, 0.6, 0.7, 1]), {"Button": {}}, cg(0, False),
                                                      {"ViewItemDisplay": {"displayAnimType": "Scale"}}],
              [label(ids, "下一关", 30, on([1, 0.6, 0.7, 1]))])
    operating = arm(ids)
    level = obj(ids, "LV3", None, [{"LV3": {"FinishBtn": ref(nxt)}}, {"SceneChangeCtrl": {}}])
    ctrl = obj(ids, "PuzzleCtrl", full(),
               [{"PuzzleCtrl": {"puzzleStartArea": ref(ground), "operatingArmCtrl": ref(operating),
                                "factoryArea": ref(factory), "nextBtn": ref(nxt), "classBtn": ref(pal),
                                "finishMessage": {"TargetGO": ref(level), "MessageName": "Finish"}}}],
               [ground])
    # No crown: nothing in this level fills one.
    ui = canvas(ids, cam, [sky] + hills + [ctrl, factory, trash, pal, nxt, operating, button_pack(ids)])
    return write("LV3", [cam, ui, level, particles(ids, ui), no_banner(ids, ["lv3"])], WORDS)


if __name__ == "__main__":
    print(lv3())
