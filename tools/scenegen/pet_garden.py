#!/usr/bin/env python3
"""Writes the pet house's garden (花园) and the garden's two game templates (HuaYuan/PinTuGame,
HuaYuan/TanTiaoGame):

    python3 tools/scenegen/pet_garden.py

The room builds the bedroom's furniture, with its words, from tools/scenegen/pet_furniture.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import call  # noqa: E402
from pet_rooms_common import (  # noqa: E402
    FURNITURE, INK, LIANGE_OFFER, RESOURCES, ROOMS, SCENES, Ids, at, burst, icon_button, camera, canvas, full, furniture,
    image, localized_text, msg, node, obj, offers, photos, pin, plate, point, puppets, quiet, ref, sparkle, tail, text,
    typed, write)
from marks import mark_faces  # noqa: E402

# The words a child reads here, (Chinese, English); a text shows the current language.
WORDS = {
    "findPieces": ("拖动放大镜找拼图", "Find the pieces with the glass"),
    "holdArrow": ("按住 ◀ ▶ 移动", "Hold an arrow to move"),
    "jigsaw": ("拼图", "Jigsaw"),
    "letters": ("字母", "Letters"),
    "biscuits": ("饼干", "Biscuits"),
    "rope": ("跳绳", "Rope"),
    "balloons": ("气球", "Balloons"),
}


def garden_view(ids):
    flowers = [obj(ids, "Flower%d" % i, at(x, y, 46, 46), [quiet("Art/PetHouse/flower", c)])
               for i, (x, y, c) in enumerate(
        [(-440, -250, [1, 0.55, 0.7, 1]), (-330, -305, [1, 0.9, 0.3, 1]), (330, -290, [0.7, 0.6, 1, 1]),
         (440, -240, [1, 0.6, 0.4, 1]), (-150, -310, [1, 1, 1, 1]), (170, -300, [1, 0.55, 0.7, 1])])]
    return obj(ids, "Garden", full(), children=[
        obj(ids, "Sky", full(), [quiet(None, [0.62, 0.85, 1, 1])]),
        # The sky's pieces above the game panel.
        pin(obj(ids, "Sun", at(592, 317, 110, 110), [quiet("Art/sun")]), "tr"),
        obj(ids, "Cloud0", at(-250, 318, 190, 95), [quiet("Art/cloud", [1, 1, 1, 0.95])]),
        obj(ids, "Cloud1", at(190, 318, 190, 95), [quiet("Art/cloud", [1, 1, 1, 0.95])]),
        obj(ids, "Hill", at(-180, -120, 620, 240), [quiet("Art/hill", [0.55, 0.82, 0.45, 1])]),
        obj(ids, "Grass", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 240]},
            [quiet(None, [0.5, 0.78, 0.42, 1])]),
        obj(ids, "Trunk", at(-370, -125, 50, 170), [quiet("Art/panel", [0.6, 0.42, 0.28, 1])]),
        obj(ids, "Tree", at(-370, -5, 200, 170), [quiet("Art/circle", [0.35, 0.68, 0.35, 1])]),
        obj(ids, "Fence", at(280, -110, 400, 100), [quiet("Art/PetHouse/fence")]),
        *flowers,
        mark_faces(photos(ids, 210, (60, -190))),
    ])


def letters_game(ids):
    letters = [chr(ord("A") + i) for i in range(26)]
    keys = []
    for i, ch in enumerate(letters):
        row, col = divmod(i, 13)  # two rows that fit a 4:3 screen
        key = icon_button(ids, "Key" + ch, (-444 + col * 74, -222 - row * 80), 68, [0.98, 0.9, 0.55, 1],
                     sprite="Art/button")
        key["children"] = [obj(ids, "Letter", full(), [text(ch, 40, INK)])]
        keys.append(key)
    shown = [obj(ids, ch, full(), [text(ch, 58, [0.3, 0.35, 0.75, 1])], active=False) for ch in letters]
    ball = obj(ids, "Ball", full(), [quiet("Art/PetHouse/bubble", [0.85, 0.95, 1, 0.9])])
    inside = obj(ids, "Letters", full(), children=shown)
    looks = [obj(ids, "Look0", full(), [quiet("Art/PetHouse/butterfly", [1, 0.55, 0.75, 1])]),
             obj(ids, "Look1", full(), [quiet("Art/PetHouse/butterfly", [0.6, 0.7, 1, 1])], active=False)]
    # Perched on the bubble's rim, above and right of the widest letter's ink (W, 26 from the middle,
    # and the caps' tops, 21 above it): it never hides a stroke of the letter.
    butterfly = obj(ids, "HuDie", at(44, 44, 44, 44), children=looks)
    bubble = obj(ids, "Bubble", at(0, 0, 130, 130), [{"ZiMuItem": {
        "ziMuArray": [ref(o) for o in shown], "huDieArray": [ref(o) for o in looks],
        "hideArray": [ref(ball), ref(inside)], "huDie": ref(butterfly)}}], [ball, inside, butterfly])
    # Held to the screen's sides, so that bubbles come in at the right edge and leave past the left
    # one at every width. A bubble is made every 1.5 s; when time nearly stops at 4.5 s the newest
    # has its letter still wholly past the edge (36 out) and the one before it, 1.5 s on its way
    # at the slowest, its letter wholly in.
    starts = [pin(point(ids, "Start%d" % i, 703, y), "r") for i, y in enumerate((190, 90, -10))]
    end = pin(point(ids, "End", -740, 90), "l")
    pet_pos = point(ids, "PetPos", -345, 75)  # by the pet's ear, off its face
    bubbles = obj(ids, "Bubbles", full())
    return obj(ids, "PaoPaoGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"PaoPaoGameManager": {
        "startPosArray": [ref(o) for o in starts], "ziMuPrefab": typed(bubble, "ZiMuItem"),
        "endPos": ref(end), "btns": [ref(k) for k in keys], "petPos": ref(pet_pos),
        "paoPaoParent": ref(bubbles)}}], [
        *starts, end,
        mark_faces(photos(ids, 170, (-400, -20))),
        pet_pos,
        bubbles,
        obj(ids, "Keys", full(), children=keys),
        obj(ids, "Templates", full(), children=[bubble], active=False),
    ])


def biscuit_game(ids):
    covers = []
    for i, x in enumerate((-260, 0, 260)):
        bone = obj(ids, "Bone", at(0, 0, 130, 65), [quiet("Art/PetHouse/bone", [0.98, 0.93, 0.82, 1])])
        fish = obj(ids, "Fish", at(0, 0, 130, 76), [quiet("Art/PetHouse/fish", [0.55, 0.75, 1, 1])])
        treat = obj(ids, "Treat", at(0, -50, 110, 110), [{"BingGanDisplay": {"dog": ref(bone), "cat": ref(fish)}}],
                    [bone, fish])
        up, down = point(ids, "Up", 0, 140), point(ids, "Down", 0, -30)
        bowl = obj(ids, "Bowl", at(0, -30, 210, 150), [quiet("Art/PetHouse/cover", [0.95, 0.6, 0.5, 1])])
        btn = obj(ids, "Btn", at(0, -10, 220, 230), [image("Art/circle", [1, 1, 1, 0.01]), {"Button": {"onClick": []}}])
        covers.append(obj(ids, "Cover%d" % i, at(x, -40, 200, 200), [{"BingGanMoveItem": {
            "btn": ref(btn), "content": ref(treat), "displayItem": ref(bowl), "displayItemUpPos": ref(up),
            "displayItemDownPos": ref(down)}}], [treat, up, down, bowl, btn]))
    places = [point(ids, "Place%d" % i, x, -40) for i, x in enumerate((-260, 0, 260))]
    pets = puppets(ids, 190, (0, 195))
    for puppet in pets["children"]:
        mark_faces(puppet)
    li_zi = obj(ids, "LiZi", at(0, 210, 10, 10), [burst("#FFE08AFF", 40)], active=False)
    return obj(ids, "BingGanGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"BingGanGame": {
        "items": [ref(c) for c in covers], "posArray": [ref(p) for p in places],
        "canTingPetSelectCtrl": ref(pets), "liZi": ref(li_zi)}}], [
        obj(ids, "Table", at(0, -120, 900, 120), [quiet("Art/panel", [0.95, 0.85, 0.65, 1])]),
        *places,
        *covers,
        pets,
        li_zi,
    ])


def rope_game(ids):
    # Over the head at 0, down in front to the feet at 4, up behind again.
    heights = [(140, 1), (90, 1), (0, 1), (-100, 1), (-170, 1), (-100, 0.55), (0, 0.55), (90, 0.55)]
    ropes = [obj(ids, "Rope%d" % i, at(0, y, 460, 70 if abs(y) > 100 else 110),
                 [quiet("Art/ring", [0.9, 0.3, 0.35, a]), {"CanvasGroup": {"alpha": 0}}])
             for i, (y, a) in enumerate(heights)]
    numbers = [obj(ids, n, at(0, 0, 200, 200), [text(n, 150, [1, 0.55, 0.3, 1]), {"CanvasGroup": {"alpha": 0}}])
               for n in ("3", "2", "1")]
    pets = puppets(ids, 200, (0, 0))
    jumper = mark_faces(obj(ids, "Jumper", at(0, -80, 200, 200), [{"UIJumpAnim": {
        "autoStart": False, "isLoop": False, "jumpPower": 90, "durationMin": 0.7, "durationMax": 0.7}}], [pets]))
    success, fail = point(ids, "Success", 0, 180), point(ids, "Fail", 0, 180)
    count = obj(ids, "CountDown", at(0, 150, 200, 200), [{"CountDown": {"itemDisplayInOrder": {
        "displayArray": [ref(n) for n in numbers], "displayAnimType": "FadeFast", "displayLastItem": False}}}],
        numbers)
    # The lesson's tapping hand is shown at the game's own place (its pivot), which stands right of the
    # pet, so the hand shows the tap beside the pet and never over its face; the game's pieces lie in
    # its rectangle, the whole screen, as they would with the pivot in the middle.
    return obj(ids, "TiaoShengGame", dict(full(), pivot=[0.72, 0.45]), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"TiaoShengGame": {
        "imgs": [ref(r) for r in ropes], "fadeTime": 0.1, "jumpAnim": typed(jumper, "UIJumpAnim"),
        "successPos": ref(success), "failPos1": ref(fail), "countDown": typed(count, "CountDown"),
        "canTingPetSelectCtrl": ref(pets)}}], [
        obj(ids, "Back", at(0, -60, 520, 40), [quiet("Art/panel", [0.9, 0.75, 0.5, 0.6])]),
        obj(ids, "Ropes", full(), children=ropes[5:8]),
        jumper,
        obj(ids, "RopesFront", full(), children=ropes[0:5]),
        success,
        fail,
        count,
    ])


# The games' buttons on the panel, and the manager's method each one starts.
PANEL = [
    ("JigsawBtn", "Art/blocks", [1, 0.85, 0.4, 1], WORDS["jigsaw"], "Game1Start"),
    ("LettersBtn", "Art/PetHouse/letters", [0.6, 0.8, 1, 1], WORDS["letters"], "Game2Start"),
    ("BiscuitsBtn", "Art/PetHouse/biscuit", [1, 0.75, 0.5, 1], WORDS["biscuits"], "Game3Start"),
    ("RopeBtn", "Art/PetHouse/rope", [1, 0.55, 0.6, 1], WORDS["rope"], "Game4Start"),
    ("BalloonsBtn", "Art/PetHouse/balloon", [0.75, 0.65, 1, 1], WORDS["balloons"], "Game5Start"),
]


def garden_panel(ids):
    n = len(PANEL)
    # On a 4:3 screen too, whole and below the home button's corner.
    kids = [icon_button(ids, name, (-(n - 1) * 85 + i * 170, 8), 140, color, icon, None, label)
            for i, (name, icon, color, label, _) in enumerate(PANEL)]
    return obj(ids, "GamePanel", at(0, 170, 60 + 170 * n, 172), [quiet("Art/panel", [1, 1, 1, 0.35]),
                                                                 {"ViewItemDisplay": {"displayAnimType": "Scale"}}],
               kids)


def garden():
    ids = Ids(0)
    fur = furniture(ids, FURNITURE)
    # In the open sky, clear of the clouds, the tree and the pet.
    offers(ids, fur, [("BathroomOffer", "浴室", "Art/duck", ROOMS["bathroom"]), LIANGE_OFFER],
           slots_at=[(-120, 150), (180, 150)])
    view = garden_view(ids)
    letters, biscuits, rope = letters_game(ids), biscuit_game(ids), rope_game(ids)
    games = obj(ids, "Games", full(), children=[
        obj(ids, "Lawn", full(), [quiet(None, [0.6, 0.86, 0.55, 1])]),
        obj(ids, "Flowers", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 120]},
            [quiet(None, [0.5, 0.78, 0.42, 1])]),
        letters, biscuits, rope,
    ], active=False)
    panel = garden_panel(ids)
    btns = panel["children"]
    win = obj(ids, "WinSparkles", at(0, 0, 10, 10), [burst("#FFE9A0FF", 60, 2)], active=False)
    by = {o["name"]: o for o in fur}
    manager = node(ids, "HuaYuan", [{"HuaYuanGameManager": {
        "uiView": typed(panel, "ViewItemDisplay"), "btn1": ref(btns[0]),
        "game1Prefab": {"asset": "HuaYuan/PinTuGame"}, "btn2": ref(btns[1]), "btn3": ref(btns[2]),
        "btn4": ref(btns[3]), "btn5": ref(btns[4]), "game2": typed(letters, "PaoPaoGameManager"),
        "game3": typed(biscuits, "BingGanGame"), "game4": typed(rope, "TiaoShengGame"),
        "game5Prefab": {"asset": "HuaYuan/TanTiaoGame"}, "pack1": ref(view), "pack2": ref(games),
        "nextBtn": ref(by["NextPartBtn"]), "liZi": ref(win)}}])
    for b, (*_, method) in zip(btns, PANEL):
        b["components"][1]["Button"]["onClick"] = [call(manager, method)]
    cam = camera(ids, [0.62, 0.85, 1, 1])
    roots = [cam, canvas(ids, cam, [view, games, *fur[:2], panel, *fur[2:], win]), manager, *tail(ids, manager)]
    write(os.path.join(SCENES, "花园.json"), roots)


def balloon(ids, i, color):
    looks = [obj(ids, "Look%d" % j, full(), [quiet("Art/circle", c)], active=j == 0)
             for j, c in enumerate([color, [0.55, 0.75, 1, 1], [1, 0.85, 0.35, 1]])]
    display = obj(ids, "Display", full(), children=[
        *looks, obj(ids, "String", at(0, -90, 6, 60), [quiet("Art/panel", [1, 1, 1, 0.8])])])
    treat = obj(ids, "Treat", at(0, -10, 70, 70), [quiet("Art/PetHouse/biscuit")])
    li_zi = obj(ids, "LiZi", at(0, 0, 10, 10), [burst("#FFFFFFFF", 24, 0.6)], active=False)
    return obj(ids, "Balloon%d" % i, at(0, 0, 110, 130), [
        {"QiQiuItem": {"displayParent": ref(display), "displayArray": [ref(o) for o in looks],
                       "lingShi": ref(treat), "liZi": ref(li_zi)}},
        {"CircleCollider": {"radius": 52, "isTrigger": True}}], [display, treat, li_zi])


# The carrier's height: the trampoline under the bouncing pet, 90 below it, above the arrow buttons.
CARRIER_Y = -120


def balloon_game():
    ids = Ids(0)
    # The balloons float as high above the trampoline as ever, within the top corners' buttons (the home
    # button, the quiet button) on a 4:3 screen.
    slots = [point(ids, "Slot%d" % i, x, 0) for i, x in enumerate((-320, -160, 0, 160, 320))]
    templates = [balloon(ids, 0, [1, 0.45, 0.5, 1]), balloon(ids, 1, [0.6, 0.9, 0.5, 1])]
    hide_pos, show_pos = point(ids, "HidePos", 0, CARRIER_Y + 210), point(ids, "ShowPos", 0, CARRIER_Y + 340)
    # The trampoline stays whole on a 4:3 screen at either end of its way, and above the arrows there.
    move_left, move_right = point(ids, "MoveLeft", -380, CARRIER_Y), point(ids, "MoveRight", 380, CARRIER_Y)
    bouncer = mark_faces(obj(ids, "Bouncer", at(0, 0, 150, 150), [{"UIJumpAnim": {
        "autoStart": True, "isLoop": True, "jumpPower": 260, "durationMin": 1.1, "durationMax": 1.1,
        "jumpSoundName": "9弹跳"}}], [
        obj(ids, "Pet", full(), [{"CircleCollider": {"radius": 60}}], [photos(ids, 150)]),
    ]))
    carrier = obj(ids, "Carrier", at(0, CARRIER_Y, 220, 40), children=[
        obj(ids, "Trampoline", at(0, -90, 230, 80), [quiet("Art/PetHouse/trampoline")]),
        bouncer,
    ])
    # Under the trampoline, out of the bouncing pet's way.
    tip = obj(ids, "TiShi", at(0, -338, 420, 44), children=plate(ids, WORDS["holdArrow"], 420, 0, 26))
    # In the bottom corners, below the trampoline's band, so the trampoline passes over neither.
    left = pin(icon_button(ids, "LeftBtn", (-560, -310), 110, [0.45, 0.7, 1, 1], "Art/PetHouse/back", None), "bl")
    right = pin(icon_button(ids, "RightBtn", (560, -310), 110, [0.45, 0.7, 1, 1], "Art/PetHouse/next", None), "br")
    # In the corner, above the balloons and out of the bouncing pet's way.
    mute = pin(icon_button(ids, "QuietBtn", (590, 300), 80, [0.55, 0.55, 0.7, 1], "Art/PetHouse/mute", None), "tr")
    root = obj(ids, "TanTiaoGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"TanTiaoGame": {
        "qiQiuPrefabs": [ref(t) for t in templates], "qiQiuSlotArray": [ref(s) for s in slots],
        "qiQiuHidePos": ref(hide_pos), "qiQiuShowPos": ref(show_pos), "leftBtn": ref(left), "rightBtn": ref(right),
        "moveItemH": ref(carrier), "moveLeftPos": ref(move_left), "moveRightPos": ref(move_right), "tiShi": ref(tip),
        "jumpAnim": typed(bouncer, "UIJumpAnim"), "startBtn": ref(mute)}}], [
        obj(ids, "Slots", {"position": [0, CARRIER_Y + 340]}, children=slots),
        hide_pos, show_pos, move_left, move_right, carrier, tip, left, right, mute,
        obj(ids, "Templates", full(), children=templates, active=False),
    ])
    write(os.path.join(RESOURCES, "HuaYuan", "TanTiaoGame.json"), [root])


PIECE_COLORS = [[1, 0.55, 0.55, 1], [1, 0.75, 0.4, 1], [1, 0.95, 0.45, 1], [0.6, 0.9, 0.5, 1], [0.5, 0.85, 0.95, 1],
                [0.55, 0.65, 1, 1], [0.8, 0.6, 1, 1], [1, 0.6, 0.85, 1], [0.75, 0.75, 0.75, 1]]
# Within a 4:3 screen's width: the glass must reach every piece there too.
PIECE_SPOTS = [(-400, 170), (-250, 30), (-80, 190), (150, 90), (370, 190), (420, 0), (-400, -110), (40, -70),
               (300, -150)]


def stack_piece(ids, i, y, gap):
    """One piece of the assembling part, for its own gap: let go anywhere else it goes back to its
    place on the stack, and once in its gap it leaves the stack."""
    icon = obj(ids, "Icon", at(0, 0, 120, 120), [image("Art/blocks", PIECE_COLORS[i * 3]), {"CanvasGroup": {}},
                                                 {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}},
                                                 {"UniversalGame": {}}])
    return obj(ids, "Stack%d" % i, at(380, y, 130, 130), [{"UIInteractiveManager": {"AutoPlayFirst": False,
                                                                                    "ShakeWhenDisable2": False}}], [
        obj(ids, "Placing", full(), [{"FollowMouse": {
            "InteractiveItem": ref(icon), "followStartType": "ClickStart", "NotCancel": True,
            "positionResetWhenUntouch": True, "isTriggerCheck": True, "targetTriggers": [ref(gap)],
            "InTriggerMessage": msg(icon, "Hide")}}]),
        obj(ids, "Hold", full(), [{"DelayOneTime": {"delayTime": 100}}]),
        icon,
    ])


def jigsaw_game():
    ids = Ids(0)
    pieces = [obj(ids, "Piece%d" % i, at(x, y, 90, 90), [quiet("Art/blocks", c), {"PinTuItemFindAnim": {}}], [
        obj(ids, "Sparkle", at(0, 0, 10, 10), [sparkle()], active=False)])
        for i, ((x, y), c) in enumerate(zip(PIECE_SPOTS, PIECE_COLORS))]
    slots = [obj(ids, "Piece%d" % i, at(-400 + i * 100, -290, 90, 90), [quiet("Art/blocks", c),
                                                                      {"CanvasGroup": {"alpha": 0}},
                                                                      {"ItemDisplayAnim": {}}])
             for i, c in enumerate(PIECE_COLORS)]
    gaps = []
    for i, (x, y) in enumerate([(-130, 60), (130, 60), (0, -110)]):
        hole = obj(ids, "Hole", full(), [quiet("Art/panel", [0.35, 0.3, 0.3, 0.5])])
        filled = obj(ids, "Filled", full(), [quiet("Art/blocks", PIECE_COLORS[i * 3])])
        gaps.append(obj(ids, "Gap%d" % i, at(x, y, 150, 150), [
            {"BoxCollider": {"size": [150, 150]}}, {"TriggerActivation": {}}, {"ItemFinish": {}},
            {"DisplayChangeWithTrigger": {"tranArray1": [ref(hole)], "tranArray2": [ref(filled)]}}], [hole, filled]))
    # The window is square: inside the viewer's round ring, also while the ring is held and smaller,
    # no corner of it shows past the ring.
    window = obj(ids, "Window", at(0, 0, 124, 124), [quiet("Art/panel", [1, 1, 1, 0.25]), {"Mask": {}}])
    hidden = obj(ids, "Hidden", at(0, 0, 1280, 720), children=[
        obj(ids, "Ground", full(), [quiet(None, [0.98, 0.93, 0.75, 1])]), *pieces])
    found = obj(ids, "Found", full())
    viewer_icon = obj(ids, "Icon", full(), [image("Art/ring", [0.45, 0.4, 0.6, 1])])
    mask_pos = point(ids, "MaskPos", 0, 0)
    viewer = obj(ids, "Viewer", at(0, 0, 240, 240), [
        {"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
        {"DragItem": {"UIIcon": ref(viewer_icon), "AutoBackWhenCancel": False, "AutoPlay": True}},
        {"DragItemAnimReceiver": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        viewer_icon,
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"distance": 70, "IsTriggerInOrder": False,
                                                        "targetTrans": [ref(p) for p in pieces]}}]),
        mask_pos,
    ])
    part1 = obj(ids, "Search", full(), children=[
        obj(ids, "Picture", full(), [quiet(None, [0.55, 0.82, 0.5, 1])]),
        obj(ids, "Bushes", at(0, 40, 960, 420), [quiet("Art/hill", [0.35, 0.65, 0.35, 1])]),
        obj(ids, "Tip", at(0, 250, 700, 50), localized_text(WORDS["findPieces"], 30, INK)),
        window, hidden, found,
        obj(ids, "Row", {"position": [0, 0]}, children=slots),
        viewer,
    ])
    board = obj(ids, "Board", at(0, 0, 440, 420), [quiet("Art/panel", [1, 0.97, 0.85, 1])], gaps)
    stacks = obj(ids, "Stacks", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}], [
        stack_piece(ids, i, y, gaps[i]) for i, y in enumerate((150, 10, -130))])
    assemble = obj(ids, "Game", full(), [{"RepeatedlyDragItemToChange_withGuide": {"DragItemParent": ref(stacks),
                                                                                   "TargetParent": ref(board)}},
                                         {"StepFinish": {}}])
    nxt = pin(icon_button(ids, "NextBtn", (575, -290), 120, [0.4, 0.8, 0.45, 1], "Art/PetHouse/next", None,
                     extra=[{"ViewItemDisplay": {"displayAnimType": "Scale"}}]), "br")
    li_zi = obj(ids, "LiZi", at(0, 0, 10, 10), [burst("#FFE9A0FF", 60, 2)], active=False)
    part2 = obj(ids, "Assemble", full(), children=[
        obj(ids, "Picture", full(), [quiet(None, [0.55, 0.82, 0.5, 1])]),
        board, assemble, stacks, nxt, li_zi,
    ], active=False)
    root = obj(ids, "PinTuGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"PinTuGameManager": {
        "pack1": ref(part1), "mask": ref(window), "maskPos": ref(mask_pos), "di": ref(hidden),
        "dragItem": typed(viewer, "DragItem"), "itemParent": ref(found),
        "pinTuItems": [typed(p, "PinTuItemFindAnim") for p in pieces],
        "displayAnims": [typed(s, "ItemDisplayAnim") for s in slots], "pack2": ref(part2),
        "repeatedlyDragItemToChange": typed(assemble, "RepeatedlyDragItemToChange_withGuide"),
        "dragItemView": typed(stacks, "ViewItemDisplay"), "nextBtn": ref(nxt), "liZi": ref(li_zi)}}],
               [part1, part2])
    write(os.path.join(RESOURCES, "HuaYuan", "PinTuGame.json"), [root])


if __name__ == "__main__":
    garden()
    balloon_game()
    jigsaw_game()
