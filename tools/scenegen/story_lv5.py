#!/usr/bin/env python3
"""Writes story level 5, the princess's spa ("LV5"):

    python3 tools/scenegen/story_lv5.py

The introduction (the princess and her bubble on a canvas of their own, the level's object) fades
through black into the spa room. The tool panel on the left pages through five pages: the aroma lamp,
the magnifier for the spots on her face, the essential oil and the massage, the hot stones with the
aromatic oil and the petals, then the shower, the towel and the skin cream. The aroma lamp and the
acne care open close-ups over a mask; the close-ups carry their own tools."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from common import Ids, ref, obj, at, full, image, camera, canvas, text, cg, button  # noqa: E402
from story_common import (  # noqa: E402
    INK, NEXT_PINK, STORY_SKY, button_pack, edge, no_banner, on, particles, shown, to_edge, write)
from marks import face_mark, guide_mark, mark_faces  # noqa: E402

# The words a child reads in this level: each text shows its Chinese, this gives its English.
WORDS = {"香薰": "Lamp", "放大镜": "Look", "精油": "Oil", "按摩": "Massage", "热石": "Stones", "香油": "Bath oil", "花瓣": "Petals",
         "花洒": "Shower", "毛巾": "Towel", "护肤霜": "Cream", "配方": "Recipe", "针": "Needle", "棉棒": "Swab",
         "药膏": "Ointment", "下一关": "Next", "今天去做水疗吧!": "Let's have a spa day!", "公主的水疗": "The Princess's Spa"}


SKIN = [1, 0.86, 0.76, 1]
WHITE = [1, 1, 1, 1]
INVISIBLE = [1, 1, 1, 0.01]

# Tool pages: (name, sprite, colour, words). The sub-games turn the page when they end.
PAGES = [
    [("xiangxun0", "Art/honey", [0.95, 0.75, 0.9, 1], "香薰")],
    [("fangdajing", "Art/ring", [0.55, 0.7, 0.95, 1], "放大镜")],
    [("jingyou", "Art/honey", [1, 0.85, 0.35, 1], "精油"), ("shouzhang", "Art/hand", SKIN, "按摩")],
    [("shitou", "Art/circle", [0.35, 0.3, 0.35, 1], "热石"),
     ("fangxiangyaolei", "Art/water", [0.8, 0.55, 0.95, 1], "香油"),
     ("huaban", "Art/star", [1, 0.5, 0.65, 1], "花瓣")],
    [("huasa", "Art/Story/shower", None, "花洒"), ("maojin", "Art/blanket", [0.95, 0.95, 1, 1], "毛巾"),
     ("hufushuang", "Art/sponge", [1, 0.95, 0.8, 1], "护肤霜")],
]
FLOWERS = [[1, 0.45, 0.55, 1], [1, 0.8, 0.3, 1], [0.65, 0.5, 1, 1], [0.45, 0.8, 1, 1], [1, 0.6, 0.85, 1]]
# Two rows of four on a bench narrow enough to stand beside the princess on a 4:3 screen.
STONE_AT = [(-108 + 72 * (k % 4), 36 - 72 * (k // 4)) for k in range(8)]
# Where things stand in the room: the princess in the middle, the lamp's table between her and the tool
# panel, the sauna bench held to the right side.
PRINCESS_X = 0
LAMP_AT = (-225, -80)
BENCH_AT = (505, -40)
BENCH_SIZE = (300, 190)


def used_mark(ids, fields, size=110):
    """What a tool used up shows over itself (its drag component's usedMark): a pale veil and a tick."""
    mark = obj(ids, "Used", full(), None,
               [obj(ids, "Veil", at(0, 0, size, size), [image("Art/circle", [1, 1, 1, 0.6], ray=False)]),
                obj(ids, "Tick", at(size * 0.32, -size * 0.3, size * 0.45, size * 0.45), [image("Art/tick", ray=False)])],
               active=False)
    fields["usedMark"] = ref(mark)
    return mark


def lv5():
    ids = Ids(100)
    # The close-up's tools wait at world x 5, work at 0 and are put by at -5: a taller view keeps
    # those inside a 4:3 screen (75 canvas units to the world unit).
    cam = camera(ids, STORY_SKY, orthographicSize=5)

    def deco(name, x, y, w, h, sprite, colour, alpha=1.0, active=True, kids=None, rays=False):
        return obj(ids, name, at(x, y, w, h), [image(sprite, colour, ray=rays), cg(alpha, False)], kids, active=active)

    def spot(name, x, y, w, h, sprite=None, colour=(1, 1, 1, 0.01), alpha=1.0, opened=False, comps=(), kids=None):
        # A drop target: closed until a tool that wants it is picked up (the stone places stay open).
        return obj(ids, name, at(x, y, w, h), [image(sprite, list(colour)), cg(alpha, opened), {"DropImage_lv5": {}}]
                   + list(comps), kids)

    def bar(name, x, y, w=170, alpha=0.0):
        fill = obj(ids, "jindutiao0", full(), [image("Art/button", [0.45, 0.85, 0.45, 1], ray=False, type="Filled",
                                                     fillMethod="Horizontal", fillAmount=0)])
        return obj(ids, name, at(x, y, w, 26), [cg(alpha, False)],
                   [obj(ids, "di", full(), [image("Art/button", [1, 1, 1, 0.8], ray=False)]),
                    obj(ids, "kuang", full(), [image(None, [1, 1, 1, 0], ray=False)]), fill])

    bg = obj(ids, "BG", full(), [image("Art/panel", [0.98, 0.9, 0.93, 1], ray=False)])
    # Along the bottom edge, as wide as the screen.
    floor = obj(ids, "diban", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 160]},
                [image("Art/panel", [0.9, 0.78, 0.8, 1], ray=False), cg(1, False)])

    # The princess in her bath, her spots, the oil and massage spot, the cream spot.
    hair = deco("toufa", 0, 225, 230, 130, "Art/cloud", [0.95, 0.78, 0.35, 1])
    head = deco("tou", 0, 175, 180, 190, "Art/circle", SKIN)
    eyes = [deco("yan%d" % i, x, 185, 26, 20, "Art/circle", [0.25, 0.2, 0.3, 1]) for i, x in enumerate((-38, 38))]
    mouth = deco("zui", 0, 130, 46, 16, "Art/circle", [0.95, 0.45, 0.55, 1])
    neck = deco("bozi", 0, 85, 60, 40, "Art/panel", SKIN)
    tiara = deco("huangguan", 0, 285, 90, 60, "Art/Story/tiara", [1, 1, 1, 1])
    robe = deco("shenti", 0, -55, 320, 320, "Art/Story/bathrobe", [1, 0.9, 0.95, 1])
    spot_pics = [deco("doudou%d" % i, x, y, 20, 20, "Art/circle", [0.95, 0.35, 0.35, 1])
                 for i, (x, y) in enumerate(((-50, 155), (50, 155), (20, 205)))]
    # Each spot's arrow beside her face, pointing in at it (the arrow's picture points down): her eyes
    # and mouth stay in sight.
    arrows = [obj(ids, n, at(x, y, 34, 34, rotation=[0, 0, turn]), [image("Art/arrow", [1, 0.55, 0.2, 1], ray=False), cg(1, False)])
              for n, (x, y, turn) in zip(("jiantou", "jiantou1", "jiantou2"), ((-132, 155, 90), (132, 155, -90), (132, 215, -90)))]
    doudouchuli = obj(ids, "doudouchuli", full(), None,
                      [obj(ids, "doudou", full(), None, [obj(ids, "doudou", full(), None, spot_pics)])])
    jiantou = obj(ids, "jiantou", full(), [guide_mark(head)], arrows)
    spot_drops = [spot("doudou%d_drop" % i, x, y, 60, 60) for i, (x, y) in enumerate(((-50, 155), (50, 155), (20, 205)))]
    # The poured oil: golden drops over her shoulders.
    oil_sheen = deco("jingyou_drag", 0, 0, 280, 130, "Art/Story/drops", [1, 0.8, 0.3, 0.9], alpha=0)
    jingyou = obj(ids, "jingyou", at(0, 20, 280, 130), None, [oil_sheen])
    back = spot("beibu", 0, 20, 300, 140)
    # The shower's drops on her shoulders and robe, below her face.
    drops = deco("shuizhu", 0, -25, 300, 220, "Art/Story/drops", [0.55, 0.8, 1, 0.9], active=False)
    towel_spot = spot("shenti_drop", 0, 40, 380, 380)
    # Her lap above the water, where the skin cream is rubbed in.
    marks = deco("neiyihenji", 0, -170, 240, 40, "Art/dashes", [0.9, 0.55, 0.55, 1])
    cream = spot("hufushuang_drop", 0, -170, 300, 120, "Art/bubble", (1, 1, 1, 0.9), alpha=0)
    lap = obj(ids, "tui", at(PRINCESS_X, 0, 420, 560), None, [marks, cream])
    princess = mark_faces(obj(ids, "gongzhu", at(PRINCESS_X, 0, 420, 560), None,
                              [hair, neck, robe, head] + eyes + [mouth, tiara, doudouchuli, jiantou, jingyou, drops]
                              + [back, towel_spot] + spot_drops), head)

    # She sits in the bath: the tub and its water stand in front of her robe's hem, the petals and the
    # oil float on the water, and the water's spot (what the petals and the shower are let go on) is the
    # water itself.
    tub_water = spot("yushui", 0, 30, 440, 80)
    petals = deco("huaban", 0, 28, 380, 60, "Art/star", [1, 0.5, 0.65, 1], alpha=0)
    bath_oil = spot("fangxiangyaolei", 0, 22, 420, 70, "Art/Story/foam", (0.85, 0.6, 1, 0.8), alpha=0)
    tub = obj(ids, "yugang", at(PRINCESS_X, -250, 500, 190), None,
              [deco("yugang_bian", 0, -20, 500, 200, "Art/tub", [1, 1, 1, 1]), tub_water, petals, bath_oil])

    # The lamp's place on a side table, and the lamp once it burns.
    lx, ly = LAMP_AT
    table = deco("zhuozi", lx, ly - 70, 150, 30, "Art/panel", [0.75, 0.55, 0.45, 1])
    lamp_glow = deco("xiangxun_tishi", lx, ly, 140, 140, "Art/ring", [1, 0.8, 0.3, 1], active=False)
    lamp_place = spot("xiangxun_drop", lx, ly, 130, 130)
    lit_lamp = obj(ids, "xiangxundengfushiyu", at(lx, ly, 100, 120), [image("Art/honey", [0.95, 0.75, 0.9, 1], ray=False)]
                   + shown("Scale"), [deco("huo", 0, 75, 30, 40, "Art/sun", [1, 0.6, 0.2, 1])])

    # The sauna bench: stone places (open), the stones, their markers; the clock above.
    bx, by = BENCH_AT
    bw, bh = BENCH_SIZE
    bench = deco("sangna", bx, by, bw, bh, "Art/panel", [0.7, 0.55, 0.45, 1])
    places = [spot("shitou_wei%d" % k, x, y, 66, 66, "Art/ring", (1, 0.9, 0.7, 1), opened=True) for k, (x, y) in enumerate(STONE_AT)]
    stones = [deco("shitou%d" % k, x, y, 58, 58, "Art/circle", [0.3, 0.28, 0.32, 1], alpha=0) for k, (x, y) in enumerate(STONE_AT)]
    stone_box = obj(ids, "shitou", at(bx, by, bw, bh), None, stones)
    markers_list = [obj(ids, "biaozhu%d" % k, at(x, y, 60, 60), [image("Art/star", [1, 0.85, 0.3, 1]), {"ClickShiTou": {}}])
                    for k, (x, y) in enumerate(STONE_AT)]
    markers = obj(ids, "shitou_biaozhudian", at(bx, by, bw, bh), [cg(0, False)], markers_list)
    for m in markers_list:
        m["components"][1]["ClickShiTou"] = {"shitou": ref(stone_box)}
    place_box = obj(ids, "shitou_wei", at(bx, by, bw, bh), None, places)
    hand1 = obj(ids, "zhen1", at(0, 20, 10, 60, pivot=[0.5, 0]), [image("Art/clockhand", [0.2, 0.2, 0.3, 1], ray=False)])
    hand2 = obj(ids, "zhen2", at(0, 10, 14, 40, pivot=[0.5, 0]), [image("Art/clockhand", [0.5, 0.2, 0.3, 1], ray=False)])
    clock = obj(ids, "shizhong", at(bx, by + bh / 2 + 90, 140, 140), [image("Art/clock", ray=False)] + shown("Scale")
                + [{"ClockCtrl": {"rotate1": ref(hand1), "rotate2": ref(hand2), "duration": 3}}], [hand1, hand2])
    # The sauna keeps to the right side on a narrow screen, its stones all on it.
    for o in (bench, place_box, stone_box, markers, clock):
        to_edge(o, 1)
    room = obj(ids, "fangjian", full(), None, [floor, princess, tub, lap, table, lamp_glow, lit_lamp, lamp_place, bench,
                                                 place_box, stone_box, markers, clock])

    # The aroma close-up: the recipe frame, the flowers beside it, the lamp, the match.
    lamp_parts = [deco("dizuo", 0, -90, 200, 70, "Art/panel", [0.85, 0.6, 0.75, 1]),
                  obj(ids, "hua", full(), None, [deco("hua%d" % k, -60 + 30 * k, 10, 50, 50, "Art/star", FLOWERS[min(k, 4)], alpha=0)
                                                 for k in range(6)]),
                  deco("gaizi (1)", -150, 160, 10, 10, None, [1, 1, 1, 0]),
                  deco("gaizi (2)", 0, 80, 10, 10, None, [1, 1, 1, 0]),
                  deco("gaizi", 0, 80, 220, 50, "Art/panel", [0.95, 0.75, 0.9, 1]),
                  obj(ids, "lazhu", at(0, -60, 40, 60), [image("Art/panel", [1, 1, 0.9, 1], ray=False)],
                      [deco("lazhu0", 0, 45, 30, 40, "Art/sun", [1, 0.6, 0.2, 1], active=False)]),
                  deco("di", 0, -20, 200, 20, "Art/dashes", [1, 0.85, 0.5, 1])]
    lamp = spot("xiangxundeng", 150, -20, 240, 230, "Art/honey", (0.95, 0.8, 0.92, 1), kids=lamp_parts)
    recipe_pics = [deco(str(k + 1), -90 + 45 * k, -10, 40, 40, "Art/star", FLOWERS[k], active=False) for k in range(5)]
    recipe = obj(ids, "kuang", at(-230, 170, 280, 110), [image("Art/panel", [1, 1, 1, 0.9], ray=False), {"KuangRand": {}}],
                 recipe_pics)
    recipe_title = deco("Image", -230, 240, 240, 40, None, [1, 1, 1, 0], active=False,
                        kids=[obj(ids, "Text", full(), [text("配方", 28, INK)])])
    recipe_arrow = deco("Image (1)", -40, 170, 50, 50, "Art/arrow", [1, 0.6, 0.3, 1], active=False)
    flower_copies, flower_tools = [], []
    for k in range(5):
        copy = obj(ids, "%d_go" % (k + 1), at(0, 0, 80, 80), [image("Art/star", FLOWERS[k], ray=False), cg(1, False)], active=False)
        flower_copies.append(copy)
        fields = {"enabled": False, "go": ref(copy), "target": ref(lamp)}
        flower_tools.append(obj(ids, str(k + 1), at(-340 + 90 * k, -200, 80, 80),
                                [image("Art/star", FLOWERS[k]), {"DragImage_lv5": fields}, {"ClickRock": {}}],
                                [used_mark(ids, fields, 80)]))
    flowers = obj(ids, "hua", full(), None, flower_tools)
    match_copy = obj(ids, "huochai_go", at(0, 0, 40, 120), [image("Art/panel", [0.85, 0.6, 0.35, 1], ray=False)],
                     [deco("huo", 0, 70, 30, 40, "Art/sun", [1, 0.6, 0.2, 1])], active=False)
    match = obj(ids, "huochai", at(370, -170, 60, 150), [image(None, INVISIBLE), cg(),
                                                         {"DragImage_lv5": {"go": ref(match_copy), "target": ref(lamp)}}],
                [obj(ids, "huochai0", at(0, 0, 40, 120), [image("Art/panel", [0.85, 0.6, 0.35, 1], ray=False)],
                     [deco("huo", 0, 70, 30, 40, "Art/sun", [1, 0.6, 0.2, 1], active=False)])], active=False)
    aroma = obj(ids, "xiangxuntanchukuang", at(0, 0, 960, 620), [image("Art/panel", [1, 0.95, 0.97, 1])] + shown("Scale"),
                [lamp, recipe, recipe_title, recipe_arrow, flowers, match] + flower_copies + [match_copy])

    # The acne close-up: the spot, its layers and bar, the needle, swab and ointment parked right.
    sx = 160
    blob = deco("yaogaojichu", 0, 0, 90, 60, "Art/circle", [0.92, 1, 0.92, 1], alpha=0)
    spread = deco("yaogaobianda", sx, 0, 210, 210, "Art/circle", [0.92, 1, 0.92, 0.8], alpha=0)
    red = deco("hongyin", sx, 0, 160, 160, "Art/circle", [1, 0.45, 0.45, 0.6], alpha=0)
    rub_bar = bar("jindutiao", sx, -170, 260)
    acne_spot = spot("doudou", sx, 0, 200, 200, "Art/circle", (0.95, 0.4, 0.4, 1),
                     comps=({"BoxCollider": {"size": [200, 200], "enabled": False}},
                            {"Piont": {}}))
    acne_spot["components"][4]["Piont"] = {"jindutiao": ref(rub_bar), "yaogaobianda": ref(spread),
                                           "yaogaojichu": ref(blob), "hongyin": ref(red)}
    broken = deco("cipo", sx, 0, 120, 120, "Art/crumbs", [0.8, 0.2, 0.25, 1], alpha=0)
    popped = deco("zhakai", sx, 0, 150, 150, "Art/crumbs", [1, 0.95, 0.8, 1], alpha=0)
    ointment_at = obj(ids, "yaogao", at(sx, 0, 90, 60), None, [blob])
    rub_arrow = deco("jiantou_ws", sx, 130, 60, 60, "Art/arrow", [1, 0.55, 0.2, 1], active=False)
    close_tools, close_copies = [], []
    for k, (name, sprite, colour, words) in enumerate((("fencizhen", "Art/Story/needle", None, "针"),
                                                       ("mianbang", "Art/Story/swab", None, "棉棒"),
                                                       ("yaogao", "Art/Story/tube", [0.6, 0.9, 0.7, 1], "药膏"))):
        copy = obj(ids, name + "_go", at(0, 0, 100, 100), [image(sprite, colour, ray=False), cg(1, False)], active=False)
        close_copies.append(copy)
        close_tools.append(obj(ids, name, at(375, 170 - 170 * k, 100, 100),
                               [image(sprite, colour), cg(), {"DragImage_lv5": {"go": ref(copy), "target": ref(acne_spot)}}],
                               [obj(ids, "Label", at(0, -60, 150, 30), [text(words, 22, INK)])]))
    acne = obj(ids, "doudoutanchukuang", at(0, 0, 960, 660), [image("Art/panel", SKIN)] + shown("Scale"),
               [broken, popped, red, acne_spot, spread, ointment_at, rub_bar, rub_arrow,
                obj(ids, "gongju", full(), None, close_tools)] + close_copies)

    # The tool panel and the drag copies of its tools.
    copies, pages, tools = [], [], {}
    for p, page in enumerate(PAGES):
        slots = []
        for k, (name, sprite, colour, words) in enumerate(page):
            copy = obj(ids, name + "_go", at(0, 0, 110, 110), [image(sprite, colour, ray=False), cg(1, False)], active=False)
            if name == "hufushuang":
                copy["children"] = [deco("paopao", 0, 0, 140, 90, "Art/bubble", [1, 1, 1, 0.9], active=False)]
            if name == "jingyou":
                copy["children"] = [obj(ids, "kou", at(0, 60, 20, 20))]
            copies.append(copy)
            yz = obj(ids, "yz", at(6, -8, 110, 110), [image(sprite, [0, 0, 0, 0.2], ray=False)])
            fields = {"go": ref(copy), "yz": ref(yz)}
            used = used_mark(ids, fields)
            tool = obj(ids, name, at(0, 0, 110, 110), [image(sprite, colour), cg(), {"DragImage_lv5": fields}, {"ClickRock": {}}],
                       [obj(ids, "Label", at(0, -64, 170, 30), [text(words, 22, INK)]), used])
            tools[name] = (tool, fields)
            slots.append(obj(ids, name + "_slot", at(0, 160 - 170 * k, 130, 130), None, [yz, tool]))
        content = obj(ids, "Tools", full(), None, slots)
        pages.append(obj(ids, "Page%d" % p, {"position": [1334 * p, 0], "size": [190, 520]},
                         [image("Art/panel", [1, 1, 1, 0.5]),
                          {"ScrollRectTableItem": {"content": ref(content), "horizontal": True, "vertical": False}}],
                         [content]))
    strip = obj(ids, "Strip", {"size": [190, 520]}, None, pages)
    # The downward arrow turned to point the way the panel pages.
    prev_btn = obj(ids, "Left", at(-605, -330, 50, 66, rotation=[0, 0, -90]), [image("Art/arrow", [0.6, 0.45, 0.75, 1]),
                                                                          {"Button": {}}])
    next_btn = obj(ids, "Right", at(-515, -330, 50, 66, rotation=[0, 0, 90]), [image("Art/arrow", [0.6, 0.45, 0.75, 1]),
                                                                          {"Button": {}}])
    table_obj = obj(ids, "Table", full(), [{"RectMask": {}},
                                           {"ScrollRectTable": {"content": ref(strip), "items": [ref(pg) for pg in pages],
                                                                "leftBtn": ref(prev_btn), "rightBtn": ref(next_btn)}}], [strip])
    panel = obj(ids, "Class1View", edge(-1, -560, -30, 190, 520), [image("Art/panel", [0.95, 0.85, 0.92, 1], ray=False)],
                [table_obj])
    # The tool panel and its arrows keep to the left side on a narrow screen.
    to_edge(prev_btn, -1)
    to_edge(next_btn, -1)

    # Which spots each tool arms, and the hints it fades in while carried.
    def arm(name, *targets):
        f = tools[name][1]
        for key, t in zip(("target", "target1", "target2"), targets):
            f[key] = ref(t)
    arm("xiangxun0", lamp_place)
    arm("fangdajing", *spot_drops)
    arm("jingyou", back)
    arm("shouzhang", back)
    arm("fangxiangyaolei", bath_oil)
    arm("huaban", tub_water)
    arm("huasa", tub_water)
    arm("maojin", towel_spot)
    arm("hufushuang", cream)
    tools["xiangxun0"][1]["showtarget1_game"] = ref(lamp_glow)
    tools["huasa"][1]["isSound"] = True
    # The petals come out when the stones are gone.
    tools["huaban"][0]["components"][2]["DragImage_lv5"]["enabled"] = False
    # Hints over the spots, in canvas units.
    hint_objs = []
    px = PRINCESS_X
    for name, (x, y) in (("xiangxun0", LAMP_AT), ("jingyou", (px, 20)), ("shouzhang", (px, 20)),
                         ("fangxiangyaolei", (px, -240)), ("huaban", (px, -230)), ("huasa", (px, -230)),
                         ("maojin", (px, 40)), ("hufushuang", (px, -170))):
        hint = deco(name + "_tishi", x + 60, y - 30, 90, 90, "Art/hand", [1, 1, 1, 0.9], alpha=0)
        hint_objs.append(hint)
        tools[name][1]["showtarget_"] = ref(hint)
    # The towel's and the palm's rub bars: above the princess, left of the settings menu fanned out
    # along the top of a 4:3 screen.
    towel_bar = bar("maojin_jindu", -200, 300)
    palm_bar = bar("shouzhang_jindu", -200, 300)
    tools["maojin"][1]["showtarget1_"] = ref(towel_bar)
    tools["shouzhang"][1]["showtarget1_"] = ref(palm_bar)

    next_level = to_edge(button(ids, "xiayiguan", at(440, -300, 220, 90), "Art/button", NEXT_PINK, "下一关", 30, on(NEXT_PINK),
                                active=False), 1)
    mask = obj(ids, "mask", full(), [image(None, [0.2, 0.1, 0.2, 0.45])], active=False)
    # No crown: nothing in this level fills one.
    ui = canvas(ids, cam, [bg, room, panel, prev_btn, next_btn, next_level] + hint_objs + [towel_bar, palm_bar] + copies
                + [mask, aroma, acne]
                # The settings menu draws over the introduction's canvas above the room, while the mask it
                # leaves after its cancel button lies behind the room: over the room it would take the
                # child's first drag of a tool.
                + [button_pack(ids, order=6)])

    # The introduction, on the level's own canvas over the room; the fade through black ends it.
    # Whole on a 4:3 screen too, which shows 500 either side of the middle.
    ren = obj(ids, "ren", at(-340, -120, 250, 406), [image("Art/Story/princess", ray=False)] + shown("Scale") + [face_mark()])
    bubble_next = button(ids, "xiayiguan", at(150, -70, 110, 70), "Art/arrow", [0.95, 0.55, 0.7, 1])
    bubble = obj(ids, "duihuakuang", at(-30, 175, 480, 230), [image("Art/bubble", WHITE, ray=False)] + shown("Scale"),
                 [obj(ids, "Text", at(0, 20, 420, 150), [text("今天去做水疗吧!", 34, INK)]), bubble_next])
    hall = obj(ids, "changjing", full(), [image("Art/panel", [0.92, 0.85, 1, 1])],
               # The title at the top left, clear of the settings menu fanned out from the top right.
               [obj(ids, "Text", at(-290, 320, 460, 70), [text("公主的水疗", 40, INK)]), ren, bubble])
    black = obj(ids, "blackView_1", None, [{"BlackViewTransition": {}}])
    level = canvas(ids, cam, [hall], name="LV5", order=5)
    f = {"ren": ref(ren), "duihuakuang": ref(bubble), "blackView_1": ref(black), "xiayiguan": ref(next_level),
         "xiangxuntanchukuang": ref(aroma), "xiangxuntanchukuang_kuang": ref(recipe), "xiangxundeng": ref(lamp),
         "xiangxundengfushiyu": ref(lit_lamp), "hua": ref(flowers), "doudoutanchukuang": ref(acne),
         "doudouchuli": ref(doudouchuli), "fencizhen": ref(close_tools[0]), "mianbang": ref(close_tools[1]),
         "yaogao": ref(close_tools[2]), "mask": ref(mask), "jingyou": ref(jingyou), "huaban": ref(petals),
         "shuizhu": ref(drops), "fangxiangyaolei": ref(bath_oil), "shitou": ref(stone_box),
         "shitou_biaozhudian": ref(markers), "shizhong": ref(clock), "huaban_ui": ref(tools["huaban"][0]),
         "Class1View": ref(panel)}
    level["components"] += [{"LV5": f}, {"SceneChangeCtrl": {}}]
    return write("LV5", [cam, ui, level, black, particles(ids, ui), no_banner(ids, ["lv5"])], WORDS)


if __name__ == "__main__":
    print(lv5())
