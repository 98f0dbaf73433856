#!/usr/bin/env python3
"""Writes the pet house's map (PetHouse): the house with a button per room, the pet of the house in its
living room, the paw that opens the pet choice, and the way back to the game's map:

    python3 tools/scenegen/pet_house.py

The positions are those of the 1334x750 reference; on a 4:3 screen the canvas is 1000 wide, so what
stands whole reaches no further than 500 from the middle unless it is pinned to its edge (the sun, the
photo and dress-up buttons, the back button)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    SCENES, Ids, at, camera, call, full, image, localized_text, msg, obj, path_ids, ref, stamped, write_json)
from pet_rooms_common import PET_TINTS, ROOMS  # noqa: E402
from marks import mark_faces  # noqa: E402

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "title": ("宠物小屋", "Pet House"),
    "music": ("音乐", "Music"),
    "choosePet": ("选一只宠物", "Choose your pet"),
}

WHITE = [1, 1, 1, 1]
CLOUD = [1, 1, 1, 0.95]

# The rooms' buttons, in the order the house's manager opens them: (object, scene, icon, icon height,
# words, colour). The colours are deep enough for their white labels (3.4:1 or better).
BIG_ROOMS = [
    ("BedroomBtn", "卧室", "Art/PetHouse/bedroom", 125, ROOMS["bedroom"], [0.3, 0.32, 0.6, 1], (-345, 60)),
    ("GardenBtn", "花园", "Art/sun", 110, ROOMS["garden"], [0.3, 0.58, 0.33, 1], (-115, 60)),
    ("BathroomBtn", "浴室", "Art/duck", 110, ROOMS["bathroom"], [0.28, 0.53, 0.8, 1], (115, 60)),
    ("KitchenBtn", "厨房", "Art/plate", 110, ROOMS["kitchen"], [0.82, 0.44, 0.24, 1], (345, 60)),
    ("SingingBtn", "练歌", "Art/PetHouse/note", 110, ROOMS["singing"], [0.85, 0.4, 0.6, 1], (-345, -155)),
    ("MusicBtn", "练歌2", "Art/PetHouse/note2", 110, WORDS["music"], [0.55, 0.45, 0.85, 1], (345, -155)),
]
# The two small ones stand in the lower corners, on the grass beside the house.
CORNER_ROOMS = [
    ("PhotoBtn", "照相", "Art/camera", ROOMS["photo"], [0.35, 0.55, 0.75, 1], [0, 0], (97, 80)),
    ("ChangingBtn", "换装", "Art/DressUp/hat1", ROOMS["dressUp"], [0.78, 0.36, 0.66, 1], [1, 0], (-97, 80)),
]

PET_NAMES = ["Dog0", "Dog1", "Cat"]


def quiet(sprite=None, color=None):
    """A picture that takes no touches."""
    return image(sprite, color, ray=False)


def room_button(ids, name, icon, icon_size, words, colour, pos, size, label_size, label_y, font, anchor=None):
    rect = at(pos[0], pos[1], *size)
    if anchor:
        rect = {"anchorMin": anchor, "anchorMax": anchor, **rect}
    return obj(ids, name, rect, [image("Art/panel", colour), {"Button": {"onClick": []}}], [
        obj(ids, "Icon", at(0, 12, *icon_size), [quiet(icon)]),
        obj(ids, "Label", at(0, label_y, *label_size), localized_text(words, font, WHITE)),
    ])


def rooms(ids):
    big = [room_button(ids, name, icon, (150, h), words, colour, pos, (200, 150), (200, 40), -52, 26)
           for name, _, icon, h, words, colour, pos in BIG_ROOMS]
    corner = [room_button(ids, name, icon, (110, 80), words, colour, pos, (150, 120), (150, 36), -42, 22, anchor)
              for name, _, icon, words, colour, anchor, pos in CORNER_ROOMS]
    return obj(ids, "Rooms", full(), children=big + corner)


def pet(ids, name, kind, tint, size, comps=()):
    """A pet's picture with its face over it."""
    return obj(ids, name, at(0, 0, size, size), [quiet("Art/PetHouse/" + kind, tint), *comps],
               [obj(ids, "Face", full(), [quiet("Art/PetHouse/face_happy")])])


def pets(ids):
    """The pet of the house, breathing: the manager shows the one chosen."""
    breath = {"UIScaleAnim": {"scaleMin": [1, 1, 1], "scaleMax": [1.03, 1.06, 1], "durationMin": 0.9,
                              "durationMax": 1.2, "autoStart": True}}
    return obj(ids, "Pets", at(0, -170, 260, 260),
               children=[mark_faces(pet(ids, name, kind, tint, 230, [breath]))
                         for name, (kind, tint) in zip(PET_NAMES, PET_TINTS)])


def pet_select(ids):
    """The choice of pet, over a dim: a round button per pet and a close button."""
    choices = [mark_faces(obj(ids, "Pet%dBtn" % i, at(x, -30, 240, 240), [image("Art/circle", [0.93, 0.9, 1, 1]),
                                                                           {"Button": {"onClick": []}}],
                              [pet(ids, "Pet", kind, tint, 200)]))
               for i, (x, (kind, tint)) in enumerate(zip((-280, 0, 280), PET_TINTS))]
    close = obj(ids, "CloseBtn", at(420, 175, 84, 84),
                [image("Art/PetHouse/close", WHITE), {"Button": {"onClick": []}}])
    panel = obj(ids, "Panel", at(0, 0, 960, 460), [quiet("Art/panel", [1, 0.97, 0.9, 1])], [
        obj(ids, "Title", at(0, 170, 700, 70), localized_text(WORDS["choosePet"], 40, [0.4, 0.25, 0.5, 1])),
        *choices, close])
    return obj(ids, "PetSelect", full(), [
        {"ViewItemDisplay": {"displayAnimType": "Scale"}},
        {"PetSelectView": {"selectBtns": [ref(c) for c in choices], "closeBtn": ref(close)}}], [
        obj(ids, "Dim", full(), [image(color=[0, 0, 0, 0.5])]),
        panel])


def back_button(ids):
    back = obj(ids, "BackBtn", {"anchorMin": [0, 1], "anchorMax": [0, 1], **at(67, -75, 100, 100)},
               [image("Art/circle", [0.35, 0.7, 0.95, 1])], [
                   obj(ids, "Arrow", at(-4, 0, 64, 48), [quiet("Art/PetHouse/back")])])
    back["components"] += [{"Button": {"onClick": [{**call(back, "ToScence"), "arg": "Map"}]}}, {"SceneChangeCtrl": {}}]
    return back


def scene():
    ids = Ids(0)
    cam = camera(ids, [0.62, 0.85, 1, 1])
    canvas = obj(ids, "Canvas", None, [{"Canvas": {"renderMode": "Camera", "worldCamera": ref(cam)}},
                                       {"CanvasScaler": {}}, {"PointerReceiver": {}}])
    house = rooms(ids)
    pet_row = pets(ids)
    change_pet = obj(ids, "ChangePetBtn", at(215, -300, 130, 130),
                     [image("Art/circle", [0.98, 0.7, 0.3, 1]), {"Button": {"onClick": []}}],
                     [obj(ids, "Paw", at(0, 0, 90, 90), [quiet("Art/PetHouse/paw", [0.55, 0.32, 0.15, 1])])])
    choice = pet_select(ids)
    canvas["children"] = [
        obj(ids, "Sky", full(), [quiet(color=[0.62, 0.85, 1, 1])]),
        # The sun in the top right corner, as the back button is in the left one: on a 4:3 screen too it
        # stands clear of the roof's chimney (240 to 317 across) and of the cloud on its side, which
        # lies below it on the roof's slope, as the cloud on the left does.
        obj(ids, "Sun", {"anchorMin": [1, 1], "anchorMax": [1, 1], **at(-75, -75, 120, 120)}, [quiet("Art/sun")]),
        obj(ids, "Cloud0", at(-250, 310, 220, 110), [quiet("Art/cloud", CLOUD)]),
        obj(ids, "Cloud1", at(380, 170, 220, 110), [quiet("Art/cloud", CLOUD)]),
        obj(ids, "Cloud2", at(-380, 190, 220, 110), [quiet("Art/cloud", CLOUD)]),
        obj(ids, "Grass", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 150]},
            [quiet(color=[0.5, 0.78, 0.42, 1])]),
        obj(ids, "Roof", at(0, 222, 990, 190), [quiet("Art/PetHouse/roof", [0.88, 0.32, 0.3, 1])]),
        obj(ids, "Walls", at(0, -55, 960, 440), [quiet("Art/panel", [1, 0.94, 0.8, 1])]),
        house,
        obj(ids, "LivingRoom", at(0, -155, 420, 200), [quiet("Art/panel", [0.98, 0.85, 0.65, 1])]),
        pet_row,
        change_pet,
        obj(ids, "Title", at(0, 330, 600, 70), localized_text(WORDS["title"], 44, [0.3, 0.2, 0.45, 1])),
        back_button(ids),
        choice,
    ]
    manager = {"id": ids(), "name": "MapManager2", "components": [{"MapManager2": {
        "btns": [ref(b) for b in house["children"]],
        "sceneNames": [r[1] for r in BIG_ROOMS + CORNER_ROOMS],
        "petSelectView": ref(choice), "petArray": [ref(p) for p in pet_row["children"]],
        "petSelectViewShowBtn": ref(change_pet)}}]}
    tail = [
        manager,
        {"id": ids(), "name": "GameStart", "components": [{"MyGameStart": {"myMessage": msg(manager),
                                                                           "delayTime": 0.5}}]},
        {"id": ids(), "name": "NoBannerSceneList", "components": [{"NoBannerSceneList": {
            "sceneNameList_NoBanner": ["start", "map", "pethouse", "卧室", "花园", "浴室"]}}]},
        {"id": ids(), "name": "Music", "components": [{"PlayBGMusic": {"BGMusic": "music_pethouse"}}]},
    ]
    write_json(os.path.join(SCENES, "PetHouse.json"), stamped({"objects": path_ids([cam, canvas] + tail)}))


if __name__ == "__main__":
    scene()
