#!/usr/bin/env python3
"""Writes the pet house's photo room (照相):

    python3 tools/scenegen/pet_photo.py

Run tools/scenegen/pethouse_words.py first: the room takes the bedroom's furniture and its words."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_common import (  # noqa: E402
    CHANGE_OFFER, FULL, FURNITURE, KITCHEN_OFFER, R, ROOMS, SCENES, adopt, at, burst, button, camera, canvas,
    furniture, img, obj, offers, photos, pin, say, tail, write)

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "light": ("灯光", "Light"),
    "sparkle": ("特效", "Sparkle"),
}


def scene_canvas_child(scene, name):
    with open(os.path.join(SCENES, scene + ".json"), encoding="utf-8") as f:
        d = json.load(f)
    canvas = next(o for o in d["objects"] if o["name"] == "Canvas")
    return d, next(c for c in canvas["children"] if c["name"] == name)


def photo_dressup():
    """The entity dress-up of the dress-up scene, its model the shown pet; the room's buttons lead on."""
    _, src = scene_canvas_child("DressUp", "DressUp")
    src = json.loads(json.dumps(src))
    comps = []
    for c in src["components"]:
        if "DressUpSystemCreate2" in c:
            system = c["DressUpSystemCreate2"]
            system.pop("finEvent", None)
            system.pop("finishBtn", None)
            comps.append(c)
    src["components"] = comps
    # The story game's crown and the level's finish stay in the dress-up scene.
    src["children"] = [c for c in src["children"] if c["name"] not in ("Finish", "Crown")]
    dress = adopt(src, "d")
    model = next(c for c in dress["children"] if c["name"] == "Model")
    # The pet's close-up beside its place: the dress-up scene's own brings a bear's head down under its lists.
    model["components"][0]["ScaleController"]["zoomPos"] = [-200, -110, 0]
    model["children"] = [photos("photo", 300, (0, 20))] + [c for c in model["children"]
                                                             if c["name"] not in ("Body", "Head")]
    by = {c["name"]: c for c in dress["children"]}
    for name, side in (("HideAll", "l"), ("Model", "l"), ("Tool_Hair", "l"), ("Class1View", "tr"), ("Class2View", "r"),
                       ("ShowClass", "tr"), ("ListHide", "r"), ("ListShow", "r"), ("ListTogglePos", "r")):
        pin(by[name], side)
    for tool in by["Tools"]["children"]:
        pin(tool, "l")
    # The dressing tools go while the photo panel is open: the stage shows the dressed pet only.
    tools = [c for c in dress["children"] if c["name"] in ("HideAll", "Tool_Hair", "Tools", "ShowClass", "ListHide",
                                                            "ListShow", "ListTogglePos", "Class1View", "Class2View")]
    group = obj("DressTools", FULL, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade",
                                                                               "HideAtStart": False}},
                                     {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}], tools,
                key="dressTools")
    dress["children"] = [c for c in dress["children"] if c not in tools]
    dress["children"].insert(1, group)
    return dress


def photo_panel():
    d, panel = scene_canvas_child("Level2", "PhotoPanel")
    _, preview = scene_canvas_child("Level2", "Preview")
    capture = next(o for o in d["objects"] if o["name"] == "Capture")
    panel = adopt(panel, "l")
    # The room's own next arrow closes the panel and goes on: no tick of its own over it.
    for group in panel["children"]:
        group["children"] = [c for c in group["children"] if c["name"] != "Done"]
    return panel, adopt(preview, "l"), adopt(capture, "l")


def photo_stage():
    lights = [obj("Spot%d" % i, at(x, 120, 220, 560, rotation=[0, 0, r]),
                  [img("Art/PetHouse/glow", [1, 0.95, 0.6, 0.45])], key="spot%d" % i)
              for i, (x, r) in enumerate([(-320, -18), (0, 0), (320, 18)])]
    effects = [obj("Effect%d" % i, at(0, 150, 10), [burst(c, 40, 3)], key="effect%d" % i)
               for i, c in enumerate(["#FFE9A0FF", "#FFB0D0FF", "#A0E0FFFF"])]
    crowd = obj("Crowd", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 120]}, [], [
        obj("Fan%d" % i, at(-560 + 160 * i, 60, 110), [img("Art/circle", [0.25, 0.2, 0.35, 1])]) for i in range(8)])
    return obj("Stage", FULL, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
                               {"Lv5BiaoYanCtrl": {"guangGOArray": [R("spot%d" % i) for i in range(3)],
                                                   "liZiArray": [R("effect%d" % i) for i in range(3)],
                                                   "guangBtn": R("lightBtn", "Button"),
                                                   "liZiBtn": R("effectBtn", "Button")}}], [
        *lights, *effects, crowd,
        # On the right: the photo panel's frame buttons take the left edge.
        pin(button("LightBtn", (560, 130), 100, [1, 0.85, 0.3, 1], "Art/sun", None, WORDS["light"], key="lightBtn"), "r"),
        pin(button("EffectBtn", (560, -20), 100, [0.6, 0.75, 1, 1], "Art/star", None, WORDS["sparkle"], key="effectBtn"),
            "r"),
    ], key="photoStage")


def photo_flashes():
    slots = [obj("Slot%d" % i, at(x, y), key="flashSlot%d" % i)
             for i, (x, y) in enumerate([(-380, 170), (380, 180), (-120, -230), (200, -220)])]
    return obj("Flashes", FULL, [{"Lv5FlashCtrl": {"flashImage": R("flash"), "slots": [R("flashSlot%d" % i)
                                                                                       for i in range(4)]}}], [
        *slots, obj("Flash", at(0, 0, 120), [img("Art/star", [1, 1, 0.85, 1]), {"CanvasGroup": {}}], key="flash")])


def photo():
    fur = furniture("f", FURNITURE)
    offers(fur, "f", [CHANGE_OFFER, KITCHEN_OFFER, ("BedroomOffer", "卧室", "Art/PetHouse/bedroom", ROOMS["bedroom"])],
           row=["换装", "厨房", "卧室"])
    dress = photo_dressup()
    panel, preview, capture = photo_panel()
    bg = obj("Backdrop", FULL, [img(None, [0.3, 0.22, 0.4, 1])])
    # Beside the home button; it gives way to the photo panel's own words in photo mode.
    title = pin(obj("Title", at(-457, 330, 150, 50), [*say(ROOMS["photo"], 28, [1, 1, 1, 1]), {"CanvasGroup": {}},
                                                       {"ViewItemDisplay": {"displayAnimType": "Fade",
                                                                            "HideAtStart": False}},
                                                       {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}]),
                "tl")
    btns = [pin(button("NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None, key="photoNext"), "br"),
            pin(button("BackBtn", (-575, -290), 110, [0.95, 0.6, 0.4, 1], "Art/PetHouse/back", None, key="photoBack"), "bl"),
            pin(button("NextBtn2", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None, key="photoNext2"),
                "br")]
    roots = [camera([0.3, 0.22, 0.4, 1]),
             canvas([bg, photo_stage(), title, dress, photo_flashes(), *btns, panel, preview, *fur])]
    roots.append(obj("PaiZhao", None, [{"PaiZhaoGameManager": {
        "dressUpSystem": R(dress["_key"], "DressUpSystemCreate2"), "nextBtn": R("photoNext", "Button"),
        "screenShotManager": R(panel["_key"], "ScreenShotManager"), "backBtn": R("photoBack", "Button"),
        "nextBtn2": R("photoNext2", "Button"), "biaoYanCtrl": R("photoStage", "Lv5BiaoYanCtrl"),
        "scaleController": R(next(c for c in dress["children"] if c["name"] == "Model")["_key"], "ScaleController")}}],
                     key="paiZhao"))
    roots.append(capture)
    roots += tail("paiZhao", "照相")
    write(os.path.join(SCENES, "照相.json"), roots)


if __name__ == "__main__":
    photo()
