#!/usr/bin/env python3
"""Writes story levels 4 and 7, the prince's and the princess's dress-up ("LV4", "LV7"):

    python3 tools/scenegen/story_lv47.py

Each is one entity dress-up: the model with a group of wearable parts per garment type, the
categories on two pages at the top right, the items of the open category below them, a finish button
that shows once three types were changed, and the thought bubble beside the model's head that fades
while the head is zoomed. Level 7 adds a clear button that empties its four decoration slots
(entity parents 3, 4, 6 and 7), whose item lists have no "Clear"."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import Ids, ref, obj, at, full, image, camera, canvas, text, cg, button  # noqa: E402
from pieces import shared  # noqa: E402
from story_common import (  # noqa: E402
    INK, LIGHT_BLUE, SKIN, STORY_SKY, TAB_PINK, button_pack, crown_of, edge, no_banner, on, particles, to_edge,
    write)
from marks import mark_faces  # noqa: E402

# The words a child reads in this level: each text shows its Chinese, this gives its English.
WORDS = {"披风": "Cape", "裤子": "Trousers", "靴子": "Boots", "上衣": "Coat", "头发": "Hair", "王冠": "Crown", "宝剑": "Sword",
         "鞋子": "Shoes", "裙子": "Dress", "项链": "Necklace", "耳环": "Earrings", "皇冠": "Tiara", "魔杖": "Wand", "包包": "Bag",
         "清除": "Clear", "打扮": "Dress up", "公主": "Princess", "舞会": "Ball"}


# Per garment type, in the order of the entity parents (and of drawing): type, words, items. An item
# is (name, sprite, tint, (x, y), (w, h)) on the model; "Clear" takes the type off.
CLEAR = ("Clear", None, None, None, None)
GOLD = [1, 0.82, 0.3, 1]

PRINCE = [
    ("Cape", "披风", [CLEAR, ("cape1", "Art/Story/cape", [0.85, 0.18, 0.25, 1], (0, -45), (270, 300)),
                          ("cape2", "Art/Story/cape", [0.25, 0.35, 0.8, 1], (0, -45), (270, 300))]),
    ("Pants", "裤子", [("pants1", "Art/DressUp/pants1", None, (0, -195), (170, 130)),
                               ("pants2", "Art/DressUp/pants2", None, (0, -195), (170, 130))]),
    ("Shoes", "靴子", [("boots1", "Art/Story/boots", [0.5, 0.32, 0.18, 1], (0, -275), (190, 50)),
                            ("boots2", "Art/Story/boots", [0.2, 0.2, 0.26, 1], (0, -275), (190, 50))]),
    ("Coat", "上衣", [("coat1", "Art/DressUp/top1", None, (0, -70), (220, 170)),
                          ("coat2", "Art/DressUp/top2", None, (0, -70), (220, 170)),
                          ("coat3", "Art/DressUp/top1", [1, 0.55, 0.6, 1], (0, -70), (220, 170))]),
    ("Hair", "头发", [("hair1", "Art/Story/hair_short", [0.55, 0.32, 0.16, 1], (0, 215), (250, 120)),
                          ("hair2", "Art/Story/hair_short", [1, 0.85, 0.35, 1], (0, 215), (250, 120)),
                          ("hair3", "Art/Story/hair_short", [0.28, 0.22, 0.22, 1], (0, 215), (250, 120))]),
    ("Crown", "王冠", [CLEAR, ("crown1", "Art/Story/crown", None, (0, 300), (150, 100)),
                            ("crown2", "Art/DressUp/hat2", None, (0, 300), (150, 100))]),
    ("Sword", "宝剑", [CLEAR, ("sword1", "Art/Story/sword", None, (150, -150), (80, 220)),
                            ("sword2", "Art/Story/sword", [1, 0.85, 0.45, 1], (150, -150), (80, 220))]),
]

PRINCESS = [
    ("Shoes", "鞋子", [("shoes1", "Art/Story/shoes", [1, 0.55, 0.7, 1], (0, -285), (180, 45)),
                            ("shoes2", "Art/Story/shoes", GOLD, (0, -285), (180, 45))]),
    ("Dress", "裙子", [("dress1", "Art/DressUp/dress1", None, (0, -140), (260, 300)),
                            ("dress2", "Art/DressUp/dress2", None, (0, -140), (260, 300)),
                            ("dress3", "Art/DressUp/dress1", [0.65, 0.85, 1, 1], (0, -140), (260, 300))]),
    ("Hair", "头发", [("hair1", "Art/Story/hair_long", [1, 0.85, 0.35, 1], (0, 185), (280, 170)),
                          ("hair2", "Art/Story/hair_long", [0.55, 0.32, 0.16, 1], (0, 185), (280, 170)),
                          ("hair3", "Art/Story/hair_long", [0.85, 0.4, 0.3, 1], (0, 185), (280, 170))]),
    ("Necklace", "项链", [("necklace1", "Art/Story/necklace", GOLD, (0, 10), (90, 60)),
                                  ("necklace2", "Art/Story/necklace", [1, 0.5, 0.75, 1], (0, 10), (90, 60))]),
    ("Earring", "耳环", [("earring1", "Art/Story/earring", [0.6, 0.85, 1, 1], (0, 105), (260, 40)),
                                 ("earring2", "Art/Story/earring", [1, 0.5, 0.75, 1], (0, 105), (260, 40))]),
    ("Tiara", "皇冠", [CLEAR, ("tiara1", "Art/Story/tiara", None, (0, 285), (150, 100)),
                            ("tiara2", "Art/Story/crown", [1, 0.7, 0.85, 1], (0, 285), (150, 100))]),
    ("Wand", "魔杖", [("wand1", "Art/Story/wand", None, (165, -140), (70, 200)),
                          ("wand2", "Art/Story/wand", [0.85, 0.7, 1, 1], (165, -140), (70, 200))]),
    ("Bag", "包包", [("bag1", "Art/Story/bag", [1, 0.6, 0.75, 1], (-165, -150), (100, 90)),
                        ("bag2", "Art/Story/bag", [0.6, 0.8, 1, 1], (-165, -150), (100, 90))]),
]

# Level 7's decoration slots: entity parents 3, 4, 6 and 7, bare at start and after the clear button.
DECORATIONS = ("Necklace", "Earring", "Wand", "Bag")
assert [PRINCESS[i][0] for i in (3, 4, 6, 7)] == list(DECORATIONS)

MODEL_POS = (-260, -20)
# The model, its caption and the place to tap beside it follow the left edge a quarter of the way: on a
# 4:3 screen they step right, leaving the thought bubble its room between the edge and the hair.
MODEL_HOLD = 0.25
# Where the zoom puts the model on a 4:3 screen (half its width 500): the zoomed head clear of the item
# list on the right.
ZOOM_X_4_3 = -270
ZOOM = {"zoomScale": [1.5, 1.5, 1], "zoomPos": [ZOOM_X_4_3 + MODEL_HOLD / 2 * 1000, -230, 0], "durationTime": 0.6}
PER_PAGE = 4
# The buttons right of the model follow the screen's right side half way, the lists a little less: on a
# narrow screen they keep inside it and leave the model its room.
RIGHT_HOLD = 0.5
LIST_HOLD = 0.4


def entry(layer, t, i=""):
    return {"DressUpDataItem": {"dressUpLayer": layer, "typeName": t, "itemName": i}}


def part_image(ids, sprite, tint, w, h, pair):
    """A wearable part's look: one image, or for a pair (earrings) one image at each side."""
    if not pair:
        return [image(sprite, tint, ray=False)], None
    side = min(w, h) + 4
    return [], [obj(ids, "L", at(-(w - side) / 2, 0, side, side), [image(sprite, tint, ray=False)]),
                obj(ids, "R", at((w - side) / 2, 0, side, side), [image(sprite, tint, ray=False)])]


def face(ids, name):
    kids = [obj(ids, "eye%d" % i, at(x, 10, 28, 34), [image("Art/circle", INK, ray=False)]) for i, x in enumerate((-45, 45))]
    kids += [obj(ids, "cheek%d" % i, at(x, -30, 40, 22), [image("Art/circle", [1, 0.6, 0.65, 0.7], ray=False)])
             for i, x in enumerate((-70, 70))]
    kids.append(obj(ids, "mouth", at(0, -50, 50, 18), [image("Art/circle", [0.85, 0.3, 0.4, 1], ray=False)]))
    return obj(ids, name, at(0, 140, 200, 160), None, kids, active=False)


def level(name, level_class, face_field, types, body_colour, bubble_pic, bubble_words, clear_button, data_key, auto_load, bare):
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)
    system = obj(ids, "DressUp", full(), [{"DressUpSystemCreate2": {}}, {"DressUpFinishCheck": {}}])
    bg = obj(ids, "BG", full(), [image("Art/panel", [0.99, 0.9, 0.94, 1], ray=False)])
    # A tap around the model (not on the lists) puts the lists away.
    hide_all = obj(ids, "HideAll", at(-260, 0, 560, 750), [image(None, [1, 1, 1, 0]), cg(0, False),
                                                         {"ViewItemDisplay": {"displayAnimType": "FadeFast"}}])

    # The model: body and head, then one group per type in drawing order, the face over the head.
    parts, groups = [], []
    for t, _, items in types:
        kids = []
        for k, it in enumerate(items):
            item, sprite, tint, pos, size = it
            if item == "Clear":
                continue
            # At start every type wears its first item, except those that start bare.
            worn = k == 0 and t not in bare
            look, pair = part_image(ids, sprite, tint, size[0], size[1], t == "Earring")
            p = obj(ids, item, at(pos[0], pos[1], size[0], size[1]),
                    look + [entry("Entity", t, item), {"DressUpEntityCtrl": {"modelManager": ref(system)}}], pair,
                    active=worn)
            kids.append(p)
            parts.append(p)
        groups.append(obj(ids, "Group_" + t, full(), [cg()], kids))
    legs = obj(ids, "Legs", at(0, -200, 120, 150), [image("Art/panel", [0.97, 0.93, 0.9, 1], ray=False)])
    torso = obj(ids, "Torso", at(0, -75, 170, 180), [image("Art/panel", body_colour, ray=False)])
    neck = obj(ids, "Neck", at(0, 40, 60, 50), [image("Art/panel", SKIN, ray=False)])
    head = obj(ids, "Head", at(0, 140, 240, 240), [image("Art/circle", SKIN, ray=False)])
    the_face = face(ids, face_field)
    # Behind the body only what hangs behind it (the cape); the rest over it.
    back = [g for g, (t, _, _) in zip(groups, types) if t == "Cape"]
    front = [g for g in groups if g not in back]
    model = to_edge(mark_faces(obj(ids, "Model", at(MODEL_POS[0], MODEL_POS[1], 440, 640), [{"ScaleController": dict(ZOOM)}],
                                   back + [legs, torso, neck, head, the_face] + front), head), -1, MODEL_HOLD)
    model["components"][0]["ScaleController"]["normalPos"] = model["rect"]["position"] + [0]
    to_edge(hide_all, -1, MODEL_HOLD)

    # Categories on pages of a table; the items of the open one in a list below.
    pages = []
    cat_buttons = []
    for page in range((len(types) + PER_PAGE - 1) // PER_PAGE):
        row = []
        for j, (t, words, items) in enumerate(types[page * PER_PAGE:(page + 1) * PER_PAGE]):
            x = -168 + 112 * j
            first = [it for it in items if it[0] != "Clear"][0]
            b = obj(ids, "Class_" + t, at(x, 0, 100, 110),
                    [image("Art/circle", [1, 0.97, 0.9, 1]), entry("Class1", t),
                     {"DressUpClass1BtnClick": {"modelManager": ref(system), "isScale": True, "startVector": [x, 0, 0]}}],
                    [obj(ids, "Picture", at(0, 8, 70, 70), [image(first[1], first[2], ray=False)]),
                     obj(ids, "Label", at(0, -46, 112, 26), [text(words, 17, INK)])])
            row.append(b)
            cat_buttons.append(b)
        rowo = obj(ids, "Row", full(), None, row)
        pages.append(obj(ids, "Page%d" % page, at(560 * page, 0, 560, 130),
                         [{"ScrollRectTableItem": {"horizontal": True, "vertical": False, "content": ref(rowo)}}], [rowo]))
    pages_o = obj(ids, "Pages", full(), None, pages)
    table = obj(ids, "Table", full(), [{"RectMask": {}}, {"ScrollRectTable": {"content": ref(pages_o),
                                                                              "items": [ref(p) for p in pages]}}],
                [pages_o])
    for p in pages:
        p["components"][0]["ScrollRectTableItem"]["scrollRectTable"] = ref(table)
    prev = button(ids, "Prev", at(-255, 0, 50, 50), "Art/circle", TAB_PINK, "<", 34, on(TAB_PINK), comps=[cg()])
    nxt = button(ids, "Next", at(255, 0, 50, 50), "Art/circle", TAB_PINK, ">", 34, on(TAB_PINK), comps=[cg()])
    table["components"][1]["ScrollRectTable"].update({"leftBtn": ref(prev), "rightBtn": ref(nxt)})
    # Below the settings menu fanned out along the top.
    class1 = obj(ids, "Class1View", edge(1, 270, 200, 570, 140, hold=LIST_HOLD),
                 [image("Art/panel", [1, 1, 1, 0.75]), cg(), {"ViewItemDisplay": {"displayAnimType": "MoveDown"}}],
                 [table, prev, nxt])

    item_buttons = []
    for t, _, items in types:
        for i, (item, sprite, tint, _, _) in enumerate(items):
            if item == "Clear":
                pic = [obj(ids, "Picture", at(0, 0, 90, 90), [image("Art/ring", [0.9, 0.35, 0.4, 1], ray=False)],
                           [obj(ids, "X", full(), [text("X", 44, [0.9, 0.35, 0.4, 1])])])]
            else:
                pic = [obj(ids, "Picture", at(0, 0, 100, 100), [image(sprite, tint, ray=False)])]
            item_buttons.append(obj(ids, "Item_%s_%s" % (t, item), at(-195 + 130 * i, 0, 120, 120),
                                    [image("Art/panel", [1, 0.97, 0.9, 1]), entry("Class2", t, item),
                                     {"DressUpClass2BtnClick": {"modelManager": ref(system)}}], pic, active=False))
    items_o = obj(ids, "Content", full(), None, item_buttons)
    class2 = obj(ids, "Class2View", edge(1, 270, 30, 570, 170, hold=LIST_HOLD),
                 [image("Art/panel", [1, 1, 1, 0.6]), cg(), {"ViewItemDisplay": {"displayAnimType": "Fade"}},
                  {"RectMask": {}}, {"ScrollRect": {"horizontal": True, "vertical": False, "content": ref(items_o)}},
                  {"SampleScrollView2": {"m_content": ref(items_o)}}], [items_o])

    show_cls = button(ids, "ShowClass", at(450, 200, 110, 90), "Art/button", TAB_PINK, "▼", 30, on(TAB_PINK),
                      comps=[cg(0, False), {"ViewItemDisplay": {"displayAnimType": "Fade"}}])
    finish = button(ids, "FinishBtn", at(500, -250, 140, 120), "Art/tick",
                    comps=[cg(0, False), {"ViewItemDisplay": {"displayAnimType": "Scale"}}])
    # The selection highlight waits here, out of sight, until the first item is chosen.
    park = obj(ids, "HighlightPark", at(0, 0, 10, 10), None, None, active=False)
    kids = [hide_all, model, class1, class2, show_cls, finish, park]
    clear = None
    if clear_button:
        clear = button(ids, "qingchutubiao", at(300, -250, 150, 110), "Art/button", LIGHT_BLUE, "清除", 26, on(LIGHT_BLUE))
        kids.append(clear)
    for o in (show_cls, finish, clear):
        if o:
            to_edge(o, 1, RIGHT_HOLD)
    system["children"] = kids

    crown = crown_of(ids)
    crown["components"][1]["HuangGuanJinDu"]["num"] = 1.0 / len(types)
    sysc = system["components"][0]["DressUpSystemCreate2"]
    sysc.update({
        "Class1View": ref(class1), "class2View": ref(class2), "classAllHideBtn": ref(hide_all),
        "class1ShowBtnView": ref(show_cls), "class1ShowBtn": ref(show_cls), "ShowAllClass1": True,
        "scaleController1": ref(model), "scale1TypeNames": [t for t, _, _ in types if t in ("Hair", "Crown", "Tiara", "Earring")],
        "finishBtn": ref(finish),
        "class1DataList": [ref(b) for b in cat_buttons], "class2DataList": [ref(b) for b in item_buttons],
        "entityDataList": [ref(p) for p in parts], "entityParentList": [ref(g) for g in groups],
        "canvas": ref(park), "DataKey": data_key, "LoadDataKey": data_key, "autoLoad": auto_load,
    })
    system["components"][1]["DressUpFinishCheck"] = {"changeCount": 3, "targetTypeNames": [t for t, _, _ in types],
                                                      "isPlay": True}

    # The thought bubble left of the head, held to the left edge below the crown's bar: what the model
    # dreams of, its picture over its words. On a 4:3 screen the lists fill the room right of the head,
    # so the bubble is narrow and the model steps right to leave it room.
    bubble = obj(ids, "xiangfakuang", edge(-1, -602, 172, 120, 124), [image("Art/bubble", [1, 1, 1, 0.95], ray=False), cg(1, False)],
                 [obj(ids, "Picture", at(0, 32, 50, 50), [image(bubble_pic[0], bubble_pic[1], ray=False)]),
                  obj(ids, "Words", at(0, -8, 108, 28), [text(bubble_words, 18, INK)])])
    title = to_edge(obj(ids, "Title", at(-260, -345, 420, 50), [text("打扮", 30, INK)]), -1, MODEL_HOLD)
    # The stars that fly to the crown at each of its steps.
    mark = [p for p in shared()[2] if p["name"] == "MarkEffect"][0]
    mark["components"][0]["MarkDisplayEffect"]["parent"] = ref(crown)
    ui = canvas(ids, cam, [bg, title, system, bubble, crown, mark, button_pack(ids)])
    fields = {"_GameObject": ref(system), "FinishBtn": ref(finish), "xiangfakuang": ref(bubble),
              face_field: ref(the_face)}
    if clear:
        fields["qingchutubiao"] = ref(clear)
    lv = obj(ids, name, None, [{level_class: fields}, {"SceneChangeCtrl": {}}])
    return write(name, [cam, ui, lv, particles(ids, ui), no_banner(ids, [name.lower()])], WORDS)


def lv4():
    # The prince comes back in the outfit he left in.
    return level("LV4", "LV4", "wangzilian", PRINCE, [1, 1, 1, 1], ("Art/DressUp/dress1", None),
                 "公主", False, "DressUpData_LV4", True, ())


def lv7():
    # The princess starts afresh: her defaults would put every decoration on.
    return level("LV7", "LV7", "gongzhulian", PRINCESS, [1, 0.85, 0.9, 1], ("Art/DressUp/hat2", None),
                 "舞会", True, "DressUpData_LV7", False, DECORATIONS)


if __name__ == "__main__":
    print(lv4())
    print(lv7())
