#!/usr/bin/env python3
"""Writes the pet house's changing room (换装):

    python3 tools/scenegen/pet_changing.py

The room builds the bedroom's furniture, with its words, from tools/scenegen/pet_furniture.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_common import (  # noqa: E402
    FURNITURE, INK, LIANGE_OFFER, PHOTO_OFFER, ROOMS, SCENES, Ids, at, icon_button, camera, canvas, full, furniture, image,
    localized_text, node, obj, offers, photos, pin, quiet, ref, tail, typed, write)
from marks import mark_faces, tab_mark, whole_mark  # noqa: E402

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "hats": ("帽子", "Hats"),
    "collars": ("项圈", "Collars"),
}


# (menu, words, switcher, its height on the pet, items): the hat on the top of the pet's head, the
# collar's band under its chin, round its neck.
DECOR = [("Hats", WORDS["hats"], "Hat", 120, [("Hat1", "Art/DressUp/hat1", None), ("Hat2", "Art/DressUp/hat2", None),
                                         ("Bow", "Art/DressUp/bow", None)]),
         ("Collars", WORDS["collars"], "Collar", -56, [("Collar1", "Art/PetHouse/collar", [1, 0.4, 0.45, 1]),
                                                    ("Collar2", "Art/PetHouse/collar", [0.4, 0.6, 1, 1])])]
PET = 300
# The mirror's pet: smaller, turned, a little faded as in glass.
MIRROR_PET = 140


def changing():
    ids = Ids(0)
    fur = furniture(ids, FURNITURE)
    # The menu has gone when the bubble comes: its offers stand where it was, clear of the pet's hat.
    offers(ids, fur, [LIANGE_OFFER, PHOTO_OFFER], row=["练歌", "照相"], slots_at=[(-250, 150), (-250, -40)])
    def decor_switchers(scale):
        out, kids_all = {}, []
        for group, _, target, y, decor in DECOR:
            kids = [obj(ids, n, at(0, 0, 150 * scale, (100 if target == "Hat" else 60) * scale), [quiet(sp, tint)],
                        active=False) for n, sp, tint in decor]
            kids_all += kids
            out[target] = obj(ids, target, at(0, y * scale, 160 * scale, 110 * scale), [{"ChangeDisplayManager": {}}], kids)
        return out, kids_all

    switchers, items = decor_switchers(1)
    # The mirror shows the pet in what it wears: each switcher passes its changes on to the mirror's.
    mirrored, mirrored_items = decor_switchers(MIRROR_PET / PET)
    for target, o in switchers.items():
        o["components"][0]["ChangeDisplayManager"]["Association"] = ref(mirrored[target])
    reflection = mark_faces(obj(ids, "Reflection", at(0, -30, MIRROR_PET, MIRROR_PET, scale=[-1, 1, 1]),
                                [{"CanvasGroup": {"alpha": 0.85, "blocksRaycasts": False}}],
                                [photos(ids, MIRROR_PET), *mirrored.values()]))
    # The pet's one face: its pictures come without one, and the blink shuts the content face's eyes.
    eyes_open = obj(ids, "Open", full(), [quiet("Art/PetHouse/face_happy")])
    eyes_shut = obj(ids, "Shut", full(), [quiet("Art/PetHouse/face_blink")], active=False)
    eyes = obj(ids, "Eyes", full(), [{"UIFrameAnim": {"imgs": [ref(eyes_open), ref(eyes_shut)], "autoStart": False,
                                                      "time": 0.12}}], [eyes_open, eyes_shut])
    pet = mark_faces(obj(ids, "Dressed", at(80, -40, PET, PET),
                         [{"HuanYiJianPetAnim": {"uIFrameAnim": typed(eyes, "UIFrameAnim")}}],
                         [photos(ids, PET, face=None), eyes, *switchers.values()]), eyes_open)
    cats, panels, on, off = [], [], [], []
    for gi, (group, word, target, _, decor) in enumerate(DECOR):
        btns = []
        for i, (n, sp, tint) in enumerate(decor):
            b = obj(ids, n, at(-60 + 120 * (i % 2), 120 - 120 * (i // 2), 110, 110), [
                image("Art/panel", [1, 0.97, 0.9, 1]), {"GameObjectInfo": {"valueName": n}}],
                [obj(ids, "Picture", at(0, 0, 86, 86), [quiet(sp, tint)])])
            b["components"].insert(2, {"ButtonWithEvent": {"clickMsg": {
                "TargetGO": ref(switchers[target]), "MessageName": "ChangeDisplay", "value": ref(b)}}})
            btns.append(b)
        # The hats are open on arrival, as their lit category shows.
        panels.append(pin(obj(ids, "Panel_" + group, at(-465, -20, 280, 420), [
            quiet("Art/panel", [1, 1, 1, 0.6]), {"CanvasGroup": {}},
            {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": gi != 0, "ShowAtStart": gi == 0}}],
            btns), "l"))
        on.append(obj(ids, "On", full(), [quiet("Art/button", [1, 0.75, 0.35, 1]), tab_mark(panels[-1])], active=gi == 0))
        off.append(obj(ids, "Off", full(), [quiet("Art/button", [0.8, 0.8, 0.85, 1])], active=gi != 0))
        cats.append(pin(obj(ids, "Cat_" + group, at(-420 + 150 * gi, 250, 140, 64),
                            [image(None, [1, 1, 1, 0.01]), {"Button": {"onClick": []}}],
                            [on[-1], off[-1], obj(ids, "Label", full(), localized_text(word, 24, INK))]), "l"))
    menu = obj(ids, "Menu", full(), [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                     {"LinkMenuCtrl": {
        "class1Items": [ref(c) for c in cats], "class1ItemSelecteds": [ref(o) for o in on],
        "class1ItemUnSelecteds": [ref(o) for o in off], "class2Items": [typed(p, "ViewItemDisplay") for p in panels]}}],
        [*cats, obj(ids, "Panels", full(), children=panels)])
    fin = pin(icon_button(ids, "FinBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/tick", None,
                     extra=[{"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False,
                                                 "ShowAtStart": True}}]), "br")
    room = obj(ids, "Room", full(), children=[
        obj(ids, "Wall", full(), [quiet(None, [0.98, 0.88, 0.92, 1])]),
        obj(ids, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 180]},
            [quiet(None, [0.85, 0.7, 0.75, 1])]),
        obj(ids, "Mirror", at(355, 60, 180, 270), [quiet("Art/PetHouse/mirror"), whole_mark()], [reflection]),
        obj(ids, "Label", at(0, 330, 400, 40), localized_text(ROOMS["dressUp"], 30, INK)),
    ])
    # The home button and the menu at the left edge step in from the notch strip of a notched screen.
    home = next(o for o in fur if o["name"] == "HomeBtn")
    for o in [home] + cats + panels:
        o["components"].append({"UIMargin": {"direction": "Left"}})
    cam = camera(ids, [0.98, 0.88, 0.92, 1])
    manager = node(ids, "HuanYiJian", [
        {"DisplaySL": {"keyName": "换装", "AutoLoad": True,
                       "displayParents": [ref(o) for g in DECOR for o in (switchers[g[2]], mirrored[g[2]])],
                       "displayItems": [ref(o) for o in items + mirrored_items]}}])
    manager["components"].append({"HuanYiJianGameManager": {
        "linkMenuCtrl": typed(menu, "LinkMenuCtrl"), "displaySL": typed(manager, "DisplaySL"),
        "FinBtn": typed(fin, "Button")}})
    roots = [cam, canvas(ids, cam, [room, pet, menu, fin, *fur]), manager, *tail(ids, manager)]
    write(os.path.join(SCENES, "换装.json"), roots)


if __name__ == "__main__":
    changing()
