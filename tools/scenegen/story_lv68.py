#!/usr/bin/env python3
"""Writes the story game's levels "LV6" (the princess's dress-up) and "LV8" (the tea party):

    python3 tools/scenegen/story_lv68.py

LV6: the princess greets the child, a fade through black opens her dress-up (categories, items, the
clear button, the foundation brush "fendi" on her face), the finish button leads back to the map.
LV8: the prince and the princess at tea; the child decorates the table until the crown is full, then
takes photos with a zoom slider and switches effects before going back to the map."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import Ids, ref, obj, at, full, image, camera, canvas, text, cg, button  # noqa: E402
from pieces import shared  # noqa: E402
from story_common import (  # noqa: E402
    INK, LILAC, NEXT_PINK, SKIN, STORY_SKY, TAB_PINK, button_pack, crown_of, edge, label, no_banner, on, particles,
    shown, to_edge, write)
from marks import face_mark, mark_faces, whole_mark  # noqa: E402

# The words a child reads in this level: each text shows its Chinese, this gives its English.
WORDS = {"裙子": "Dress", "头发": "Hair", "皇冠": "Tiara", "项链": "Necklace", "帮我打扮一下吧!": "Help me get ready for the ball!",
         "清除": "Clear", "粉底": "Foundation", "桌布": "Cloth", "蛋糕": "Cake", "茶杯": "Cups", "花": "Flowers",
         "拍张照片吧!": "Take a photo!", "保存": "Save", "分享": "Share", "丢弃": "Discard", "特效": "Effects", "下一关": "Next",
         "返回": "Back"}


WHITE = [1, 1, 1, 1]


def entry(layer, type_name, item=""):
    return {"DressUpDataItem": {"dressUpLayer": layer, "typeName": type_name, "itemName": item}}


def mark_effect(crown):
    """The stars that fly to the crown at each counted change."""
    _, _, pieces = shared()
    mark = [p for p in pieces if p["name"] == "MarkEffect"][0]
    mark["components"][0]["MarkDisplayEffect"]["parent"] = ref(crown)
    return mark


def dress_lists(ids, system, types, items, labels, x, y_class, y_items, cell=124, hold=0.0, step=130, list_width=600,
                first_item=-200, show_hold=None, cat=104):
    """The category row (buttons cat across), the item list of every type and the button that shows the
    categories again (held to a side as the lists, or as show_hold gives)."""
    cats = []
    first = -step * (len(types) - 1) / 2
    for k, t in enumerate(types):
        bx = first + step * k
        _, words = labels[t]
        # The kind's picture is its first item's.
        _, sprite, colour = [it for it in items[t] if it[0] != "Clear"][0]
        cats.append(obj(ids, "Class_" + t, at(bx, 0, cat, cat),
                        [image("Art/circle", [1, 0.97, 0.9, 1]), entry("Class1", t),
                         {"DressUpClass1BtnClick": {"modelManager": ref(system), "isScale": True, "startVector": [bx, 0, 0]}}],
                        [obj(ids, "Picture", at(0, 10, 64, 64), [image(sprite, colour, ray=False)]),
                         obj(ids, "Label", at(0, -38, 110, 26), [text(words, 20, INK)])]))
    class1 = obj(ids, "Class1View", edge(1, x, y_class, step * len(types) + 30, 124, hold=hold),
                 [image("Art/panel", [1, 1, 1, 0.7]), cg(), {"ViewItemDisplay": {"displayAnimType": "MoveDown"}}], cats)
    buttons = []
    for t in types:
        for i, (item, sprite, colour) in enumerate(items[t]):
            if item == "Clear":
                # Takes the kind off: a struck-out ring, as in the other dress-up levels.
                pic = obj(ids, "Picture", at(0, 0, cell - 34, cell - 34), [image("Art/ring", [0.9, 0.35, 0.4, 1], ray=False)],
                          [obj(ids, "X", full(), [text("X", 40, [0.9, 0.35, 0.4, 1])])])
            else:
                pic = obj(ids, "Picture", at(0, 0, cell - 28, cell - 28), [image(sprite, colour, ray=False)])
            buttons.append(obj(ids, "Item_%s_%s" % (t, item), at(first_item + 140 * i, 0, cell, cell),
                               [image("Art/panel", [1, 0.97, 0.92, 1]), entry("Class2", t, item),
                                {"DressUpClass2BtnClick": {"modelManager": ref(system)}}], [pic], active=False))
    content = obj(ids, "Content", full(), None, buttons)
    class2 = obj(ids, "Class2View", edge(1, x, y_items, list_width, cell + 46, hold=hold),
                 [image("Art/panel", [1, 1, 1, 0.55]), cg(), {"ViewItemDisplay": {"displayAnimType": "Fade"}},
                  {"RectMask": {}}, {"ScrollRect": {"horizontal": True, "vertical": False, "content": ref(content)}},
                  {"SampleScrollView2": {"m_content": ref(content)}}], [content])
    show = button(ids, "ShowClass", at(x + 250, y_class, 100, 84), "Art/button", TAB_PINK, "▼", 30, on(TAB_PINK),
                  comps=[cg(), {"ViewItemDisplay": {"displayAnimType": "Fade"}}])
    to_edge(show, 1, hold if show_hold is None else show_hold)
    return class1, class2, show, cats, buttons


def part(ids, system, type_name, item, x, y, w, h, sprite, colour, active):
    return obj(ids, item, at(x, y, w, h),
               [image(sprite, colour, ray=False), entry("Entity", type_name, item),
                {"DressUpEntityCtrl": {"modelManager": ref(system)}}], active=active)


def wire_system(ids, system, class1, class2, hide_all, show, finish, cats, buttons, parts, groups, defaults, key):
    # The selection highlight waits here, out of sight, until the first item is chosen.
    park = obj(ids, "HighlightPark", at(0, 0, 10, 10), None, None, active=False)
    system["children"].append(park)
    system["components"][0]["DressUpSystemCreate2"].update({
        "Class1View": ref(class1), "class2View": ref(class2), "classAllHideBtn": ref(hide_all),
        "class1ShowBtnView": ref(show), "class1ShowBtn": ref(show), "finishBtn": ref(finish),
        "DefItemList": [ref(b) for b in buttons if b["name"] in defaults],
        "class1DataList": [ref(c) for c in cats], "class2DataList": [ref(b) for b in buttons],
        "entityDataList": [ref(p) for p in parts], "entityParentList": [ref(g) for g in groups],
        "canvas": ref(park), "DataKey": key, "LoadDataKey": key})


# --- LV6 -----------------------------------------------------------------------------------------
LV6_TYPES = ["Dress", "Hair", "Tiara", "Necklace"]
LV6_LABELS = {"Dress": ([0.98, 0.55, 0.7, 1], "裙子"), "Hair": ([0.75, 0.5, 0.25, 1], "头发"),
              "Tiara": ([1, 0.75, 0.2, 1], "皇冠"), "Necklace": ([0.55, 0.6, 0.95, 1], "项链")}
# She comes in the gown, the blonde hair and the tiara she greets the child in.
LV6_ITEMS = {
    "Dress": [("dress1", "Art/Story/gown", [0.96, 0.5, 0.68, 1]), ("dress2", "Art/Story/gown", [0.7, 0.6, 1, 1]),
              ("dress3", "Art/Story/gown", [0.5, 0.75, 1, 1])],
    "Hair": [("hair1", "Art/Story/hair_princess", [0.98, 0.82, 0.4, 1]),
             ("hair2", "Art/Story/hair_princess", [0.55, 0.32, 0.18, 1]),
             ("hair3", "Art/Story/hair_bun", [0.85, 0.45, 0.3, 1])],
    "Tiara": [("Clear", None, None), ("tiara1", "Art/Story/tiara", None), ("tiara2", "Art/Story/crown", [1, 0.7, 0.85, 1])],
    "Necklace": [("Clear", None, None), ("necklace1", "Art/Story/necklace", [1, 0.82, 0.3, 1]),
                 ("necklace2", "Art/Story/necklace", [1, 0.5, 0.6, 1])],
}
# Where each type sits on the princess, and its size: the hair over her face, its picture cut out
# round the face (200 x 220 at (0, 120)); the gown from her neck; the necklace at its neckline.
LV6_PLACES = {"Dress": (0, -175, 300, 310), "Hair": (0, 100, 300, 300), "Tiara": (0, 240, 110, 72),
              "Necklace": (0, -26, 92, 52)}
LV6_DEFAULTS = ("Item_Dress_dress1", "Item_Hair_hair1", "Item_Tiara_tiara1", "Item_Necklace_Clear")
LV6_X = -150


def lv6():
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)
    bg = obj(ids, "BG", full(), [image("Art/panel", [1, 0.9, 0.95, 1], ray=False)])
    # The princess stands before her window, which shows round her and above her head; on a 4:3 screen
    # it keeps clear of the lists on its right and of the crown and the buttons on its left.
    wall = obj(ids, "Window", at(LV6_X, 105, 370, 430), [image("Art/Story/window", ray=False), whole_mark()])

    # The introduction: the princess who greets the child, whole on a 4:3 screen, as in level 1.
    ren = obj(ids, "ren", at(-350, -120, 230, 374), [image("Art/Story/princess")] + shown("Scale") + [face_mark()])
    talk_next = button(ids, "xiayiguan", at(170, -70, 110, 70), "Art/arrow", [0.95, 0.55, 0.7, 1])
    bubble = obj(ids, "duihuakuang", at(200, 150, 500, 240), [image("Art/bubble", WHITE, ray=False)] + shown("Scale"),
                 [obj(ids, "Text", at(0, 20, 440, 150), [text("帮我打扮一下吧!", 32, INK)]),
                  talk_next])
    intro = obj(ids, "Intro", full(), None, [ren, bubble])

    # The dress-up.
    system = obj(ids, "DressUp", full(), [{"DressUpSystemCreate2": {}}, {"DressUpFinishCheck": {
        "targetTypeNames": list(LV6_TYPES), "isPlay": True, "changeCount": 3}}])
    hide_all = obj(ids, "HideAll", at(LV6_X, 0, 520, 750), [image(None, [1, 1, 1, 0]), cg(0, False),
                                                           {"ViewItemDisplay": {"displayAnimType": "FadeFast"}}])
    parts, groups = [], {}
    for t in LV6_TYPES:
        x, y, w, h = LV6_PLACES[t]
        kids = []
        for item, sprite, colour in LV6_ITEMS[t]:
            if item == "Clear":
                continue
            p = part(ids, system, t, item, x, y, w, h, sprite, colour, active=("Item_%s_%s" % (t, item)) in LV6_DEFAULTS)
            kids.append(p)
            parts.append(p)
        groups[t] = obj(ids, "Group_" + t, full(), [cg()], kids)
    # The face takes the foundation: closed to the pointer until the brush is picked up.
    sparkle = obj(ids, "fendixingguang", full(), None,
                  [obj(ids, "Glow", at(0, -10, 190, 200), [image("Art/circle", [1, 0.95, 0.8, 0.45], ray=False)])] +
                  [obj(ids, "Star%d" % k, at(x, y, 36, 36), [image("Art/star", [1, 1, 0.7, 1], ray=False),
                                                              {"UIScaleAnim": {"scaleMin": [0.6, 0.6, 1], "scaleMax": [1.2, 1.2, 1],
                                                                               "durationMin": 0.4, "durationMax": 0.7}}])
                   for k, (x, y) in enumerate([(-70, 40), (75, 20), (-40, -70), (60, -75)])], active=False)
    features = [obj(ids, "Eye%d" % k, at(x, 20, 30, 36), [image("Art/circle", [0.3, 0.2, 0.3, 1], ray=False)])
                for k, x in enumerate((-45, 45))]
    features.append(obj(ids, "Mouth", at(0, -55, 60, 22), [image("Art/circle", [0.92, 0.4, 0.5, 1], ray=False)]))
    face = obj(ids, "lian", at(0, 120, 200, 220), [image("Art/circle", SKIN), cg(1, False), {"DropImage_lv6": {"fendixingguang": None}}],
               features + [sparkle])
    face["components"][2]["DropImage_lv6"]["fendixingguang"] = ref(sparkle)
    # Her neck, from under her chin into the gown's neckline.
    body = obj(ids, "Body", at(0, -5, 54, 90), [image("Art/panel", SKIN, ray=False)])
    model = mark_faces(obj(ids, "Model", at(LV6_X, -10, 440, 660), None,
                           # The hair over the face, whose picture leaves the face out.
                           [body, groups["Dress"], face, groups["Hair"], groups["Necklace"], groups["Tiara"]]), face)
    # Right of the princess and her window, inside a 4:3 screen (the chosen category grows by half as
    # it is picked) and below the settings button and its menu along the top; the button that brings
    # them back holds to the right edge.
    class1, class2, show, cats, buttons = dress_lists(ids, system, LV6_TYPES, LV6_ITEMS, LV6_LABELS, 262, 195, 35, cell=112,
                                                      step=100, list_width=430, first_item=-140, show_hold=1.0, cat=90)
    finish = to_edge(button(ids, "FinishBtn", at(500, -270, 140, 110), "Art/tick",
                            comps=[cg(), {"ViewItemDisplay": {"displayAnimType": "Scale"}}]), 1)
    red = [0.95, 0.5, 0.5, 1]
    clear = to_edge(button(ids, "qingchutubiao", at(-560, 130, 100, 100), "Art/circle", red, "清除", 26, on(red)), -1)
    # The foundation brush and its copy, which follows the finger without catching it.
    copy = obj(ids, "fendi_go", at(0, 0, 110, 110), [image("Art/sponge", [1, 0.86, 0.78, 1], ray=False)], active=False)
    brush = obj(ids, "fendi", at(0, 0, 110, 110), [image("Art/sponge", [1, 0.86, 0.78, 1]),
                                                 {"DragImage_lv6": {"go": ref(copy), "target": ref(face), "moveY_num": 0}}],
                [obj(ids, "Label", at(0, -62, 130, 30), [text("粉底", 20, INK)])])
    brush_slot = obj(ids, "fendi_slot", edge(-1, -560, -60, 120, 120), [image("Art/circle", [1, 1, 1, 0.6], ray=False)], [brush])
    system["children"] = [hide_all, model, class1, class2, show, finish]
    wire_system(ids, system, class1, class2, hide_all, show, finish, cats, buttons, parts,
                [groups[t] for t in LV6_TYPES], LV6_DEFAULTS, "LV6DressUp")
    stage = obj(ids, "Stage", full(), None, [system, clear, brush_slot, copy], active=False)

    crown = crown_of(ids)
    crown["components"][1]["HuangGuanJinDu"]["num"] = 0.25
    ui = canvas(ids, cam, [bg, wall, intro, stage, crown, mark_effect(crown), button_pack(ids)])
    black = obj(ids, "blackView_1", None, [{"BlackViewTransition": {"canvasOld": ref(intro), "canvasNew": ref(stage)}}])
    level = obj(ids, "LV6", None, [{"LV6": {
        "ren": ref(ren), "duihuakuang": ref(bubble), "blackView_1": ref(black), "_GameObject": ref(system),
        "qingchutubiao": ref(clear), "FinishBtn": ref(finish)}}, {"SceneChangeCtrl": {}}])
    return write("LV6", [cam, ui, level, black, particles(ids, ui), no_banner(ids, ["lv6"])], WORDS)


# --- LV8 -----------------------------------------------------------------------------------------
LV8_TYPES = ["Cloth", "Cake", "Cup", "Flower"]
LV8_LABELS = {"Cloth": ([0.95, 0.55, 0.65, 1], "桌布"), "Cake": ([1, 0.75, 0.35, 1], "蛋糕"),
              "Cup": ([0.5, 0.7, 0.95, 1], "茶杯"), "Flower": ([0.6, 0.8, 0.45, 1], "花")}
LV8_ITEMS = {
    "Cloth": [("cloth1", "Art/Story/tablecloth", [1, 0.8, 0.85, 1]), ("cloth2", "Art/Story/tablecloth", [0.8, 0.9, 1, 1]),
              ("cloth3", "Art/Story/tablecloth", [1, 0.95, 0.7, 1])],
    "Cake": [("Clear", None, None), ("cake1", "Art/Story/cake", None), ("cake2", "Art/Story/cake", [1, 0.8, 0.88, 1])],
    # Deep enough to stand out on every cloth.
    "Cup": [("Clear", None, None), ("cup1", "Art/Story/teacup", [0.3, 0.5, 0.95, 1]), ("cup2", "Art/Story/teacup", [0.95, 0.5, 0.2, 1])],
    "Flower": [("Clear", None, None), ("flower1", "Art/Story/flowers", [1, 0.6, 0.7, 1]),
               ("flower2", "Art/Story/flowers", [0.9, 0.7, 1, 1])],
}
# The cup and the flowers low on the table, below the guests' chins.
LV8_PLACES = {"Cloth": (0, -200, 620, 150), "Cake": (0, -120, 160, 120), "Cup": (-130, -150, 90, 80), "Flower": (140, -150, 100, 86)}
LV8_DEFAULTS = ("Item_Cloth_cloth1", "Item_Cake_Clear", "Item_Cup_Clear", "Item_Flower_Clear")
# The effects button's effects, one looping particle stream each: petals, hearts, bubbles, stars.
LV8_EFFECTS = [("Petals", "#FFB0D0FF"), ("Hearts", "#FF6080FF"), ("Bubbles", "#A0E0FFFF"), ("Stars", "#FFE9A0FF")]
PHOTO_CANVAS_ORDER = 50
# The guests either side of the middle.
GUEST_X = 185


def effect(ids, name, colour):
    # Turned over, so that the stream falls from the top edge.
    return obj(ids, name, at(0, 400, 10, 10, rotation=[0, 0, 180]), [{"ParticleSystem": {
        "looping": True, "playOnAwake": True, "startLifetime": [4, 6], "startSpeed": [1, 2], "startSize": [0.2, 0.4],
        "startColor": colour, "maxParticles": 150, "rateOverTime": 14, "shape": "Box",
        "shapeBox": [13, 0.5], "sprite": "Particle/sparkle", "sortingOrder": 20,
        "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 0], [0.15, 1], [0.8, 1], [1, 0]]}}}],
        active=False)


def figure(ids, name, x, colour, face_name, hair, headwear):
    """A guest at the table: body, hair, head, what they wear on it, and the face the level switches on
    when it starts."""
    features = [obj(ids, "Eye%d" % k, at(ex, 15, 24, 30), [image("Art/circle", [0.3, 0.2, 0.3, 1], ray=False)])
                for k, ex in enumerate((-35, 35))]
    features.append(obj(ids, "Smile", at(0, -35, 60, 20), [image("Art/circle", [0.92, 0.4, 0.5, 1], ray=False)]))
    face = obj(ids, face_name, full(), None, features, active=False)
    head = obj(ids, "Head", at(0, 90, 160, 170), [image("Art/circle", SKIN, ray=False)], [face])
    body = obj(ids, "Body", at(0, -70, 190, 240), [image("Art/panel", colour, ray=False)])
    (hair_sprite, hair_colour, hair_rect), (wear_sprite, wear_rect) = hair, headwear
    hair_o = obj(ids, "Hair", at(*hair_rect), [image(hair_sprite, hair_colour, ray=False)])
    wear = obj(ids, "Headwear", at(*wear_rect), [image(wear_sprite, ray=False)])
    # Long hair falls behind the head, short hair sits on it.
    kids = [body, hair_o, head, wear] if hair_sprite.endswith("long") else [body, head, hair_o, wear]
    # Low enough that the decoration lists above leave their faces in sight.
    return mark_faces(obj(ids, name, at(x, -110, 220, 420), None, kids), head), face


def photo_canvas(ids, cam):
    """Photo mode: the panel the camera opens (frame, hint, shutter) and the preview of a capture. The
    frame's strips are photo mode's, not the photo's."""
    edges = [obj(ids, "Edge%d" % k, r, [image(None, [1, 1, 1, 0.9], ray=False), {"NotInPhoto": {}}]) for k, r in enumerate([
        {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 16]},
        {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 16]},
        {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [16, 0]},
        {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "size": [16, 0]}])]
    hint = obj(ids, "Hint", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -60], "size": [560, 60]},
               [text("拍张照片吧!", 38, INK)])
    shutter = obj(ids, "Shutter", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [0, 100], "size": [150, 120]},
                  [image("Art/camera"), {"Button": {}}, {"ScreenShotBtn": {}}])
    group = obj(ids, "group_1_Fade", full(), [{"ViewDisplayWithADBanner": {}}], edges + [hint, shutter])
    photo = obj(ids, "Photo", at(0, 40, 700, 394), [{"RawImage": {}}])
    save = obj(ids, "Save", at(-240, -215, 200, 90), [image("Art/button", [0.2, 0.55, 0.25, 1]), {"Button": {}}],
               [label(ids, "保存", 32, WHITE)])
    share = obj(ids, "Share", at(0, -215, 200, 90), [image("Art/button", [0.2, 0.42, 0.78, 1]), {"Button": {}}],
                [label(ids, "分享", 32, WHITE)])
    discard = obj(ids, "Discard", at(240, -215, 200, 90), [image("Art/button", [0.72, 0.25, 0.25, 1]), {"Button": {}}],
                  [label(ids, "丢弃", 32, WHITE)])
    preview = obj(ids, "Preview", full(), None,
                  [obj(ids, "Frame", at(0, 0, 820, 560), [image("Art/panel", WHITE), whole_mark()]), photo, save, share, discard])
    preview["components"] = [{"Canvas": {"overrideSorting": True, "sortingOrder": PHOTO_CANVAS_ORDER + 10}},
                             {"PointerReceiver": {}}, cg(), {"ViewItemDisplay": {"displayAnimType": "Scale"}},
                             {"MyValidationCanvas": {"m_Canvas": ref(preview), "m_Texture": ref(photo), "saveBtn": ref(save),
                                                     "cancelBtn": ref(discard), "shareBtn": ref(share)}}]
    capture = obj(ids, "Capture", None, [{"ScreenshotTaker": {}}])
    capture["components"].append({"ScreenCapture": {"taker": ref(capture), "fileNamePrefix": "TeaParty"}})
    package = obj(ids, "ScreenShotPackage横屏", full(), [{"ScreenShotManager": {"screenshotTaker": ref(capture),
                                                                                "validationCanvas": ref(preview)}},
                                                          {"ViewDisplay": {}}], [group])
    share["components"][1]["Button"]["onClick"] = [{"target": ref(package), "method": "ShareImg"}]
    view = obj(ids, "View", full(), None, [package, preview])
    photo_ui = canvas(ids, cam, [view], name="Canvas_public_相机", order=PHOTO_CANVAS_ORDER)
    return photo_ui, capture


def lv8():
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)

    # The tea scene the slider zooms: garden, guests, table and the decorations on it.
    system = obj(ids, "ChaHui", full(), [{"DressUpSystemCreate2": {}}, {"DressUpFinishCheck": {
        "targetTypeNames": list(LV8_TYPES), "isPlay": True, "changeCount": 3}}])
    # Wide enough for the widest screens, which show 1625 units at 2340x1080.
    garden = obj(ids, "Garden", at(0, 0, 2400, 850), [image("Art/sky", [0.85, 0.95, 1, 1], ray=False)])
    lawn = obj(ids, "Lawn", at(0, -260, 2400, 330), [image("Art/hill", [0.65, 0.85, 0.55, 1], ray=False)])
    # Close enough to the table that the settings menu, fanned down the right edge of a 4:3 screen, passes
    # beside the princess's face, with the slider's zoom at its highest too (it scales from the middle).
    prince, wangzi_lian = figure(ids, "wangzi", -GUEST_X, [0.45, 0.6, 0.95, 1], "wangzi_lian",
                                 ("Art/Story/hair_short", [0.55, 0.32, 0.16, 1], (0, 160, 180, 86)),
                                 ("Art/Story/crown", (0, 205, 96, 64)))
    princess, gongzhu_lian = figure(ids, "gongzhu", GUEST_X, [1, 0.65, 0.8, 1], "gongzhu_lian",
                                    ("Art/Story/hair_long", [1, 0.85, 0.35, 1], (0, 110, 220, 200)),
                                    ("Art/Story/tiara", (0, 190, 96, 64)))
    table = obj(ids, "Table", at(0, -230, 640, 220), [image("Art/panel", [0.8, 0.6, 0.45, 1], ray=False)])
    parts, groups = [], {}
    for t in LV8_TYPES:
        x, y, w, h = LV8_PLACES[t]
        kids = []
        for item, sprite, colour in LV8_ITEMS[t]:
            if item == "Clear":
                continue
            p = part(ids, system, t, item, x, y, w, h, sprite, colour, active=("Item_%s_%s" % (t, item)) in LV8_DEFAULTS)
            kids.append(p)
            parts.append(p)
        groups[t] = obj(ids, "Group_" + t, full(), [cg()], kids)
    xiawucha = obj(ids, "xiawucha", at(0, 0, 1334, 750), None,
                   [garden, lawn, prince, princess, table] + [groups[t] for t in LV8_TYPES])

    lizi = obj(ids, "lizi", full(), None, [effect(ids, n, c) for n, c in LV8_EFFECTS])

    hide_all = obj(ids, "HideAll", at(-150, 0, 900, 750), [image(None, [1, 1, 1, 0]), cg(0, False),
                                                           {"ViewItemDisplay": {"displayAnimType": "FadeFast"}}])
    # The row and its show button keep left of the settings button, which holds to the corner (and
    # steps in from it on a notched screen), and of its menu fanned down the right edge.
    class1, class2, show, cats, buttons = dress_lists(ids, system, LV8_TYPES, LV8_ITEMS, LV8_LABELS, 200, 300, 165, cell=104,
                                                      hold=1.0)
    show["rect"]["position"][0] -= 60
    finish = to_edge(button(ids, "FinishBtn", at(500, -270, 140, 110), "Art/tick",
                            comps=[cg(), {"ViewItemDisplay": {"displayAnimType": "Scale"}}]), 1)
    system["children"] = [hide_all, class1, class2, show, finish]
    wire_system(ids, system, class1, class2, hide_all, show, finish, cats, buttons, parts,
                [groups[t] for t in LV8_TYPES], LV8_DEFAULTS, "LV8TeaParty")

    # After the decorating: the camera, the effects and the way back to the map, along the bottom, below
    # the guests' faces however far the slider zooms them. The camera (where photo mode's shutter comes)
    # and the effects stand on the table's front at every width, the next button right of the table and
    # in from the edge.
    camera_btn = button(ids, "ScreenShotBtn", at(0, -288, 110, 92), "Art/camera",
                        comps=[cg(), {"ViewItemDisplay": {"displayAnimType": "Scale"}}, {"ScreenShotShowBtn": {}}])
    camera_btn["components"][1]["Button"]["onClick"] = [{"target": ref(camera_btn), "method": "ShowScreenShot"}]
    amber = [0.95, 0.7, 0.2, 1]
    effects_btn = button(ids, "liziBtn", at(170, -290, 150, 90), "Art/button", amber, "特效", 26, on(amber),
                         comps=[cg(), {"ViewItemDisplay": {"displayAnimType": "Scale"}}])
    effects_btn["children"].insert(0, obj(ids, "Star", at(-62, 30, 44, 44), [image("Art/star", [1, 1, 0.8, 1], ray=False)]))
    next_level = button(ids, "xiayiguan", at(557, -300, 140, 84), "Art/button", NEXT_PINK, "下一关", 30, on(NEXT_PINK),
                        comps=[cg(), {"ViewItemDisplay": {"displayAnimType": "Scale"}}])
    # On a notched screen photo mode's frame steps in from both edges: the next button steps in with
    # it, or the frame's strip would cross it.
    to_edge(next_level, 1)
    next_level["components"].append({"UIMargin": {"direction": "Right"}})
    # The camera: its lens frame (the viewfinder's, not the photo's), clear of the buttons along the
    # bottom and the settings button, and the zoom slider.
    corners = [obj(ids, "Corner%d" % k, at(x, y, 90, 90), [image("Art/ring", [1, 1, 1, 0.9], ray=False)])
               for k, (x, y) in enumerate([(-400, 200), (400, 200), (-400, -200), (400, -200)])]
    lens = obj(ids, "zhaoxiangji_jingtou", full(), [cg(), {"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"NotInPhoto": {}}],
               corners + [obj(ids, "Cross", at(0, 0, 40, 40), [image("Art/circle", [1, 1, 1, 0.6], ray=False)])])
    handle = obj(ids, "Handle", full(), [image("Art/circle", [1, 0.6, 0.75, 1], ray=False)])
    area = obj(ids, "Sliding Area", full(), None, [handle])
    # The zoom slider lies along the bottom left, below the faces too; on a notched screen it steps in
    # with photo mode's frame, its "-" inside the frame's strip.
    bar = obj(ids, "m_Scrollbar", edge(-1, -430, -300, 300, 44),
              [image("Art/button", [1, 1, 1, 0.8]), {"Scrollbar": {"handleRect": ref(handle), "direction": "LeftToRight", "value": 0}},
               {"UIMargin": {"direction": "Left"}}],
              [area, obj(ids, "Plus", at(180, 0, 50, 60), [text("+", 44, INK)]), obj(ids, "Minus", at(-180, 0, 50, 60), [text("-", 44, INK)])])
    zhaoxiangji = obj(ids, "zhaoxiangji", full(), None, [bar], active=False)
    back = button(ids, "fanhuiBtn", at(-560, 300, 150, 84), "Art/button", LILAC, "返回", 26, on(LILAC),
                  comps=[cg(), {"ViewItemDisplay": {"displayAnimType": "Scale"}},
                         {"Canvas": {"overrideSorting": True, "sortingOrder": PHOTO_CANVAS_ORDER + 5}}, {"PointerReceiver": {}}])
    to_edge(back, -1)

    crown = crown_of(ids)
    crown["components"][1]["HuangGuanJinDu"]["num"] = 0.25
    fill = crown["children"][0]["children"][0]
    # The top of a 4:3 screen has no room beside the categories: the settings menu fans down the right edge.
    # Like the back button it draws over photo mode's frame, whose strips on a wide screen would cross
    # its words.
    # In from photo mode's frame: below its top strip, and stepping in with its side strip on a notched
    # screen.
    pack = button_pack(ids, down=True, order=PHOTO_CANVAS_ORDER + 5)
    pack["rect"]["position"] = [-76, -72]
    pack["components"].append({"UIMargin": {"direction": "Right"}})
    ui = canvas(ids, cam, [xiawucha, lizi, system, lens, zhaoxiangji, camera_btn, effects_btn, next_level, crown,
                           mark_effect(crown), back, pack])
    photo_ui, capture = photo_canvas(ids, cam)
    start = obj(ids, "Opening", None, [{"MyGameStart": {"myMessage": {"TargetGO": ref(system), "MessageName": "Play"},
                                                        "delayTime": 0.5}}])
    level = obj(ids, "LV8", None, [{"LV8": {
        "fanhuiBtn": ref(back), "FinishBtn": ref(finish), "ScreenShotBtn": ref(camera_btn), "liziBtn": ref(effects_btn),
        "lizi": ref(lizi), "m_Scrollbar": ref(bar), "xiawucha": ref(xiawucha), "zhaoxiangji": ref(zhaoxiangji),
        "zhaoxiangji_jingtou": ref(lens), "xiayiguan": ref(next_level), "wangzi_lian": ref(wangzi_lian),
        "gongzhu_lian": ref(gongzhu_lian), "Class1View": ref(class1), "huanguan": ref(fill)}}, {"SceneChangeCtrl": {}}])
    return write("LV8", [cam, ui, photo_ui, capture, start, level, particles(ids, ui), no_banner(ids, ["lv8"])], WORDS)


if __name__ == "__main__":
    for scene in (lv6, lv8):
        print(scene())
