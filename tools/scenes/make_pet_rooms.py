#!/usr/bin/env python3
"""Writes the pet house's garden and bathroom scenes and the garden's two game templates:

    python3 tools/scenes/make_pet_rooms.py

The rooms take their furniture (progress bar, next and home buttons, room-finish bubble, praise
words, mark effect, particles, guide) from the bedroom scene, so the rooms look and behave alike.
Objects are named by key while building; ids are given in file order at the end."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenegen"))
from common import generated_by, words_item  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENES = os.path.join(ROOT, "assets", "scenes")
RESOURCES = os.path.join(ROOT, "assets", "resources")

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
INK = [0.4, 0.3, 0.55, 1]
PET_TINTS = [("dog", [0.86, 0.62, 0.38, 1]), ("dog", [0.96, 0.94, 0.9, 1]), ("cat", [1.0, 0.72, 0.38, 1])]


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


def img(sprite=None, color=None, ray=False):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not ray:
        f["raycastTarget"] = False
    return {"Image": f}


def text(t, size=28, color=INK):
    return {"Text": {"text": t, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}}


# The words a child reads, in both languages; a text shows the current one.
WORDS = {
    "findPieces": ("拖动放大镜找拼图", "Find the pieces with the glass"),
    "holdArrow": ("按住 ◀ ▶ 移动", "Hold an arrow to move"),
}


def say(key, size=28, color=INK):
    """The components of a text that shows WORDS[key] in the current language."""
    words = WORDS[key]
    return [text(words[0], size, color), words_item(words, size)]


def burst(color="#FFF2A0FF", count=40, radius=1.2):
    return {"ParticleSystem": {"duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [0.8, 1.4],
                               "startSpeed": [1, 2.5], "startSize": [0.15, 0.35], "startColor": color,
                               "gravityModifier": -0.1, "maxParticles": 80, "rateOverTime": 0,
                               "bursts": [{"time": 0, "count": count}], "shape": "Circle", "shapeRadius": radius,
                               "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]],
                                                     "alphas": [[0, 1], [0.7, 1], [1, 0]]},
                               "sprite": "Particle/sparkle", "sortingOrder": 20}}


def sparkle():
    return {"ParticleSystem": {"rateOverTime": 14, "startLifetime": 0.7, "startSpeed": 0.8, "startSize": [0.12, 0.25],
                               "maxParticles": 30, "sprite": "Particle/sparkle", "startColor": "#FFF6C0FF",
                               "playOnAwake": False, "sortingOrder": 20}}


def button(name, pos, size, color, icon=None, icon_color=None, label=None, key=None, extra=(), sprite="Art/circle",
           active=True):
    kids = []
    if icon:
        kids.append(obj("Icon", at(0, 6 if label else 0, int(size * 0.62)), [img(icon, icon_color)]))
    if label:
        # Dark words on a light button, white on a dark one, so that the word always reads.
        light = 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2] > 0.6
        kids.append(obj("Label", at(0, -size // 2 + 16, size + 40, 32), [text(label, 22, INK if light else [1, 1, 1, 1])]))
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
    doc = [b.finish(r) for r in roots]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"comment": %s, "objects": [\n' % json.dumps(generated_by(), ensure_ascii=False))
        f.write(",\n".join(" " + json.dumps(o, ensure_ascii=False) for o in doc))
        f.write("\n]}\n")


# The bedroom's furniture, keyed "<prefix><old id>" so two copies never clash.
def bedroom():
    with open(os.path.join(SCENES, "卧室.json"), encoding="utf-8") as f:
        return json.load(f)


def adopt(o, prefix):
    def conv(v):
        if isinstance(v, dict):
            if set(v.keys()) <= {"ref", "type", "index"} and "ref" in v and isinstance(v["ref"], int):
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
    canvas = next(o for o in bedroom()["objects"] if o["name"] == "Canvas")
    by_name = {c["name"]: c for c in canvas["children"]}
    return [adopt(by_name[n], prefix) for n in names]


FURNITURE = ["ProgressBar", "StarTarget", "NextPartBtn", "HomeBtn", "XiangFaKuang", "Words", "MarkEffect", "Particles",
             "Guide"]


def offers(fur, prefix, rooms, row=None, slots_at=None):
    """The bubble's buttons: home first, then one per room (name, scene, icon). With the room's row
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
                c["components"][0]["Text"]["text"] = label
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
    return obj(name, rect or at(0, 0, size), [img("Art/PetHouse/" + kind, tint)],
               [obj("Face", FULL, [img("Art/PetHouse/" + face)])], key=key, active=active)


def photos(prefix, size, pos=(0, 0)):
    """The stored pet's picture (PetTotalCtrl over one picture per pet)."""
    kids = [pet_picture("Photo%d" % i, k, t, size, key="%sphoto%d" % (prefix, i)) for i, (k, t) in enumerate(PET_TINTS)]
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


# ---------------------------------------------------------------- the garden


def garden_view():
    flowers = [obj("Flower%d" % i, at(x, y, 46), [img("Art/star", c)]) for i, (x, y, c) in enumerate(
        [(-560, -250, [1, 0.55, 0.7, 1]), (-430, -300, [1, 0.9, 0.3, 1]), (420, -280, [0.7, 0.6, 1, 1]),
         (560, -240, [1, 0.6, 0.4, 1]), (-150, -310, [1, 1, 1, 1]), (170, -300, [1, 0.55, 0.7, 1])])]
    return obj("Garden", FULL, [], [
        obj("Sky", FULL, [img(None, [0.62, 0.85, 1, 1])]),
        obj("Sun", at(560, 280, 130), [img("Art/sun")]),
        obj("Cloud0", at(-420, 290, 220, 110), [img("Art/cloud", [1, 1, 1, 0.95])]),
        obj("Cloud1", at(250, 310, 200, 100), [img("Art/cloud", [1, 1, 1, 0.95])]),
        obj("Hill", at(-300, -120, 900, 260), [img("Art/hill", [0.55, 0.82, 0.45, 1])]),
        obj("Grass", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 240]},
            [img(None, [0.5, 0.78, 0.42, 1])]),
        obj("Trunk", at(-470, -40, 60, 220), [img("Art/panel", [0.6, 0.42, 0.28, 1])]),
        obj("Tree", at(-470, 90, 260, 230), [img("Art/circle", [0.35, 0.68, 0.35, 1])]),
        obj("Fence", at(300, -110, 520, 90), [img("Art/panel", [1, 0.93, 0.78, 1])]),
        *flowers,
        photos("garden", 210, (60, -190)),
    ], key="pack1")


def letters_game():
    letters = [chr(ord("A") + i) for i in range(26)]
    keys = []
    for i, ch in enumerate(letters):
        row, col = divmod(i, 13)  # two rows that fit a 4:3 screen
        keys.append(button("Key" + ch, (-444 + col * 74, -222 - row * 80), 68, [0.98, 0.9, 0.55, 1],
                           label=None, key="key" + ch, sprite="Art/button", extra=()))
        keys[-1]["children"].append(obj("Letter", FULL, [text(ch, 40, INK)]))
    bubble = obj("Bubble", at(0, 0, 130), [{"ZiMuItem": {
        "ziMuArray": [R("zimu" + ch) for ch in letters], "huDieArray": [R("huDieLook0"), R("huDieLook1")],
        "hideArray": [R("bubbleBall"), R("bubbleLetters")], "huDie": R("huDie")}}], [
        obj("Ball", FULL, [img("Art/bubble", [0.85, 0.95, 1, 0.9])], key="bubbleBall"),
        obj("Letters", FULL, [], [obj(ch, FULL, [text(ch, 58, [0.3, 0.35, 0.75, 1])], key="zimu" + ch, active=False)
                                  for ch in letters], key="bubbleLetters"),
        obj("HuDie", at(34, 34, 56), [], [
            obj("Look0", FULL, [img("Art/star", [1, 0.55, 0.75, 1])], key="huDieLook0"),
            obj("Look1", FULL, [img("Art/star", [0.6, 0.7, 1, 1])], key="huDieLook1", active=False)], key="huDie"),
        obj("WordAt", at(0, 0)),
    ], key="bubble")
    return obj("PaoPaoGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"PaoPaoGameManager": {
        "startPosArray": [R("bubbleStart0"), R("bubbleStart1"), R("bubbleStart2")], "ziMuPrefab": R("bubble", "ZiMuItem"),
        "endPos": R("bubbleEnd"), "btns": [R("key" + ch) for ch in letters], "petPos": R("paoPet"),
        "paoPaoParent": R("bubbles")}}], [
        obj("Start0", at(720, 190), key="bubbleStart0"),
        obj("Start1", at(720, 90), key="bubbleStart1"),
        obj("Start2", at(720, -10), key="bubbleStart2"),
        obj("End", at(-740, 90), key="bubbleEnd"),
        photos("paopao", 170, (-400, -20)),
        obj("PetPos", at(-400, 0), key="paoPet"),
        obj("Bubbles", FULL, key="bubbles"),
        obj("Keys", FULL, [], keys),
        obj("Templates", FULL, [], [bubble], active=False),
    ], key="paopao")


def biscuit_game():
    covers = []
    for i, x in enumerate((-260, 0, 260)):
        k = "cover%d" % i
        covers.append(obj("Cover%d" % i, at(x, -40, 200), [{"BingGanMoveItem": {
            "btn": R(k + "Btn"), "content": R(k + "Treat"), "displayItem": R(k + "Bowl"),
            "displayItemUpPos": R(k + "Up"), "displayItemDownPos": R(k + "Down")}}], [
            obj("Treat", at(0, -50, 110), [{"BingGanDisplay": {"dog": R(k + "Bone"), "cat": R(k + "Fish")}}], [
                obj("Bone", at(0, 0, 130, 65), [img("Art/PetHouse/bone", [0.98, 0.93, 0.82, 1])], key=k + "Bone"),
                obj("Fish", at(0, 0, 130, 76), [img("Art/PetHouse/fish", [0.55, 0.75, 1, 1])], key=k + "Fish")],
                key=k + "Treat"),
            obj("Up", at(0, 140), key=k + "Up"),
            obj("Down", at(0, -30), key=k + "Down"),
            obj("Bowl", at(0, -30, 210, 170), [img("Art/basket", [0.95, 0.55, 0.45, 1])], key=k + "Bowl"),
            obj("Btn", at(0, -10, 220, 230), [img("Art/circle", [1, 1, 1, 0.01], ray=True), {"Button": {"onClick": []}}],
                key=k + "Btn"),
        ], key=k))
    return obj("BingGanGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"BingGanGame": {
        "items": [R("cover0"), R("cover1"), R("cover2")], "posArray": [R("place0"), R("place1"), R("place2")],
        "canTingPetSelectCtrl": R("bingselect"), "liZi": R("bingLiZi")}}], [
        obj("Table", at(0, -120, 900, 120), [img("Art/panel", [0.95, 0.85, 0.65, 1])]),
        obj("Place0", at(-260, -40), key="place0"),
        obj("Place1", at(0, -40), key="place1"),
        obj("Place2", at(260, -40), key="place2"),
        *covers,
        puppets("bing", 190, (0, 210)),
        obj("LiZi", at(0, 210, 10), [burst("#FFE08AFF", 40)], key="bingLiZi", active=False),
    ], key="bingGan")


def rope_game():
    ropes = []
    # Over the head at 0, down in front to the feet at 4, up behind again.
    heights = [(140, 1), (90, 1), (0, 1), (-100, 1), (-170, 1), (-100, 0.55), (0, 0.55), (90, 0.55)]
    for i, (y, a) in enumerate(heights):
        ropes.append(obj("Rope%d" % i, at(0, y, 460, 70 if abs(y) > 100 else 110),
                         [img("Art/ring", [0.9, 0.3, 0.35, a]), {"CanvasGroup": {"alpha": 0}}], key="rope%d" % i))
    numbers = [obj(n, at(0, 0, 200), [text(n, 150, [1, 0.55, 0.3, 1]), {"CanvasGroup": {"alpha": 0}}], key="num" + n)
               for n in ("3", "2", "1")]
    return obj("TiaoShengGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"TiaoShengGame": {
        "imgs": [R("rope%d" % i) for i in range(8)], "fadeTime": 0.1, "jumpAnim": R("ropeJumper", "UIJumpAnim"),
        "successPos": R("ropeSuccess"), "failPos1": R("ropeFail"), "countDown": R("ropeCount", "CountDown"),
        "canTingPetSelectCtrl": R("ropeselect")}}], [
        obj("Back", at(0, -60, 520, 40), [img("Art/panel", [0.9, 0.75, 0.5, 0.6])]),
        obj("Ropes", FULL, [], ropes[5:8]),
        obj("Jumper", at(0, -80, 200), [{"UIJumpAnim": {"autoStart": False, "isLoop": False, "jumpPower": 90,
                                                         "durationMin": 0.7, "durationMax": 0.7}}],
            [puppets("rope", 200, (0, 0))], key="ropeJumper"),
        obj("RopesFront", FULL, [], ropes[0:5]),
        obj("Success", at(0, 180), key="ropeSuccess"),
        obj("Fail", at(0, 180), key="ropeFail"),
        obj("CountDown", at(0, 150, 200), [{"CountDown": {"itemDisplayInOrder": {
            "displayArray": [R("num3"), R("num2"), R("num1")], "displayAnimType": "FadeFast",
            "displayLastItem": False}}}], numbers, key="ropeCount"),
    ], key="tiaoSheng")


def garden_panel():
    btns = [
        ("JigsawBtn", "Art/blocks", [1, 0.85, 0.4, 1], "拼图 Jigsaw"),
        ("LettersBtn", "Art/bubble", [0.6, 0.8, 1, 1], "字母 Letters"),
        ("BiscuitsBtn", "Art/PetHouse/biscuit", [1, 0.75, 0.5, 1], "饼干 Biscuits"),
        ("RopeBtn", "Art/ring", [1, 0.55, 0.6, 1], "跳绳 Rope"),
        ("BalloonsBtn", "Art/ball", [0.75, 0.65, 1, 1], "气球 Balloons"),
    ]
    n = len(btns)
    kids = [button(name, (-(n - 1) * 90 + i * 180, 0), 160, color, icon, None, label, key="garden" + name)
            for i, (name, icon, color, label) in enumerate(btns)]
    return obj("GamePanel", at(0, 220, 200 + 180 * n, 200), [img("Art/panel", [1, 1, 1, 0.35]),
                                                             {"ViewItemDisplay": {"displayAnimType": "Scale"}}], kids,
               key="gardenPanel")


def garden():
    fur = furniture("f", FURNITURE)
    offers(fur, "f", [("BathroomOffer", "浴室", "Art/duck", "浴室 Bathroom"), LIANGE_OFFER])
    games = obj("Games", FULL, [], [
        obj("Lawn", FULL, [img(None, [0.6, 0.86, 0.55, 1])]),
        obj("Flowers", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 120]},
            [img(None, [0.5, 0.78, 0.42, 1])]),
        letters_game(), biscuit_game(), rope_game(),
    ], key="pack2", active=False)
    panel = garden_panel()
    win = obj("WinSparkles", at(0, 0, 10), [burst("#FFE9A0FF", 60, 2)], key="gardenLiZi", active=False)
    roots = [camera([0.62, 0.85, 1, 1]), canvas([garden_view(), games, *fur[:2], panel, *fur[2:], win])]
    by = {o["name"]: o for o in fur}
    roots.append(obj("HuaYuan", None, [{"HuaYuanGameManager": {
        "uiView": R("gardenPanel", "ViewItemDisplay"), "btn1": R("gardenJigsawBtn"),
        "game1Prefab": {"asset": "HuaYuan/PinTuGame"}, "btn2": R("gardenLettersBtn"), "btn3": R("gardenBiscuitsBtn"),
        "btn4": R("gardenRopeBtn"), "btn5": R("gardenBalloonsBtn"), "game2": R("paopao", "PaoPaoGameManager"),
        "game3": R("bingGan", "BingGanGame"), "game4": R("tiaoSheng", "TiaoShengGame"),
        "game5Prefab": {"asset": "HuaYuan/TanTiaoGame"}, "pack1": R("pack1"), "pack2": R("pack2"),
        "nextBtn": R(by["NextPartBtn"]["_key"]), "liZi": R("gardenLiZi")}}], key="huaYuan"))
    panel_btns = {"gardenJigsawBtn": "Game1Start", "gardenLettersBtn": "Game2Start", "gardenBiscuitsBtn": "Game3Start", "gardenRopeBtn": "Game4Start",
                  "gardenBalloonsBtn": "Game5Start"}
    for b in panel["children"]:
        b["components"][1]["Button"]["onClick"] = [{"target": R("huaYuan"), "method": panel_btns[b["_key"]]}]
    roots += tail("huaYuan", "花园")
    write(os.path.join(SCENES, "花园.json"), roots)


def balloon(i, color):
    k = "balloon%d" % i
    looks = [obj("Look%d" % j, FULL, [img("Art/circle", c)], key="%sLook%d" % (k, j), active=j == 0)
             for j, c in enumerate([color, [0.55, 0.75, 1, 1], [1, 0.85, 0.35, 1]])]
    return obj("Balloon%d" % i, at(0, 0, 110, 130), [
        {"QiQiuItem": {"displayParent": R(k + "Display"), "displayArray": [R("%sLook%d" % (k, j)) for j in range(3)],
                       "lingShi": R(k + "Treat"), "liZi": R(k + "LiZi")}},
        {"CircleCollider": {"radius": 52, "isTrigger": True}}], [
        obj("Display", FULL, [], [*looks, obj("String", at(0, -90, 6, 60), [img("Art/panel", [1, 1, 1, 0.8])])],
            key=k + "Display"),
        obj("Treat", at(0, -10, 70), [img("Art/PetHouse/biscuit")], key=k + "Treat"),
        obj("LiZi", at(0, 0, 10), [burst("#FFFFFFFF", 24, 0.6)], key=k + "LiZi", active=False),
    ], key=k)


def balloon_game():
    slots = [obj("Slot%d" % i, at(x, 0), key="slot%d" % i) for i, x in enumerate((-400, -200, 0, 200, 400))]
    templates = [balloon(0, [1, 0.45, 0.5, 1]), balloon(1, [0.6, 0.9, 0.5, 1])]
    root = obj("TanTiaoGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"TanTiaoGame": {
        "qiQiuPrefabs": [R("balloon0"), R("balloon1")], "qiQiuSlotArray": [R("slot%d" % i) for i in range(5)],
        "qiQiuHidePos": R("hidePos"), "qiQiuShowPos": R("showPos"), "leftBtn": R("leftBtn"), "rightBtn": R("rightBtn"),
        "moveItemH": R("carrier"), "moveLeftPos": R("moveLeft"), "moveRightPos": R("moveRight"), "tiShi": R("tiShi"),
        "jumpAnim": R("bouncer", "UIJumpAnim"), "startBtn": R("quietBtn")}}], [
        obj("Slots", at(0, 170), [], slots),
        obj("HidePos", at(0, 40), key="hidePos"),
        obj("ShowPos", at(0, 170), key="showPos"),
        obj("MoveLeft", at(-400, -170), key="moveLeft"),
        obj("MoveRight", at(400, -170), key="moveRight"),
        obj("Carrier", at(0, -170, 220, 40), [], [
            obj("Trampoline", at(0, -90, 230, 80), [img("Art/PetHouse/trampoline")]),
            obj("Bouncer", at(0, 0, 150), [{"UIJumpAnim": {"autoStart": True, "isLoop": True, "jumpPower": 260,
                                                            "durationMin": 1.1, "durationMax": 1.1,
                                                            "jumpSoundName": "9弹跳"}}], [
                obj("Pet", FULL, [{"CircleCollider": {"radius": 60}}], [photos("tantiao", 150)], key="tantiaoBody"),
            ], key="bouncer"),
        ], key="carrier"),
        obj("TiShi", at(0, -30, 600, 50), say("holdArrow", 30, [1, 1, 1, 1]), key="tiShi"),
        pin(button("LeftBtn", (-560, -280), 120, [0.45, 0.7, 1, 1], "Art/PetHouse/back", None, key="leftBtn"), "bl"),
        pin(button("RightBtn", (560, -280), 120, [0.45, 0.7, 1, 1], "Art/PetHouse/next", None, key="rightBtn"), "br"),
        pin(button("QuietBtn", (590, 60), 80, [0.8, 0.8, 0.9, 1], "Art/PetHouse/note", INK, key="quietBtn"), "r"),
        obj("Templates", FULL, [], templates, active=False),
    ], key="tantiao")
    write(os.path.join(RESOURCES, "HuaYuan", "TanTiaoGame.json"), [root])


PIECE_COLORS = [[1, 0.55, 0.55, 1], [1, 0.75, 0.4, 1], [1, 0.95, 0.45, 1], [0.6, 0.9, 0.5, 1], [0.5, 0.85, 0.95, 1],
                [0.55, 0.65, 1, 1], [0.8, 0.6, 1, 1], [1, 0.6, 0.85, 1], [0.75, 0.75, 0.75, 1]]
PIECE_SPOTS = [(-520, 180), (-300, 40), (-80, 200), (150, 90), (420, 210), (560, 10), (-450, -120), (40, -60),
               (330, -140)]


def stack_piece(i, y):
    """One piece of the assembling part, for its own gap: let go anywhere else it goes back to its
    place on the stack, and once in its gap it leaves the stack."""
    return obj("Stack%d" % i, at(460, y, 130), [{"UIInteractiveManager": {"AutoPlayFirst": False,
                                                                          "ShakeWhenDisable2": False}}], [
        obj("Placing", FULL, [{"FollowMouse": {
            "InteractiveItem": R("stackIcon%d" % i), "followStartType": "ClickStart", "NotCancel": True,
            "positionResetWhenUntouch": True, "isTriggerCheck": True, "targetTriggers": [R("gap%d" % i)],
            "InTriggerMessage": {"TargetGO": R("stackIcon%d" % i), "MessageName": "Hide"}}}]),
        obj("Hold", FULL, [{"DelayOneTime": {"delayTime": 100}}]),
        obj("Icon", at(0, 0, 120), [img("Art/blocks", PIECE_COLORS[i * 3], ray=True), {"CanvasGroup": {}},
                                    {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}},
                                    {"UniversalGame": {}}], key="stackIcon%d" % i),
    ])


def jigsaw_game():
    pieces = []
    for i, ((x, y), c) in enumerate(zip(PIECE_SPOTS, PIECE_COLORS)):
        pieces.append(obj("Piece%d" % i, at(x, y, 90), [img("Art/blocks", c), {"PinTuItemFindAnim": {}}], [
            obj("Sparkle", at(0, 0, 10), [sparkle()], active=False)], key="piece%d" % i))
    slots = [obj("Piece%d" % i, at(-480 + i * 120, -290, 90), [img("Art/blocks", c), {"CanvasGroup": {"alpha": 0}},
                                                              {"ItemDisplayAnim": {}}], key="slot%d" % i)
             for i, c in enumerate(PIECE_COLORS)]
    gaps = []
    for i, (x, y) in enumerate([(-130, 60), (130, 60), (0, -110)]):
        k = "gap%d" % i
        gaps.append(obj("Gap%d" % i, at(x, y, 150), [{"BoxCollider": {"size": [150, 150]}}, {"TriggerActivation": {}},
                                                      {"ItemFinish": {}},
                                                      {"DisplayChangeWithTrigger": {"tranArray1": [R(k + "Hole")],
                                                                                    "tranArray2": [R(k + "Filled")]}}], [
            obj("Hole", FULL, [img("Art/panel", [0.35, 0.3, 0.3, 0.5])], key=k + "Hole"),
            obj("Filled", FULL, [img("Art/blocks", PIECE_COLORS[i * 3])], key=k + "Filled"),
        ], key=k))
    part1 = obj("Search", FULL, [], [
        obj("Picture", FULL, [img(None, [0.55, 0.82, 0.5, 1])]),
        obj("Bushes", at(0, 40, 1100, 420), [img("Art/hill", [0.35, 0.65, 0.35, 1])]),
        obj("Tip", at(0, 250, 700, 50), say("findPieces", 30, [1, 1, 1, 1])),
        # The window is square: inside the viewer's round ring, also while the ring is held and smaller,
        # no corner of it shows past the ring.
        obj("Window", at(0, 0, 124, 124), [img("Art/panel", [1, 1, 1, 0.25]), {"Mask": {}}], key="pinTuMask"),
        obj("Hidden", at(0, 0, 1280, 720), [], [obj("Ground", FULL, [img(None, [0.98, 0.93, 0.75, 1])]), *pieces],
            key="pinTuDi"),
        obj("Found", FULL, key="pinTuFound"),
        obj("Row", at(0, 0), [], slots),
        obj("Viewer", at(0, 0, 240), [{"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
                                      {"DragItem": {"UIIcon": R("viewerIcon"), "AutoBackWhenCancel": False, "AutoPlay": True}},
                                      {"DragItemAnimReceiver": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
            obj("Icon", FULL, [img("Art/ring", [0.45, 0.4, 0.6, 1], ray=True)], key="viewerIcon"),
            obj("Trigger", {}, [{"ItemActionTrigger": {"distance": 70, "IsTriggerInOrder": False,
                                                       "targetTrans": [R("piece%d" % i) for i in range(9)]}}]),
            obj("MaskPos", at(0, 0), key="pinTuMaskPos"),
        ], key="viewer"),
    ], key="pinTuPack1")
    part2 = obj("Assemble", FULL, [], [
        obj("Picture", FULL, [img(None, [0.55, 0.82, 0.5, 1])]),
        obj("Board", at(0, 0, 440, 420), [img("Art/panel", [1, 0.97, 0.85, 1])], gaps, key="board"),
        obj("Game", FULL, [{"RepeatedlyDragItemToChange_withGuide": {"DragItemParent": R("stacks"),
                                                                      "TargetParent": R("board")}},
                           {"StepFinish": {}}], key="assemble"),
        obj("Stacks", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}], [
            stack_piece(i, y) for i, y in enumerate((110, -40, -190))], key="stacks"),
        pin(button("NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None, key="pinTuNext",
                   extra=[{"ViewItemDisplay": {"displayAnimType": "Scale"}}]), "br"),
        obj("LiZi", at(0, 0, 10), [burst("#FFE9A0FF", 60, 2)], key="pinTuLiZi", active=False),
    ], key="pinTuPack2", active=False)
    root = obj("PinTuGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"PinTuGameManager": {
        "pack1": R("pinTuPack1"), "mask": R("pinTuMask"), "maskPos": R("pinTuMaskPos"), "di": R("pinTuDi"),
        "dragItem": R("viewer", "DragItem"), "itemParent": R("pinTuFound"),
        "pinTuItems": [R("piece%d" % i, "PinTuItemFindAnim") for i in range(9)],
        "displayAnims": [R("slot%d" % i, "ItemDisplayAnim") for i in range(9)], "pack2": R("pinTuPack2"),
        "repeatedlyDragItemToChange": R("assemble", "RepeatedlyDragItemToChange_withGuide"),
        "dragItemView": R("stacks", "ViewItemDisplay"), "nextBtn": R("pinTuNext"), "liZi": R("pinTuLiZi")}}],
               [part1, part2], key="pinTu")
    write(os.path.join(RESOURCES, "HuaYuan", "PinTuGame.json"), [root])


# ---------------------------------------------------------------- the bathroom


def rub_step(key, name, icon, color, pos, shows=(), hides=()):
    """A rubbing tool: its icon follows the finger over the pet's zone; each contact adds a tenth.
    Let go, it is back in its place on the panel, never left lying on the pet."""
    k = "bath" + key
    return obj(name, at(pos[0], pos[1], 130), [
        {"ViewItemDisplay": {"displayAnimType": "Scale"}},
        {"DragWithFloatValue2": {"UI": R(k + "Steps"), "DragItem": R(k + "Steps"), "targetPos": R("bathPetZone"),
                                 "displayItems": [R(x) for x in shows], "hideItems": [R(x) for x in hides],
                                 "guideUI": R(k + "Tip")}}], [
        obj("Steps", FULL, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
            obj("Rubbing", FULL, [{"FollowMouse": {
                "InteractiveItem": R(k + "Icon"), "followStartType": "ClickStart", "NotCancel": True,
                "positionResetWhenUntouch": True, "isTriggerCheck": True, "targetTriggers": [R("bathPetZone")],
                "InTriggerMessage": {"TargetGO": R(k), "MessageName": "FloatValueAdd"}}}]),
            obj("Hold", FULL, [{"DelayOneTime": {"delayTime": 100}}]),
        ], key=k + "Steps"),
        obj("Icon", at(0, 0, 120), [img(icon, color, ray=True), {"CanvasGroup": {}}], key=k + "Icon"),
        obj("Tip", at(0, 90, 50), [img("Art/arrow", [1, 0.5, 0.3, 1])], key=k + "Tip"),
    ], key=k)


def tool(key, name, icon, color, pos, target, trigger1=False, patches=None):
    """A dragged tool: the body wash aimed at its patches, or a one-use tool aimed at the pet."""
    k = "bath" + key
    comps = [{"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
             {"DragItem": {"UIIcon": R(k + "Icon"), "mark": R(k + "Mark")}}]
    trig = {"distance": 90}
    if trigger1:
        comps.append({"ViewItemDisplay": {"displayAnimType": "Scale"}})
        comps.append({"DragItemTrigger1Time": {"triggerPos": R(target)}})
        trig["targetTrans"] = [R(target)]
        trig["triggerEvent"] = [{"target": R(k), "method": "Action", "component": "DragItemTrigger1Time"}]
        trigger = obj("Trigger", {}, [{"ItemActionTrigger2": trig}])
    else:
        comps.append({"DragItemAnimReceiver": {}})
        trig["targetTrans"] = [R(p) for p in patches]
        trigger = obj("Trigger", {}, [{"ItemActionTrigger": trig}])
    return obj(name, at(pos[0], pos[1], 120), comps, [
        obj("Icon", FULL, [img(icon, color, ray=True)], key=k + "Icon"),
        trigger,
        obj("Mark", at(40, -40, 50), [img("Art/tick", [0.3, 0.8, 0.4, 1]), {"CanvasGroup": {"alpha": 0}}], key=k + "Mark"),
    ], key=k)


def bugs_game():
    bugs = []
    paths = [((-120, 60), (80, 110)), ((60, -40), (-90, 20)), ((-40, 120), (110, -10)), ((120, 80), (-130, -60)),
             ((-80, -70), (70, 40))]
    for i, (a, b) in enumerate(paths):
        k = "bug%d" % i
        bugs.append(obj("Bug%d" % i, at(a[0], a[1], 70), [img(None, [1, 1, 1, 0.01], ray=True),
                                                         {"FightBugItemCtrl": {
                                                             "noraml": R(k + "Normal"), "dead": R(k + "Dead"),
                                                             "startPos": R(k + "From"), "endPos": R(k + "To")}}], [
            obj("Normal", FULL, [img("Art/PetHouse/bug")], key=k + "Normal"),
            obj("Dead", FULL, [img("Art/PetHouse/bug_squashed"), {"CanvasGroup": {"alpha": 0}}], key=k + "Dead"),
        ], key=k))
        bugs.append(obj("Bug%dFrom" % i, at(a[0], a[1]), key=k + "From"))
        bugs.append(obj("Bug%dTo" % i, at(b[0], b[1]), key=k + "To"))
    return obj("FightBugsGame", at(0, -40, 420, 360), [{"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                                         {"FightBugsGame": {"liZi": R("bugsLiZi")}}], [
        obj("Lens", at(0, 0, 460), [img("Art/ring", [1, 1, 1, 0.7])]),
        *bugs,
        obj("LiZi", at(0, 0, 10), [burst("#FFFFFFFF", 40)], key="bugsLiZi", active=False),
    ], key="bugsGame")


def nails_game():
    nails = []
    for i in range(4):
        k = "nail%d" % i
        x = -150 + i * 100
        nails.append(obj("Nail%d" % i, at(x, 40, 70, 90), [{"ZhiJiaJianAnim": {"slot": R(k + "Slot"),
                                                                              "zhiJia": R(k + "Nail")}}], [
            obj("Nail", at(0, 0, 34, 60), [img("Art/panel", [1, 0.95, 0.9, 1])], key=k + "Nail"),
            obj("Slot", at(0, -20), key=k + "Slot"),
        ], key=k))
    blades = obj("Blades", at(0, 0, 100), [{"JianDaoCtrl": {"item1": R("blade1"), "item2": R("blade2")}}], [
        obj("Blade1", at(0, 0, 26, 110, pivot=[0.5, 0.1]), [img("Art/panel", [0.7, 0.75, 0.85, 1])], key="blade1"),
        obj("Blade2", at(0, 0, 26, 110, pivot=[0.5, 0.1]), [img("Art/panel", [0.6, 0.65, 0.78, 1])], key="blade2"),
    ])
    clipper = obj("Clipper", at(330, -150, 120), [
        {"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
        {"DragItem": {"UIIcon": R("clipperIcon")}}, {"DragItemAnimReceiver": {}},
        {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        obj("Icon", FULL, [img("Art/circle", [1, 1, 1, 0.01], ray=True)], [blades], key="clipperIcon"),
        obj("Trigger", {}, [{"ItemActionTrigger": {"distance": 70, "IsTriggerInOrder": True,
                                                   "targetTrans": [R("nail%d" % i) for i in range(4)]}}]),
    ], key="clipper")
    return obj("JianZhiJiaGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                        {"JianZhiJiaGame": {"dragitem": R("clipper", "DragItem"), "liZi": R("nailsLiZi")}}], [
        obj("Shade", FULL, [img(None, [0.2, 0.25, 0.4, 0.6], ray=True)]),
        obj("Paw", at(0, -60, 520, 360), [img("Art/PetHouse/paw", [0.86, 0.62, 0.38, 1])]),
        *nails, clipper,
        obj("LiZi", at(0, 40, 10), [burst("#FFF2A0FF", 40)], key="nailsLiZi", active=False),
    ], key="nailsGame")


def bathroom():
    fur = furniture("f", FURNITURE)
    offers(fur, "f", [("BedroomOffer", "卧室", "Art/PetHouse/bedroom", "卧室 Bedroom"), LIANGE_OFFER, KITCHEN_OFFER,
                      CHANGE_OFFER])
    patches = [obj("Patch%d" % i, at(x, y, 110), [img("Art/cloud", [1, 1, 1, 0.95]),
                                                  {"ViewItemDisplay": {"displayAnimType": "Scale"}},
                                                  {"YuShiPaoPaoAnim": {}}], key="patch%d" % i)
               for i, (x, y) in enumerate([(-80, 40), (70, 70), (10, -60)])]
    dirt = [obj("Dirt%d" % i, at(x, y, 46), [img("Art/circle", [0.5, 0.35, 0.2, 0.8])], key="dirt%d" % i)
            for i, (x, y) in enumerate([(-90, 80), (60, 100), (-40, -20), (90, -40), (0, 40)])]
    leaves = [obj("Leaf%d" % i, at(x, y, 50), [img("Art/star", [0.4, 0.7, 0.3, 1])], key="leaf%d" % i)
              for i, (x, y) in enumerate([(-110, 20), (100, 30), (-30, 110), (40, -80)])]
    room = obj("Room", FULL, [], [
        obj("Tiles", FULL, [img(None, [0.7, 0.86, 0.95, 1])]),
        obj("Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 170]},
            [img(None, [0.85, 0.9, 0.95, 1])]),
        obj("Mirror", at(-480, 150, 170, 210), [img("Art/panel", [0.85, 0.95, 1, 1])]),
        obj("Duck", at(-470, -230, 110), [img("Art/duck")]),
        obj("Tub", at(-60, -210, 620, 200), [img("Art/panel", [1, 1, 1, 1])]),
        obj("Pet", at(-60, -20, 300), [], [
            photos("bath", 300),
            obj("OldNails", at(0, -130, 160, 40), [img("Art/panel", [1, 0.95, 0.9, 1]), {"CanvasGroup": {}}],
                key="zhiJiaOld"),
            obj("Zone", at(0, 0, 300), [{"BoxCollider": {"size": [280, 280]}}, {"TriggerActivation": {}}],
                key="bathPetZone"),
            *patches, *dirt, *leaves,
        ], key="bathPet"),
        obj("TubFront", at(-60, -260, 660, 110), [img("Art/panel", [0.95, 0.97, 1, 1])]),
    ])
    tools = pin(obj("Tools", at(470, 0, 260, 660), [img("Art/panel", [1, 1, 1, 0.5]),
                                                    {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        tool("Wash", "BodyWash", "Art/honey", [0.6, 0.85, 1, 1], (-60, 220), None,
             patches=["patch0", "patch1", "patch2"]),
        rub_step("Shower", "Shower", "Art/PetHouse/shower", None, (60, 220)),
        rub_step("Dryer", "Dryer", "Art/PetHouse/dryer", None, (-60, 70)),
        rub_step("Comb", "Comb", "Art/PetHouse/comb", [0.9, 0.6, 0.8, 1], (60, 70)),
        tool("Glass", "Magnifier", "Art/ring", [0.4, 0.45, 0.6, 1], (-60, -80), "bathPet", trigger1=True),
        tool("Clip", "NailClipper", "Art/PetHouse/clipper", None, (60, -80), "bathPet", trigger1=True),
    ], key="bathTools"), "r")
    # The wash tools show themselves; the shower rinses the foam off with the dirt, the comb the leaves.
    rinsed = ["patch0", "dirt0", "dirt1", "patch1", "dirt2", "dirt3", "patch2", "dirt4"]
    showers = [obj("ShowerCtrl", None, [{"PetShowerCtrl": {"huaSa": R("bathShower", "DragWithFloatValue2"),
                                                           "shuYeArray": [R(k) for k in rinsed]}}],
                   key="showerCtrl"),
               obj("CombCtrl", None, [{"PetShowerCtrl": {"huaSa": R("bathComb", "DragWithFloatValue2"),
                                                         "shuYeArray": [R("leaf%d" % i) for i in range(4)]}}],
                   key="combCtrl")]
    roots = [camera([0.7, 0.86, 0.95, 1]),
             canvas([room, bugs_game(), tools, nails_game(), *fur])]
    by = {o["name"]: o for o in fur}
    roots += showers
    roots.append(obj("YuShi", None, [{"YuShiGameManager": {
        "uiView": R("bathTools", "ViewItemDisplay"), "muYuLu": R("bathWash", "DragItem"),
        "huaSa": R("showerCtrl", "PetShowerCtrl"), "chuiFengJi": R("bathDryer", "DragWithFloatValue2"),
        "shuZi": R("combCtrl", "PetShowerCtrl"), "fangDaJing": R("bathGlass", "DragItemTrigger1Time"),
        "fangDaJingGame": R("bugsGame", "FightBugsGame"), "zhiJiaJian": R("bathClip", "DragItemTrigger1Time"),
        "zhiJiaJianGame": R("nailsGame", "JianZhiJiaGame"), "zhiJiaOld": R("zhiJiaOld")}}], key="yuShi"))
    roots += tail("yuShi", "浴室")
    write(os.path.join(SCENES, "浴室.json"), roots)


# ---------------------------------------------------------------- the kitchen

FOODS = [("苹果", "Art/apple", 160), ("胡萝卜", "Art/carrot", 160), ("蜂蜜", "Art/honey", 160),
         ("葡萄", "Art/grape", 128), ("饼干", "Art/PetHouse/biscuit", 128)]
CAT_TINT = [1, 0.9, 0.95, 1]
LIANGE_OFFER = ("LianGeOffer", "练歌", "Art/PetHouse/note", "练歌 Singing", [0.85, 0.4, 0.6, 1])
KITCHEN_OFFER = ("KitchenOffer", "厨房", "Art/plate", "厨房 Kitchen")
PHOTO_OFFER = ("PhotoOffer", "照相", "Art/camera", "照相 Photo")
CHANGE_OFFER = ("ChangeOffer", "换装", "Art/DressUp/hat1", "换装 Dress up")
KITCHEN_OFFERS = [LIANGE_OFFER, ("GardenOffer", "花园", "Art/sun", "花园 Garden")]


def food_row(key, size, tint=None, active=True):
    """One picture per food, named after it; the manager shows the wanted one."""
    return [obj(name, at(0, 0, size), [img(sprite, tint)], key="%s%d" % (key, i), active=active)
            for i, (name, sprite, _) in enumerate(FOODS)]


def drag_item(name, pos, size, icon, color, targets, key, extra=(), trigger_extra=None, kids=(), receiver=True,
              shake=True):
    trig = {"distance": 90, "targetTrans": [R(t) for t in targets]}
    trig.update(trigger_extra or {})
    drag = {"UIIcon": R(key + "Icon")}
    if not shake:  # the room answers a locked press itself
        drag["ShakeWhenDisable"] = False
    comps = [{"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}}, {"DragItem": drag}]
    if receiver:
        comps.append({"DragItemAnimReceiver": {}})
    return obj(name, at(pos[0], pos[1], size), comps + list(extra), [
        obj("Icon", FULL, [img(icon, color, ray=True)], list(kids), key=key + "Icon"),
        obj("Trigger", {}, [{"ItemActionTrigger": trig}]),
    ], key=key)


def kitchen_opening():
    """The tidy-up before the meal: sweep the crumbs, carry the insect out with the tweezers, give the
    pet three spoonfuls of porridge."""
    crumbs = [obj("Crumb%d" % i, at(x, y, 70, 36), [img("Art/crumbs"), {"CanvasGroup": {}}], key="crumb%d" % i)
              for i, (x, y) in enumerate([(-50, 0), (20, 14), (60, -10)])]
    heap = pin(obj("Crumbs", at(330, -250, 200, 90), [{"SaoBaAnim": {
        "boQi": R("dustpan"), "boQiPos": R("dustpanPos"), "saoBaRotateSlot": R("broomSlot"), "saoBaPos": R("broomPos"),
        "saoBaLiZi": R("dust"), "lajiArray": [R("crumb%d" % i) for i in range(3)]}}], [
        *crumbs,
        obj("BroomSlot", at(-60, 40, 10), key="broomSlot"),
        obj("BroomPos", at(60, 40), key="broomPos"),
        obj("DustpanPos", at(110, -10), key="dustpanPos"),
        obj("Dust", at(0, 0, 10), [burst("#D9C7A8FF", 20, 0.6)], key="dust", active=False),
    ], key="crumbs"), "r")
    dustpan = pin(obj("Dustpan", at(560, -250, 110, 70), [img("Art/basket", [0.5, 0.7, 0.9, 1])], key="dustpan"), "r")
    broom = pin(drag_item("Broom", (560, -60), 130, "Art/PetHouse/broom", None, ["crumbs"], "broom",
                          extra=[{"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}]), "r")
    broom["components"][3]["DragItem"]["finMsg"] = {"TargetGO": R("stepBroom"), "MessageName": "GoOn"}

    bug = obj("Insect", at(300, -120, 70), [img("Art/PetHouse/bug"),
                                            {"ChongMove": {"OffsetY": 0, "OffsetX": 60, "timeMin": 2, "timeMax": 3,
                                                           "shadow": R("bugShadow")}}],
              [obj("Shadow", at(0, -30, 60, 16), [img("Art/circle", [0, 0, 0, 0.25])], key="bugShadow")], key="insect")
    pin(bug, "r")
    bugs = obj("Insects", FULL, [], [bug], key="insects")
    entrance = obj("Entrance", at(0, 40, 10), key="jarEntrance")
    inner = obj("Inner", at(0, -10, 10), key="jarInner")
    jar = pin(obj("Jar", at(-560, -40, 150, 170), [img("Art/PetHouse/window", [0.8, 0.95, 1, 1]), {"CanvasGroup": {"alpha": 0}},
                                               {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
                                               {"ItemEntersInventory": {"Entranc": R("jarEntrance"), "Inner": R("jarInner"),
                                                                        "soundName": "doudou"}}],
              [entrance, inner], key="jar"), "l")
    arms = [obj("Arm%d" % i, at(-14 + 28 * i, 0, 18, 120, pivot=[0.5, 0.9]), [img("Art/panel", [0.7, 0.75, 0.85, 1])],
                key="arm%d" % i) for i in range(2)]
    tweezers_pic = obj("Tweezers", FULL, [{"NieZiCtrl": {"n0": R("arm0"), "n1": R("arm1")}}], arms, key="tweezersPic")
    carry = obj("Carry", {}, [{"ItemCarry": {"myTriggerCheck": {"targetTriggers": [R("insect")]},
                                            "myTriggerCheck2": {"targetTriggers": [R("jar")]},
                                            "Hand": R("tweezersPic"), "InventoryGO": R("jar")}}])
    hand = pin(obj("TweezersHand", at(560, 120, 100),
               [img(None, [1, 1, 1, 0.01], ray=True), {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}],
               [tweezers_pic, carry], key="tweezersHand"), "r")
    tap = obj("Tap", {}, [{"ClickOneTime": {"InteractiveItem": R("tweezersHand"), "IsPointerDown": True,
                                            "oneTimeFinish": False,
                                            "clickEvent": {"TargetGO": R("tweezersHand"), "MessageName": "Play",
                                                           "ComponentName": "UIInteractiveManager"},
                                            "guideInfo": {"guideType": "Click", "clickTran": R("tweezersHand")}}}])
    tweezers_start = obj("TweezersStart", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False,
                                                                        "ShakeWhenDisable2": False}}], [tap],
                         key="tweezersStart")
    tweezers_done = obj("TweezersDone", {}, [{"ItemDrag2Inventory": {
        "StartBtn": R("tweezersStart"), "Hand": R("tweezersHand"), "GoodsParent": R("insects"), "Inventory": R("jar"),
        "finMsg": {"TargetGO": R("stepTweezers"), "MessageName": "GoOn"}}}])

    pot = pin(obj("Pot", at(-330, -230, 170, 110), [img("Art/plate", [1, 0.95, 0.8, 1]),
                                                {"ShaoZiFoodInAnim": {"displayArray": [R("pot%d" % i) for i in range(4)]}}],
              [obj("Fill%d" % i, at(0, 10 - 8 * i, 130 - 20 * i, 60), [img("Art/cloud", [1, 0.93, 0.7, 1]),
                                                                      {"CanvasGroup": {}}], key="pot%d" % i)
               for i in range(4)], key="pot"), "l")
    spoon = pin(drag_item("Spoon", (-560, -230), 110, "Art/spoon", None, ["pot"], "spoon",
                          extra=[{"ShaoZiManager": {"ShaoZiFoodInAnim": R("pot"), "ShaoZiFoodOutAnim": R("spoonMouth"),
                                                    "contentDisplay": R("porridge")}}],
                          kids=[obj("Porridge", at(0, 50, 60, 36), [img("Art/cloud", [1, 0.93, 0.7, 1]),
                                                                     {"CanvasGroup": {}}], key="porridge")]), "l")
    spoon["components"][3]["DragItem"]["finMsg"] = {"TargetGO": R("stepSpoon"), "MessageName": "GoOn"}

    def step(name, key, target, method, component):
        return obj(name, {}, [{"CallExternalMethod": {"messageInfo": {"TargetGO": R(target), "MessageName": method,
                                                                       "ComponentName": component}}}], key=key)

    steps = obj("Opening", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
        step("Sweep", "stepBroom", "broom", "Play", "DragItem"),
        step("Insect", "stepTweezers", "tweezersStart", "Play", "UIInteractiveManager"),
        obj("SpoonInit", {}, [{"SendMessageOneTime": {"myMessage": {"TargetGO": R("spoon"), "MessageName": "Init",
                                                                    "ComponentName": "ShaoZiManager"}}}]),
        step("Spoon", "stepSpoon", "spoon", "Play", "DragItem"),
        obj("Serve", {}, [{"SendMessageOneTime": {"myMessage": {"TargetGO": R("canTing"), "MessageName": "Play",
                                                                "ComponentName": "CanTingGameManager"}}}]),
    ], key="opening")
    return [heap, dustpan, pot, bugs, jar], [broom, hand, spoon, tweezers_start, tweezers_done, steps]


def kitchen():
    fur = furniture("f", FURNITURE)
    offers(fur, "f", KITCHEN_OFFERS, row=["练歌", "花园"], slots_at=[(-340, -60), (240, -60)])
    by = {o["name"]: o for o in fur}
    room = obj("Room", FULL, [], [
        obj("Wall", FULL, [img(None, [1, 0.93, 0.8, 1])]),
        obj("Tiles", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 230]},
            [img(None, [0.92, 0.8, 0.66, 1])]),
        pin(obj("Cupboard", at(-470, 160, 260, 200), [img("Art/panel", [0.85, 0.62, 0.45, 1])]), "l"),
        pin(obj("Window", at(420, 180, 220, 170), [img("Art/PetHouse/window")]), "r"),
        obj("Label", at(0, 330, 400, 40), [text("厨房 Kitchen", 30)]),
    ])
    pet = puppets("kitchen", 260, (-60, 80))
    mouth = obj("Mouth", at(-60, 50, 120), [{"EatFoodMouthCtrl": {}}, {"DragItemAnimLauncher": {}}], key="mouth")
    spoon_mouth = obj("SpoonMouth", at(-60, 50, 10), [{"ShaoZiFoodOutAnim": {"slot": R("spoonSlot"),
                                                                             "displayArray": [R("full%d" % i) for i in range(4)]}}],
                      [obj("Slot", at(40, -20), key="spoonSlot")], key="spoonMouth")
    fullness = obj("Fullness", at(-250, 210, 150, 30), [], [
        obj("Full%d" % i, at(-60 + 40 * i, 0, 30), [img("Art/PetHouse/paw", [1, 0.6, 0.5, 1]), {"CanvasGroup": {}}],
            key="full%d" % i) for i in range(4)])
    thought = obj("Thought", at(230, 200, 220, 170), [img("Art/cloud"), {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        obj("Dog", at(0, 0, 120), [], food_row("thinkDog", 110), key="thinkDog"),
        obj("Cat", at(0, 0, 120), [], food_row("thinkCat", 110, CAT_TINT), key="thinkCat"),
    ], key="thought")
    bowl_foods = []
    for i, (name, sprite, px) in enumerate(FOODS):
        bowl_foods.append(obj(name, at(0, 30, 100), [img(sprite), {"CanvasGroup": {}},
                                                     {"ImageChange": {"width": px, "height": px, "originTexture": sprite,
                                                                      "Hide2Display": False, "AutoConnect": False}}],
                              key="bowlFood%d" % i, active=False))
    food_item = drag_item("FoodItem", (0, 40), 120, None, [1, 1, 1, 0.01], ["mouth"], "foodItem", shake=False,
                          trigger_extra={"triggerEvent": [
                              *[{"target": R("kitchenpup%d" % i), "method": "Eat", "component": "CanTingPetCtrl"}
                                for i in range(3)],
                              {"target": R("mouth"), "method": "Finish1Time", "component": "EatFoodMouthCtrl"}]},
                          kids=[obj("Dog", FULL, [], food_row("toolDog", 90), key="toolDog"),
                                obj("Cat", FULL, [], food_row("toolCat", 90, CAT_TINT), key="toolCat")])
    bowl = obj("Bowl", at(-60, -115, 240, 120), [img("Art/plate", [0.95, 0.6, 0.5, 1]), {"DaoGouLiangAnim": {
        "shiWuPack": R("bowlFoods"), "slot": R("bowlSlot"), "mouthCtrl": R("mouth", "EatFoodMouthCtrl"),
        "dragItem": R("foodItem", "DragItem"), "guidePos": R("mouth")}}], [
        obj("Foods", FULL, [], bowl_foods, key="bowlFoods"),
        obj("Slot", at(0, 90), key="bowlSlot"),
        food_item,
    ], key="bowl")
    packages = []
    for i, (name, sprite, _) in enumerate(FOODS):
        k = "package%d" % i
        p = drag_item(name, (-360 + 180 * i, 0), 130, "Art/basket", [0.95, 0.85, 0.6, 1], [], k,
                      kids=[obj("Food", at(0, 8, 80), [img(sprite)]),
                            obj("Label", at(0, -52, 160, 30), [text(name, 22)])])
        packages.append(p)
    panel = obj("Packages", at(0, -285, 940, 150), [img("Art/panel", [1, 1, 1, 0.5]),
                                                    {"ViewItemDisplay": {"displayAnimType": "Scale"}}], packages,
                key="packages")
    stars = []
    for i in range(5):
        stars.append(obj("Star%d" % i, at(-400 + 200 * i, 460, 110), [{"Canvas": {}}, {"PointerReceiver": {}},
                                                                       img("Art/star", ray=True)],
                         [obj("Sparkle", at(0, 0, 10), [sparkle()], active=False)], key="star%d" % i))
    star_slots = [obj("Start%d" % i, at(-400 + 200 * i, 460), key="starStart%d" % i) for i in range(5)]
    star_game = obj("Stars", FULL, [{"CanTingJianXingXingGame": {
        "xingXingItemArray": [R("star%d" % i) for i in range(5)], "startSlots": [R("starStart%d" % i) for i in range(5)],
        "endPos": R("starEnd"), "flyPos": R(by["StarTarget"]["_key"]),
        "finEvent": [{"target": R("foodItem"), "method": "ChangeTarget", "component": "DragItem",
                      "arg": R("mouth")}]}}],
        [*star_slots, obj("End", at(0, 120), key="starEnd"), *stars], key="starGame")
    back, front = kitchen_opening()
    roots = [camera([1, 0.93, 0.8, 1]),
             canvas([room, *back, pet, fullness, thought, bowl, mouth, spoon_mouth, panel, *front, *fur[:2], star_game,
                     *fur[2:]])]
    roots.append(obj("CanTing", None, [{"CanTingGameManager": {
        "dogPack": [R("thinkDog"), R("toolDog")], "catPack": [R("thinkCat"), R("toolCat")],
        "xiangFaKuangArray1": [R("thinkDog%d" % i) for i in range(5)],
        "xiangFaKuangArray2": [R("thinkCat%d" % i) for i in range(5)],
        "shaoZhongShiWu1": [R("toolDog%d" % i) for i in range(5)],
        "shaoZhongShiWu2": [R("toolCat%d" % i) for i in range(5)],
        "dragItems": [R("package%d" % i, "DragItem") for i in range(5)],
        "uiView1": R("packages", "ViewItemDisplay"), "shiWuXiangFaView": R("thought", "ViewItemDisplay"),
        "daoGouLiangAnim": R("bowl", "DaoGouLiangAnim"), "shiWuContent": R("bowlFoods"),
        "shaoZiDragItem": R("spoon", "DragItem"), "shaoZiFoodInAnims": [R("pot", "ShaoZiFoodInAnim")],
        "shaoZiFoodOutAnim": R("spoonMouth", "ShaoZiFoodOutAnim"), "shaoZiManager": R("spoon", "ShaoZiManager"),
        "mouthCtrl": R("mouth", "EatFoodMouthCtrl"), "shiWuDragItem": R("foodItem", "DragItem"),
        "canTingJianXingXingGame": R("starGame", "CanTingJianXingXingGame")}}], key="canTing"))
    roots += tail("opening", "厨房")
    roots[-1]["components"][0]["PlayBGMusic"]["BGMusic"] = "music_kitchen"
    write(os.path.join(SCENES, "厨房.json"), roots)


# ---------------------------------------------------------------- the singing room

def stage_room(label):
    speakers = [obj("Speaker%d" % i, at(x, -60, 130, 200), [img("Art/panel", [0.25, 0.22, 0.3, 1])], [
        obj("Cone", at(0, 30, 90), [img("Art/ring", [0.6, 0.6, 0.7, 1])]),
        obj("Cone2", at(0, -55, 60), [img("Art/ring", [0.6, 0.6, 0.7, 1])])], key="speaker%d" % i)
        for i, x in enumerate((-470, 470))]
    return obj("Stage", FULL, [{"LianGeBG": {"yinXiangArray": [R("speaker0"), R("speaker1")]}}], [
        obj("Wall", FULL, [img(None, [0.35, 0.25, 0.45, 1])]),
        obj("Curtain0", at(-560, 60, 220, 640), [img("Art/panel", [0.75, 0.2, 0.3, 1])]),
        obj("Curtain1", at(560, 60, 220, 640), [img("Art/panel", [0.75, 0.2, 0.3, 1])]),
        obj("Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 200]},
            [img(None, [0.55, 0.38, 0.28, 1])]),
        obj("Label", at(0, 262, 400, 40), [text(label, 30, [1, 1, 1, 1])]),  # below the progress bar
        *speakers,
    ], key="stage")


def singing_furniture():
    """The bubble comes when the room's buttons have gone: its offers stand where they were."""
    fur = furniture("f", FURNITURE)
    offers(fur, "f", [PHOTO_OFFER, KITCHEN_OFFER], row=["照相", "厨房"], slots_at=[(-150, -262), (150, -262)])
    return fur


def singing():
    fur = singing_furniture()
    singer = obj("Singer", at(0, -60, 260), [{"LianGePetCtrl": {"zuiGO": R("zui"), "liZi": R("singLiZi")}}], [
        photos("sing", 260),
        obj("Mouth", at(0, -20, 60, 40), [img("Art/circle", [0.8, 0.2, 0.3, 1]), {"CanvasGroup": {}}], key="zui"),
        obj("LiZi", at(0, 60, 10), [sparkle()], key="singLiZi", active=False),
        obj("Microphone", at(90, -30, 55, 110), [img("Art/PetHouse/microphone")]),
    ], key="singer")
    # The microphone's status and level go with the buttons when the room ends.
    buttons = obj("Buttons", FULL, [], [
        obj("Status", at(0, 215, 700, 40), [text("", 26, [1, 1, 1, 1])], key="status"),
        obj("Level", at(0, 178, 300, 36), [text("0", 24, [1, 0.9, 0.6, 1])], key="level"),
        button("StartBtn", (-180, -280), 120, [0.9, 0.35, 0.35, 1], "Art/circle", [1, 1, 1, 1], "录音 Sing",
               key="startBtn"),
        button("EndBtn", (0, -280), 120, [0.4, 0.4, 0.5, 1], "Art/panel", [1, 1, 1, 1], "停止 Stop", key="endBtn"),
        button("PlayBtn", (180, -280), 120, [0.35, 0.75, 0.45, 1], "Art/PetHouse/play", None, "播放 Play",
               key="playBtn"),
    ], key="singButtons")
    nxt = pin(button("NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None, key="singNext"), "br")
    roots = [camera([0.35, 0.25, 0.45, 1]),
             canvas([stage_room("练歌 Singing"), singer, buttons, nxt, *fur])]
    roots.append(obj("LianGe", None, [{"AudioSource": {}}, {"BGSoundPlay": {"BGMusic": "music_singing"}},
                                      {"LianGeFangGameManager": {
        "lianGePetCtrl": R("singer", "LianGePetCtrl"), "txt": R("status", "Text"), "Startbtn": R("startBtn", "Button"),
        "Endbtn": R("endBtn", "Button"), "Playbtn": R("playBtn", "Button"), "soundPowerTxt": R("level", "Text"),
        "bGSoundPlay": R("lianGe", "BGSoundPlay"), "btnPack": R("singButtons"), "nextBtn": R("singNext", "Button")}}],
                     key="lianGe"))
    # No game start: the manager's Play does nothing, and the message would reach the take's audio
    # source on the same object, which has nothing to play yet.
    roots += tail("lianGe", "练歌")[1:2]
    write(os.path.join(SCENES, "练歌.json"), roots)


# White pictures on buttons dark enough to show them and their white words.
INSTRUMENTS = [("Drum", "乐器鼓", "Art/PetHouse/drum", [0.9, 0.4, 0.25, 1], "鼓 Drum"),
               ("Piano", "乐器钢琴", "Art/PetHouse/piano", [0.45, 0.4, 0.8, 1], "琴 Piano"),
               ("Trumpet", "乐器小号", "Art/PetHouse/horn", [0.85, 0.55, 0.1, 1], "号 Horn"),
               ("Bell", "乐器铃铛", "Art/PetHouse/bell", [0.3, 0.55, 0.9, 1], "铃 Bell")]


def music_maker():
    fur = singing_furniture()
    performer = obj("Performer", at(0, 40, 220), [], [photos("maker", 220)], key="performer")
    fx = [obj("LiZi%d" % i, at(x, 200, 10), [sparkle()], key="makerLiZi%d" % i, active=False)
          for i, x in enumerate((-300, 300))]
    instruments = [button(name + "Btn", (-300 + 150 * i, 0), 120, color, icon, None, label, key="inst%d" % i)
                   for i, (name, _, icon, color, label) in enumerate(INSTRUMENTS)]
    track = button("TrackBtn", (300, 0), 110, [0.6, 0.45, 0.85, 1], "Art/PetHouse/note", [1, 1, 1, 1], "换曲 Track",
                   key="trackBtn")
    pack2 = obj("Instruments", at(-80, -180, 760, 130), [], [*instruments, track], key="instruments")
    pack = obj("Buttons", FULL, [], [
        button("PlayBtn", (-420, -300), 110, [0.9, 0.35, 0.35, 1], "Art/PetHouse/play", None, "开始 Play", key="makerPlay"),
        button("ReplayBtn", (-280, -300), 110, [0.35, 0.75, 0.45, 1], "Art/ring", [1, 1, 1, 1], "回放 Replay",
               key="makerReplay"),
        pack2,
    ], key="makerButtons")
    effect = obj("Lights", at(0, 120, 700, 300), [img("Art/PetHouse/glow", [1, 0.95, 0.6, 0.5])], key="makerEffect")
    nxt = pin(button("NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None, key="makerNext"), "br")
    roots = [camera([0.35, 0.25, 0.45, 1]),
             canvas([stage_room("练歌 Music maker"), effect, performer, *fx, pack, nxt, *fur])]
    roots.append(obj("LianGe2", None, [{"LianGeFangGameManager2": {
        "pet": R("performer"), "liZiArray": [R("makerLiZi0", "ParticleSystem"), R("makerLiZi1", "ParticleSystem")],
        "yinXiangArray": [R("speaker0"), R("speaker1")], "btnPack": R("makerButtons"), "playBtn": R("makerPlay", "Button"),
        "replayBtn": R("makerReplay", "Button"), "btnPack2": R("instruments"),
        "btnArray": [R("inst%d" % i, "Button") for i in range(len(INSTRUMENTS))],
        "soundNameArray": [i[1] for i in INSTRUMENTS], "bgChangeBtn": R("trackBtn", "Button"),
        "bgSoundArray": ["backing_1", "backing_2", "backing_3"], "bgSoundOld": "music_singing",
        "nextBtn": R("makerNext", "Button"), "effect": R("makerEffect")}}], key="lianGe2"))
    roots += tail("lianGe2", "练歌2")[1:]  # its Play is the take's button: nothing starts it by itself
    roots[-1]["components"][0]["PlayBGMusic"]["BGMusic"] = "music_singing"
    write(os.path.join(SCENES, "练歌2.json"), roots)


# ---------------------------------------------------------------- the photo room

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
        pin(button("LightBtn", (560, 130), 100, [1, 0.85, 0.3, 1], "Art/sun", None, "灯光 Light", key="lightBtn"), "r"),
        pin(button("EffectBtn", (560, -20), 100, [0.6, 0.75, 1, 1], "Art/star", None, "特效 Sparkle", key="effectBtn"),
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
    offers(fur, "f", [CHANGE_OFFER, KITCHEN_OFFER, ("BedroomOffer", "卧室", "Art/PetHouse/bedroom", "卧室 Bedroom")],
           row=["换装", "厨房", "卧室"])
    dress = photo_dressup()
    panel, preview, capture = photo_panel()
    bg = obj("Backdrop", FULL, [img(None, [0.3, 0.22, 0.4, 1])])
    # Beside the home button; it gives way to the photo panel's own words in photo mode.
    title = pin(obj("Title", at(-457, 330, 150, 50), [text("照相 Photo", 28, [1, 1, 1, 1]), {"CanvasGroup": {}},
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


# ---------------------------------------------------------------- the changing room

DECOR = [("Hats", "帽子 Hats", "Hat", 120, [("Hat1", "Art/DressUp/hat1", None), ("Hat2", "Art/DressUp/hat2", None),
                                         ("Bow", "Art/DressUp/bow", None)]),
         ("Collars", "项圈 Collars", "Collar", -70, [("Collar1", "Art/ring", [1, 0.4, 0.45, 1]),
                                                   ("Collar2", "Art/ring", [0.4, 0.6, 1, 1])])]


def changing():
    fur = furniture("f", FURNITURE)
    offers(fur, "f", [LIANGE_OFFER, PHOTO_OFFER], row=["练歌", "照相"])
    switchers = []
    for group, _, target, y, items in DECOR:
        kids = [obj(n, at(0, 0, 150, 100 if target == "Hat" else 60), [img(sp, tint)], key="decor" + n, active=False)
                for n, sp, tint in items]
        switchers.append(obj(target, at(0, y, 160, 110), [{"ChangeDisplayManager": {}}], kids, key="switch" + target))
    eyes = obj("Eyes", at(0, 10, 300), [{"UIFrameAnim": {"imgs": [R("eyesOpen"), R("eyesShut")], "autoStart": False,
                                                          "time": 0.12}}], [
        obj("Open", FULL, [img("Art/PetHouse/face_happy")], key="eyesOpen"),
        obj("Shut", FULL, [img("Art/PetHouse/face_upset")], key="eyesShut", active=False)], key="eyes")
    pet = obj("Dressed", at(120, -40, 300), [{"HuanYiJianPetAnim": {"uIFrameAnim": R("eyes", "UIFrameAnim")}}],
              [photos("change", 300), eyes, *switchers], key="dressed")
    cats, panels, on, off = [], [], [], []
    for gi, (group, word, target, _, items) in enumerate(DECOR):
        cats.append(pin(obj("Cat_" + group, at(-420 + 150 * gi, 250, 140, 64), [img(None, [1, 1, 1, 0.01], ray=True),
                                                                              {"Button": {"onClick": []}}], [
            obj("On", FULL, [img("Art/button", [1, 0.75, 0.35, 1])], key="cat%sOn" % group, active=gi == 0),
            obj("Off", FULL, [img("Art/button", [0.8, 0.8, 0.85, 1])], key="cat%sOff" % group, active=gi != 0),
            obj("Label", FULL, [text(word, 24)])], key="cat" + group), "l"))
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
        obj("Mirror", at(430, 60, 220, 320), [img("Art/DressUp/frame", [0.7, 0.55, 0.4, 1])]),
        obj("Label", at(0, 330, 400, 40), [text("换装 Dress up", 30)]),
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
    garden()
    balloon_game()
    jigsaw_game()
    bathroom()
    kitchen()
    singing()
    music_maker()
    photo()
    changing()
