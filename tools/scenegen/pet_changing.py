#!/usr/bin/env python3
"""Writes the pet house's changing room (换装):

    python3 tools/scenegen/pet_changing.py

Run tools/scenegen/pet_bedroom.py first: the room takes the bedroom's furniture and its words."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_common import (  # noqa: E402
    FULL, FURNITURE, LIANGE_OFFER, PHOTO_OFFER, R, ROOMS, SCENES, at, button, camera, canvas, furniture, img, obj,
    offers, photos, pin, say, tail, write)

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "hats": ("帽子", "Hats"),
    "collars": ("项圈", "Collars"),
}


DECOR = [("Hats", WORDS["hats"], "Hat", 120, [("Hat1", "Art/DressUp/hat1", None), ("Hat2", "Art/DressUp/hat2", None),
                                         ("Bow", "Art/DressUp/bow", None)]),
         ("Collars", WORDS["collars"], "Collar", -70, [("Collar1", "Art/ring", [1, 0.4, 0.45, 1]),
                                                   ("Collar2", "Art/ring", [0.4, 0.6, 1, 1])])]


def changing():
    fur = furniture("f", FURNITURE)
    # The menu has gone when the bubble comes: its offers stand where it was, clear of the pet's hat.
    offers(fur, "f", [LIANGE_OFFER, PHOTO_OFFER], row=["练歌", "照相"], slots_at=[(-250, 150), (-250, -40)])
    switchers = []
    for group, _, target, y, items in DECOR:
        kids = [obj(n, at(0, 0, 150, 100 if target == "Hat" else 60), [img(sp, tint)], key="decor" + n, active=False)
                for n, sp, tint in items]
        switchers.append(obj(target, at(0, y, 160, 110), [{"ChangeDisplayManager": {}}], kids, key="switch" + target))
    # The pet's one face: its pictures come without one, and the blink shuts the content face's eyes.
    eyes = obj("Eyes", FULL, [{"UIFrameAnim": {"imgs": [R("eyesOpen"), R("eyesShut")], "autoStart": False,
                                               "time": 0.12}}], [
        obj("Open", FULL, [img("Art/PetHouse/face_happy")], key="eyesOpen"),
        obj("Shut", FULL, [img("Art/PetHouse/face_blink")], key="eyesShut", active=False)], key="eyes")
    pet = obj("Dressed", at(80, -40, 300), [{"HuanYiJianPetAnim": {"uIFrameAnim": R("eyes", "UIFrameAnim")}}],
              [photos("change", 300, face=None), eyes, *switchers], key="dressed")
    cats, panels, on, off = [], [], [], []
    for gi, (group, word, target, _, items) in enumerate(DECOR):
        cats.append(pin(obj("Cat_" + group, at(-420 + 150 * gi, 250, 140, 64), [img(None, [1, 1, 1, 0.01], ray=True),
                                                                              {"Button": {"onClick": []}}], [
            obj("On", FULL, [img("Art/button", [1, 0.75, 0.35, 1])], key="cat%sOn" % group, active=gi == 0),
            obj("Off", FULL, [img("Art/button", [0.8, 0.8, 0.85, 1])], key="cat%sOff" % group, active=gi != 0),
            obj("Label", FULL, say(word, 24))], key="cat" + group), "l"))
        on.append(R("cat%sOn" % group))
        off.append(R("cat%sOff" % group))
        btns = [obj(n, at(-60 + 120 * (i % 2), 120 - 120 * (i // 2), 110), [
            img("Art/panel", [1, 0.97, 0.9, 1], ray=True), {"GameObjectInfo": {"valueName": n}},
            {"ButtonWithEvent": {"clickMsg": {"TargetGO": R("switch" + target), "MessageName": "ChangeDisplay",
                                              "value": R("menu" + n)}}}],
            [obj("Picture", at(0, 0, 86), [img(sp, tint)])], key="menu" + n) for i, (n, sp, tint) in enumerate(items)]
        panels.append(pin(obj("Panel_" + group, at(-465, -20, 280, 420), [img("Art/panel", [1, 1, 1, 0.6]),
                                                                         {"CanvasGroup": {}},
                                                                         {"ViewItemDisplay": {"displayAnimType": "Fade"}}],
                              btns, key="panel" + group), "l"))
    menu = obj("Menu", FULL, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"LinkMenuCtrl": {
        "class1Items": [R("cat" + g[0]) for g in DECOR], "class1ItemSelecteds": on, "class1ItemUnSelecteds": off,
        "class2Items": [R("panel" + g[0], "ViewItemDisplay") for g in DECOR]}}],
        [*cats, obj("Panels", FULL, [], panels)], key="menu")
    fin = pin(button("FinBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/tick", None, key="finBtn",
                     extra=[{"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False,
                                                 "ShowAtStart": True}}]), "br")
    room = obj("Room", FULL, [], [
        obj("Wall", FULL, [img(None, [0.98, 0.88, 0.92, 1])]),
        obj("Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 180]},
            [img(None, [0.85, 0.7, 0.75, 1])]),
        obj("Mirror", at(355, 60, 180, 270), [img("Art/PetHouse/mirror")]),
        obj("Label", at(0, 330, 400, 40), say(ROOMS["dressUp"], 30)),
    ])
    roots = [camera([0.98, 0.88, 0.92, 1]), canvas([room, pet, menu, fin, *fur])]
    items = [R("decor" + n) for _, _, _, _, its in DECOR for n, _, _ in its]
    roots.append(obj("HuanYiJian", None, [
        {"DisplaySL": {"keyName": "换装", "AutoLoad": True,
                       "displayParents": [R("switch" + g[2]) for g in DECOR], "displayItems": items}},
        {"HuanYiJianGameManager": {"linkMenuCtrl": R("menu", "LinkMenuCtrl"), "displaySL": R("huanYiJian", "DisplaySL"),
                                   "FinBtn": R("finBtn", "Button")}}], key="huanYiJian"))
    roots += tail("huanYiJian", "换装")
    write(os.path.join(SCENES, "换装.json"), roots)


if __name__ == "__main__":
    changing()
