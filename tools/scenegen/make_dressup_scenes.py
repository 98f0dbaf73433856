#!/usr/bin/env python3
"""Writes the "DressUp" and "Colouring" scene files: python3 tools/scenegen/make_dressup_scenes.py

The victory view, photo mode and star flight are Level2's, built by pieces.end() (with the ids
of their paths there), so both scenes end the way that level does."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (ROOT, SCENES, Ids, at, full, image, localize, localized_text, obj, path_ids, ref,  # noqa: E402
                    renumber_refs, stamped, write_json)
from pieces import end, over_victory  # noqa: E402

# Every word a child reads in the dress-up scenes, the borrowed end of a level's included.
WORDS = {
    "dressup": ("换装", "Dress up"), "colouring": ("涂色", "Colouring"), "pick": ("选一个颜色", "Pick a colour"),
    "wardrobe": ("衣柜", "Wardrobe"), "doll": ("娃娃", "Doll"), "zoom": ("放大", "Zoom"),
    "wardrobe_door": ("衣柜", "Wardrobe", 20),
    "hats": ("帽子", "Hats"), "clothes": ("衣服", "Clothes"),
    "Hat": ("帽子", "Hat"), "Dress": ("裙子", "Dress"), "Top": ("上衣", "Top"), "Pants": ("裤子", "Pants"),
    "Hair": ("头发", "Hair"), "Sticker": ("贴纸", "Sticker"),
    "photo": ("拍张照片吧！", "Take a photo!"), "well_done": ("太棒了！", "Well done!"), "next": ("下一步", "Next"),
    "save": ("保存", "Save"), "share": ("分享", "Share"), "discard": ("丢弃", "Discard"),
}
# The borrowed end's texts as that level writes them, by the words they stand for.
BORROWED_WORDS = {"拍张照片吧！ Take a photo!": "photo", "太棒了！\nWell done!": "well_done", "下一步 Next": "next",
                  "保存 Save": "save", "分享 Share": "share", "丢弃 Discard": "discard"}
BORROWED = ("Victory", "PhotoPanel", "Preview", "MarkEffect")

# Button colours a white label reads on at 3.5:1 or better, and the ink of a label on a pale button.
PINK_BTN = [0.86, 0.36, 0.52, 1]
GREEN_BTN = [0.18, 0.58, 0.28, 1]
RED_BTN = [0.85, 0.3, 0.25, 1]
BLUE_BTN = [0.3, 0.42, 0.85, 1]
SHARE_BTN = [0.15, 0.45, 0.85, 1]
INK = (0.4, 0.25, 0.1, 1)
# The borrowed end's buttons, which carry white labels.
BORROWED_COLOURS = {"Done": GREEN_BTN, "NextBtn": GREEN_BTN, "Save": GREEN_BTN, "Share": SHARE_BTN,
                    "Discard": RED_BTN}


class Scene(Ids):
    """common.Ids numbering the objects from 1 in the order they are made, which keeps each one's id by
    its key (its name when none is given) for the references; the files get ids from the paths."""
    def __init__(self):
        super().__init__(0)
        self.ids = {}

    def obj(self, name, rect=None, comps=None, children=None, active=True, key=None, transform=None):
        """common.obj's object; with a transform (a root object off the canvas) in place of its rect."""
        o = obj(self, name, rect, comps, children, active)
        self.ids[key or name] = o["id"]
        if transform is not None:
            o = {("transform" if k == "rect" else k): (transform if k == "rect" else v) for k, v in o.items()}
        return o

    def ref(self, key):
        return ref(self.ids[key])


HALF_WIDTH = 667  # of the 1334x750 layout; a 4:3 screen shows only 500 either side of the middle


def edge(x, y=0, w=100, h=100, **more):
    """A rectangle placed as at 1334x750 but held to the nearer side edge, so that it stays on a 4:3
    screen and goes out to the sides of a wide one."""
    side = 0 if x < 0 else 1
    return at(x + HALF_WIDTH if side == 0 else x - HALF_WIDTH, y, w, h, anchorMin=[side, 0.5],
                anchorMax=[side, 0.5], **more)


def text(s, size=40, color=(0.3, 0.25, 0.2, 1)):
    """Signs that read the same in every language ("+", "<")."""
    return {"Text": {"text": s, "fontSize": size, "alignment": "MiddleCenter", "color": list(color), "raycastTarget": False}}


def words_text(key, size=40, color=(0.3, 0.25, 0.2, 1)):
    """A text of WORDS in the current language: the Chinese until its localized item first runs."""
    return localized_text(WORDS[key], size, color)


def borrowed():
    """The shared end of a level, as Level2 writes it: its pieces of the canvas and its roots."""
    pieces = end()
    out_canvas = [o for o in pieces if o["name"] in BORROWED]
    out_roots = [o for o in pieces if o["name"] == "Capture"]
    for o in out_canvas:
        localize_borrowed(o)
        recolour_borrowed(o)
    return out_canvas, out_roots


def recolour_borrowed(o):
    if o["name"] in BORROWED_COLOURS:
        for c in o.get("components", []):
            if "Image" in c:
                c["Image"]["color"] = list(BORROWED_COLOURS[o["name"]])
    for ch in o.get("children", []):
        recolour_borrowed(ch)


# The photo panel's done button clear of its frame's right strip (42 from the edge), not on it.
DONE_INSET = (-150, 110)


def place_photo_controls(canvas_kids, places):
    """Moves controls of the borrowed photo panel clear of what the scene photographs: places maps an
    object's name to its anchor and position."""
    def walk(o):
        if o["name"] in places:
            anchor, position = places[o["name"]]
            o["rect"].update({"anchorMin": list(anchor), "anchorMax": list(anchor), "position": list(position)})
        for ch in o.get("children", []):
            walk(ch)
    for o in canvas_kids:
        if o["name"] == "PhotoPanel":
            walk(o)


# The victory card beside the bear, not over its face: the bear's head reaches 80 right of the middle,
# a 4:3 screen 500; the card, a little smaller, stands between them there and further in on wider ones.
# (x, scale) of the card about the screen's middle.
VICTORY_BESIDE_BEAR = (210, 0.85)


def place_victory_card(canvas_kids, place):
    x, scale = place
    for o in canvas_kids:
        if o["name"] == "Victory":
            for group in o["children"]:
                for c in group.get("children", []):
                    if c["name"] == "Panel":
                        c["rect"].update({"position": [x, 0], "scale": [scale, scale, 1]})


def localize_borrowed(o):
    for c in o.get("components", []):
        if "Text" in c and c["Text"].get("text") in BORROWED_WORDS:
            localize(o, WORDS[BORROWED_WORDS[c["Text"]["text"]]])
            break
    for ch in o.get("children", []):
        localize_borrowed(ch)


def particles(sc):
    return sc.obj("Particles", full(), [{"ParticleManager": {
        "particlePathArray": ["Particle/Star", "Particle/Sparkles"],
        "SmallSuccessPathArray": ["Particle/SmallSuccess1", "Particle/SmallSuccess2"],
        "SuccessPathArray": ["Particle/SuccessBurst"], "BigSuccessPathArray": ["Particle/BigSuccess1"]}}])


def camera_and_canvas(sc, children):
    cam = sc.obj("Main Camera", transform={"position": [0, 0, -10]},
                 comps=[{"Camera": {"backgroundColor": [0.96, 0.92, 0.98, 1]}}])
    cam["tag"] = "MainCamera"
    canvas = sc.obj("Canvas", {}, [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": cam["id"]}}},
                                   {"CanvasScaler": {}}, {"PointerReceiver": {}}], children)
    return cam, canvas


def home(sc, x=-590, y=300):
    """The way back to the map from any moment of the scene."""
    o = sc.obj("HomeBtn", edge(x, y, 100, 100), [image("Art/circle", [0.35, 0.7, 0.95, 1]), {"Button": {}},
                                                 {"SceneChangeCtrl": {}}] + over_victory(), [
        sc.obj("House", at(0, 4, 76, 76), [image("Art/PetHouse/house", None, False)], key="HomeBtn/House")],
        key="HomeBtn")
    o["components"][1]["Button"]["onClick"] = [{"target": sc.ref("HomeBtn"), "method": "ToScence", "arg": "Map"}]
    return o


def photo_hidden():
    # Away while the photo panel is open: what the child no longer uses, out of its words and buttons.
    return [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}},
            {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}]


def victory_ref():
    # Level2's victory view object, borrowed with the id of its path there.
    return {"ref": "Canvas/Victory"}


def button(sc, name, x, y, w, h, sprite, color, words=None, comps=(), key=None, active=True, size=30, at=at,
           ink=(1, 1, 1, 1)):
    # words: a key of WORDS, or signs that read the same in every language.
    look = words_text(words, size, ink) if words in WORDS else [text(words, size, ink)]
    kids = [sc.obj("Label", full(), look, key=(key or name) + "/Label")] if words else None
    return sc.obj(name, at(x, y, w, h), [image(sprite, color), {"Button": {}}] + list(comps), kids, key=key,
                  active=active)


def door(sc, name, words, scene, x=-590, y=-290):
    """A round button in a free corner that takes the child to another dress-up scene."""
    o = button(sc, name, x, y, 110, 110, "Art/circle", [1, 0.85, 0.55, 1], words, key=name, size=30,
               comps=[{"SceneChangeCtrl": {}}], at=edge, ink=INK)
    o["components"][1]["Button"]["onClick"] = [{"target": sc.ref(name), "method": "ToScence", "arg": scene}]
    return o


# --- DressUp ---------------------------------------------------------------------------------------

# Within 500 of the middle, all of it shows on a 4:3 screen: the model left, the lists right of it,
# the tool column and the buttons held to the side edges.
MODEL_X = -230
LISTS_X, LISTS_W = 120, 440

PARTS = [  # type, item, sprite size, position on the model
    ("Pants", "pants1", (170, 130), (0, -200)), ("Pants", "pants2", (170, 130), (0, -200)),
    ("Dress", "dress1", (220, 240), (0, -150)), ("Dress", "dress2", (220, 240), (0, -150)),
    ("Top", "top1", (200, 150), (0, -105)), ("Top", "top2", (200, 150), (0, -105)),
    ("Hair", "hair1", (180, 120), (0, 185)),
    # A reveal part listed before a plain one of the same item.
    ("Hair", "hair2", (180, 120), (0, 185)), ("Hair", "bow2", (90, 60), (70, 235)),
    ("Hat", "hat1", (170, 110), (0, 235)), ("Hat", "hat2", (170, 110), (0, 235)),
    ("Sticker", "sticker1", (120, 120), (90, -120)),
]
TYPES = ["Hat", "Dress", "Top", "Pants", "Hair", "Sticker"]
ITEMS = {"Hat": ["Clear", "hat1", "hat2"], "Dress": ["dress1", "dress2"], "Top": ["Clear", "top1", "top2"],
         "Pants": ["pants1", "pants2"], "Hair": ["Clear", "hair1", "hair2"], "Sticker": ["Clear", "sticker1"]}
TYPE_COLOURS = {"Hat": [0.93, 0.33, 0.36, 1], "Dress": PINK_BTN, "Top": [0.3, 0.5, 0.9, 1],
                "Pants": [0.3, 0.4, 0.7, 1], "Hair": [0.55, 0.32, 0.16, 1], "Sticker": [0.85, 0.4, 0.05, 1]}


def dressup():
    sc = Scene()
    sys_key = "DressUp"
    entry = lambda layer, t, i="": {"DressUpDataItem": {"dressUpLayer": layer, "typeName": t, "itemName": i}}

    # The sticker's adjustment frame, on the model over the sticker, so that it zooms with it.
    frame = sc.obj("StickerFrame", at(90, -120, 160, 160), [
        image("Art/DressUp/frame", [1, 1, 1, 1]), {"CanvasGroup": {}},
        {"ViewItemDisplay": {"displayAnimType": "Scale"}}, {"TipQuanBtn": {}}], [
        button(sc, "add", 70, 70, 56, 56, "Art/circle", GREEN_BTN, "+", key="Frame/add", size=40),
        button(sc, "reduce", -70, 70, 56, 56, "Art/circle", RED_BTN, "-", key="Frame/reduce", size=40),
        button(sc, "ok", 70, -70, 56, 56, "Art/tick", None, key="Frame/ok"),
        sc.obj("TurnLeft", at(-70, -70, 56, 56), [image("Art/circle", BLUE_BTN), {"EventTrigger": {}}],
               [sc.obj("Label", full(), [text("<", 36, (1, 1, 1, 1))], key="Frame/TurnLeft/Label")], key="Frame/TurnLeft"),
        sc.obj("TurnRight", at(0, -90, 56, 56), [image("Art/circle", BLUE_BTN), {"EventTrigger": {}}],
               [sc.obj("Label", full(), [text(">", 36, (1, 1, 1, 1))], key="Frame/TurnRight/Label")], key="Frame/TurnRight"),
    ], key="Frame")

    groups = []
    for t in ["Pants", "Dress", "Top", "Hair", "Hat", "Sticker"]:
        kids = []
        for pt, part, (w, h), (x, y) in PARTS:
            if pt != t:
                continue
            item = "hair2" if part == "bow2" else part
            comps = [image("Art/DressUp/" + part.rstrip("2") if part == "bow2" else "Art/DressUp/" + part, None, False),
                     entry("Entity", t, item), {"DressUpEntityCtrl": {"modelManager": None}}]
            if part.startswith("hair"):
                tint = [1, 0.8, 0.35, 1] if part == "hair2" else None
                comps = [image(None, tint, False), entry("Entity", t, item),
                         {"ImageChange": {"width": w, "height": h, "originTexture": "Art/DressUp/hair1",
                                          "drawRange": 22}},
                         {"TriggerActivation": {}}, {"BoxCollider": {"size": [w, h], "isTrigger": True}},
                         {"DressUpEntityCtrl": {"modelManager": None, "isPoint": True, "isSmall": True}}]
            if t == "Sticker":
                comps.append({"TipEnable": {"go": None}})
            kids.append(sc.obj(part, at(x, y, w, h), comps, key="Part/" + part))
        groups.append(sc.obj("Group_" + t, full(), [{"CanvasGroup": {}}], kids, key="Group/" + t))
    # Zoomed for a hat or hair, the head comes down under the lists, clear of them and of the tools.
    model = sc.obj("Model", at(MODEL_X, -10, 520, 640), [{"ScaleController": {
        "normalPos": [MODEL_X, -10, 0], "zoomScale": [1.25, 1.25, 1], "zoomPos": [MODEL_X + 40, -340, 0],
        "durationTime": 0.6}}], [
        sc.obj("Body", at(0, -130, 240, 280), [image("Art/circle", [0.67, 0.45, 0.28, 1], False)]),
        sc.obj("Head", at(0, 120, 300, 300), [image("Art/bear", None, False)]),
        sc.obj("Point1", at(-60, 200, 10, 10), key="Point1"),
        sc.obj("Point2", at(60, 200, 10, 10), key="Point2"),
    ] + groups + [frame])

    # Categories on two pages of a table, items in a scroll list.
    pages = []
    for page in range(2):
        row = []
        for j, t in enumerate(TYPES[page * 3:page * 3 + 3]):
            x = -120 + 120 * j
            row.append(sc.obj("Class_" + t, at(x, 0, 90, 90), [
                image("Art/circle", TYPE_COLOURS[t]), entry("Class1", t),
                {"DressUpClass1BtnClick": {"modelManager": None, "isScale": True, "startVector": [x, 0, 0]}}],
                [sc.obj("Label", full(), words_text(t, 22, (1, 1, 1, 1)), key="Class/" + t + "/Label")], key="Class/" + t))
        pages.append(sc.obj("Page%d" % page, at(LISTS_W * page, 0, LISTS_W, 120), [
            {"ScrollRectTableItem": {"horizontal": True, "vertical": False, "content": None, "scrollRectTable": None}}],
            [sc.obj("Row", full(), children=row, key="Row%d" % page)], key="Page%d" % page))
    table = sc.obj("Table", full(), [{"RectMask": {}}, {"ScrollRectTable": {"content": None, "items": None,
                                                                        "leftBtn": None, "rightBtn": None}}],
                   [sc.obj("Pages", full(), children=pages, key="Pages")], key="Table")
    class1 = sc.obj("Class1View", at(LISTS_X, 285, LISTS_W, 120), [
        image("Art/panel", [1, 1, 1, 0.7]), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "MoveDown"}}],
        [table,
         button(sc, "Prev", -LISTS_W / 2 + 24, 0, 48, 48, "Art/circle", PINK_BTN, "<", key="Prev",
                comps=[{"CanvasGroup": {}}], size=32),
         button(sc, "Next", LISTS_W / 2 - 24, 0, 48, 48, "Art/circle", PINK_BTN, ">", key="Next",
                comps=[{"CanvasGroup": {}}], size=32)])
    items = []
    for t in TYPES:
        for i, item in enumerate(ITEMS[t]):
            sprite = "Art/DressUp/takeoff" if item == "Clear" else "Art/DressUp/" + ("hair1" if item == "hair2" else item)
            tint = [1, 0.8, 0.35, 1] if item == "hair2" else None
            kids = [sc.obj("Picture", at(0, 0, 100, 100), [image(sprite, tint, False)], key="Item/" + t + item + "/Pic")]
            items.append(sc.obj("Item_" + t + "_" + item, at(-140 + 140 * i, 0, 130, 130), [
                image("Art/panel", [1, 0.97, 0.9, 1]), entry("Class2", t, item),
                {"DressUpClass2BtnClick": {"modelManager": None, "isTemp": t == "Sticker"}}], kids,
                key="Item/" + t + "/" + item, active=False))
    class2 = sc.obj("Class2View", at(LISTS_X, 100, LISTS_W, 190), [
        image("Art/panel", [1, 1, 1, 0.55]), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
        {"RectMask": {}}, {"ScrollRect": {"horizontal": True, "vertical": False, "content": None}},
        {"SampleScrollView2": {"m_content": None}}],
        [sc.obj("Content", full(), children=items, key="Items")], key="Class2View")

    brush = sc.obj("Tool_Hair_Brush", edge(-600, -130, 110, 110), children=[
        sc.obj("Brush", at(0, 0, 110, 110), [image("Art/DressUp/brush"), {"FollowMouse": {
            "followStartType": "ClickStart", "isTriggerCheck": True, "NotCancel": True,
            "positionResetWhenUntouch": True, "checkDistance": 6, "isShowGuide": False}}], key="Brush")])
    tools = sc.obj("Tools", full(), photo_hidden(), children=[brush], key="Tools")
    # The hair category's own button, which jumps to point at the brush's work: the hair, not a second brush.
    tool_icon = sc.obj("Tool_Hair", edge(-600, 20, 110, 110), [
        image("Art/circle", [1, 0.9, 0.75, 1]), entry("Class1", "Hair"),
        {"DressUpClass1BtnClick": {"modelManager": None, "isjump": True, "moveY_num": 0, "startVector": [67, 20, 0]}},
        {"DressUpUseToolAnim": {"item": None}}] + photo_hidden(),
        [sc.obj("Picture", at(0, 0, 90, 60), [image("Art/DressUp/hair1", None, False)], key="ToolIcon/Pic")],
        key="ToolIcon")

    # The crown's bar: its fill over a pale track, so that a part filled reads as a part of the way.
    crown = sc.obj("Crown", edge(-600, 180, 110, 90), [image("Art/star", [1, 0.8, 0.2, 1], False), {"HuangGuanJinDu": {}}]
                   + photo_hidden(), [
        sc.obj("2", at(0, -60, 120, 20), [image("Art/button", [1, 1, 1, 0.7], False)], children=[
            sc.obj("24", full(), [{"Image": {"sprite": "Art/button", "color": [1, 0.6, 0.2, 1], "type": "Filled",
                                           "fillAmount": 0, "raycastTarget": False}}], key="CrownBar")], key="Crown2")])
    hide_all = sc.obj("HideAll", at(MODEL_X, 0, 460, 750), [image(None, [1, 1, 1, 0]), {"CanvasGroup": {}},
                                                            {"ViewItemDisplay": {"displayAnimType": "FadeFast"}}])
    show_cls = button(sc, "ShowClass", 580, 290, 100, 90, "Art/button", PINK_BTN, "▼", key="ShowClass",
                      comps=[{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}], at=edge)
    list_up = button(sc, "ListHide", 580, -130, 100, 90, "Art/button", BLUE_BTN, "▲", key="ListHide",
                     comps=[{"UpAndDownBtn": {"isShow": False}}] + photo_hidden(), at=edge)
    list_down = button(sc, "ListShow", 580, -130, 100, 90, "Art/button", GREEN_BTN, "▼", key="ListShow",
                       comps=[{"UpAndDownBtn": {"isShow": True}}] + photo_hidden(), active=False, at=edge)
    # Where the toggle goes down to: clear of the finish button under it.
    toggle_pos = sc.obj("ListTogglePos", edge(580, -190, 10, 10))
    finish = button(sc, "Finish", 580, -300, 110, 100, "Art/tick", None, key="Finish",
                    comps=[{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale"}}], at=edge)
    # The selection's glow waits here, out of sight, until the first item is chosen: parked on the
    # category row it would light a category whose list is not open.
    park = sc.obj("HighlightPark", at(0, 0, 10, 10), active=False)
    root = sc.obj("DressUp", full(), [{"DressUpSystemCreate2": {}}, {"DressUpFinishCheck": {
        "targetTypeNames": ["Hat", "Dress", "Top"], "isPlay": True}}],
        [hide_all, model, tool_icon, tools, class1, class2, show_cls, list_up, list_down, toggle_pos, finish,
         crown, park], key=sys_key)

    # Wiring, now that every id is known.
    R = sc.ref
    me = [{"type1List": ["Dress"], "type2List": ["Top", "Pants"]}]
    system = root["components"][0]["DressUpSystemCreate2"]
    system.update({
        "Class1View": R("Class1View"), "class2View_": None, "classAllHideBtn": R("HideAll"),
        "class1ShowBtnView": R("ShowClass"), "class1ShowBtn": R("ShowClass"), "class2View": R("Class2View"),
        "ShowAllClass1": True,
        "scaleController1": R("Model"), "scale1TypeNames": ["Hat", "Hair"], "MEList": me,
        "DefItemList": [R("Item/Dress/dress1")], "finishBtn": R("Finish"),
        # The whole bear in the photo, not a close-up of its head nor the sticker's frame.
        "finEvent": [{"target": R("Model"), "method": "ToNormal"}, {"target": R("Frame"), "method": "_Ok"},
                     {"target": victory_ref(), "method": "VictoryWithSrceenShotModel"}],
        "autoLoad": True, "dragItemParent": R("Tools"), "dragImageChangeTypes": [R("ToolIcon")],
        "class1DataList": [R("Class/" + t) for t in TYPES],
        "class2DataList": [R("Item/" + t + "/" + i) for t in TYPES for i in ITEMS[t]],
        "entityDataList": [R("Part/" + part) for _, part, _, _ in sorted(PARTS, key=lambda p: TYPES.index(p[0]))],
        "entityParentList": [R("Group/" + t) for t in TYPES], "canvas": R("HighlightPark"),
    })
    del system["class2View_"]

    def fill(o):
        for c in o.get("components", []):
            for k, v in c.items():
                if "modelManager" in v:
                    v["modelManager"] = R(sys_key)
                if k == "TipEnable":
                    v["go"] = R("Frame")
                if k == "TipQuanBtn":
                    v["parent"] = R("Part/sticker1")
                if k == "DressUpUseToolAnim":
                    v["item"] = R("ToolIcon")
                if k == "DressUpEntityCtrl" and v.get("isPoint"):
                    v["point1"], v["point2"] = R("Point1"), R("Point2")
                if k == "UpAndDownBtn":
                    other = "ListShow" if o["name"] == "ListHide" else "ListHide"
                    v.update({"Target": R(other), "Targetpos": R("ListTogglePos"), "Class1View": R("Class1View")})
        for ch in o.get("children", []):
            fill(ch)
    fill(root)
    for name, down, up in (("TurnLeft", "_LeftDown", "_LeftUp"), ("TurnRight", "_RightDown", "_RightUp")):
        trig = [o for o in frame["children"] if o["name"] == name][0]["components"][1]["EventTrigger"]
        trig["onPress"] = [{"target": R("Frame"), "method": down}]
        trig["onRelease"] = [{"target": R("Frame"), "method": up}]
    frame["active"] = True
    tab = table["components"][1]["ScrollRectTable"]
    tab.update({"content": R("Pages"), "items": [R("Page0"), R("Page1")], "leftBtn": R("Prev"), "rightBtn": R("Next")})
    for page in pages:
        page["components"][0]["ScrollRectTableItem"].update({"content": R("Row" + page["name"][-1]),
                                                              "scrollRectTable": R("Table")})
    class2["components"][4]["ScrollRect"]["content"] = R("Items")
    class2["components"][5]["SampleScrollView2"]["m_content"] = R("Items")
    # Choosing hair (or opening its category, or tapping its tool) arms the brush.
    def find(o, name):
        if o["name"] == name:
            return o
        for ch in o.get("children", []):
            r = find(ch, name)
            if r:
                return r
    for name in ("Item_Hair_hair1", "Item_Hair_hair2", "Class_Hair", "Tool_Hair"):
        o = find(root, name)
        o["components"] = [{"Button": {"onClick": [{"target": R("Brush"), "method": "Play"}]}}] + o["components"]

    canvas_kids, roots = borrowed()
    for o in canvas_kids:
        if o["name"] == "MarkEffect":
            o["components"][0]["MarkDisplayEffect"]["parent"] = R("Crown")
    place_victory_card(canvas_kids, VICTORY_BESIDE_BEAR)
    bg = sc.obj("Background", full(), [image(None, [0.98, 0.9, 0.93, 1], False)])
    title = sc.obj("Title", at(MODEL_X - 5, 330, 270, 70), words_text("dressup", 40) + photo_hidden())
    # In photo mode the side column goes; the frame buttons stand right, where the lists were.
    wardrobe_door, home_btn = door(sc, "WardrobeDoor", "wardrobe_door", "Wardrobe", -600), home(sc, -600, 310)
    for o in (wardrobe_door, home_btn):
        o["components"] += photo_hidden()
    # The column at the left edge steps in from the notch strip of a notched screen.
    for o in (home_btn, crown, tool_icon, brush, wardrobe_door):
        o.setdefault("components", []).append({"UIMargin": {"direction": "Left"}})
    place_photo_controls(canvas_kids, dict({"FrameBtn%d" % (i + 1): ((1, 0.5), (-110, 120 - 120 * i)) for i in range(3)},
                                           Done=((1, 0), DONE_INSET)))
    cam, canvas = camera_and_canvas(sc, [bg, title, root, particles(sc), wardrobe_door, home_btn] + canvas_kids)
    start = sc.obj("Opening", transform={}, comps=[{"MyGameStart": {
        "myMessage": {"TargetGO": R(sys_key), "MessageName": "Play"}, "delayTime": 0.5}}])
    # The dressing and painting fill the screen down to its bottom edge: no banner over them.
    no_banner = sc.obj("NoBannerSceneList", transform={}, comps=[{"NoBannerSceneList": {
        "sceneNameList_NoBanner": ["dressup", "colouring"]}}])
    return {"objects": [cam, canvas, start, no_banner] + roots}


def dressup_system(ids):
    """DressUp's dress-up system (Canvas/DressUp with its model, lists and tools) as dressup() builds it,
    for another scene to dress its own model with: its objects numbered afresh by ids, so that they meet
    none of that scene's, and its references to them by those numbers."""
    canvas = next(o for o in dressup()["objects"] if o["name"] == "Canvas")
    root = next(c for c in canvas["children"] if c["name"] == "DressUp")
    new = {}

    def number(o):
        new[o["id"]] = o["id"] = ids()
        for c in o.get("children", []):
            number(c)

    def outside(node):
        raise SystemExit("the dress-up system names an object outside it: %r" % (node,))

    number(root)
    renumber_refs([root], new, outside)
    return root


# --- Colouring -------------------------------------------------------------------------------------

CARD_COLOURS = [[0.93, 0.3, 0.3, 1], [0.3, 0.5, 0.95, 1], [0.3, 0.75, 0.35, 1]]
# The window's middle: on a 4:3 screen its left edge stays inside the photo frame; down the left side,
# across both halves of the screen, as the cards and the painting that come share the right.
WINDOW_X, WINDOW_Y = -245, 40
# The painting's middle, below the cards on the right, its paper clear of the window.
PAINTING = (230, -170)


def progress_bar(sc):
    # Under the window being wiped, clear of the title above it.
    return sc.obj("ProgressBar", at(WINDOW_X, WINDOW_Y - 182, 420, 34), [
        image("Art/button", [0.2, 0.2, 0.35, 0.8], False), {"ViewItemDisplay": {"displayAnimType": "Fade"}},
        {"Slider": {"fillRect": None, "interactable": False}}, {"ProgressBar": {"IsInstance": True}}], [
        sc.obj("Fill Area", full(), children=[
            sc.obj("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
                   [image("Art/button", [0.55, 0.85, 1, 1], False)], key="BarFill")], key="BarArea")], key="Bar")


def colouring():
    sc = Scene()
    R = sc.ref
    # Within 500 of the middle, so that all of it shows on a 4:3 screen: the window drawn smaller.
    win = dict(scale=[0.85, 0.85, 1])
    # Inside the frame's rounded outer corners, which a picture as large as the mist would pass.
    garden = sc.obj("Garden", at(WINDOW_X, WINDOW_Y, 470, 310, **win), [image("Art/DressUp/garden", None, False)])
    mist = sc.obj("Mist", at(WINDOW_X, WINDOW_Y, 480, 320, **win), [
        image(None, None, False),
        {"ImageChange": {"width": 480, "height": 320, "originTexture": "Art/DressUp/mist", "Hide2Display": False,
                         "finishMessage": {"TargetGO": None, "MessageName": "Show"}}},
        {"ImageChangeCompletion": {}}, {"TriggerActivation": {}}, {"BoxCollider": {"size": [480, 320], "isTrigger": True}}])
    frame = sc.obj("WindowFrame", at(WINDOW_X, WINDOW_Y, 500, 340, **win), [image("Art/DressUp/frame", [0.7, 0.5, 0.35, 1], False)])
    # The sponge waits on the right, across from the window it wipes, between where the cards (and their
    # crayon) and the painting come: the screen is filled from the first moment.
    sponge = sc.obj("Sponge", at(300, 40, 130, 100), [image("Art/DressUp/sponge"), {"UIDragFSM": {
        "isTriggerWithDraging": True}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {
            "displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}}], key="Sponge")

    # The pale swatches and the blank paper wait on the right from the start, where the cards and the
    # painting come: the screen shows what is to come, and is full while the window is wiped.
    swatches = sc.obj("Swatches", at(230, 220, 420, 140), [{"CanvasGroup": {}}, {"ViewItemDisplay": {
        "displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}}], [
        sc.obj("Swatch%d" % i, at(-140 + 140 * i, 0, 120, 120), [image("Art/DressUp/card", colour[:3] + [0.6], False)])
        for i, colour in enumerate(CARD_COLOURS)], key="Swatches")
    cards = []
    for i in range(3):
        x = -140 + 140 * i
        # Rubbing reveals the card's own picture in its colour over the pale swatch.
        cards.append(sc.obj("Card%d" % i, at(x, 0, 120, 120), [
            image("Art/DressUp/card", CARD_COLOURS[i], False),
            {"ImageChange2": {"width": 120, "height": 120, "drawRange": 18}},
            {"TriggerActivation": {}}, {"BoxCollider": {"size": [120, 120], "isTrigger": True}},
            {"BrushChangeImage": {"ImageTrigger": None}}], key="Card%d" % i))
    crayon = sc.obj("Crayon", at(230, -90, 60, 150), [image("Art/DressUp/crayon"), {"UIDragFSM": {
        "isTriggerWithDraging": True}}], key="Crayon")
    # The hint over the crayon: a crayon let go on it leaves its words whole.
    card_step = sc.obj("CardStep", at(230, 220, 520, 260), [{"CanvasGroup": {}}, {"ViewItemDisplay": {
        "displayAnimType": "Scale"}}], [
        sc.obj("Cards", at(0, 0, 420, 140), children=cards), crayon,
        sc.obj("Hint", at(0, 100, 460, 50), words_text("pick", 32))], key="CardStep")

    sheet = dict(scale=[0.8, 0.8, 1])
    paper = sc.obj("Paper", at(PAINTING[0] - 50, PAINTING[1], 520, 340, **sheet), [image("Art/DressUp/paper", [1, 1, 1, 1], False)])
    huabu = sc.obj("HuaBu", at(-50, 0, 520, 340, **sheet), [
        {"Image": {"raycastTarget": False}},
        {"HuaBuItem": {"width": 520, "height": 340, "originTexture": "Art/DressUp/paper", "drawRange": 12}},
        {"BoxCollider": {"size": [520, 340], "isTrigger": True}}], key="HuaBu")
    # Within 500 of the screen's middle, whole on a 4:3 screen.
    done = button(sc, "Done", 200, -110, 110, 110, "Art/tick", None, key="Done")
    cursor = sc.obj("BrushCursor", at(0, 0, 40, 100), [image("Art/DressUp/crayon", None, False)], key="Cursor")
    # The finger's brush, its tick and cursor, over the painting: its end hides them and leaves the
    # painting for photo mode, the photo and the victory view.
    brush = sc.obj("Brush", full(), [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                   {"HuaBiGame": {}}], [done, cursor], key="Brush")
    painting = sc.obj("Painting", at(PAINTING[0], PAINTING[1], 560, 360), [{"CanvasGroup": {}}, {"ViewItemDisplay": {
        "displayAnimType": "Scale"}}], [huabu, brush], key="Painting")

    mist["components"][1]["ImageChange"]["finishMessage"]["TargetGO"] = R("CardStep")
    for i in range(3):
        card = [c for c in cards if c["name"] == "Card%d" % i][0]
        card["components"][4]["BrushChangeImage"]["ImageTrigger"] = R("Card%d" % i)
        card["components"][4]["BrushChangeImage"]["finEvent"] = [
            {"target": R("Brush"), "method": "SelectColor", "arg": i},
            {"target": R("Painting"), "method": "Show"},
            {"target": R("Brush"), "method": "Play"}]
    brush["components"][2]["HuaBiGame"].update({
        "ColorSelectBtns": [R("Card%d" % i) for i in range(3)], "Colors": CARD_COLOURS, "dragItem": R("Cursor"),
        # The painting done, the sponge, the cards, their hint and the crayon go for good: photo mode and
        # the victory view show the window and the painting.
        "huaBuGO": R("HuaBu"), "finEvent": [{"target": R("Sponge"), "method": "Hide"}, {"target": R("CardStep"), "method": "Hide"},
                                           {"target": R("Swatches"), "method": "Hide"},
                                           {"target": victory_ref(), "method": "VictoryWithSrceenShotModel"}]})
    done["components"][1]["Button"]["onClick"] = [{"target": R("Brush"), "method": "Finish"}]

    bar = progress_bar(sc)
    bar["components"][2]["Slider"]["fillRect"] = R("BarFill")
    bar["components"][3]["ProgressBar"]["slider"] = R("Bar")

    canvas_kids, roots = borrowed()
    # Photo mode keeps the window and the painting free: the shutter under the window, the rest on the
    # right where the cards were.
    place_photo_controls(canvas_kids, dict(
        [("Shutter", ((0.5, 0), (-245, 110))), ("Done", ((1, 0.5), (DONE_INSET[0], 90)))]
        + [("FrameBtn%d" % (i + 1), ((1, 0.5), (-350 + 120 * i, 215))) for i in range(3)]))
    bg = sc.obj("Background", full(), [image(None, [0.93, 0.96, 1, 1], False)])
    title = sc.obj("Title", at(0, 330, 420, 70), words_text("colouring", 44) + photo_hidden())
    # The title over the play pieces: the sponge or the crayon let go on it leaves its words whole.
    cam, canvas = camera_and_canvas(sc, [bg, garden, mist, frame, swatches, paper, sponge, card_step, painting, bar, title,
                                         particles(sc)] + canvas_kids)
    # The dressing and painting fill the screen down to its bottom edge: no banner over them.
    no_banner = sc.obj("NoBannerSceneList", transform={}, comps=[{"NoBannerSceneList": {
        "sceneNameList_NoBanner": ["dressup", "colouring"]}}])
    return {"objects": [cam, canvas, no_banner] + roots}


def main():
    for name, build in (("DressUp", dressup), ("Colouring", colouring)):
        write_json(os.path.join(SCENES, name + ".json"), stamped({"objects": path_ids(build()["objects"])}))


if __name__ == "__main__":
    main()
