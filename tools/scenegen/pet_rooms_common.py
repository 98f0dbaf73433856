"""Helpers of the pet rooms' generators (tools/scenegen/pet_*.py), built on common.py's: the bedroom's
furniture (tools/scenegen/pet_furniture.py: progress bar, next and home buttons, room-finish bubble,
praise words, mark effect, particles, guide) built for every room so the rooms look and behave alike,
the room-finish bubble's offers, the rooms' round buttons and plated words, the pets' pictures and
puppets, and the scene's camera, canvas and tail."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402,F401 (the rooms take these from here too)
    RESOURCES, SCENES, Ids, at, button, camera, canvas, child, component, full, image, localized_text, msg, node, obj,
    path_ids, ref, stamped, text, typed, write_json)
import pet_furniture  # noqa: E402
# The pets' looks, the rooms' names, the sparkles' burst, a quiet picture and a named place, which the
# rooms take from here too.
from pet_furniture import INK, PET_TINTS, ROOMS, WHITE, burst, point, quiet  # noqa: E402,F401

REFERENCE = (1334, 750)


def pin(o, side):
    """Anchors an object placed on the 1334x750 reference to a side or corner of its parent ("l",
    "r", "t", "b", "tl", "br" ...), so that a 4:3 screen keeps it on the screen and a wide one keeps
    it at its edge."""
    r = o["rect"]
    if r.get("anchorMin", [0.5, 0.5]) != [0.5, 0.5]:
        return o  # anchored already where it was made
    ax = 0 if "l" in side else 1 if "r" in side else 0.5
    ay = 0 if "b" in side else 1 if "t" in side else 0.5
    x, y = r.get("position", [0, 0])
    dx, dy = round(-(ax - 0.5) * REFERENCE[0]), round(-(ay - 0.5) * REFERENCE[1])
    r["anchorMin"] = r["anchorMax"] = [ax, ay]
    r["position"] = [x + dx, y + dy]
    for c in o.get("components", []):  # a zoom moves the rectangle between anchored places
        zoom = c.get("ScaleController")
        for key in ("normalPos", "zoomPos") if zoom else ():
            if key in zoom:
                zoom[key] = [zoom[key][0] + dx, zoom[key][1] + dy] + zoom[key][2:]
    return o


def luminance(c):
    """Relative luminance of an sRGB colour (r, g, b in 0..1)."""
    lin = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in c[:3]]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def ink_on(back):
    """Dark words or white ones, whichever reads better on the colour behind them."""
    return INK if contrast(INK, back) >= contrast([1, 1, 1], back) else [1, 1, 1, 1]


def sparkle():
    return {"ParticleSystem": {"rateOverTime": 14, "startLifetime": 0.7, "startSpeed": 0.8, "startSize": [0.12, 0.25],
                               "maxParticles": 30, "sprite": "Particle/sparkle", "startColor": "#FFF6C0FF",
                               "playOnAwake": False, "sortingOrder": 20}}


PLATE = [1, 0.98, 0.94, 1]


def plate(ids, words, width, y=0, size=22):
    """Words on a light plate of their own: dark on light whatever lies behind them."""
    return [obj(ids, "Plate", at(0, y, width, size + 14), [quiet("Art/panel", PLATE)]),
            obj(ids, "Label", at(0, y, width - 8, size + 10), localized_text(words, size, INK))]


def icon_button(ids, name, pos, size, color, icon=None, icon_color=None, label=None, extra=(), sprite="Art/circle",
                active=True):
    """A round button (of the sprite given), with its icon and, when given, its words on a plate."""
    kids = []
    if icon:
        side = int(size * (0.56 if label else 0.62))
        kids.append(obj(ids, "Icon", at(0, 0, side, side), [quiet(icon, icon_color)]))
    if label:
        # Below the icon, across the button's lower edge, on its plate: it neither crosses the icon nor
        # leaves the round of a small button.
        kids += plate(ids, label, max(124, size + 12), -size // 2)
    return button(ids, name, at(pos[0], pos[1], size, size), sprite, color, comps=extra, children=kids, clicks=[],
                  active=active)


FURNITURE = list(pet_furniture.FURNITURE)


def furniture(ids, names=FURNITURE):
    """The bedroom's furniture, built for the room."""
    return [pet_furniture.FURNITURE[n](ids) for n in names]


def offers(ids, fur, rooms, row=None, slots_at=None):
    """The bubble's buttons: home first, then one per room (name, scene, icon, words[, icon tint]).
    With the room's row of offered rooms, the bubble offers all of them at once. slots_at: where the
    offers stand, when the bedroom's places would cover the room's own pet or words."""
    bubble = next(o for o in fur if o["name"] == "XiangFaKuang")
    home = child(bubble, "HouseOffer")
    rest = [c for c in bubble["children"] if not c["name"].endswith("Offer")]
    made = [pet_furniture.offer(ids, name, icon, words, *tint) for name, _, icon, words, *tint in rooms]
    bubble["children"] = [home] + made + rest
    ctrl = component(bubble, "XiangFaKuangCtrl")
    ctrl["btns"] = [ref(o) for o in [home] + made]
    ctrl["sceneNames"] = ["PetHouse"] + [r[1] for r in rooms]
    slots = [c for c in bubble["children"] if c["name"].startswith("Slot")]
    if row:
        ctrl["showNames"] = list(row)
        ctrl["showCount"] = len(row)
        while len(slots) < len(row):
            x, y = slots[-1]["rect"]["position"]
            extra = point(ids, "Slot%d" % len(slots), x + 260, y)
            bubble["children"].insert(bubble["children"].index(slots[-1]) + 1, extra)
            slots.append(extra)
        ctrl["showSlots"] = [ref(c) for c in slots]
    for c, pos in zip(slots, slots_at or ()):
        c["rect"]["position"] = list(pos)
    return bubble


NO_BANNER = ["start", "map", "pethouse", "卧室", "花园", "浴室", "厨房", "练歌", "练歌2", "换装", "照相"]


def tail(ids, manager, music="music_pethouse"):
    """The scene's start (the manager's Play), its no-banner list and its music."""
    return [
        node(ids, "GameStart", [{"MyGameStart": {"myMessage": msg(manager), "delayTime": 0.5}}]),
        node(ids, "NoBannerSceneList", [{"NoBannerSceneList": {"sceneNameList_NoBanner": NO_BANNER}}]),
        node(ids, "Music", [{"PlayBGMusic": {"BGMusic": music}}]),
    ]


def write(path, roots):
    """The room's file, with ids from the objects' paths, so adding one to a room moves no other's."""
    write_json(path, stamped({"objects": path_ids(roots)}))


def pet_picture(ids, name, kind, tint, size, face="face_happy", active=True, rect=None):
    """A pet with its face; face None: the face is a layer of the caller's (a blink, a mood)."""
    kids = [obj(ids, "Face", full(), [quiet("Art/PetHouse/" + face)])] if face else []
    return obj(ids, name, rect or at(0, 0, size, size), [quiet("Art/PetHouse/" + kind, tint)], kids, active=active)


def photos(ids, size, pos=(0, 0), face="face_happy"):
    """The stored pet's picture (PetTotalCtrl over one picture per pet)."""
    kids = [pet_picture(ids, "Photo%d" % i, k, t, size, face=face) for i, (k, t) in enumerate(PET_TINTS)]
    return obj(ids, "Pet", at(pos[0], pos[1], size, size), [{"PetTotalCtrl": {"petArray": [ref(k) for k in kids]}}],
               kids)


def puppet(ids, i, size):
    """One pet as a mood puppet: idle, eat and jump groups, each a puppet over its picture, and the
    happy and unhappy pictures."""
    kind, tint = PET_TINTS[i]

    def group(name, anim, tilt=0):
        return obj(ids, name, full(), [{"SkeletonPuppet": {"animations": [{"name": anim, "duration": 0.6}],
                                                           "playOnAwake": False}}],
                   [pet_picture(ids, "Picture", kind, tint, size,
                                rect=dict(full(), rotation=[0, 0, tilt]) if tilt else full())])

    idle, eat, jump = group("Idle", "idle"), group("Eat", "eat"), group("Jump", "jump", 25)
    anim = obj(ids, "Anim", full(), children=[idle, eat, jump])
    happy = pet_picture(ids, "Happy", kind, tint, size, rect=full())
    unhappy = pet_picture(ids, "Unhappy", kind, tint, size, face="face_upset", rect=full())
    normal = obj(ids, "Normal", full(), children=[happy, unhappy])
    return obj(ids, "Pet%d" % i, at(0, 0, size, size), [{"CanTingPetCtrl": {
        "animPack": ref(anim), "eatAnimParentTran": ref(eat), "idleAnimParentTran": ref(idle),
        "jumpAnimParentTran": ref(jump), "normalPack": ref(normal), "happyTran": ref(happy),
        "unhappyTran": ref(unhappy)}}], [anim, normal], active=False)


def puppets(ids, size, pos):
    """The three puppets, the chosen pet's shown (its children are the puppets)."""
    pups = [puppet(ids, i, size) for i in range(3)]
    return obj(ids, "Pets", at(pos[0], pos[1], size, size),
               [{"CanTingPetSelectCtrl": {"canTingPetCtrls": [ref(p) for p in pups]}}], pups)


# The offers of the bubbles: (name, scene, icon, words[, icon tint]).
LIANGE_OFFER = ("LianGeOffer", "练歌", "Art/PetHouse/note", ROOMS["singing"], [0.85, 0.4, 0.6, 1])
KITCHEN_OFFER = ("KitchenOffer", "厨房", "Art/plate", ROOMS["kitchen"], [0.95, 0.62, 0.4, 1])
PHOTO_OFFER = ("PhotoOffer", "照相", "Art/camera", ROOMS["photo"])
CHANGE_OFFER = ("ChangeOffer", "换装", "Art/DressUp/hat1", ROOMS["dressUp"])
