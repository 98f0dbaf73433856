#!/usr/bin/env python3
"""Writes the story game's scenes: the opening "KaiChang", the story map "DiTu" and levels "LV1" and "LV2":

    python3 tools/scenegen/story.py

The opening plays its title; its start button leads to the map, its back button to "Map". The map
scrolls to the level due next; only the buttons of built levels are on (BUILT)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import cg, Ids, ref, obj, at, full, image, button, camera, canvas, text  # noqa: E402
from pieces import shared  # noqa: E402
from story_common import (  # noqa: E402
    INK, NEXT_PINK, SKIN, STORY_SKY, WHITE, button_pack, crown_of, edge, label, no_banner, on, particles, shown, to_edge,
    write)
from marks import face_mark, mark_faces  # noqa: E402

def back_to(ids, scene, method="ToScence"):
    """A back button at the top left that leaves through its own SceneChangeCtrl."""
    b = obj(ids, "fanhui", {"anchorMin": [0, 1], "anchorMax": [0, 1], "position": [100, -70], "size": [130, 100]})
    call = {"target": ref(b), "method": method}
    if scene:
        call["arg"] = scene
    b["components"] = [image("Art/button", [0.85, 0.75, 0.95, 1]), {"Button": {"onClick": [call]}}, {"SceneChangeCtrl": {}}]
    b["children"] = [label(ids, "返回", 28)]
    return b


# --- KaiChang ---------------------------------------------------------------------------------
def kaichang():
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)
    bg = obj(ids, "BG", full(), [image("Art/sky", [1, 0.92, 0.96, 1], ray=False)])
    castle = obj(ids, "Castle", at(0, -60, 460, 330), [image("Art/blocks", [0.95, 0.8, 0.9, 1], ray=False)])
    move_pos = obj(ids, "movePos", at(430, 0, 10, 10))
    title_img = obj(ids, "title", full(), [image("Art/panel", [1, 0.85, 0.55, 1], ray=False, type="Filled",
                                                 fillMethod="Horizontal", fillOrigin=0, fillAmount=0)],
                    [label(ids, "王子与公主", 44)])
    effect = obj(ids, "effect", at(-430, 0, 70, 70), [image("Art/star", [1, 1, 0.6, 1], ray=False)])
    effect1 = obj(ids, "effect1", at(-430, -60, 50, 50), [image("Art/star", [1, 0.8, 0.9, 1], ray=False)])
    stars = [obj(ids, "effect%d" % k, at(x, y, 46, 46), [image("Art/star", [1, 0.95, 0.5, 1], ray=False)], active=False)
             for k, (x, y) in [(3, (-300, 70)), (4, (0, 90)), (5, (300, 70))]]
    # Below the back button's row, which a 4:3 screen brings over the title's ends; the stars that light
    # on its top edge clear of the button too.
    title = obj(ids, "startTitle", at(0, 185, 860, 120), [{"TitleDisplay": {}}],
                [title_img, effect, effect1] + stars + [move_pos])
    title["components"][0]["TitleDisplay"] = {"title": ref(title_img),
                                              "effect": ref(effect), "effect1": ref(effect1),
                                              "effect3": ref(stars[0]), "effect4": ref(stars[1]),
                                              "effect5": ref(stars[2]), "movePos": ref(move_pos)}
    kaishi = obj(ids, "kaishi", at(0, -150, 300, 130), [image("Art/button", [0.75, 0.25, 0.4, 1]), {"Button": {}}],
                 [label(ids, "开始", 48, WHITE)])
    back = back_to(ids, "Map")
    ui = canvas(ids, cam, [bg, castle, title, kaishi, back])
    ctrl = obj(ids, "KaiChang", None, [{"KaiChang": {"startTitle": ref(title), "kaishi": ref(kaishi)}},
                                       {"SceneChangeCtrl": {}}])
    return write("KaiChang", [cam, ui, ctrl, particles(ids, ui), no_banner(ids, ["kaichang"])])


# --- DiTu ---------------------------------------------------------------------------------------
CONTENT_W = 4000
LEVEL_X = [-1700 + 450 * i for i in range(8)]
LEVEL_Y = [-40, 120, -40, 120, -40, 120, -40, 120]
# Levels whose scenes the build has; the other map buttons stay off.
BUILT = (1, 2, 3, 4, 5, 6, 7, 8)
# Half way between two level buttons (450 apart), where a cloud 200 wide passes clear of both.
CLOUD_X = [(LEVEL_X[i] + LEVEL_X[i + 1]) // 2 for i in (0, 2, 3, 4, 6)]
COLOURS = [[1, 0.55, 0.6, 1], [0.55, 0.75, 1, 1], [1, 0.75, 0.35, 1], [0.6, 0.85, 0.5, 1],
           [0.85, 0.6, 1, 1], [1, 0.6, 0.8, 1], [0.5, 0.85, 0.85, 1], [1, 0.85, 0.4, 1]]


def ditu():
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)
    ground = obj(ids, "Ground", full(), [image("Art/sky", [0.85, 0.95, 1, 1], ray=False)])
    hills = [obj(ids, "Hill%d" % k, at(-1800 + 600 * k, -260, 700, 300), [image("Art/hill", [0.65, 0.85, 0.55, 1], ray=False)])
             for k in range(7)]
    path = [obj(ids, "Step%d" % k, at(-1700 + 90 * k, 40 + (80 if (k // 5) % 2 else 0) - 80, 30, 30),
                [image("Art/circle", [1, 1, 1, 0.7], ray=False)]) for k in range(0, 36)]
    levels = []
    for n in range(1, 9):
        spot = obj(ids, "dian", at(0, 130, 10, 10))
        number = obj(ids, "Number", full(), [text(str(n), 64, on(COLOURS[n - 1]))])
        levels.append(obj(ids, str(n), at(LEVEL_X[n - 1], LEVEL_Y[n - 1], 150, 150),
                          [image("Art/circle", COLOURS[n - 1]), {"Button": {}}], [number, spot], active=(n in BUILT)))
    guanqia = obj(ids, "guanqia", full(), None, levels)
    marker = obj(ids, "xiaotubiao (1)", at(0, 0, 70, 70),
                 [image("Art/star", [1, 0.85, 0.2, 1], ray=False),
                  {"Move_Enemy": {"speed": 1, "isJump": True}}])
    marker_holder = obj(ids, "renwu", at(LEVEL_X[0] + 1, LEVEL_Y[0] + 100, 10, 10), None, [marker])
    figures = [
        obj(ids, "Sun", at(-1500, 205, 130, 130), [image("Art/sun", ray=False), {"Move_Enemy": {"speed": 2, "num": 0.15, "isScale": True}}]),
        # On the first stretch's hill, whole on a 4:3 screen too (which shows the map's first 1000 there).
        obj(ids, "Bunny", at(-1150, -125, 90, 90), [image("Art/bunny", ray=False), {"Move_Enemy": {"speed": 1, "isJump": True}},
                                                  face_mark()]),
        obj(ids, "Bird", at(1900, 250, 80, 80), [image("Art/bird", ray=False), {"Move_Enemy": {"speed": 8, "isMove": True}}]),
        obj(ids, "Duck", at(600, -150, 90, 90), [image("Art/duck", ray=False), {"Move_Enemy": {"speed": 1, "isJump": True}}]),
    ]
    # The clouds rise between the level buttons, never across one.
    clouds = [obj(ids, "Yun%d" % k, at(x, -420 - 150 * (k % 3), 200, 110),
                  [image("Art/cloud", [1, 1, 1, 0.85], ray=False), {"Move_Yun": {"m_time": 20 + 4 * k}}])
              for k, x in enumerate(CLOUD_X)]
    content = obj(ids, "Content", {"position": [-(CONTENT_W - 1334) / 2, 0], "size": [CONTENT_W, 750]}, None,
                  hills + clouds + path + [guanqia, marker_holder] + figures)
    handle = obj(ids, "Handle", full(), [image("Art/panel", [0.55, 0.45, 0.75, 0.9], ray=False)])
    area = obj(ids, "Sliding Area", full(), None, [handle])
    bar = obj(ids, "Scrollbar_Horizontal", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                             "position": [0, 172], "size": [-300, 18]},
              [image(None, [1, 1, 1, 0.5]), {"Scrollbar": {"handleRect": ref(handle),
                                                            "direction": "LeftToRight", "value": 1}}], [area])
    scroll = obj(ids, "Scroll View", full(),
                 [image(None, [1, 1, 1, 0]),
                  {"ScrollRect": {"content": ref(content), "horizontal": True,
                                  "vertical": False, "movementType": "Clamped",
                                  "horizontalScrollbar": ref(bar)}}],
                 [content])
    title = obj(ids, "Title", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 90]},
                [image(None, [1, 1, 1, 0.5], ray=False)],
                [obj(ids, "Text", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "position": [40, 0], "size": [420, 0]},
                     [text("故事地图", 44, INK, alignment="MiddleLeft")])])
    # The settings menu leads back to the opening (whose back button leads on to the map). The story
    # map carries no back key of its own.
    ui = canvas(ids, cam, [ground, scroll, bar, title, button_pack(ids, to_map=False)])
    ctrl = obj(ids, "DiTu", None, [{"DiTu": {"guanqia": ref(guanqia), "Scrollbar_Horizontal": ref(bar)}},
                                   {"SceneChangeCtrl": {}}])
    return write("DiTu", [cam, ui, ctrl, particles(ids, ui), no_banner(ids, ["start", "map", "kaichang"])])


# --- LV1 -----------------------------------------------------------------------------------------
PAPERS = [[1, 0.97, 0.9, 1], [1, 0.9, 0.93, 1], [0.9, 0.95, 1, 1], [0.93, 1, 0.9, 1], [1, 1, 0.85, 1], [0.95, 0.9, 1, 1]]
# Dark enough to read on the paper and the pop-up.
INKS = [[0.9, 0.25, 0.35, 1], [0.25, 0.45, 0.9, 1], [0.15, 0.55, 0.25, 1], [0.6, 0.3, 0.8, 1]]
ENVELOPES = [[1, 0.75, 0.8, 1], [0.7, 0.85, 1, 1], [1, 0.9, 0.55, 1]]
SEALS = [("Art/star", [1, 0.8, 0.2, 1]), ("Art/circle", [0.9, 0.2, 0.3, 1]), ("Art/bubble", [0.5, 0.8, 1, 1])]
# The last two are locked behind a rewarded video.
STICKERS = [("Art/star", [1, 0.75, 0.2, 1]), ("Art/circle", [1, 0.5, 0.65, 1]), ("Art/sun", None), ("Art/DressUp/bow", None)]
LOCKED_STICKERS = (2, 3)
SIGNATURE = "LV1签名"


def arrow_orbit(ids, x, y, step=110):
    """The fold: three segments down the envelope's flap, traced top to bottom. Under them a faint row of
    the same arrows shows the stroke's way while only the next segment blinks."""
    guide = obj(ids, "Guide", full(), None,
                [obj(ids, "Guide%d" % k, at(0, step * (1 - k), 90, 90), [image("Art/arrow", [1, 0.95, 0.7, 0.7], ray=False)])
                 for k in range(3)])
    segments = [obj(ids, "Arrow%d" % k, at(0, step * (1 - k), 90, 90), [cg()],
                    [obj(ids, "Image", at(0, 0, 90, 90), [image("Art/arrow", [1, 0.85, 0.2, 1])])]) for k in range(3)]
    btns = obj(ids, "Btns", at(0, 0, 400, 400), None, segments)
    return obj(ids, "ArrowOrbitBtn", at(x, y, 400, 400), [cg(0, False), {"ArrowOrbitBtn": {"btnParent": ref(btns)}}],
               [guide, btns])


def reward_notice(ids):
    """The notice that no video is ready for a locked item; its first child button closes it."""
    blue = [0.3, 0.55, 0.95, 1]
    ok = button(ids, "Ok", at(0, -80, 200, 80), "Art/button", blue, "好的", 28, on(blue))
    words = obj(ids, "Text", at(0, 60, 700, 100), [text("视频还没准备好", 32, [1, 1, 1, 1])])
    return obj(ids, "MissRewardView", full(), [image(None, [0, 0, 0, 0.5]), cg(0, False), {"MissRewardView": {}}], [ok, words])


def lv1():
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)
    _, _, pieces = shared()
    mark = [p for p in pieces if p["name"] == "MarkEffect"][0]
    desk = obj(ids, "Desk", full(), [image("Art/panel", [0.93, 0.8, 0.66, 1], ray=False)])

    # The paper, its decorations and the saved signature.
    papers = [obj(ids, "paper%d" % i, full(), [image("Art/panel", c), cg(0, False)],
                  [obj(ids, "Greeting", at(0, 10, 380, 80), [text("亲爱的王子", 36, INK)])]) for i, c in enumerate(PAPERS)]
    kazhi = obj(ids, "kazhi", full(), None, papers)
    # One sticker at a time; each has its own frame (move, size, turn, done) that opens around it.
    parts, frames = [], []
    for i, (sprite, colour) in enumerate(STICKERS):
        part = obj(ids, "zhuangshi%d" % i, at(0, 170, 100, 100),
                   [image(sprite, colour, ray=False),
                    {"DressUpDataItem": {"dressUpLayer": "Entity", "typeName": "Sticker", "itemName": "s%d" % i}},
                    {"DressUpEntityCtrl": {}}], active=False)
        frame = obj(ids, "Frame%d" % i, at(0, 170, 150, 150), [image("Art/ring", [1, 1, 1, 1]), cg(0, False),
                                                              {"ViewItemDisplay": {"displayAnimType": "Scale"}}])
        frame_ok = button(ids, "ok", at(0, 95, 50, 50), "Art/tick")
        green, red = [0.4, 0.8, 0.4, 1], [0.95, 0.45, 0.4, 1]
        frame_add = button(ids, "add", at(60, 60, 50, 50), "Art/circle", green, "+", 30, on(green))
        frame_less = button(ids, "reduce", at(-60, 60, 50, 50), "Art/circle", red, "-", 30, on(red))
        turns = []
        for name, down, up, x, words in (("TurnLeft", "_LeftDown", "_LeftUp", -60, "<"),
                                         ("TurnRight", "_RightDown", "_RightUp", 60, ">")):
            turns.append(obj(ids, name, at(x, -60, 50, 50), [image("Art/circle", [0.5, 0.6, 0.95, 1]), {"EventTrigger": {
                "onPress": [{"target": ref(frame), "method": down}],
                "onRelease": [{"target": ref(frame), "method": up}]}}], [label(ids, words, 30, on([0.5, 0.6, 0.95, 1]))]))
        frame["children"] = [frame_ok, frame_add, frame_less] + turns
        frame["components"].append({"TipQuanBtn": {"okBtn": ref(frame_ok), "addBtn": ref(frame_add),
                                                   "reduceBtn": ref(frame_less), "parent": ref(part)}})
        part["components"].append({"TipEnable": {"go": ref(frame)}})
        parts.append(part)
        frames.append(frame)
    decorations = obj(ids, "zhuangshi", full(), [cg()], parts)
    texture_load = obj(ids, "texture_load", at(60, -170, 360, 130),
                       [image(None, [1, 1, 1, 1], ray=False), {"Texture2DSL": {"picName": SIGNATURE}}], active=False)
    # Below the crown's bar on a 4:3 screen too.
    kazhiall = obj(ids, "kazhiall", at(-170, -40, 500, 540), [cg()], [kazhi, decorations, texture_load] + frames)
    for p in parts:
        p["components"][2]["DressUpEntityCtrl"] = {}

    # The envelope on the desk: child 0 one envelope per choice (1 folded, 2 open), child 1 the seals.
    envelopes = []
    for i, c in enumerate(ENVELOPES):
        base = obj(ids, "base", full(), [image("Art/panel", c, ray=False)])
        folded = obj(ids, "folded", at(0, 90, 420, 120), [image("Art/panel", [c[0] * 0.9, c[1] * 0.9, c[2] * 0.9, 1], ray=False)], active=False)
        opened = obj(ids, "open", at(0, 230, 420, 160), [image("Art/panel", [c[0] * 0.95, c[1] * 0.95, c[2] * 0.95, 1], ray=False)])
        envelopes.append(obj(ids, "xinfeng%d" % i, full(), None, [base, folded, opened], active=False))
    seals = [obj(ids, "tiekou%d" % i, at(0, 20, 110, 110), [image(sp, c, ray=False)], active=False) for i, (sp, c) in enumerate(SEALS)]
    xinfeng = obj(ids, "xinfeng", at(-170, -60, 440, 300), shown("Scale"),
                  [obj(ids, "envelopes", full(), None, envelopes), obj(ids, "seals", full(), None, seals)])
    cover = obj(ids, "zhuomianfushi", full(), [image(None, [1, 1, 1, 0]), cg(1, False)])

    # The introduction: the princess and her bubble, whole on a 4:3 screen and clear of the crown.
    ren = obj(ids, "ren", at(-350, -120, 230, 374), [image("Art/Story/princess")] + shown("Scale") + [face_mark()])
    next_btn = button(ids, "xiayiguan", at(150, -60, 110, 70), "Art/arrow", [0.95, 0.55, 0.7, 1])
    bubble = obj(ids, "duihuakuang", at(-10, 150, 460, 220), [image("Art/bubble", [1, 1, 1, 1], ray=False)] + shown("Scale"),
                 [obj(ids, "Text", at(0, 20, 400, 140), [text("给王子写一封信吧!", 34, INK)]), next_btn])
    intro = obj(ids, "Intro", full(), None, [ren, bubble])

    # Right-hand panels: papers, decorations, colours, envelopes, seals.
    paper_btns = [button(ids, "kazhi%d" % i, at(-75 + 150 * (i % 2), 200 - 150 * (i // 2), 120, 120), "Art/panel", c)
                  for i, c in enumerate(PAPERS)]
    paper_ok = button(ids, "queren", at(0, -260, 120, 100), "Art/tick", comps=shown("Scale"))
    kaizhi_ui = obj(ids, "kaizhi_ui", full(), [cg()], paper_btns + [paper_ok], active=False)
    kaizhi_panel = obj(ids, "kaizhi", edge(1, 470, -10, 340, 660), [image("Art/panel", [1, 1, 1, 0.6], ray=False)] + shown("MoveRight"), [kaizhi_ui])

    system = obj(ids, "DressUp", full(), [{"DressUpSystemCreate2": {}}])
    items = []
    for i, (sprite, colour) in enumerate(STICKERS):
        comps = [image("Art/panel", [1, 0.97, 0.9, 1]),
                 {"DressUpDataItem": {"dressUpLayer": "Class2", "typeName": "Sticker", "itemName": "s%d" % i}},
                 {"DressUpClass2BtnClick": {"modelManager": ref(system), "isTemp": True}}]
        if i in LOCKED_STICKERS:
            comps.append({"RewardBtn": {}})
        items.append(obj(ids, "Item%d" % i, at(-70 + 140 * (i % 2), 130 - 150 * (i // 2), 120, 120), comps,
                         [obj(ids, "Picture", at(0, 0, 96, 96), [image(sprite, colour, ray=False)])]))
    # Between the items and the settings menu fanned out along the top.
    close_frame = button(ids, "zhuangshiguanbi", at(0, 228, 70, 70), "Art/tick", active=False)
    finish = button(ids, "FinishBtn", at(0, -240, 130, 100), "Art/tick", [0.6, 1, 0.6, 1])
    # The selection highlight waits here, out of sight, until the first sticker is chosen.
    park = obj(ids, "HighlightPark", at(0, 0, 10, 10), None, None, active=False)
    class1_view = obj(ids, "class1_view", edge(1, 480, 0, 300, 660), [image("Art/panel", [1, 1, 1, 0.6], ray=False)] + shown("MoveRight"),
                      [system] + items + [close_frame, finish, park])
    sysc = system["components"][0]["DressUpSystemCreate2"]
    sysc.update({"entityDataList": [ref(p) for p in parts], "entityParentList": [ref(decorations)],
                 "class2DataList": [ref(it) for it in items], "DataKey": "LV1Decoration", "LoadDataKey": "LV1Decoration",
                 "canvas": ref(park)})
    for p in parts:
        p["components"][2]["DressUpEntityCtrl"] = {"modelManager": ref(system)}

    # The colour cards: rubbing one with the pen reveals it in its colour. The pen's ink is narrow beside
    # a card's width, so a stroke that only crosses a card on its way (a strip of 2 x 8 of 220 pixels,
    # under a tenth) never chooses it; scribbling on one does.
    cards = []
    for i, c in enumerate(INKS):
        cards.append(obj(ids, "ka%d" % i, at(0, 230 - 130 * i, 220, 100),
                         [image("Art/circle", c), {"ImageChange2": {"width": 220, "height": 100, "drawRange": 8}},
                          {"TriggerActivation": {}}, {"BoxCollider": {"size": [220, 100], "isTrigger": True}},
                          {"BrushChangeImage": {}}],
                         [obj(ids, "Outline", full(), [image("Art/ring", c, ray=False)])]))
        cards[-1]["components"][4]["BrushChangeImage"] = {"ImageTrigger": ref(cards[-1])}
    ziti = obj(ids, "ziti", full(), None, cards)
    # Held by its nib: the pen's pivot and its tip are at the nib, under the finger.
    tip = obj(ids, "Tip", at(0, 0, 10, 10))
    pen = obj(ids, "huabi_pen", at(-110, -300, 90, 90, pivot=[0.1, 0.08]), [image("Art/Story/pen", [0.6, 0.5, 0.9, 1]),
                                                          {"UIDragFSM": {"isTriggerWithDraging": True}}], [tip])
    pen["components"][1]["UIDragFSM"]["Point"] = ref(tip)
    tick = button(ids, "huabi_duihao", at(90, -290, 110, 90), "Art/tick", comps=shown("Scale"))
    huabi = obj(ids, "huabi", edge(1, 480, 0, 300, 700), [image("Art/panel", [1, 1, 1, 0.6], ray=False)] + shown("MoveRight"),
                [ziti, pen, tick])
    jiantou = to_edge(button(ids, "jiantou", at(470, -40, 150, 110), "Art/arrow", [1, 0.6, 0.75, 1], active=False), 1)

    env_btns = [button(ids, "xf%d" % i, at(0, 200 - 170 * i, 180, 130), "Art/panel", c) for i, c in enumerate(ENVELOPES)]
    xinfeng_class1 = obj(ids, "xinfeng_class1", full(), [cg()], env_btns, active=False)
    xinfeng_panel = obj(ids, "xinfengxuanze", edge(1, 480, 20, 300, 600), [image("Art/panel", [1, 1, 1, 0.6], ray=False)] + shown("MoveRight"),
                        [xinfeng_class1])
    ok_xinfeng = to_edge(button(ids, "ok_xinfeng", at(480, -310, 120, 90), "Art/tick", comps=shown("Scale")), 1)
    seal_btns = [button(ids, "tk%d" % i, at(0, 180 - 160 * i, 130, 130), sp, c) for i, (sp, c) in enumerate(SEALS)]
    seal_ui = obj(ids, "fenhkoutiekou_ui", full(), [cg()], seal_btns, active=False)
    seal_panel = obj(ids, "tiekouxuanze", edge(1, 480, 20, 300, 600), [image("Art/panel", [1, 1, 1, 0.6], ray=False)] + shown("MoveRight"),
                     [seal_ui])
    seal_ok = to_edge(button(ids, "ok", at(480, -310, 120, 90), "Art/tick", comps=shown("Scale")), 1)
    # Down the open flap (envelope local (0, 230)), over the fold at its top edge, onto the envelope.
    arrow = arrow_orbit(ids, -170, 90)
    stage = obj(ids, "Stage", full(), None,
                [kazhiall, xinfeng, cover, kaizhi_panel, class1_view, huabi, jiantou, xinfeng_panel, ok_xinfeng,
                 seal_panel, seal_ok, arrow])

    # The signing pop-up.
    mask = obj(ids, "tanchuangMask", full(), [image(None, [0, 0, 0, 0.5])], active=False)
    fonts = [obj(ids, "ziti%d" % i, at(0, 170, 400, 60), [text("我的签名", 34, c)], active=False) for i, c in enumerate(INKS)]
    huabu = obj(ids, "画布", full(), [image(None, [1, 1, 1, 1]),
                                     {"HuaBuItem": {"width": 600, "height": 240, "drawRange": 8}},
                                     {"BoxCollider": {"size": [600, 240], "isTrigger": True}},
                                     {"Texture2DSL": {"picName": SIGNATURE, "width": 600, "height": 240, "autoLoad": False}}])
    huabu_mask = obj(ids, "画布Mask", at(0, -20, 600, 240), [image(None, [1, 1, 1, 1], ray=False), {"RectMask": {}}], [huabu])
    close = button(ids, "guanbi", at(300, 150, 90, 90), "Art/tick", comps=shown("Scale"))
    cursor = obj(ids, "Cursor", at(0, 0, 30, 30), [image("Art/circle", [0.3, 0.3, 0.3, 0.6], ray=False)])
    hand = obj(ids, "xiaoshou", at(-242, -300, 90, 90), [image("Art/hand", ray=False), cg(0, False)])
    hand_pos = obj(ids, "xiaoshouPos", at(0, 280, 10, 10), None, [hand])
    popup = obj(ids, "tanchukuang", at(0, 20, 760, 480), [image("Art/panel", [1, 0.97, 0.93, 1])] + shown("Scale"),
                [obj(ids, "ziti", full(), None, fonts), huabu_mask, close, hand_pos, cursor])
    pen_game = obj(ids, "huabiqianming", {}, [{"HuaBiGame": {"Colors": INKS, "huaBuGO": ref(huabu), "dragItem": ref(cursor)}}])

    # The closing scene: the sealed letter, the pigeon and the way on.
    letter_env = obj(ids, "envelopes", full(), None,
                     [obj(ids, "e%d" % i, full(), [image("Art/panel", c, ray=False)], active=False) for i, c in enumerate(ENVELOPES)])
    letter_seal = obj(ids, "seals", full(), None,
                      [obj(ids, "s%d" % i, at(0, 0, 70, 70), [image(sp, c, ray=False)], active=False) for i, (sp, c) in enumerate(SEALS)])
    letter = obj(ids, "xinfeng_litichangjing", at(-330, -120, 260, 170),
                 [image(None, [1, 1, 1, 0.01])] + shown("Scale") + [{"DragImage": {"enabled": False}}], [letter_env, letter_seal])
    letter["components"][-1] = {"DragImage": {"enabled": False}}
    landing = obj(ids, "luodian", at(0, -40, 10, 10))
    catch = obj(ids, "jieshou", at(0, 0, 260, 220), [image(None, [1, 1, 1, 0]), {"DropImage": {"moveY_num": 0}}])
    pigeon = obj(ids, "xinge", at(330, 140, 220, 170), [image("Art/bird", ray=False)], [landing, catch])
    drag_hint = obj(ids, "xiaoshoumove", at(-150, -60, 90, 90), [image("Art/hand", ray=False), {"Move_Enemy": {"isJump": True}}],
                    active=False)
    next_level = button(ids, "xiayiguan", at(0, -150, 200, 120), "Art/button", NEXT_PINK, "下一关", 30, on(NEXT_PINK), active=False)
    sky = obj(ids, "Sky", full(), [image("Art/sky", [0.8, 0.92, 1, 1], ray=False)])
    ending = obj(ids, "Ending", full(), None, [sky, pigeon, letter, drag_hint, next_level], active=False)

    crown = crown_of(ids)

    mark["components"][0]["MarkDisplayEffect"]["parent"] = ref(crown)
    ui = canvas(ids, cam, [desk, intro, stage, ending, mask, popup, pen_game, crown, mark, button_pack(ids), reward_notice(ids)])
    black1 = obj(ids, "blackView_1", None, [{"BlackViewTransition": {"canvasOld": ref(intro)}}])
    black2 = obj(ids, "blackView_2", None, [{"BlackViewTransition": {"canvasOld": ref(stage), "canvasNew": ref(ending)}}])
    level = obj(ids, "LV1", None, [{"LV1": {
        "ren": ref(ren), "duihuakuang": ref(bubble), "blackView_1": ref(black1), "blackView_2": ref(black2),
        "kaizhi_ui": ref(kaizhi_ui), "kazhi": ref(kazhi), "class1_view": ref(class1_view),
        "zhuangshiguanbi": ref(close_frame), "FinishBtn": ref(finish), "zhuomianfushi": ref(cover),
        "huabi": ref(huabi), "ziti": ref(ziti), "huabi_duihao": ref(tick), "jiantou": ref(jiantou),
        "tanchukuang": ref(popup), "tanchuangMask": ref(mask), "huabiqianming": ref(pen_game), "xiaoshou": ref(hand),
        "texture_load": ref(texture_load), "xinfeng_class1": ref(xinfeng_class1), "xinfeng": ref(xinfeng),
        "ok_xinfeng": ref(ok_xinfeng), "ArrowOrbitBtn": ref(arrow), "kazhiall": ref(kazhiall),
        "fenhkoutiekou_ui": ref(seal_ui), "ok": ref(seal_ok), "xinfeng_litichangjing": ref(letter),
        "xinge": ref(pigeon), "xiaoshoumove": ref(drag_hint), "xiayiguan": ref(next_level)}},
        {"SceneChangeCtrl": {}}])
    return write("LV1", [cam, ui, level, black1, black2, particles(ids, ui), no_banner(ids, ["lv1"])])


# --- LV2 -----------------------------------------------------------------------------------------
# The care tools, left and right of the prince: name, sprite, colour, words, targets, drag sounds. The
# three waters each show theirs: the shower on the hair, the jug that rinses the balm out, clear water
# for the face.
LV2_TOOLS = [
    ("xifashui", "Art/Story/bottle", [0.55, 0.75, 1, 1], "洗发水", ("toufapaopao",), ()),
    ("huasa0", "Art/Story/shower", None, "花洒", ("toufapaopao",), ("isSound",)),
    ("hufasu", "Art/Story/bottle", [1, 0.75, 0.45, 1], "护发素", ("hufasutiao",), ()),
    ("huasa1", "Art/Story/jug", None, "冲洗", ("hufasutiao",), ("isSound",)),
    ("maojin", "Art/blanket", [1, 0.8, 0.85, 1], "毛巾", ("lian", "hufasutiao"), ()),
    ("ximiannai", "Art/Story/tube", [0.95, 0.85, 1, 1], "洗面奶", ("lian",), ()),
    ("huasa2", "Art/Story/waterdrop", None, "清水", ("lian",), ("isSound",)),
    ("guahugao", "Art/Story/foamcan", None, "剃须膏", ("lian",), ()),
    ("guahudao", "Art/Story/razor", None, "剃须刀", ("lian",), ()),
    ("fencizhen", "Art/Story/needle", None, "粉刺针", ("douzi",), ()),
    ("xiaodushui", "Art/Story/spray", [0.7, 1, 0.8, 1], "消毒水", ("douzi",), ()),
    ("zhenglianqi", "Art/tub", [0.85, 0.9, 1, 1], "蒸脸器", ("lian",), ("isSound_zhenglianqi",)),
    ("yuan", "Art/circle", [0.9, 0.8, 1, 1], "眼贴", ("tie1", "tie0"), ()),
]


def lv2():
    ids = Ids(100)
    cam = camera(ids, STORY_SKY)
    bg = obj(ids, "BG", full(), [image("Art/panel", [0.85, 0.93, 1, 1], ray=False)])

    def deco(name, x, y, w, h, sprite, colour, alpha=1.0, active=True):
        return obj(ids, name, at(x, y, w, h), [image(sprite, colour, ray=False), cg(alpha, False)], active=active)

    def spot(name, x, y, w, h, sprite=None, colour=(1, 1, 1, 0), alpha=1.0, comps=()):
        # A drop target: closed (not hit-testable) until a tool that wants it is picked up.
        return obj(ids, name, at(x, y, w, h), [image(sprite, list(colour)), cg(alpha, False), {"DropImage_lv2": {}}] + list(comps))

    hair = deco("toufa", 0, 170, 360, 160, "Art/cloud", [0.45, 0.3, 0.2, 1])
    head = deco("lianbu", 0, 20, 320, 340, "Art/circle", SKIN)
    eyes = [deco("yan%d" % i, x, 60, 50, 36, "Art/circle", [0.2, 0.15, 0.2, 1]) for i, x in enumerate((-70, 70))]
    circles = [deco("heiyanquan%d" % i, x, 30, 70, 26, "Art/circle", [0.45, 0.35, 0.5, 0.7]) for i, x in enumerate((-70, 70))]
    mouth = deco("zui", 0, -70, 90, 30, "Art/circle", [0.9, 0.4, 0.45, 1])
    hucha = deco("hucha", 0, -105, 200, 60, "Art/Story/stubble", [0.35, 0.3, 0.3, 1])
    doudou = deco("doudou", 95, -20, 70, 50, "Art/crumbs", [0.95, 0.4, 0.4, 1])
    douyin = deco("douyin", 95, -20, 80, 60, "Art/crumbs", [0.8, 0.55, 0.5, 0.6])
    foam_face = deco("ximiannaipaopaos", 0, 0, 280, 200, "Art/Story/foam", [1, 1, 1, 0.9], alpha=0)
    foam_beard = deco("guahugaos", 0, -100, 220, 90, "Art/Story/foam", [1, 1, 1, 1], alpha=0)
    drops_hair = [deco("shuizhu_tou" + s, x, 210, 120, 60, "Art/water", [0.5, 0.75, 1, 0.9], active=False) for s, x in (("", -80), ("1", 80))]
    drops_face = [deco("shuizhu_lian" + s, x, -10, 90, 60, "Art/water", [0.5, 0.75, 1, 0.9], active=False) for s, x in (("", -90), ("1", 90))]
    hair_foam = spot("toufapaopao", 0, 190, 380, 150, "Art/Story/foam", (1, 1, 1, 0.95), alpha=0)
    conditioner = spot("hufasutiao", 0, 140, 340, 60, "Art/panel", (1, 0.9, 0.7, 0.9), alpha=0)
    face = spot("lian", 0, -10, 300, 300)
    spots = spot("douzi", 95, -20, 110, 90)
    # The eye patches are targets of the patch tool and, once on, buttons that take them off again.
    patches = [spot("tie%d" % i, x, 40, 100, 60, "Art/panel", (0.75, 0.95, 0.8, 1), alpha=0, comps=({"Button": {"interactable": False}},))
               for i, x in enumerate((-70, 70))]
    tips = [obj(ids, "yantie%d_tip" % i, at(x, 0, 60, 60), [image("Art/hand", ray=False)], active=False) for i, x in enumerate((-70, 70))]
    outlines = [deco("yantie_tishi%d" % i, x, 40, 110, 70, "Art/ring", [0.4, 0.9, 0.5, 1], active=False) for i, x in enumerate((-70, 70))]
    named = {o["name"]: o for o in [hair_foam, conditioner, face, spots] + patches}
    prince = mark_faces(obj(ids, "wangzi", at(0, -30, 420, 520), None,
                            [hair, head] + circles + eyes + [mouth, hucha, douyin, doudou, foam_face, foam_beard] + drops_hair
                            + drops_face + [face, spots, hair_foam, conditioner] + patches + outlines + tips), head)

    copies, slots = [], []
    for k, (name, sprite, colour, words, targets, sounds) in enumerate(LV2_TOOLS):
        x = -540 + 130 * (k % 2) if k < 7 else 410 + 130 * (k % 2)
        # Clear of the settings menu (top right).
        y = 190 - 135 * ((k % 7) // 2) if k < 7 else 190 - 135 * ((k - 7) // 2)
        if k == 6:
            x, y = -475, -215
        if name == "yuan":
            # Above the prince, so that the way to one eye does not pass over the other, and left of the
            # settings menu fanned out along the top of a 4:3 screen.
            x, y = -135, 310
        kids = [obj(ids, "guaxiao", at(0, 40, 60, 40), [image("Art/crumbs", [0.35, 0.3, 0.3, 1], ray=False)], active=False)] \
            if name == "guahudao" else None
        copy = obj(ids, name + "_go", at(0, 0, 110, 110), [image(sprite, colour, ray=False)], kids, active=False)
        copies.append(copy)
        yz = obj(ids, "yz", at(6, -8, 110, 110), [image(sprite, [0, 0, 0, 0.2], ray=False)])
        fields = {"go": ref(copy), "target": ref(named[targets[0]])}
        if len(targets) > 1:
            fields["target1"] = ref(named[targets[1]])
        if name == "yuan":
            fields["showtarget_"] = ref(outlines[1])
            fields["showtarget1_"] = ref(outlines[0])
        fields["yz"] = ref(yz)
        for s in sounds:
            fields[s] = True
        tool = obj(ids, name, at(0, 0, 110, 110), [image(sprite, colour), {"DragImage_lv2": fields}, {"ClickRock": {}}],
                   [obj(ids, "Label", at(0, -62, 130, 30), [text(words, 22, INK)])])
        # The columns hold to their sides; the patch tool above the prince stays in the middle.
        rect = at(x, y, 120, 120) if name == "yuan" else edge(1 if x > 0 else -1, x, y, 120, 120)
        slots.append(obj(ids, name + "_slot", rect, None, [yz, tool]))
    tools = obj(ids, "Tools", full(), None, slots)
    next_level = button(ids, "xiayiguan", at(0, -300, 200, 100), "Art/button", NEXT_PINK, "下一关", 30, on(NEXT_PINK), active=False)
    # No crown: nothing in this level fills one.
    ui = canvas(ids, cam, [bg, prince, tools, next_level] + copies + [button_pack(ids)])
    f = {"xiayiguan": ref(next_level), "yantie0": ref(patches[0]), "yantie1": ref(patches[1]),
         "yantie0_tip": ref(tips[0]), "yantie1_tip": ref(tips[1]),
         "heiyanquan0": ref(circles[0]), "heiyanquan1": ref(circles[1])}
    for o in [hucha, doudou, douyin, foam_face, foam_beard] + drops_hair + drops_face:
        f[o["name"]] = ref(o)
    f["ximiannaipaopaos"], f["guahugaos"] = ref(foam_face), ref(foam_beard)
    level = obj(ids, "LV2", None, [{"LV2": f}, {"SceneChangeCtrl": {}}])
    return write("LV2", [cam, ui, level, particles(ids, ui), no_banner(ids, ["lv2"])])


if __name__ == "__main__":
    for scene in (kaichang, ditu, lv1, lv2):
        print(scene())
