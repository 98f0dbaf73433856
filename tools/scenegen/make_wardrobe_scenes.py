#!/usr/bin/env python3
"""Writes the "Wardrobe" and "DressUpGrid" scene files:

    python3 tools/scenegen/make_wardrobe_scenes.py [path/to/dressup_data]

"DressUpGrid" is then finished by the dress-up data tool (built as build/tools/dressup_data/dressup_data,
found there when no path is given): it scans the doll's picture hierarchy, writes the three data assets
under assets/resources/DressUpData and fills in the doll's slots. Both scenes end the way "Level2" does
(its victory view, photo panel and preview are built by pieces.end(), ids the paths there)."""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pieces import photo_hidden as dressup_photo_hidden  # noqa: E402
from pieces import (PINK_BTN, Scene, borrowed, camera_and_canvas, DONE_INSET, door, edge, home,  # noqa: E402
                    dressup_particles as particles, place_photo_controls, place_victory_card, victory_ref, words_text)
from common import RESOURCES, ROOT, SCENES, at, full, image, path_ids, stamped, write_json  # noqa: E402

from marks import mark_faces, whole_mark  # noqa: E402
CLOTHES = [  # name, sprite, tint, size, position on the bear (its body below the head)
    ("Dress1", "Art/DressUp/dress1", None, (170, 180), (0, -95)),
    ("Dress2", "Art/DressUp/dress2", None, (170, 180), (0, -95)),
    ("Dress3", "Art/DressUp/dress1", [1, 0.85, 0.3, 1], (170, 180), (0, -95)),
    ("Dress4", "Art/DressUp/dress2", [0.5, 0.85, 0.5, 1], (170, 180), (0, -95)),
    ("Pants1", "Art/DressUp/pants1", None, (150, 115), (0, -125)),
    ("Pants2", "Art/DressUp/pants2", None, (150, 115), (0, -125)),
]
HATS = [("Hat1", "Art/DressUp/hat1", None), ("Hat2", "Art/DressUp/hat2", None), ("Bow", "Art/DressUp/bow", None)]


def outfit_children(sc, prefix, items, scale=1.0, first_on=True):
    kids = []
    for i, (name, sprite, tint, (w, h), (x, y)) in enumerate(items):
        kids.append(sc.obj(name, at(x * scale, y * scale, w * scale, h * scale), [image(sprite, tint, False)],
                           key=prefix + name, active=first_on and i == 0))
    return kids


def no_banner(sc):
    # The lists reach down to the bottom edge: no banner over them.
    return sc.obj("NoBannerSceneList", transform={}, comps=[{"NoBannerSceneList": {
        "sceneNameList_NoBanner": ["wardrobe", "dressupgrid"]}}])


# --- Wardrobe --------------------------------------------------------------------------------------


def bear_figure(sc, prefix, scale, tint=None):
    """The bear's body and head, the clothes going on the body below the face."""
    k = lambda *v: [x * scale for x in v]
    return [sc.obj("Body", at(*k(0, -95, 200, 230)), [image("Art/circle", [0.67, 0.45, 0.28, tint or 1], False)],
                   key=prefix + "Body"),
            sc.obj("Head", at(*k(0, 90, 230, 230)), [image("Art/bear", [1, 1, 1, tint or 1], False)],
                   key=prefix + "Head")]


def star_particles():
    """A copy of the shipped star burst's particle settings, which the wardrobe's effects start from."""
    with open(os.path.join(RESOURCES, "Particle", "Star.json"), encoding="utf-8") as f:
        return json.load(f)["objects"][0]["components"][0]["ParticleSystem"]


def sweep_resource():
    """The change effect of the switchers: two trails of sparkles swinging down over the new item."""
    ps = star_particles()
    ps.update({"looping": True, "playOnAwake": False, "rateOverTime": 40, "bursts": [], "startSpeed": [0.05, 0.3],
               "startLifetime": [0.4, 0.8], "startSize": [0.15, 0.3], "simulationSpace": "World", "maxParticles": 60})
    marker = lambda i, name: {"id": i, "name": name, "transform": {}}
    objects = [marker(2, "Top1"), marker(3, "Top2"), marker(4, "BottomLeft"), marker(5, "BottomRight")]
    for n, (i, start, end) in enumerate(((6, 2, 4), (7, 3, 5))):
        slot = {"id": 8 + n, "name": "Slot", "transform": {}, "components": [{"ParticleSystem": ps}]}
        objects.append({"id": i, "name": "Trail%d" % (n + 1), "transform": {}, "components": [{"STypeParticle": {
            "slot": {"ref": 8 + n}, "pos1": {"ref": start}, "pos2": {"ref": end}, "time": 1, "waveCount": 2}}],
            "children": [slot]})
    write_resource("Particle/Sweep", {"objects": [{"id": 1, "name": "Sweep", "transform": {}, "components": [
        {"STypeParticleArray": {"pos1_1": {"ref": 2}, "pos1_2": {"ref": 3}, "pos2_1": {"ref": 4}, "pos2_2": {"ref": 5},
                                "particleArray": [{"ref": 6}, {"ref": 7}]}}], "children": objects}]})


SWEEP = {"asset": "Particle/Sweep"}
LIST_CELL = 125  # pitch of the pull-out list; its view shows four cells whole


# --- Wardrobe --------------------------------------------------------------------------------------


def wardrobe():
    sc = Scene()
    R = sc.ref
    # The photo zoom shows the background at 55 to 60 %: the layers are drawn that much larger, wide
    # enough for the longest screen (1625 units across at 2340x1080).
    far = sc.obj("BgFar", at(0, 0, 3000, 1380), [image("Art/sky", [0.85, 0.92, 1, 1], False)], key="BgFar")
    near = sc.obj("BgNear", at(0, -420, 3000, 560), [image("Art/hill", [0.75, 0.9, 0.65, 1], False)], key="BgNear")
    # The balloon floats above the mirror, its string clear of the mirror's frame, right of the title and
    # photo mode's words and left of its zoom slider's; it rises with the zoom and starts where the
    # zoom's middle puts it.
    balloon = sc.obj("Balloon", at(235, 263, 52, 84), [image("Art/DressUp/balloon", None, False)], key="Balloon")
    low = sc.obj("BalloonLow", at(235, 250, 10, 10), key="BalloonLow")
    high = sc.obj("BalloonHigh", at(235, 276, 10, 10), key="BalloonHigh")

    clothes = sc.obj("Clothes", at(0, 0, 260, 400), children=outfit_children(sc, "Bear/", CLOTHES), key="Clothes")
    hat_kids = [sc.obj(n, at(0, 0, 150, 100), [image(s, t, False)], key="Hat/" + n, active=False) for n, s, t in HATS]
    hat = sc.obj("Hat", at(0, 195, 160, 110), [{"ChangeDisplayManager": {"dIYParticlePrefab": SWEEP}}], hat_kids,
                 key="Hat")
    # The clothes pulled out of the list take the bear's rectangle (the size of its picture) for their
    # drop: its whole body and head, not the default square at its middle.
    body, head = bear_figure(sc, "Bear/", 1)
    bear = mark_faces(sc.obj("Bear", at(-90, 10, 260, 400), [
        image(None, [1, 1, 1, 0], False),
        {"BoxCollider": {"size": [260, 400], "isTrigger": True}}, {"TriggerActivation": {}},
        {"ChangeDisplayManager": {"content": None, "Association": None, "dIYParticlePrefab": SWEEP}}],
        [body, head, clothes, hat], key="Bear"), head)
    refl_clothes = sc.obj("Clothes", at(0, 0, 170, 260), children=outfit_children(sc, "Refl/", CLOTHES, 0.65),
                          key="ReflClothes")
    # The hat's own switcher passes every change on to the hat in the mirror.
    refl_hat = sc.obj("Hat", at(0, 195 * 0.65, 160 * 0.65, 110 * 0.65), [{"ChangeDisplayManager": {}}],
                      [sc.obj(n, at(0, 0, 150 * 0.65, 100 * 0.65), [image(s, t, False)], key="ReflHat/" + n, active=False)
                       for n, s, t in HATS], key="ReflHat")
    hat["components"][0]["ChangeDisplayManager"]["Association"] = R("ReflHat")
    refl_body, refl_head = bear_figure(sc, "Refl/", 0.65, 0.8)
    reflection = mark_faces(sc.obj("Reflection", at(0, -5, 170, 260, scale=[-1, 1, 1]), [
        {"ChangeDisplayManager": {"content": None}}], [refl_body, refl_head, refl_clothes, refl_hat],
        key="Reflection"), refl_head)
    mirror = sc.obj("Mirror", at(170, 40, 230, 330), [image("Art/DressUp/frame", [0.7, 0.55, 0.4, 1], False), whole_mark()], [
        sc.obj("Glass", at(0, 0, 190, 290), [image("Art/panel", [0.8, 0.92, 1, 1], False)]), reflection], key="Mirror")

    # The two-level menu: hats change the hat, clothes the outfit (and its reflection). The hats are
    # open on arrival, as their category button shows.
    cats, panels, looks_on, looks_off = [], [], [], []
    groups = [("Hats", "hats", "Hat", [(n, s, t) for n, s, t in HATS]),
              ("Clothes", "clothes", "Bear", [(n, s, t) for n, s, t, _, _ in CLOTHES])]
    for gi, (group, word, target, items) in enumerate(groups):
        on = sc.obj("On", full(), [image("Art/button", [1, 0.75, 0.35, 1], False)], key="Cat%s/On" % group, active=gi == 0)
        off = sc.obj("Off", full(), [image("Art/button", [0.8, 0.8, 0.85, 1], False)], key="Cat%s/Off" % group,
                     active=gi != 0)
        cats.append(sc.obj("Cat_" + group, edge(-570 + 120 * gi, 300, 110, 64), [image(None, [1, 1, 1, 0.01]),
                                                                              {"Button": {}}],
                           [on, off, sc.obj("Label", full(), words_text(word, 28, (0.3, 0.2, 0.2, 1)))], key="Cat_" + group))
        looks_on.append(R("Cat%s/On" % group))
        looks_off.append(R("Cat%s/Off" % group))
        btns = []
        for i, (name, sprite, tint) in enumerate(items):
            k = "Menu/%s/%s" % (group, name)
            btns.append(sc.obj(name, at(-55 + 110 * (i % 2), 150 - 115 * (i // 2), 100, 100), [
                image("Art/panel", [1, 0.97, 0.9, 1]), {"GameObjectInfo": {"valueName": name}},
                {"ButtonWithEvent": {"clickMsg": {"TargetGO": None, "MessageName": "ChangeDisplay", "value": None}}}],
                [sc.obj("Picture", at(0, 0, 80, 80), [image(sprite, tint, False)])], key=k))
        panels.append(sc.obj("Panel_" + group, edge(-510, 20, 240, 460), [
            image("Art/panel", [1, 1, 1, 0.6]), {"CanvasGroup": {}},
            {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": gi != 0, "ShowAtStart": gi == 0}}],
            btns, key="Panel_" + group))
    # The finish puts the menu and the list away for good: photo mode closes onto the victory view.
    menu = sc.obj("Menu", full(), [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}},
                                 {"LinkMenuCtrl": {}}], cats + [sc.obj("Panels", full(), children=panels, key="Panels")],
                  key="Menu")

    # The pull-out list beside the mirror: a column, so that a pull towards the bear goes across it,
    # slanted as a child's finger goes; only a nearly upright move scrolls it.
    cells = []
    for i, (name, sprite, tint, _, _) in enumerate(CLOTHES):
        k = "List/" + name
        cells.append(sc.obj(name, at(0, -LIST_CELL / 2 - LIST_CELL * i, 120, 110, anchorMin=[0.5, 1],
                                       anchorMax=[0.5, 1]), [
            image("Art/panel", [1, 0.97, 0.9, 1]), {"DragDirectionCheckBtn": {"firstHorizontal": False}},
            {"DragBtnCreater": {}}], [
            sc.obj("prefab", at(0, 0, 110, 100), [image(sprite, tint, False), {"GameObjectInfo": {"valueName": name}},
                                                     {"DragBtn": {"myTriggerCheck": {"targetTriggers": None}}}],
                   key=k + "/prefab"),
            sc.obj("Picture", at(0, 0, 90, 90), [image(sprite, tint, False)])], key=k))
    content = sc.obj("Items", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "position": [0, 0],
                               "size": [130, LIST_CELL * len(CLOTHES)]}, children=cells, key="ListItems")
    viewport = sc.obj("Viewport", at(-6, 0, 130, LIST_CELL * 4), [{"RectMask": {}}], [content], key="ListViewport")
    bar = sc.obj("Bar", at(66, 0, 10, LIST_CELL * 4 - 20), [image("Art/button", [0.6, 0.6, 0.7, 0.6]),
                                                              {"Scrollbar": {"direction": "BottomToTop"}}], key="ListBar")
    item_list = sc.obj("ItemList", edge(560, 0, 160, LIST_CELL * 4 + 20), [
        image("Art/panel", [1, 1, 1, 0.75]), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
        {"ScrollRect": {"horizontal": False, "vertical": True, "content": None, "viewport": None,
                        "verticalScrollbar": None, "movementType": "Clamped"}},
        {"SampleScrollView2": {"m_content": None}}, {"ScrollViewWithDragCreateBtn": {"triggerGameObject": None}},
        {"ScrollViewWithDressUpBtn": {}}], [viewport, bar], key="ItemList")
    photo_hidden = dressup_photo_hidden()
    # The scroll buttons: towards the list's end (its bottom) and back to its top.
    down = sc.button("Down", at(0, -(LIST_CELL * 2 + 50), 64, 64), "Art/circle", PINK_BTN, "▼", 30)
    up = sc.button("Up", at(0, LIST_CELL * 2 + 50, 64, 64), "Art/circle", PINK_BTN, "▲", 30)
    # Clear of the photo panel's buttons, which come up where the child's finger still is.
    finish = sc.obj("Finish", at(170, -240, 100, 100), [image("Art/tick"), {"CanvasGroup": {}},
                                                         {"ViewItemDisplay": {"displayAnimType": "Scale"}}], key="Finish")

    # Wiring.
    bear_sw = bear["components"][3]["ChangeDisplayManager"]
    bear_sw.update({"content": R("Clothes"), "Association": R("Reflection")})
    reflection["components"][0]["ChangeDisplayManager"]["content"] = R("ReflClothes")
    for gi, (group, _, target, items) in enumerate(groups):
        for name, _, _ in items:
            o = find(menu, "Menu/%s/%s" % (group, name), sc)
            msg = o["components"][2]["ButtonWithEvent"]["clickMsg"]
            msg["TargetGO"], msg["value"] = R(target), R("Menu/%s/%s" % (group, name))
    menu["components"][2]["LinkMenuCtrl"] = {
        "class1Items": [R("Cat_Hats"), R("Cat_Clothes")], "class1ItemSelecteds": looks_on,
        "class1ItemUnSelecteds": looks_off, "class2Items": [R("Panel_Hats"), R("Panel_Clothes")]}
    for name, *_ in CLOTHES:
        p = find(item_list, "List/%s/prefab" % name, sc)
        p["components"][2]["DragBtn"]["myTriggerCheck"]["targetTriggers"] = [R("Bear")]
    comps = item_list["components"]
    comps[3]["ScrollRect"].update({"content": R("ListItems"), "viewport": R("ListViewport"), "verticalScrollbar": R("ListBar")})
    comps[4]["SampleScrollView2"]["m_content"] = R("ListItems")
    comps[5]["ScrollViewWithDragCreateBtn"]["triggerGameObject"] = R("Bear")
    comps[6]["ScrollViewWithDressUpBtn"] = {
        "triggerGameObject": R("Bear"), "finishBtn": R("Finish"), "leftBtn": R("Down"), "rightBtn": R("Up"),
        "finEvent": [{"target": R("Menu"), "method": "Hide"}, {"target": R("ItemList"), "method": "Hide"},
                     {"target": victory_ref(), "method": "VictoryWithSrceenShotModel"}]}

    canvas_kids, roots = borrowed()
    # The stage between the photo panel's buttons.
    zoom_touch = sc.obj("ZoomArea", at(0, 20, 700, 380), [image(None, [1, 1, 1, 0.01]), {"TouchAreaBase": {}}], key="ZoomArea")
    zoom_slider = sc.obj("ZoomSlider", edge(540, -10, 50, 340), [image("Art/button", [1, 1, 1, 0.5]),
                                                               {"Slider": {"direction": "BottomToTop", "handleRect": None,
                                                                           "value": 0.5}}], [
        sc.obj("Handle", at(0, 0, 70, 70), [image("Art/circle", [1, 0.8, 0.35, 1])], key="ZoomHandle")], key="ZoomSlider")
    zoom_slider["components"][1]["Slider"]["handleRect"] = R("ZoomHandle")
    zoom_word = sc.obj("ZoomHint", edge(540, 200, 170, 50), words_text("zoom", 26))
    for o in canvas_kids:
        if o["name"] == "PhotoPanel":
            o["components"].append({"ScreenShotScale": {
                "peopleTrans": [R("Bear")], "bgTrans": [R("BgFar"), R("BgNear")],
                "ItemArray": [{"Item": R("Balloon"), "PosA": R("BalloonLow"), "PosB": R("BalloonHigh")}],
                "touchArea": R("ZoomArea"), "scaleSlider": R("ZoomSlider")}})
            group = o["children"][0]
            # First in the group, so they fade in with the panel; the frames over them take no touches.
            group["children"] = [zoom_touch, zoom_slider, zoom_word] + group["children"]
        if o["name"] == "MarkEffect":
            o["components"][0]["MarkDisplayEffect"]["parent"] = R("Bear")
    # The shutter beside the bear's feet at the largest zoom, under the mirror.
    place_photo_controls(canvas_kids, {"Shutter": ((0.5, 0), (100, 110)), "Done": ((1, 0), DONE_INSET)})
    # The victory card over the mirror, right of the bear's head (25 right of the middle), within a 4:3
    # screen (500).
    place_victory_card(canvas_kids, (262, 0.7))
    title = sc.obj("Title", at(0, 330, 420, 70), words_text("wardrobe", 44) + photo_hidden)
    item_list["children"] += [up, down]
    doll_door = door(sc, "DollDoor", "doll", "DressUpGrid")
    doll_door["components"] += photo_hidden
    home_btn = home(sc, -470, -290)
    home_btn["components"] += photo_hidden
    # What stands at the left edge steps in from the notch strip of a notched screen.
    for o in cats + panels + [doll_door, home_btn]:
        o["components"].append({"UIMargin": {"direction": "Left"}})
    cam, canvas = camera_and_canvas(sc, [far, near, low, high, balloon, title, mirror, bear, menu, item_list,
                                         finish, doll_door, home_btn, particles(sc)] + canvas_kids)
    start = sc.obj("Opening", transform={}, comps=[{"MyGameStart": {
        "myMessage": {"TargetGO": R("ItemList"), "MessageName": "Play"}, "delayTime": 0.5}}])
    return {"objects": [cam, canvas, start, no_banner(sc)] + roots}


def find(o, key, sc):
    want = sc.ids[key]
    if o.get("id") == want:
        return o
    for ch in o.get("children", []):
        r = find(ch, key, sc)
        if r:
            return r
    return None


# --- DressUpGrid -----------------------------------------------------------------------------------

KINDS = [  # custom name (the name table's), items: (sprite, tint), slot rectangles on the doll (head above, body below)
    # Tops over the trousers: the top's hem covers the waistband, the legs come out below it.
    ("衣服", [("Art/DressUp/top1", None), ("Art/DressUp/top2", None), ("Art/DressUp/top3", None)],
     [(0, -53, 210, 158)]),
    ("裤子", [("Art/DressUp/pants1", None), ("Art/DressUp/pants2", None)], [(0, -151, 100, 78)]),
    ("头发", [("Art/DressUp/hair1", None), ("Art/DressUp/hair1", [1, 0.8, 0.35, 1]), ("Art/DressUp/hair1", [0.9, 0.45, 0.3, 1])],
     [(0, 235, 230, 130)]),
    ("耳环", [("Art/ring", [1, 0.8, 0.2, 1]), ("Art/ring", [0.6, 0.85, 1, 1])], [(-105, 105, 34, 34), (105, 105, 34, 34)]),
    # Over the bear's eyes.
    ("美瞳", [("Art/circle", [0.3, 0.55, 0.95, 1]), ("Art/circle", [0.35, 0.75, 0.4, 1]), ("Art/circle", [0.65, 0.4, 0.85, 1])],
     [(-37, 124, 128, 128), (37, 124, 128, 128)]),
]
HEAD_Y, HEAD_SIZE = 120, 260
# The body's top under the head's chin, so that the two join.
BODY_Y, BODY_W, BODY_H = -96, 220, 260
EYE_Y = 124
ZOOM = 1.6
DOLL_X, DOLL_Y = -60, -20
PUPIL_SCALE = 0.22
SLOT_ORDER = ["裤子", "衣服", "头发", "耳环", "美瞳"]


def write_resource(path, doc):
    # A template gets ids from its objects' paths, as the scenes do; a data record reads fields only: no
    # comment.
    if "objects" in doc:
        doc = stamped({"objects": path_ids(doc["objects"])})
    write_json(os.path.join(RESOURCES, path + ".json"), doc)


def grid_resources():
    """Cell and button templates, the click effect and the name table the data tool reads."""
    ps = star_particles()
    write_resource("Prefab/Effect/ClickStar", {"objects": [{"id": 1, "name": "ClickStar", "transform": {},
                                                            "components": [{"ParticleSystem": ps}, {"DestroyByTime": {"time": 2}}]}]})
    effect = {"asset": "Prefab/Effect/ClickStar"}
    write_resource("Prefab/List/Class1Cell", {"objects": [{"id": 1, "name": "Class1Cell", "rect": {"size": [100, 100]},
        "components": [{"Image": {"sprite": "Art/circle", "color": [1, 0.93, 0.8, 1]}},
                       {"Button": {"onClick": [{"target": {"ref": 1}, "method": "BtnClick"}]}},
                       {"Class1GridAdapterItem": {"effectPrefab": effect}}],
        "children": [{"id": 2, "name": "Bg", "rect": full()}]}]})
    write_resource("Prefab/List/Class2Cell", {"objects": [{"id": 1, "name": "Class2Cell", "rect": {"size": [150, 120]},
        "components": [{"Image": {"sprite": "Art/panel", "color": [1, 0.97, 0.92, 1]}}, {"Button": {}},
                       {"Class2GridAdapterItem": {"marginX": 10, "marginY": 10, "selectedLightGO": {"ref": 3},
                                                  "effectPrefab": effect}}],
        "children": [{"id": 2, "name": "Bg", "rect": full()},
                     {"id": 3, "name": "Light", "active": False, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0],
                                                                          "pivot": [0.5, 0], "size": [0, 12]},
                      "components": [{"Image": {"sprite": "Art/button", "color": [1, 0.75, 0.2, 1], "raycastTarget": False}}]}]}]})
    write_resource("Prefab/Button/Class1Btn", {"objects": [{"id": 1, "name": "Class1Btn", "rect": {"size": [110, 110]},
        "components": [{"Image": {"sprite": "Art/circle"}}, {"Button": {}}, {"Class1Btn": {"iconImg": {"ref": 1}}}]}]})
    write_resource("Prefab/Button/Class2Btn", {"objects": [{"id": 1, "name": "Class2Btn", "rect": {"size": [120, 120]},
        "components": [{"Image": {"sprite": "Art/panel"}}, {"Button": {}}, {"Class2Btn": {"iconImg": {"ref": 1}}}]}]})
    # The grids the data tool places under a doll whose file has none.
    write_resource("Prefab/List/Class1Grid", {"objects": [category_grid(Scene())]})
    write_resource("Prefab/List/Class2Grid", {"objects": [item_grid(Scene())]})
    names = ["衣服", "耳环", "眉毛", "睫毛", "眼影", "头发", "项链", "裤子", "美瞳", "鞋"]
    kinds = ["Coat", "Earring", "Eyebrow", "Eyelash", "EyeShadow", "Hair", "Necklace", "Pants", "Pupil", "Shoe"]
    write_resource("BaseData/DressTypeCorrespondenceBase", {"dataList": [
        {"dressType": k, "customNameList": [n]} for n, k in zip(names, kinds)]})


def icon(sprite, tint):
    # In its picture's proportions within the square of the cell.
    return image(sprite, tint, False, preserveAspect=True)


def doll(sc):
    """The doll and its picture hierarchy, named as the data tool expects."""
    source = []
    for name, items, _ in KINDS:
        sprite, tint = items[0]
        source.append(sc.obj("Class1_" + name, at(0, 0, 80, 80), [icon(sprite, tint)]))
        source.append(sc.obj("Class2_" + name, at(0, 0, 110, 110), children=[
            sc.obj("%s%d" % (name, i), at(0, 0, 100, 100), [icon(sp, t)]) for i, (sp, t) in enumerate(items)]))
    slots = {}
    for name, items, rects in KINDS:
        for n, (x, y, w, h) in enumerate(rects):
            kids = []
            for i, (sp, t) in enumerate(items):
                if name == "美瞳":
                    kids.append(sc.obj("%s%d" % (name, i), at(0, 0, w, h, scale=[PUPIL_SCALE, PUPIL_SCALE, 1]), [
                        image(None, t, False),
                        {"ImageChange": {"width": w, "height": h, "originTexture": sp, "drawRange": 40}},
                        {"TriggerActivation": {}}, {"BoxCollider": {"size": [w, h], "isTrigger": True}}], active=False))
                else:
                    kids.append(sc.obj("%s%d" % (name, i), full(), [image(sp, t, False)], active=False))
            slots.setdefault(name, []).append(sc.obj("Entity%d_%s" % (n + 1, name), at(x, y, w, h), children=kids))
    ordered = [slot for name in SLOT_ORDER for slot in slots[name]]
    # Zoomed for the face, the eyes come to the middle of the screen.
    body = sc.obj("Body", at(0, BODY_Y, BODY_W, BODY_H), [image("Art/circle", [0.67, 0.45, 0.28, 1], False)])
    head = sc.obj("Head", at(0, HEAD_Y, HEAD_SIZE, HEAD_SIZE), [image("Art/bear", None, False)])
    return mark_faces(sc.obj("Doll", at(DOLL_X, DOLL_Y, 300, 560), [
        {"DressModelManager": {}},
        {"ModelScaleController": {"normalPos": [DOLL_X, DOLL_Y, 0], "zoomScale": [ZOOM, ZOOM, 1],
                                  "zoomPos": [DOLL_X, -ZOOM * EYE_Y, 0], "durationTime": 0.8}}],
        [body, head, sc.obj("Source", {}, children=source, active=False)] + ordered, key="Doll"), head)


def grid_view(sc, name, rect_, comps, key):
    content = sc.obj("Content", {}, key=key + "/Content")
    viewport = sc.obj("Viewport", full(), [{"RectMask": {}}], [content], key=key + "/Viewport")
    return sc.obj(name, rect_, [image("Art/panel", [1, 1, 1, 0.7])] + comps + [
        {"ScrollRect": {"content": sc.ref(key + "/Content"), "viewport": sc.ref(key + "/Viewport"), "horizontal": False,
                        "movementType": "Clamped", "inertia": False}}], [viewport], key=key)


def category_grid(sc):
    grid = grid_view(sc, "Class1Grid", edge(-560, -10, 140, 600), [
        {"List1GridAdapter": {"cellTemplate": {"asset": "Prefab/List/Class1Cell"}, "cellsPerLine": 1,
                              "spacing": [0, 12], "padding": 14}},
        {"DressClass1Manager": {"dressClass1Data": {"asset": "DressUpData/DressClass1Data"},
                                "btnPrefab": {"asset": "Prefab/Button/Class1Btn"}}}], "Class1Grid")
    grid["components"][2]["DressClass1Manager"]["gridAdapter"] = sc.ref("Class1Grid")
    return grid


def item_grid(sc):
    grid = grid_view(sc, "Class2Grid", edge(460, 10, 340, 520), [
        {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
        {"BasicGridAdapter": {"cellTemplate": {"asset": "Prefab/List/Class2Cell"}, "cellsPerLine": 2,
                              "spacing": [12, 12], "padding": 14}},
        {"DressClass2Manager": {"dressClass2Data": {"asset": "DressUpData/DressClass2Data"},
                                "dressData": {"asset": "DressUpData/DressData"},
                                "btnPrefab": {"asset": "Prefab/Button/Class2Btn"}}}], "Class2Grid")
    grid["components"][4]["DressClass2Manager"]["gridAdapter"] = sc.ref("Class2Grid")
    return grid


def dress_up_grid():
    sc = Scene()
    R = sc.ref
    bg = sc.obj("Background", full(), [image(None, [0.93, 0.95, 1, 1]), {"Button": {}}], key="Background")
    title = sc.obj("Title", at(0, 330, 420, 70), words_text("doll", 44))

    class1, class2 = category_grid(sc), item_grid(sc)
    brush = sc.obj("Brush", edge(460, -310, 90, 90), [image("Art/DressUp/brush"), {"UIDragFSM": {"isTriggerWithDraging": True}}],
                   key="Brush")
    nxt = sc.obj("Next", edge(580, 320, 90, 90), [image("Art/tick"), {"Button": {}}, {"CanvasGroup": {}},
                                                    {"ViewItemDisplay": {"displayAnimType": "Scale"}}], key="Next")
    the_doll = doll(sc)
    # The whole doll back at its place for the victory, not the close-up of its eyes.
    nxt["components"][1]["Button"]["onClick"] = [{"target": R("Doll"), "method": "ToNormal"},
                                                 {"target": victory_ref(), "method": "Victory"}]
    canvas_kids, roots = borrowed()
    for o in canvas_kids:
        if o["name"] == "MarkEffect":
            o["components"][0]["MarkDisplayEffect"]["parent"] = R("Doll")
    # The victory card over the item grid, right of the doll's head (70 right of the middle), within a
    # 4:3 screen (500).
    place_victory_card(canvas_kids, (285, 0.62))
    cam, canvas = camera_and_canvas(sc, [bg, title, the_doll, class1, class2, brush, nxt, home(sc, -440, 320),
                                         particles(sc)] + canvas_kids)
    game = sc.obj("Game", transform={}, comps=[{"DressUpGameController": {
        "dressClass1Manager": R("Class1Grid"), "dressClass2Manager": R("Class2Grid"), "modelScaleController": R("Doll"),
        "BGSpaceBtn": R("Background"), "nextStepBtn": R("Next")}}], key="Game")
    start = sc.obj("Opening", transform={}, comps=[{"MyGameStart": {
        "myMessage": {"TargetGO": R("Game"), "MessageName": "Play"}, "delayTime": 0.5}}])
    return {"objects": [cam, canvas, game, start, no_banner(sc)] + roots}


def data_tool():
    if len(sys.argv) > 1:
        return sys.argv[1]
    return os.path.join(ROOT, "build", "tools", "dressup_data", "dressup_data")


def main():
    tool = data_tool()
    if not os.access(tool, os.X_OK):
        sys.exit("the dress-up data tool is needed to finish DressUpGrid: build it (ninja -C build dressup_data) or "
                 "give its path")
    grid_resources()
    sweep_resource()
    for name, build, then in (("Wardrobe", wardrobe, None), ("DressUpGrid", dress_up_grid, "tools/dressup_data on its doll")):
        write_json(os.path.join(SCENES, name + ".json"), stamped({"objects": path_ids(build()["objects"])}, then))
    subprocess.run([tool, os.path.join(SCENES, "DressUpGrid.json"), "Doll", os.path.join(ROOT, "assets")], check=True)


if __name__ == "__main__":
    main()
