#!/usr/bin/env python3
"""Writes the "Wardrobe" and "DressUpGrid" scene files:

    python3 tools/scenes/make_wardrobe_scenes.py [path/to/dressup_data]

"DressUpGrid" is then finished by the dress-up data tool (built as build/tools/dressup_data/dressup_data,
found there when no path is given): it scans the doll's picture hierarchy, writes the three data assets
under assets/resources/DressUpData and fills in the doll's slots. Both scenes end the way "Level2" does
(its victory view, photo panel and preview are borrowed, ids moved past ours)."""
import copy
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_dressup_scenes import (FULL, SCENES, ROOT, Scene, borrowed, button, camera_and_canvas, image,  # noqa: E402
                                 particles, rect, text, victory_ref)

CLOTHES = [  # name, sprite, tint, size, position on the bear
    ("Dress1", "Art/DressUp/dress1", None, (190, 200), (0, -55)),
    ("Dress2", "Art/DressUp/dress2", None, (190, 200), (0, -55)),
    ("Dress3", "Art/DressUp/dress1", [1, 0.85, 0.3, 1], (190, 200), (0, -55)),
    ("Dress4", "Art/DressUp/dress2", [0.5, 0.85, 0.5, 1], (190, 200), (0, -55)),
    ("Pants1", "Art/DressUp/pants1", None, (170, 130), (0, -90)),
    ("Pants2", "Art/DressUp/pants2", None, (170, 130), (0, -90)),
]
HATS = [("Hat1", "Art/DressUp/hat1", None), ("Hat2", "Art/DressUp/hat2", None), ("Bow", "Art/DressUp/bow", None)]


def outfit_children(sc, prefix, items, scale=1.0, first_on=True):
    kids = []
    for i, (name, sprite, tint, (w, h), (x, y)) in enumerate(items):
        kids.append(sc.obj(name, rect(x * scale, y * scale, w * scale, h * scale), [image(sprite, tint, False)],
                           key=prefix + name, active=first_on and i == 0))
    return kids


def effect_template(sc, name):
    star = json.load(open(os.path.join(ROOT, "assets", "resources", "Particle", "Star.json"), encoding="utf-8"))
    ps = copy.deepcopy(star["objects"][0]["components"][0]["ParticleSystem"])
    ps["playOnAwake"] = False
    # The switchers and cells leave their copies alone: each copy goes by itself.
    return sc.obj(name, transform={}, comps=[("ParticleSystem", ps), ("DestroyByTime", {"time": 2})], active=False,
                  key=name)


# --- Wardrobe --------------------------------------------------------------------------------------


def wardrobe(level2):
    sc = Scene()
    R = sc.ref
    # The photo zoom shows the background at 55 to 60 %: the layers are drawn that much larger.
    far = sc.obj("BgFar", rect(0, 0, 2450, 1380), [image("Art/sky", [0.85, 0.92, 1, 1], False)], key="BgFar")
    near = sc.obj("BgNear", rect(0, -420, 2450, 560), [image("Art/hill", [0.75, 0.9, 0.65, 1], False)], key="BgNear")
    balloon = sc.obj("Balloon", rect(60, 240, 70, 90), [image("Art/ball", [0.95, 0.4, 0.45, 1], False)], key="Balloon")
    low = sc.obj("BalloonLow", rect(60, 200, 10, 10), key="BalloonLow")
    high = sc.obj("BalloonHigh", rect(60, 300, 10, 10), key="BalloonHigh")

    clothes = sc.obj("Clothes", rect(0, 0, 260, 300), children=outfit_children(sc, "Bear/", CLOTHES), key="Clothes")
    hat_kids = [sc.obj(n, rect(0, 0, 150, 100), [image(s, t, False)], key="Hat/" + n, active=False) for n, s, t in HATS]
    hat = sc.obj("Hat", rect(0, 150, 160, 110), [("ChangeDisplayManager", {})], hat_kids, key="Hat")
    bear = sc.obj("Bear", rect(-110, 10, 260, 300), [
        image("Art/bear", None, True), ("BoxCollider", {"size": [260, 300], "isTrigger": True}), ("TriggerActivation", {}),
        ("ChangeDisplayManager", {"content": None, "Association": None, "particlePrefab": None})],
        [clothes, hat], key="Bear")
    refl_clothes = sc.obj("Clothes", rect(0, 0, 170, 200), children=outfit_children(sc, "Refl/", CLOTHES, 0.65),
                          key="ReflClothes")
    reflection = sc.obj("Reflection", rect(0, -10, 170, 200, scale=[-1, 1, 1]), [
        image("Art/bear", [1, 1, 1, 0.8], False), ("ChangeDisplayManager", {"content": None})], [refl_clothes],
        key="Reflection")
    mirror = sc.obj("Mirror", rect(300, 40, 250, 330), [image("Art/DressUp/frame", [0.7, 0.55, 0.4, 1], False)], [
        sc.obj("Glass", rect(0, 0, 210, 290), [image("Art/panel", [0.8, 0.92, 1, 1], False)]), reflection], key="Mirror")

    # The two-level menu: hats change the hat, clothes the outfit (and its reflection).
    cats, panels, looks_on, looks_off = [], [], [], []
    groups = [("Hats", "帽子", "Hat", [(n, s, t) for n, s, t in HATS]),
              ("Clothes", "衣服", "Bear", [(n, s, t) for n, s, t, _, _ in CLOTHES])]
    for gi, (group, word, target, items) in enumerate(groups):
        on = sc.obj("On", FULL, [image("Art/button", [1, 0.75, 0.35, 1], False)], key="Cat%s/On" % group, active=gi == 0)
        off = sc.obj("Off", FULL, [image("Art/button", [0.8, 0.8, 0.85, 1], False)], key="Cat%s/Off" % group,
                     active=gi != 0)
        cats.append(sc.obj("Cat_" + group, rect(-570 + 120 * gi, 300, 110, 64), [image(None, [1, 1, 1, 0.01]), ("Button", {})],
                           [on, off, sc.obj("Label", FULL, [text(word, 28, (0.3, 0.2, 0.2, 1))])], key="Cat_" + group))
        looks_on.append(R("Cat%s/On" % group))
        looks_off.append(R("Cat%s/Off" % group))
        btns = []
        for i, (name, sprite, tint) in enumerate(items):
            k = "Menu/%s/%s" % (group, name)
            btns.append(sc.obj(name, rect(-55 + 110 * (i % 2), 150 - 115 * (i // 2), 100, 100), [
                image("Art/panel", [1, 0.97, 0.9, 1]), ("GameObjectInfo", {"valueName": name}),
                ("ButtonWithEvent", {"clickMsg": {"TargetGO": None, "MessageName": "ChangeDisplay", "value": None}})],
                [sc.obj("Picture", rect(0, 0, 80, 80), [image(sprite, tint, False)])], key=k))
        panels.append(sc.obj("Panel_" + group, rect(-510, 20, 240, 460), [
            image("Art/panel", [1, 1, 1, 0.6]), ("CanvasGroup", {}), ("ViewItemDisplay", {"displayAnimType": "Fade"})],
            btns, key="Panel_" + group))
    menu = sc.obj("Menu", FULL, [("CanvasGroup", {}), ("ViewItemDisplay", {"displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}),
                                 ("DisplayWithSS", {"IsActive": True, "IsSameDisplay": False}),
                                 ("LinkMenuCtrl", {})], cats + [sc.obj("Panels", FULL, children=panels, key="Panels")],
                  key="Menu")

    # The pull-out list under the bear.
    cells = []
    for i, (name, sprite, tint, _, _) in enumerate(CLOTHES):
        k = "List/" + name
        cells.append(sc.obj(name, rect(70 + 140 * i, 0, 120, 110, anchorMin=[0, 0.5], anchorMax=[0, 0.5]), [image("Art/panel", [1, 0.97, 0.9, 1]),
                                                                     ("DragBtnCreater", {})], [
            sc.obj("prefab", rect(0, 0, 110, 100), [image(sprite, tint, False), ("GameObjectInfo", {"valueName": name}),
                                                     ("DragBtn", {"myTriggerCheck": {"targetTriggers": None}})],
                   key=k + "/prefab"),
            sc.obj("Picture", rect(0, 0, 90, 90), [image(sprite, tint, False)])], key=k))
    content = sc.obj("Items", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "position": [0, 0],
                               "size": [140 * len(CLOTHES), 110]}, children=cells, key="ListItems")
    viewport = sc.obj("Viewport", FULL, [("RectMask", {})], [content], key="ListViewport")
    bar = sc.obj("Bar", rect(0, -72, 560, 14), [image("Art/button", [0.6, 0.6, 0.7, 0.6]), ("Scrollbar", {})], key="ListBar")
    item_list = sc.obj("ItemList", rect(-40, -280, 600, 130), [
        image("Art/panel", [1, 1, 1, 0.75]), ("CanvasGroup", {}), ("ViewItemDisplay", {"displayAnimType": "Fade"}),
        ("DisplayWithSS", {"IsActive": True, "IsSameDisplay": False}),
        ("ScrollRect", {"horizontal": True, "vertical": False, "content": None, "viewport": None,
                        "horizontalScrollbar": None, "movementType": "Clamped"}),
        ("SampleScrollView2", {"m_content": None}), ("ScrollViewWithDragCreateBtn", {"triggerGameObject": None}),
        ("ScrollViewWithDressUpBtn", {})], [viewport, bar], key="ItemList")
    photo_hidden = [("CanvasGroup", {}), ("ViewItemDisplay", {"displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}),
                    ("DisplayWithSS", {"IsActive": True, "IsSameDisplay": False})]
    left = button(sc, "Left", -350, 0, 64, 64, "Art/circle", [0.98, 0.62, 0.68, 1], "<", key="Left", size=36)
    right = button(sc, "Right", 350, 0, 64, 64, "Art/circle", [0.98, 0.62, 0.68, 1], ">", key="Right", size=36)
    # Clear of the photo panel's buttons, which come up where the child's finger still is.
    finish = sc.obj("Finish", rect(410, -280, 100, 100), [image("Art/tick"), ("CanvasGroup", {}),
                                                         ("ViewItemDisplay", {"displayAnimType": "Scale"})], key="Finish")
    puff = effect_template(sc, "ChangePuff")

    # Wiring.
    bear_sw = bear["components"][3]["ChangeDisplayManager"]
    bear_sw.update({"content": R("Clothes"), "Association": R("Reflection"), "particlePrefab": R("ChangePuff")})
    reflection["components"][1]["ChangeDisplayManager"]["content"] = R("ReflClothes")
    for gi, (group, _, target, items) in enumerate(groups):
        for name, _, _ in items:
            o = find(menu, "Menu/%s/%s" % (group, name), sc)
            msg = o["components"][2]["ButtonWithEvent"]["clickMsg"]
            msg["TargetGO"], msg["value"] = R(target), R("Menu/%s/%s" % (group, name))
    menu["components"][3]["LinkMenuCtrl"] = {
        "class1Items": [R("Cat_Hats"), R("Cat_Clothes")], "class1ItemSelecteds": looks_on,
        "class1ItemUnSelecteds": looks_off, "class2Items": [R("Panel_Hats"), R("Panel_Clothes")]}
    for name, *_ in CLOTHES:
        p = find(item_list, "List/%s/prefab" % name, sc)
        p["components"][2]["DragBtn"]["myTriggerCheck"]["targetTriggers"] = [R("Bear")]
    comps = item_list["components"]
    comps[4]["ScrollRect"].update({"content": R("ListItems"), "viewport": R("ListViewport"), "horizontalScrollbar": R("ListBar")})
    comps[5]["SampleScrollView2"]["m_content"] = R("ListItems")
    comps[6]["ScrollViewWithDragCreateBtn"]["triggerGameObject"] = R("Bear")
    comps[7]["ScrollViewWithDressUpBtn"] = {
        "triggerGameObject": R("Bear"), "finishBtn": R("Finish"), "leftBtn": R("Left"), "rightBtn": R("Right"),
        "finEvent": [{"target": R("Menu"), "method": "Hide"},
                     {"target": victory_ref(), "method": "VictoryWithSrceenShotModel"}]}

    canvas_kids, roots = borrowed(level2)
    # The stage between the photo panel's buttons; over the frames, under the frame buttons.
    zoom_touch = sc.obj("ZoomArea", rect(0, 20, 700, 380), [image(None, [1, 1, 1, 0.01]), ("TouchAreaBase", {})], key="ZoomArea")
    zoom_slider = sc.obj("ZoomSlider", rect(590, 0, 50, 360), [image("Art/button", [1, 1, 1, 0.5]),
                                                               ("Slider", {"direction": "BottomToTop", "handleRect": None,
                                                                           "value": 0.5})], [
        sc.obj("Handle", rect(0, 0, 70, 70), [image("Art/circle", [1, 0.8, 0.35, 1])], key="ZoomHandle")], key="ZoomSlider")
    zoom_slider["components"][1]["Slider"]["handleRect"] = R("ZoomHandle")
    zoom_word = sc.obj("ZoomHint", rect(590, 215, 160, 50), [text("放大 Zoom", 26)])
    for o in canvas_kids:
        if o["name"] == "PhotoPanel":
            o["components"].append({"ScreenShotScale": {
                "peopleTrans": [R("Bear")], "bgTrans": [R("BgFar"), R("BgNear")],
                "ItemArray": [{"Item": R("Balloon"), "PosA": R("BalloonLow"), "PosB": R("BalloonHigh")}],
                "touchArea": R("ZoomArea"), "scaleSlider": R("ZoomSlider")}})
            group = o["children"][0]
            kids = group["children"]
            at = next(i for i, ch in enumerate(kids) if ch["name"] == "Frames") + 1
            group["children"] = kids[:at] + [zoom_touch] + kids[at:] + [zoom_slider, zoom_word]
        if o["name"] == "MarkEffect":
            o["components"][0]["MarkDisplayEffect"]["parent"] = R("Bear")
    title = sc.obj("Title", rect(0, 330, 420, 70), [text("衣柜 Wardrobe", 44)] + photo_hidden)
    item_list["children"] += [left, right]
    cam, canvas = camera_and_canvas(sc, [far, near, low, high, balloon, title, mirror, bear, menu, item_list,
                                         finish, puff, particles(sc)] + canvas_kids)
    start = sc.obj("Opening", transform={}, comps=[("MyGameStart", {
        "myMessage": {"TargetGO": R("ItemList"), "MessageName": "Play"}, "delayTime": 0.5})])
    return {"objects": [cam, canvas, start] + roots}


def find(o, key, sc):
    want = sc.ids[key]
    if o.get("id") == want:
        return o
    for ch in o.get("children", []):
        r = find(ch, key, sc)
        if r:
            return r
    return None


def place_in_build_list():
    """Each scene right after the one before it ("Wardrobe" after "Colouring")."""
    path = os.path.join(SCENES, "build_list.json")
    d = json.load(open(path, encoding="utf-8"))
    names = d["scenes"]
    for scene, after in (("Wardrobe", "Colouring"), ("DressUpGrid", "Wardrobe")):
        exists = os.path.exists(os.path.join(SCENES, scene + ".json"))
        if exists and scene not in names and after in names:
            names.insert(names.index(after) + 1, scene)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(d, ensure_ascii=False) + "\n")


def main():
    level2 = json.load(open(os.path.join(SCENES, "Level2.json"), encoding="utf-8"))
    for name, build in (("Wardrobe", wardrobe),):
        with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(build(level2), f, ensure_ascii=False, indent=1)
            f.write("\n")
    place_in_build_list()


if __name__ == "__main__":
    main()
