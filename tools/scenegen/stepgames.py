#!/usr/bin/env python3
"""Writes the step-game scenes of the generic map: FruitCut, HulaHoop, Wiring and Repairs.

    python3 tools/scenegen/stepgames.py            # all four
    python3 tools/scenegen/stepgames.py FruitCut   # one

The pictures are drawn by tools/art/make_stepgame_art.py; sound names are the shared vocabulary."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import cg, Ids, ref, obj, at, full, image, call, msg, on_level, write, localized_text  # noqa: E402
from pieces import shared, particle_manager, victory_of, over_victory  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art"))
from make_stepgame_art import BUTTERFLY_COLUMNS, BUTTERFLY_ROWS  # noqa: E402
from marks import mark_faces  # noqa: E402

# The words a child reads, each shown in the current language: (Chinese, English).
WORDS = {
    "fruit_cut": ("切水果", "Fruit cutting"), "wiring": ("接电线", "Wiring"), "repairs": ("修理工", "Repairs"),
    "left": ("左", "Left"), "right": ("右", "Right"),
    "good": ("棒!", "Good!"), "great": ("真棒!", "Great!"), "well_done": ("好厉害!", "Well done!"), "oops": ("哎呀!", "Oops!"),
}


def label(ids, words, size=30, color=(0.25, 0.2, 0.35, 1), rect=None):
    """A label of words (a WORDS entry), or of a plain number."""
    if isinstance(words, str):
        comps = [{"Text": {"text": words, "fontSize": size, "alignment": "MiddleCenter", "color": list(color),
                           "raycastTarget": False}}]
    else:
        comps = localized_text(words, size, color)
    return obj(ids, "Label", rect if rect is not None else full(), comps)


def title(ids, words):
    return obj(ids, "Title", at(0, 330, 760, 70), localized_text(words, 44, [0.3, 0.25, 0.45, 1]))


def arrow_row(ids, name, x, y, angle, n=3, step=90):
    """A straight row of n arrow segments through (x, y) pointing along angle (degrees)."""
    a = math.radians(angle)
    segs = []
    for i in range(n):
        off = (i - (n - 1) / 2) * step
        img = obj(ids, "Image", {"size": [80, 80]}, [image("Art/arrow", [1, 0.75, 0.2, 1])])
        segs.append(obj(ids, "Arrow%d" % i, {"position": [round(off * math.cos(a), 1), round(off * math.sin(a), 1)],
                                             "size": [80, 80], "rotation": [0, 0, round(angle + 90, 1)]},
                        [cg()], [img]))
    btns = obj(ids, "Btns", {"size": [300, 300]}, None, segs)
    return obj(ids, name, at(x, y, 300, 300), [cg(), {"ArrowOrbitBtn": {"btnParent": ref(btns)}}], [btns])


def path(ids, name, points, leg=0.6, mover=None):
    pts = [obj(ids, "P%d" % k, at(px, py, 10, 10)) for k, (px, py) in enumerate(points)]
    f = {"posArray": [ref(p) for p in pts], "timeArray": [0] + [leg] * (len(points) - 1), "UniformSpeed": False}
    if mover:
        f["moveTran"] = ref(mover)
    return obj(ids, name, {}, [{"UIMovePath": f}], pts)


# --- FruitCut ---------------------------------------------------------------------------------
FRUITS = [
    # part: (fruit, sprite, tint, strokes); the apple and the grapes are drawn in their own colours.
    [("Apple", "Art/apple", [1, 1, 1, 1], 2)],
    [("Orange", "Art/Fruit/orange", [1, 0.65, 0.2, 1], 2), ("Pear", "Art/Fruit/pear", [0.75, 0.85, 0.35, 1], 2)],
    [("Melon", "Art/Fruit/melon", [0.4, 0.75, 0.35, 1], 3), ("Kiwi", "Art/Fruit/kiwi", [0.55, 0.45, 0.25, 1], 2)],
    [("Lemon", "Art/Fruit/lemon", [1, 0.9, 0.3, 1], 2), ("Peach", "Art/Fruit/peach", [1, 0.7, 0.6, 1], 2),
     ("Grape", "Art/grape", [1, 1, 1, 1], 2)],
]
STROKE_ANGLES = [-90, 0, -45]  # down, across, slanting


def fruit_cut():
    ids = Ids(1000)
    camera, canvas, pieces = shared()
    victory = victory_of(pieces)
    floor = obj(ids, "Floor", full(), [image(None, [0.98, 0.93, 0.82, 1], ray=False)])
    board = obj(ids, "Board", at(0, -10, 720, 460), [image("Art/panel", [0.8, 0.62, 0.42, 1], ray=False)])
    top = obj(ids, "TopUI", full(), None, [title(ids, WORDS["fruit_cut"])])
    rest = obj(ids, "KnifeRest", at(425, -40, 20, 20))
    knife = obj(ids, "Knife", at(425, -40, 70, 200), [image("Art/Fruit/knife", [0.8, 0.82, 0.88, 1], ray=False)])
    parts = []
    for p, fruits in enumerate(FRUITS):
        ctrls = []
        xs = [0] if len(fruits) == 1 else [-160 + 320 * k / (len(fruits) - 1) for k in range(len(fruits))]
        if len(fruits) == 3:
            xs = [-220, 0, 220]
        for k, (fname, sprite, colour, strokes) in enumerate(fruits):
            x = round(xs[k])
            looks = []
            for s in range(strokes + 1):
                look = obj(ids, "Look%d" % s, at(0, 0, 200, 200),
                           [image(sprite if s == 0 else sprite + "_cut%d" % s, colour, ray=False), cg()])
                looks.append(look)
            btns, paths = [], []
            for s in range(strokes):
                ang = STROKE_ANGLES[s]
                btns.append(arrow_row(ids, "Arrow%d" % s, 0, 0, ang))
                a = math.radians(ang)
                pts = [(round(x - 130 * math.cos(a)), round(-130 * math.sin(a) - 10)),
                       (round(x + 130 * math.cos(a)), round(130 * math.sin(a) - 10))]
                paths.append(path(ids, "Cut%d" % s, pts, 0.6, knife))
            fruit = obj(ids, fname, at(x, -10, 220, 220),
                        [cg(), {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
                         {"Lv2QieShuiGuoItemCtrl": {"BtnArray": [{"ref": b["id"]} for b in btns],
                                                    "movePathArray": [{"ref": q["id"]} for q in paths],
                                                    "DisplayArray": [ref(lk) for lk in looks],
                                                    "dao": ref(knife), "defPos": ref(rest)}}],
                        looks + btns)
            # Paths live in canvas space, beside the fruit, so a fruit's fade does not hide its waypoints.
            ctrls.append((fruit, paths))
        part = obj(ids, "Part%d" % (p + 1), full(),
                   [{"Lv2QieShuiGuoCtrl": {"itemCtrls": [{"ref": f["id"]} for f, _ in ctrls]}}],
                   [f for f, _ in ctrls] + [q for _, ps in ctrls for q in ps])
        parts.append(part)
    game = obj(ids, "FruitGame", full(), [{"UniversalGameManager": {
        "part1Ctrl": {"ref": parts[0]["id"]}, "part2Ctrl": {"ref": parts[1]["id"]},
        "part3Ctrl": {"ref": parts[2]["id"]}, "part4Ctrl": {"ref": parts[3]["id"]}}}], parts)
    on_level(canvas, [floor, board, top, game, rest, knife] + pieces + [particle_manager(ids)])
    start = obj(ids, "GameStart", {}, [{"MyGameStart": {"myMessage": msg(game, "Play", "UniversalGameManager"),
                                                        "delayTime": 0.5}}])
    return write("FruitCut", [camera, canvas, start])


# --- HulaHoop ---------------------------------------------------------------------------------
def progress_bar(ids, y=318):
    """The shared bar, at the top of the screen."""
    fill = obj(ids, "Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
               [image("Art/button", [0.55, 0.85, 0.5, 1], ray=False)])
    area = obj(ids, "Fill Area", full(), None, [fill])
    bar = obj(ids, "ProgressBar", at(0, y, 540, 40),
              [image("Art/button", [0.2, 0.2, 0.35, 0.8], ray=False), {"ViewItemDisplay": {"displayAnimType": "Fade"}},
               {"Slider": {"fillRect": ref(fill), "interactable": False}}], [area])
    bar["components"].append({"ProgressBar": {"slider": ref(bar), "IsInstance": True}})
    return bar


def home_button(ids, scene="Map"):
    btn = obj(ids, "HomeBtn", at(-430, 300, 100, 100), [image("Art/circle", [0.35, 0.7, 0.95, 1])],
              [obj(ids, "House", at(0, 4, 76, 76), [image("Art/PetHouse/house", ray=False)])])
    btn["components"] += [{"Button": {"onClick": [{"target": ref(btn), "method": "ToScence", "arg": scene}]}},
                          {"SceneChangeCtrl": {}}] + over_victory()
    return btn


def hula_hoop():
    ids = Ids(1000)
    camera, canvas, pieces = shared()
    floor = obj(ids, "Floor", full(), [image(None, [0.85, 0.93, 0.98, 1], ray=False)])
    lanes, ends = [], {}
    for side, x in (("Left", -330), ("Right", 330)):
        track = obj(ids, side + "Track", at(x, 30, 120, 420), [image("Art/panel", [1, 1, 1, 0.45], ray=False)])
        start_ = obj(ids, side + "Start", at(x, 230, 10, 10))
        end_ = obj(ids, side + "End", at(x, -110, 10, 10))
        lanes += [track, start_, end_]
        ends[side] = (start_, end_)
    hops = {}
    buttons = {}
    # Deep enough colours that the white words on them stand out by more than 3:1.
    for side, x, colour in (("Left", -330, [0.85, 0.3, 0.25, 1]), ("Right", 330, [0.25, 0.45, 0.85, 1])):
        # High enough that the tutorial hand, hanging from its fingertip on the button, stays above the
        # banner band.
        hop = obj(ids, "Hop", full(), [image("Art/circle", colour, ray=False),
                                       {"UIJumpAnim": {"autoStart": False, "isLoop": False, "jumpPower": 20}}],
                  [label(ids, WORDS[side.lower()], 26, (1, 1, 1, 1))])
        hops[side] = hop
        buttons[side] = obj(ids, side + "Btn", at(x, -190, 150, 150),
                            [image("Art/circle", [1, 1, 1, 0.01]), {"Lv4WangBtn": {}}], [hop])
    templates = {}
    for side, colour in (("Left", [1, 0.6, 0.3, 1]), ("Right", [0.5, 0.7, 1, 1])):
        templates[side] = obj(ids, side + "Item", at(0, 0, 90, 90),
                              [image("Art/star", colour, ray=False), cg(), {"Lv4WangItem": {"isLeft": side == "Left"}}],
                              active=False)
    # Deep enough to read on the pale sky (by more than 3:1).
    praise = [obj(ids, "Praise%d" % i, at(0, 0, 420, 80), localized_text(WORDS[w], 50, [0.8, 0.35, 0, 1]) + [cg()],
                  active=False)
              for i, w in enumerate(["good", "great", "well_done"])]
    oops = obj(ids, "Oops", at(0, 0, 420, 80), localized_text(WORDS["oops"], 50, [0.8, 0.2, 0.2, 1]) + [cg()], active=False)
    words = obj(ids, "Templates", full(), None, [templates["Left"], templates["Right"]] + praise + [oops])
    body = obj(ids, "Body", at(0, -20, 180, 300), [image("Art/bear", [1, 1, 1, 1], ray=False)])
    # A hand goes back to its local origin after each hit: the arm holds it at its resting place.
    left_hand = obj(ids, "LeftHand", at(0, 0, 60, 60), [image("Art/circle", [1, 0.85, 0.7, 1], ray=False)])
    right_hand = obj(ids, "RightHand", at(0, 0, 60, 60), [image("Art/circle", [1, 0.85, 0.7, 1], ray=False)])
    left_arm = obj(ids, "LeftArm", at(-110, 40, 10, 10), None, [left_hand])
    right_arm = obj(ids, "RightArm", at(110, 40, 10, 10), None, [right_hand])
    left_hand_pos = obj(ids, "LeftHandPos", at(-190, 80, 10, 10))
    right_hand_pos = obj(ids, "RightHandPos", at(190, 80, 10, 10))
    left_ball = obj(ids, "LeftHoop", at(-120, -60, 160, 160), [image("Art/ring", [1, 0.4, 0.6, 1], ray=False)])
    right_ball = obj(ids, "RightHoop", at(120, -60, 160, 160), [image("Art/ring", [0.3, 0.8, 0.5, 1], ray=False)])
    person = mark_faces(obj(ids, "Character", full(), None,
                            [body, left_ball, right_ball, left_arm, right_arm, left_hand_pos, right_hand_pos]), body)
    # The words float up from above the bear's ears to just under the bar.
    msg_from = obj(ids, "MsgStart", at(0, 200, 10, 10))
    msg_to = obj(ids, "MsgEnd", at(0, 250, 10, 10))
    star_to = obj(ids, "StarEnd", at(290, 330, 10, 10))
    items = obj(ids, "Items", full())
    bar = progress_bar(ids, 330)
    game = obj(ids, "WangGame", full(), [cg()],
               lanes + [person, buttons["Left"], buttons["Right"], items, msg_from, msg_to, star_to, words])
    game["components"].append({"Lv4WangGame": {
        "prefabLeft": ref(templates["Left"]), "prefabRight": ref(templates["Right"]),
        "line1StartPos": ref(ends["Left"][0]), "line1EndPos": ref(ends["Left"][1]),
        "line2StartPos": ref(ends["Right"][0]), "line2EndPos": ref(ends["Right"][1]),
        "leftBtn": ref(buttons["Left"]), "rightBtn": ref(buttons["Right"]),
        "leftBall": ref(left_ball), "rightBall": ref(right_ball), "teachPos": ref(buttons["Left"]),
        "itemParent": ref(items), "successEffectArray": [ref(w) for w in praise], "falureEffect": ref(oops),
        "markLeftStartPos": ref(buttons["Left"]), "markRightStartPos": ref(buttons["Right"]), "markEndPos": ref(star_to),
        "msgStartPos": ref(msg_from), "msgEndPos": ref(msg_to),
        "leftHand": ref(left_hand), "rightHand": ref(right_hand),
        "leftHandPos": ref(left_hand_pos), "rightHandPos": ref(right_hand_pos)}})
    # The victory view when the game has stopped at its end; the home button leads back to the map all along.
    game["components"][-1]["Lv4WangGame"]["finEvent"] = [call(victory_of(pieces), "Victory", "VictoryView")]
    on_level(canvas, [floor, game, bar, home_button(ids)] + pieces + [particle_manager(ids)])
    # Late enough that the first item is in its window when the tutorial freezes the world.
    start = obj(ids, "GameStart", {}, [{"MyGameStart": {"myMessage": msg(game, "Play", "Lv4WangGame"),
                                                        "delayTime": 1.6}}])
    return write("HulaHoop", [camera, canvas, start])


# --- Wiring and Repairs: shared pieces ------------------------------------------------------------
def drag_item(ids, name, x, y, sprite, color, targets, size=100, in_order=False, auto=False, reach=90):
    icon = obj(ids, "Icon", full(), [image(sprite, color)])
    pic = obj(ids, "DragPicture", full(), [image(sprite, color, ray=False)])
    t = {"targetTrans": [ref(x_) for x_ in targets], "distance": reach}
    if in_order:
        t["IsTriggerInOrder"] = True
    trig = obj(ids, "Trigger", {}, [{"ItemActionTrigger": t}])
    fields = {"UIIcon": ref(icon), "DragImage": ref(pic), "AutoPlay": auto}
    return obj(ids, name, at(x, y, size, size), [{"Canvas": {}}, cg(), {"DragItem": fields}, {"DragItemAnimReceiver": {}}],
               [icon, pic, trig])


def screw_piece(ids, name, x, y, kind, extra=None):
    """A screw with its two views, the slot for the tool, the pad and (screwdriver kinds) the drawn tool.
    The screwdriver's screws have cross heads, the wrench's bolts hexagon heads; the pad's arrows go the
    way the screw turns, in for the first kind of each pair, out for the second."""
    head = "screw" if kind.startswith("Lv2") else "bolt"
    top = obj(ids, "Top", at(0, 0, 110, 110), [image("Art/Tools/%s_top" % head, [0.85, 0.85, 0.9, 1], ray=False), cg()])
    side = obj(ids, "Side", at(0, 0, 56, 140), [image("Art/Tools/%s_side" % head, [0.85, 0.85, 0.9, 1], ray=False), cg()])
    slot = obj(ids, "Slot", at(0, 40, 10, 10))
    turn = "turn_out" if kind.endswith("2") else "turn_in"
    pad = obj(ids, "Pad", at(0, 0, 280, 280), [image("Art/Tools/" + turn, [1, 0.8, 0.3, 0.8]), cg(),
                                              {"RotatingTouchControl": {"durationTime": 1, "ShowProgressBar": False}}])
    children = [side, top, slot]
    fields = {"luoSiFuShi": ref(top), "luoSiCeShi": ref(side), "rotatingTouchControl": {"ref": pad["id"]}}
    if kind.startswith("Lv2"):
        frames = [obj(ids, "F%d" % k, full(), [image("Art/Tools/screwdriver%d" % k, [0.5, 0.5, 0.6, 1], ray=False), cg()])
                  for k in range(3)]
        anim = obj(ids, "Frames", full(), [{"UIFrameAnim": {"imgs": [ref(f) for f in frames], "autoStart": False}}], frames)
        driver = obj(ids, "Driver", at(0, 60, 60, 160), [cg()], [anim])
        children.append(driver)
        fields.update({"slot": ref(slot), "luoSiDao": ref(driver), "luoSiDaoAnim": {"ref": anim["id"]}})
    else:
        holder = obj(ids, "Holder", at(0, 0, 10, 10), None, [])
        children.append(holder)
        fields.update({"dragItemRotateSlot": ref(holder), "dragItemSlot": ref(holder)})
        slot["rect"] = at(0, 0, 10, 10)
    if extra:
        fields.update(extra)
    children.append(pad)
    piece = obj(ids, name, at(x, y, 140, 140),
                [cg(), {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}},
                 {kind: fields}], children)
    return piece, pad


def steps_of(ids, names):
    steps = {n: obj(ids, n, {}, [{"UIInteractiveItem": {}}]) for n in names}
    mark = obj(ids, "Mark", at(440, 320, 70, 70), [image("Art/tick", ray=False)], active=False)
    seq = obj(ids, "Steps", {}, [{"UIInteractiveManager": {"AutoPlayFirst": True, "effectWhenFinish": True,
                                                           "MarkWhenFinish": True, "mark": ref(mark),
                                                           "ShakeWhenDisable2": False}}],
              [steps[n] for n in names])
    return steps, seq, mark


WIRE_COLOURS = {"Red": [0.9, 0.3, 0.3, 1], "Blue": [0.3, 0.5, 0.95, 1], "Yellow": [0.95, 0.8, 0.2, 1],
                "Green": [0.35, 0.8, 0.4, 1]}


# --- Wiring ---------------------------------------------------------------------------------------
def wiring():
    ids = Ids(1000)
    camera, canvas, pieces = shared()
    victory = victory_of(pieces)
    floor = obj(ids, "Floor", full(), [image(None, [0.9, 0.92, 0.86, 1], ray=False)])
    top = obj(ids, "TopUI", full(), None, [title(ids, WORDS["wiring"])])
    # Within a 4:3 screen (500 units each side of the middle): the board leaves the right edge to the
    # chocolates, which drop from beside it into their box.
    post_x = 240
    board = obj(ids, "Board", at(-60, 75, 700, 320), [image("Art/panel", [0.35, 0.4, 0.45, 1], ray=False)])
    names = ["Red", "Blue", "Yellow"]
    post_y = {"Blue": 200, "Yellow": 90, "Red": -20}
    posts, ends, anchors, lines, wires = [], [], [], [], []
    for i, n in enumerate(names):
        y = [200, 90, -20][i]
        dx, dy = post_x - (-320), post_y[n] - y
        wire_pic = obj(ids, n + "Wire", {"position": [(post_x - 320) / 2, (y + post_y[n]) / 2],
                                         "size": [round(math.hypot(dx, dy)), 16],
                                         "rotation": [0, 0, round(math.degrees(math.atan2(dy * 0.8, dx)), 1)]},
                       [image(None, WIRE_COLOURS[n], ray=False), cg()])
        wires.append(wire_pic)
        posts.append(obj(ids, n, at(post_x, post_y[n], 90, 90),
                         [image("Art/Tools/socket", WIRE_COLOURS[n], ray=False), {"Lv2JieXianZhuAnim": {"xian": ref(wire_pic)}}]))
        anchors.append(obj(ids, n + "Anchor", at(-320, y, 30, 30), [image("Art/circle", [0.2, 0.2, 0.2, 1], ray=False)]))
    for i, n in enumerate(names):
        y = [200, 90, -20][i]
        ends.append(drag_item(ids, n, -240, y, "Art/Tools/plug", WIRE_COLOURS[n], posts, 80, auto=True, reach=55))
        line_img = obj(ids, n + "LineImage", at(0, 0, 10, 12), [image(None, WIRE_COLOURS[n], ray=False)])
        lines.append(line_img)
    line_mgrs = [obj(ids, n + "Line", {}, [{"DrawLineManager": {"image": ref(lines[i]), "startPos": ref(anchors[i]),
                                                                   "endPos": ref(ends[i])}}])
                 for i, n in enumerate(names)]
    for i, post in enumerate(posts):
        j = names.index(post["name"])
        post["components"][1]["Lv2JieXianZhuAnim"]["dragLine"] = {"ref": line_mgrs[j]["id"]}
    for i, e in enumerate(ends):
        e["components"][2]["DragItem"]["ChildActionStartEvent"] = [call(line_mgrs[i], "Show", "DrawLineManager")]
    wire_game = obj(ids, "WireGame", full(), [cg(), {"Lv2DianXianGame": {
        "dragItems": [{"ref": e["id"]} for e in ends], "guidePos1": ref(ends[0]), "guidePos2": ref(posts[names.index("Red")])}}],
        wires + anchors + [obj(ids, "Posts", full(), None, posts)] + lines + [obj(ids, "Ends", full(), None, ends)])

    screw_in, pad_in = screw_piece(ids, "ScrewIn", -160, -200, "Lv2ShuGuiLuoSiAnim")
    screw_out, pad_out = screw_piece(ids, "ScrewOut", 120, -200, "Lv2ShuGuiLuoSiAnim2")
    driver = drag_item(ids, "Screwdriver", -400, -200, "Art/Tools/screwdriver", [0.55, 0.55, 0.65, 1],
                       [screw_in, screw_out], 110, in_order=True)

    box = obj(ids, "ChocolateBox", at(405, -200, 190, 130), [image("Art/Food/choc_box", ray=False)])
    places = [obj(ids, "Place%d" % k, at(345 + 60 * k, -200, 10, 10)) for k in range(3)]
    chocs = [obj(ids, "Chocolate%d" % k, at(345 + 60 * k, 230, 56, 56),
                 [image("Art/Food/chocolate", [0.45, 0.25, 0.12, 1], ray=False)]) for k in range(3)]
    choc_game = obj(ids, "Chocolates", full(), [{"Lv2QiaoKeLiFangRuAnim": {
        "items": [ref(c) for c in chocs], "posArray": [ref(p_) for p_ in places]}}], [box] + places + chocs)

    steps, seq, mark = steps_of(ids, ["Wires", "Screws", "Chocolates"])
    wire_game["components"][1]["Lv2DianXianGame"]["finEvent"] = [call(steps["Wires"], "NextStep"),
                                                                  call(driver, "Play", "DragItem")]
    driver["components"][2]["DragItem"]["finEvent"] = [call(steps["Screws"], "NextStep"),
                                                       call(choc_game, "Play", "Lv2QiaoKeLiFangRuAnim")]
    choc_game["components"][0]["Lv2QiaoKeLiFangRuAnim"]["finEvent"] = [call(steps["Chocolates"], "NextStep"),
                                                                        call(victory, "Victory", "VictoryView")]
    on_level(canvas, [floor, board, top, wire_game, choc_game, screw_in, screw_out, driver, seq, mark,
                      progress_bar(ids)] + line_mgrs + pieces + [particle_manager(ids)])
    start = obj(ids, "GameStart", {}, [{"MyGameStart": {"myMessage": msg(wire_game, "Play", "Lv2DianXianGame"),
                                                        "delayTime": 0.5}}])
    return write("Wiring", [camera, canvas, start])


# --- Repairs ----------------------------------------------------------------------------------------
def panel(ids, name, children, shown=False):
    return obj(ids, name, full(), [cg(), {"ViewItemDisplay": {"HideAtStart": not shown, "displayAnimType": "Fade",
                                                              "SoundDelayTime": -1}}], children)


def ring(ids, name, x, y, r=120, n=8):
    """A ring of arrows traced clockwise from the top, the way the screw turns: the arrow picture points
    down, so each segment is turned by its angle on the ring to point along the ring, clockwise."""
    segs = []
    for i in range(n):
        t = math.pi / 2 - i * 2 * math.pi / n
        img = obj(ids, "Image", {"size": [70, 70]}, [image("Art/arrow", [1, 0.8, 0.2, 1])])
        segs.append(obj(ids, "Arrow%d" % i, {"position": [round(r * math.cos(t), 1), round(r * math.sin(t), 1)],
                                             "size": [70, 70], "rotation": [0, 0, round(math.degrees(t), 1)]},
                        [cg()], [img]))
    btns = obj(ids, "Btns", {"size": [2 * r + 80, 2 * r + 80]}, None, segs)
    return obj(ids, name, at(x, y, 2 * r + 80, 2 * r + 80), [cg(), {"ArrowOrbitBtn": {"btnParent": ref(btns)}}], [btns])


PAINT_COLOURS = [[0.95, 0.35, 0.35, 1], [0.35, 0.8, 0.4, 1], [0.35, 0.55, 0.95, 1]]


def repairs():
    ids = Ids(1000)
    camera, canvas, pieces = shared()
    victory = victory_of(pieces)
    floor = obj(ids, "Floor", full(), [image(None, [0.95, 0.9, 0.84, 1], ray=False)])
    top = obj(ids, "TopUI", full(), None, [title(ids, WORDS["repairs"])])

    # 1. Four plugs, each hanging from its anchor; three connections end the step.
    names = ["Red", "Blue", "Yellow", "Green"]
    socket_y = {"Green": 200, "Red": 90, "Blue": -20, "Yellow": -130}
    anchors, sockets, wires = [], [], []
    for i, n in enumerate(names):
        y = 200 - 110 * i
        plug = drag_item(ids, n, 80, 0, "Art/Tools/plug", WIRE_COLOURS[n], [], 80, reach=55)
        anchors.append(obj(ids, n + "Anchor", at(-320, y, 30, 30), [image("Art/circle", [0.2, 0.2, 0.2, 1], ray=False)],
                           [plug]))
    for n in ["Green", "Red", "Blue", "Yellow"]:
        i = names.index(n)
        y0 = 200 - 110 * i
        dx, dy = 280 - (-320), socket_y[n] - y0
        wires.append(obj(ids, n + "Wire", {"position": [-20, (y0 + socket_y[n]) / 2], "size": [round(math.hypot(dx, dy)), 16],
                                           "rotation": [0, 0, round(math.degrees(math.atan2(dy * 0.8, dx)), 1)]},
                         [image(None, WIRE_COLOURS[n], ray=False), cg()]))
        sockets.append(obj(ids, n, at(280, socket_y[n], 90, 90), [image("Art/Tools/socket", WIRE_COLOURS[n], ray=False)]))
    line_img = obj(ids, "LineImage", at(0, 0, 10, 12), [image(None, [1, 1, 1, 1], ray=False)])
    line = obj(ids, "PlugLine", {}, [{"DrawLineManager": {"image": ref(line_img)}}])
    plugs = [a["children"][-1] for a in anchors]
    plug_game = obj(ids, "PlugGame", full(),
                    [cg(), {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
                     {"DianXianGame": {"dragItems": [{"ref": p_["id"]} for p_ in plugs],
                                       "jieXianZhuArray": [ref(s_) for s_ in sockets],
                                       "colors": [WIRE_COLOURS[n] for n in names],
                                       "finDianXianArray": [ref(w) for w in wires],
                                       "drawLineManager": {"ref": line["id"]}}}],
                    # Short of the title above it.
                    [obj(ids, "Board", at(-20, 10, 760, 400), [image("Art/panel", [0.35, 0.4, 0.45, 1], ray=False)])]
                    + wires + [obj(ids, "Sockets", full(), None, sockets), line_img]
                    + [obj(ids, "Anchors", full(), None, anchors)])
    # The plugs hang 80 units right of their anchors.

    # 2. The wrench: a bolt in by the pad, a bolt out by the ring of arrows (its pad live too).
    bolt_in, _ = screw_piece(ids, "BoltIn", -200, 40, "BanShouLuoSiAnim")
    bolt_out, _ = screw_piece(ids, "BoltOut", 220, 40, "BanShouLuoSiAnim2")
    arrows = ring(ids, "BoltRing", 220, 40)
    arrows["components"][1]["ArrowOrbitBtn"]["finishEvent"] = [call(bolt_out, "ArrowOrbitBtnEnd", "BanShouLuoSiAnim2")]
    bolts = panel(ids, "Bolts", [bolt_in, bolt_out, arrows])
    wrench = drag_item(ids, "Wrench", -420, -280, "Art/Tools/wrench", [0.6, 0.62, 0.7, 1], [bolt_in, bolt_out], 100,
                       in_order=True)
    wrench["components"].append({"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}})
    # Reaching a bolt "plays" it: nothing for the first, the arrows for the second.
    trig = wrench["children"][2]["components"][0]["ItemActionTrigger"]
    trig["msgTargetGOs"] = [ref(bolt_in), ref(arrows)]
    trig["msgName"] = "Play"

    # 3. The scissors along two lines.
    # Each blade leans its own way from the joint with a ring to hold below it, so the closed scissors
    # still show two blades; the control opens and closes them from there.
    def blade(name, lean, color):
        # The blade's middle lies 44 above its pivot: the edge turns about the joint.
        edge = obj(ids, "Edge", {"position": [0, -44], "size": [22, 110], "pivot": [0.5, 0.1], "rotation": [0, 0, lean]},
                   [image("Art/panel", color, ray=False)])
        grip = obj(ids, "Ring", {"position": [lean * 1.5, -72], "size": [42, 42]}, [image("Art/ring", color, ray=False)])
        return obj(ids, name, {"size": [26, 110], "pivot": [0.5, 0.1]}, None, [edge, grip])
    blade1 = blade("Blade1", 12, [0.75, 0.78, 0.88, 1])
    blade2 = blade("Blade2", -12, [0.55, 0.58, 0.72, 1])
    blades = obj(ids, "Blades", at(0, 0, 100, 100), [{"JianDaoCtrl": {"item1": ref(blade1), "item2": ref(blade2)}}],
                 [blade1, blade2])
    scissors = obj(ids, "Scissors", at(-420, 200, 100, 120),
                   [cg(), {"ViewItemDisplay": {"displayAnimType": "Scale", "SoundDelayTime": -1}}], [blades])
    paper = obj(ids, "Paper", at(0, 40, 620, 360), [image("Art/panel", [1, 1, 1, 1], ray=False)])
    cut_lines, cut_arrows, cut_paths = [], [], []
    for k, y in enumerate([120, -40]):
        cut_lines.append(obj(ids, "Line%d" % k, at(0, y, 520, 6), [image("Art/dashes", [0.4, 0.4, 0.5, 1], ray=False)]))
        cut_arrows.append(arrow_row(ids, "CutArrow%d" % k, 0, y, 0, n=4, step=120))
        cut_paths.append(path(ids, "CutPath%d" % k, [(-260, y), (0, y), (260, y)], 0.8))
    cutter = obj(ids, "Cutter", full(), [{"JianDaoWithArrowBtn": {
        "jianDaoTran": ref(scissors), "btns": [{"ref": a["id"]} for a in cut_arrows],
        "movePaths": [{"ref": q["id"]} for q in cut_paths]}}])
    cutting = panel(ids, "Cutting", [paper] + cut_lines + cut_paths + cut_arrows + [scissors, cutter])

    # 4. The dough, rolled down, up, down.
    doughs = [obj(ids, "Dough%d" % k, at(0, 20, 260 + 60 * k, 200 - 40 * k),
                  [image("Art/Food/dough", ray=False), cg()]) for k in range(4)]
    up_pos = obj(ids, "PinUp", at(0, 170, 10, 10))
    down_pos = obj(ids, "PinDown", at(0, -130, 10, 10))
    pin = obj(ids, "RollingPin", at(0, 170, 360, 68),
              [image("Art/Tools/rolling_pin", ray=False), cg(),
               {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}}])
    flour = obj(ids, "Flour", at(0, 20, 10, 10), [{"ParticleSystem": {
        "duration": 1, "looping": False, "playOnAwake": False, "startLifetime": [0.5, 1], "startSpeed": [0.5, 1.5],
        "startSize": [0.1, 0.2], "startColor": "#FFFFFFFF", "maxParticles": 40, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 30}], "shape": "Circle", "shapeRadius": 1, "sprite": "Particle/sparkle",
        "sortingOrder": 20}}], active=False)
    down_tpl = arrow_row(ids, "DownArrow", 230, 20, -90)
    up_tpl = arrow_row(ids, "UpArrow", 230, 20, 90)
    down_tpl["active"] = False
    up_tpl["active"] = False
    roller = obj(ids, "Roller", full(), [{"GanMianCtrl": {
        "ganMianZhang": ref(pin), "displayArray": [ref(d) for d in doughs], "IsGanMianZhangHideWhenFinish": True,
        "UpPos": ref(up_pos), "BottomPos": ref(down_pos), "liZi": {"ref": flour["id"]},
        "upArrowPrefab": ref(up_tpl), "downArrowPrefab": ref(down_tpl)}}])
    templates = obj(ids, "Templates", full(), None, [down_tpl, up_tpl])
    rolling = panel(ids, "Rolling", doughs + [up_pos, down_pos, flour, pin, templates, roller])

    # 5. A butterfly in six parts (its wings, its head and its body), drawn in lines until each is
    # coloured in one of three.
    parts = []
    for k in range(6):
        col, row = k % 3, k // 3
        w, h = BUTTERFLY_COLUMNS[col], BUTTERFLY_ROWS[row]
        x = sum(BUTTERFLY_COLUMNS[:col]) + w / 2 - sum(BUTTERFLY_COLUMNS) / 2
        # Heights are drawn 0.8 as far apart above the banner band (common.lift): the rows still meet.
        y = round(15 + (sum(BUTTERFLY_ROWS) / 2 - sum(BUTTERFLY_ROWS[:row]) - h / 2) / 0.8, 2)
        sprite = "Art/Paint/butterfly%d" % k
        looks = [obj(ids, "Colour%d" % c, full(), [image(sprite, PAINT_COLOURS[c], ray=False)]) for c in range(3)]
        parts.append(obj(ids, "Part%d" % k, at(x, y, w, h),
                         [image(sprite + "_line", ray=False), {"BoxCollider": {"size": [w, h]}},
                          {"YouQiItem": {"colorTrans": [ref(lk) for lk in looks]}}], looks))
    picture = obj(ids, "Picture", full(), None, parts)
    buttons = [obj(ids, "Colour%d" % c, at(-410, 160 - 130 * c, 100, 100), [image("Art/circle", PAINT_COLOURS[c])])
               for c in range(3)]
    palette = obj(ids, "Palette", full(), None, buttons)
    splash = obj(ids, "Splash", at(0, 0, 10, 10), [{"ParticleSystem": {
        "duration": 0.3, "looping": False, "playOnAwake": False, "startLifetime": [0.2, 0.4], "startSpeed": [0.5, 1],
        "startSize": [0.08, 0.15], "startColor": "#FFFFFFFF", "maxParticles": 20, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 6}], "shape": "Circle", "shapeRadius": 0.2, "sprite": "Particle/sparkle",
        "sortingOrder": 25}}])
    bucket = obj(ids, "Bucket", at(0, 0, 80, 80), [image("Art/Tools/bucket", [0.9, 0.6, 0.3, 1], ray=False)], [splash])
    fin_btn = obj(ids, "FinishBtn", at(400, -200, 120, 120), [image("Art/tick"), {"Button": {}}])
    painter = obj(ids, "PaintGame", full(),
                  [cg(), {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
                   {"YouQiTongGame": {"ColorSelectBtns": [ref(b) for b in buttons], "dragItem": ref(bucket),
                                      "finBtn": {"ref": fin_btn["id"]}, "tiShiPos1": ref(buttons[0]),
                                      "tiShiPos2": ref(parts[1])}}],
                  [picture, palette, fin_btn, bucket])

    steps, seq, mark = steps_of(ids, ["Plugs", "Wrench", "Scissors", "Dough", "Paint"])
    plug_game["components"][2]["DianXianGame"]["finEvent"] = [
        call(steps["Plugs"], "NextStep"), call(bolts, "Show", "ViewItemDisplay"), call(wrench, "Play", "DragItem")]
    wrench["components"][2]["DragItem"]["finEvent"] = [
        call(steps["Wrench"], "NextStep"), call(bolts, "Hide", "ViewItemDisplay"), call(wrench, "Hide", "ViewItemDisplay"),
        call(cutting, "Show", "ViewItemDisplay"), call(cutter, "Play", "JianDaoWithArrowBtn")]
    cutter["components"][0]["JianDaoWithArrowBtn"]["finEvent"] = [
        call(steps["Scissors"], "NextStep"), call(cutting, "Hide", "ViewItemDisplay"),
        call(rolling, "Show", "ViewItemDisplay"), call(roller, "Play", "GanMianCtrl")]
    roller["components"][0]["GanMianCtrl"]["finEvent"] = [
        call(steps["Dough"], "NextStep"), call(rolling, "Hide", "ViewItemDisplay"), call(painter, "Play", "YouQiTongGame")]
    painter["components"][2]["YouQiTongGame"]["finEvent"] = [
        call(steps["Paint"], "NextStep"), call(victory, "Victory", "VictoryView")]
    on_level(canvas, [floor, top, plug_game, line, bolts, cutting, rolling, painter, wrench, seq, mark,
                      progress_bar(ids)] + pieces + [particle_manager(ids)])
    start = obj(ids, "GameStart", {}, [{"MyGameStart": {"myMessage": msg(plug_game, "Play", "DianXianGame"),
                                                        "delayTime": 0.5}}])
    return write("Repairs", [camera, canvas, start])


SCENES = {"FruitCut": fruit_cut, "HulaHoop": hula_hoop, "Wiring": wiring, "Repairs": repairs}

if __name__ == "__main__":
    for name in (sys.argv[1:] or list(SCENES)):
        print("wrote", SCENES[name]())
