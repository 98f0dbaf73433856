"""The keyed helpers of the pet rooms' generators not yet on pet_rooms_common.py's (common.py's): objects named by key while building and
given ids in file order at the end, the bedroom's furniture (tools/scenegen/pet_furniture.py: progress
bar, next and home buttons, room-finish bubble, praise words, mark effect, particles, guide) built for
every room so the rooms look and behave alike, the room-finish bubble's offers, and the pets' pictures
and puppets. Texts and paths are common.py's; the rooms' texts default to their ink and size 28."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402,F401 (the rooms take the paths from here)
    RESOURCES, SCENES, Ids, generated_by, image, localize, localized_text, path_ids, write_json)
import pet_furniture  # noqa: E402
# The pets' looks, the rooms' names and the sparkles' burst, which the rooms take from here too.
from pet_furniture import INK, PET_TINTS, ROOMS, burst  # noqa: E402,F401

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


class Ref:
    def __init__(self, key, type_name=None):
        self.key, self.type_name = key, type_name


def R(key, type_name=None):
    return Ref(key, type_name)


def obj(name, rect=None, comps=(), kids=(), key=None, active=True, transform=None):
    o = {"name": name, "_key": key}
    if not active:
        o["active"] = False
    if transform is not None:
        o["transform"] = transform
    elif rect is not None:
        o["rect"] = rect
    o["components"] = list(comps)
    o["children"] = [k for k in kids if k is not None]
    return o


def at(x, y, w=None, h=None, **extra):
    r = {"position": [x, y]}
    if w is not None:
        r["size"] = [w, h if h is not None else w]
    r.update(extra)
    return r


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
    for c in o["components"]:  # a zoom moves the rectangle between anchored places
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


def img(sprite=None, color=None, ray=False):
    return image(sprite, color, ray)


def text(t, size=28, color=INK):
    return {"Text": {"text": t, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}}


def say(words, size=28, color=INK):
    """The components of a text that shows words, (Chinese, English), in the current language."""
    return localized_text(words, size, color)


def sparkle():
    return {"ParticleSystem": {"rateOverTime": 14, "startLifetime": 0.7, "startSpeed": 0.8, "startSize": [0.12, 0.25],
                               "maxParticles": 30, "sprite": "Particle/sparkle", "startColor": "#FFF6C0FF",
                               "playOnAwake": False, "sortingOrder": 20}}


PLATE = [1, 0.98, 0.94, 1]


def plate(words, width, y=0, size=22):
    """Words on a light plate of their own: dark on light whatever lies behind them."""
    return [obj("Plate", at(0, y, width, size + 14), [img("Art/panel", PLATE)]),
            obj("Label", at(0, y, width - 8, size + 10), say(words, size))]


def button(name, pos, size, color, icon=None, icon_color=None, label=None, key=None, extra=(), sprite="Art/circle",
           active=True):
    kids = []
    if icon:
        kids.append(obj("Icon", at(0, 0, int(size * (0.56 if label else 0.62))), [img(icon, icon_color)]))
    if label:
        # Below the icon, across the button's lower edge, on its plate: it neither crosses the icon nor
        # leaves the round of a small button.
        kids += plate(label, max(124, size + 12), -size // 2)
    return obj(name, at(pos[0], pos[1], size), [img(sprite, color, ray=True), {"Button": {"onClick": []}}, *extra], kids,
               key=key, active=active)


class Built:
    """Gives ids in file order and turns every Ref into {"ref": id}."""

    def __init__(self):
        self.ids, self.next = {}, 1

    def number(self, o):
        o["id"] = self.next
        self.next += 1
        if o.get("_key"):
            if o["_key"] in self.ids:
                raise SystemExit("key used twice: " + o["_key"])
            self.ids[o["_key"]] = o["id"]
        for c in o["children"]:
            self.number(c)

    def resolve(self, v):
        if isinstance(v, Ref):
            if v.key not in self.ids:
                raise SystemExit("no object keyed " + v.key)
            r = {"ref": self.ids[v.key]}
            if v.type_name:
                r["type"] = v.type_name
            return r
        if isinstance(v, dict):
            return {k: self.resolve(x) for k, x in v.items()}
        if isinstance(v, list):
            return [self.resolve(x) for x in v]
        return v

    def finish(self, o):
        out = {"id": o["id"], "name": o["name"]}
        for k in ("tag", "active", "layer", "transform", "rect"):
            if k in o:
                out[k] = o[k]
        if o["components"]:
            out["components"] = [self.resolve(c) for c in o["components"]]
        if o["children"]:
            out["children"] = [self.finish(c) for c in o["children"]]
        return out


def write(path, roots):
    b = Built()
    for r in roots:
        b.number(r)
    # Ids from the objects' paths, so adding one to a room moves no other's.
    doc = path_ids([b.finish(r) for r in roots])
    write_json(path, {"comment": generated_by(), "objects": doc})


# The bedroom's furniture, built for the room and keyed "<prefix><id>" so two copies never clash.
def adopt(o, prefix):
    def conv(v):
        if isinstance(v, dict):
            if set(v.keys()) <= {"ref", "type", "index"} and "ref" in v and isinstance(v["ref"], (int, str)):
                return R(prefix + str(v["ref"]), v.get("type"))
            return {k: conv(x) for k, x in v.items()}
        if isinstance(v, list):
            return [conv(x) for x in v]
        return v

    out = {k: v for k, v in o.items() if k not in ("id", "children", "components")}
    out["_key"] = prefix + str(o["id"])
    out["components"] = [conv(c) for c in o.get("components", [])]
    out["children"] = [adopt(c, prefix) for c in o.get("children", [])]
    return out


def furniture(prefix, names):
    ids = Ids(0)
    return [adopt(pet_furniture.FURNITURE[n](ids), prefix) for n in names]


FURNITURE = list(pet_furniture.FURNITURE)


def offers(fur, prefix, rooms, row=None, slots_at=None):
    """The bubble's buttons: home first, then one per room (name, scene, icon, words). With the room's row
    of offered rooms, the bubble offers all of them at once. slots_at: where the offers stand, when the
    bedroom's places would cover the room's own pet or words."""
    bubble = next(o for o in fur if o["name"] == "XiangFaKuang")
    home = next(c for c in bubble["children"] if c["name"] == "HouseOffer")
    template = next(c for c in bubble["children"] if c["name"] == "BedroomOffer")
    rest = [c for c in bubble["children"] if not c["name"].endswith("Offer")]
    made = []
    for name, scene, icon, label, *tint in rooms:
        o = json.loads(json.dumps(template, default=lambda r: {"__ref": [r.key, r.type_name]}))
        o = revive(o)
        o["name"] = name
        o["_key"] = prefix + name
        for c in o["children"]:
            c["_key"] = None
            if c["name"] == "Icon":
                c["components"][0]["Image"]["sprite"] = icon
                if tint:
                    c["components"][0]["Image"]["color"] = tint[0]
            if c["name"] == "Label":
                localize(c, label)
        made.append(o)
    bubble["children"] = [home] + made + rest
    ctrl = bubble["components"][0]["XiangFaKuangCtrl"]
    ctrl["btns"] = [R(home["_key"])] + [R(m["_key"]) for m in made]
    ctrl["sceneNames"] = ["PetHouse"] + [r[1] for r in rooms]
    if row:
        ctrl["showNames"] = list(row)
        ctrl["showCount"] = len(row)
        slots = [c for c in bubble["children"] if c["name"].startswith("Slot")]
        while len(slots) < len(row):
            extra = json.loads(json.dumps(slots[-1], default=lambda r: {"__ref": [r.key, r.type_name]}))
            extra = revive(extra)
            extra["name"] = "Slot%d" % len(slots)
            extra["_key"] = prefix + extra["name"]
            x, y = extra["rect"]["position"]
            extra["rect"]["position"] = [x + 260, y]
            bubble["children"].insert(bubble["children"].index(slots[-1]) + 1, extra)
            slots.append(extra)
        ctrl["showSlots"] = [R(c["_key"]) for c in slots]
    if slots_at:
        for c, pos in zip([c for c in bubble["children"] if c["name"].startswith("Slot")], slots_at):
            c["rect"]["position"] = list(pos)
    return bubble


def revive(v):
    if isinstance(v, dict):
        if "__ref" in v:
            return R(*v["__ref"])
        return {k: revive(x) for k, x in v.items()}
    if isinstance(v, list):
        return [revive(x) for x in v]
    return v


def camera(color):
    return obj("Main Camera", None, [{"Camera": {"backgroundColor": color}}], key="camera",
               transform={"position": [0, 0, -10]}) | {"tag": "MainCamera"}


def canvas(kids):
    return obj("Canvas", {}, [{"Canvas": {"renderMode": "Camera", "worldCamera": R("camera")}}, {"CanvasScaler": {}},
                              {"PointerReceiver": {}}], kids, key="canvas")


NO_BANNER = ["start", "map", "pethouse", "卧室", "花园", "浴室", "厨房", "练歌", "练歌2", "换装", "照相"]


def tail(manager_key, room):
    return [
        obj("GameStart", None, [{"MyGameStart": {"myMessage": {"TargetGO": R(manager_key), "MessageName": "Play"},
                                                 "delayTime": 0.5}}]),
        obj("NoBannerSceneList", None, [{"NoBannerSceneList": {"sceneNameList_NoBanner": NO_BANNER}}]),
        obj("Music", None, [{"PlayBGMusic": {"BGMusic": "music_pethouse"}}]),
    ]


def pet_picture(name, kind, tint, size, face="face_happy", key=None, active=True, rect=None):
    """A pet with its face; face None: the face is a layer of the caller's (a blink, a mood)."""
    kids = [obj("Face", FULL, [img("Art/PetHouse/" + face)])] if face else []
    return obj(name, rect or at(0, 0, size), [img("Art/PetHouse/" + kind, tint)], kids, key=key, active=active)


def photos(prefix, size, pos=(0, 0), face="face_happy"):
    """The stored pet's picture (PetTotalCtrl over one picture per pet)."""
    kids = [pet_picture("Photo%d" % i, k, t, size, face=face, key="%sphoto%d" % (prefix, i))
            for i, (k, t) in enumerate(PET_TINTS)]
    return obj("Pet", at(pos[0], pos[1], size),
               [{"PetTotalCtrl": {"petArray": [R("%sphoto%d" % (prefix, i)) for i in range(3)]}}], kids)


def puppet(prefix, i, size):
    """One pet as a mood puppet: idle, eat and jump groups, each a puppet over its picture, and the
    happy and unhappy pictures."""
    kind, tint = PET_TINTS[i]
    k = "%spup%d" % (prefix, i)

    def group(name, anim, tilt=0):
        return obj(name, FULL, [{"SkeletonPuppet": {"animations": [{"name": anim, "duration": 0.6}],
                                                    "playOnAwake": False}}],
                   [pet_picture("Picture", kind, tint, size, rect=dict(FULL, rotation=[0, 0, tilt]) if tilt else FULL)],
                   key=k + name)

    return obj("Pet%d" % i, at(0, 0, size), [{"CanTingPetCtrl": {
        "animPack": R(k + "Anim"), "eatAnimParentTran": R(k + "Eat"), "idleAnimParentTran": R(k + "Idle"),
        "jumpAnimParentTran": R(k + "Jump"), "normalPack": R(k + "Normal"), "happyTran": R(k + "Happy"),
        "unhappyTran": R(k + "Unhappy")}}], [
        obj("Anim", FULL, [], [group("Idle", "idle"), group("Eat", "eat"), group("Jump", "jump", 25)], key=k + "Anim"),
        obj("Normal", FULL, [], [
            pet_picture("Happy", kind, tint, size, rect=FULL, key=k + "Happy"),
            pet_picture("Unhappy", kind, tint, size, face="face_upset", rect=FULL, key=k + "Unhappy")], key=k + "Normal"),
    ], key=k, active=False)


def puppets(prefix, size, pos):
    return obj("Pets", at(pos[0], pos[1], size),
               [{"CanTingPetSelectCtrl": {"canTingPetCtrls": [R("%spup%d" % (prefix, i)) for i in range(3)]}}],
               [puppet(prefix, i, size) for i in range(3)], key=prefix + "select")


# The offers of the bubbles: (name, scene, icon, words[, icon tint]).
LIANGE_OFFER = ("LianGeOffer", "练歌", "Art/PetHouse/note", ROOMS["singing"], [0.85, 0.4, 0.6, 1])
KITCHEN_OFFER = ("KitchenOffer", "厨房", "Art/plate", ROOMS["kitchen"], [0.95, 0.62, 0.4, 1])
PHOTO_OFFER = ("PhotoOffer", "照相", "Art/camera", ROOMS["photo"])
CHANGE_OFFER = ("ChangeOffer", "换装", "Art/DressUp/hat1", ROOMS["dressUp"])
