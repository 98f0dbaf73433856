#!/usr/bin/env python3
"""Writes the pet house's garden (花园) and the garden's two game templates (HuaYuan/PinTuGame,
HuaYuan/TanTiaoGame):

    python3 tools/scenegen/pet_garden.py

Run tools/scenegen/pet_bedroom.py first: the room takes the bedroom's furniture and its words."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_keyed import (  # noqa: E402
    FULL, FURNITURE, INK, LIANGE_OFFER, R, RESOURCES, ROOMS, SCENES, at, burst, button, camera, canvas, furniture,
    img, obj, offers, photos, pin, plate, puppets, say, sparkle, tail, text, write)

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


def garden_view():
    flowers = [obj("Flower%d" % i, at(x, y, 46), [img("Art/PetHouse/flower", c)]) for i, (x, y, c) in enumerate(
        [(-440, -250, [1, 0.55, 0.7, 1]), (-330, -305, [1, 0.9, 0.3, 1]), (330, -290, [0.7, 0.6, 1, 1]),
         (440, -240, [1, 0.6, 0.4, 1]), (-150, -310, [1, 1, 1, 1]), (170, -300, [1, 0.55, 0.7, 1])])]
    return obj("Garden", FULL, [], [
        obj("Sky", FULL, [img(None, [0.62, 0.85, 1, 1])]),
        # The sky's pieces above the game panel.
        pin(obj("Sun", at(592, 317, 110), [img("Art/sun")]), "tr"),
        obj("Cloud0", at(-250, 318, 190, 95), [img("Art/cloud", [1, 1, 1, 0.95])]),
        obj("Cloud1", at(190, 318, 190, 95), [img("Art/cloud", [1, 1, 1, 0.95])]),
        obj("Hill", at(-180, -120, 620, 240), [img("Art/hill", [0.55, 0.82, 0.45, 1])]),
        obj("Grass", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 240]},
            [img(None, [0.5, 0.78, 0.42, 1])]),
        obj("Trunk", at(-370, -125, 50, 170), [img("Art/panel", [0.6, 0.42, 0.28, 1])]),
        obj("Tree", at(-370, -5, 200, 170), [img("Art/circle", [0.35, 0.68, 0.35, 1])]),
        obj("Fence", at(280, -110, 400, 100), [img("Art/PetHouse/fence")]),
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
        obj("Ball", FULL, [img("Art/PetHouse/bubble", [0.85, 0.95, 1, 0.9])], key="bubbleBall"),
        obj("Letters", FULL, [], [obj(ch, FULL, [text(ch, 58, [0.3, 0.35, 0.75, 1])], key="zimu" + ch, active=False)
                                  for ch in letters], key="bubbleLetters"),
        # Perched on the bubble's rim, above and right of the widest letter's ink (W, 26 from the middle,
        # and the caps' tops, 21 above it): it never hides a stroke of the letter.
        obj("HuDie", at(44, 44, 44), [], [
            obj("Look0", FULL, [img("Art/PetHouse/butterfly", [1, 0.55, 0.75, 1])], key="huDieLook0"),
            obj("Look1", FULL, [img("Art/PetHouse/butterfly", [0.6, 0.7, 1, 1])], key="huDieLook1", active=False)],
            key="huDie"),
    ], key="bubble")
    return obj("PaoPaoGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"PaoPaoGameManager": {
        "startPosArray": [R("bubbleStart0"), R("bubbleStart1"), R("bubbleStart2")], "ziMuPrefab": R("bubble", "ZiMuItem"),
        "endPos": R("bubbleEnd"), "btns": [R("key" + ch) for ch in letters], "petPos": R("paoPet"),
        "paoPaoParent": R("bubbles")}}], [
        # Held to the screen's sides, so that bubbles come in at the right edge and leave past the left
        # one at every width. A bubble is made every 1.5 s; when time nearly stops at 4.5 s the newest
        # has its letter still wholly past the edge (36 out) and the one before it, 1.5 s on its way
        # at the slowest, its letter wholly in.
        pin(obj("Start0", at(703, 190), key="bubbleStart0"), "r"),
        pin(obj("Start1", at(703, 90), key="bubbleStart1"), "r"),
        pin(obj("Start2", at(703, -10), key="bubbleStart2"), "r"),
        pin(obj("End", at(-740, 90), key="bubbleEnd"), "l"),
        photos("paopao", 170, (-400, -20)),
        obj("PetPos", at(-345, 75), key="paoPet"),  # by the pet's ear, off its face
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
            obj("Bowl", at(0, -30, 210, 150), [img("Art/PetHouse/cover", [0.95, 0.6, 0.5, 1])], key=k + "Bowl"),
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
        puppets("bing", 190, (0, 195)),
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
        ("JigsawBtn", "Art/blocks", [1, 0.85, 0.4, 1], WORDS["jigsaw"]),
        ("LettersBtn", "Art/PetHouse/letters", [0.6, 0.8, 1, 1], WORDS["letters"]),
        ("BiscuitsBtn", "Art/PetHouse/biscuit", [1, 0.75, 0.5, 1], WORDS["biscuits"]),
        ("RopeBtn", "Art/PetHouse/rope", [1, 0.55, 0.6, 1], WORDS["rope"]),
        ("BalloonsBtn", "Art/PetHouse/balloon", [0.75, 0.65, 1, 1], WORDS["balloons"]),
    ]
    n = len(btns)
    # On a 4:3 screen too, whole and below the home button's corner.
    kids = [button(name, (-(n - 1) * 85 + i * 170, 8), 140, color, icon, None, label, key="garden" + name)
            for i, (name, icon, color, label) in enumerate(btns)]
    return obj("GamePanel", at(0, 170, 60 + 170 * n, 172), [img("Art/panel", [1, 1, 1, 0.35]),
                                                            {"ViewItemDisplay": {"displayAnimType": "Scale"}}], kids,
               key="gardenPanel")


def garden():
    fur = furniture("f", FURNITURE)
    # In the open sky, clear of the clouds, the tree and the pet.
    offers(fur, "f", [("BathroomOffer", "浴室", "Art/duck", ROOMS["bathroom"]), LIANGE_OFFER],
           slots_at=[(-120, 150), (180, 150)])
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
        # Under the trampoline, out of the bouncing pet's way.
        obj("TiShi", at(0, -338, 420, 44), [], plate(WORDS["holdArrow"], 420, 0, 26), key="tiShi"),
        pin(button("LeftBtn", (-560, -280), 120, [0.45, 0.7, 1, 1], "Art/PetHouse/back", None, key="leftBtn"), "bl"),
        pin(button("RightBtn", (560, -280), 120, [0.45, 0.7, 1, 1], "Art/PetHouse/next", None, key="rightBtn"), "br"),
        # In the corner, above the balloons and out of the bouncing pet's way.
        pin(button("QuietBtn", (590, 300), 80, [0.55, 0.55, 0.7, 1], "Art/PetHouse/mute", None, key="quietBtn"), "tr"),
        obj("Templates", FULL, [], templates, active=False),
    ], key="tantiao")
    write(os.path.join(RESOURCES, "HuaYuan", "TanTiaoGame.json"), [root])


PIECE_COLORS = [[1, 0.55, 0.55, 1], [1, 0.75, 0.4, 1], [1, 0.95, 0.45, 1], [0.6, 0.9, 0.5, 1], [0.5, 0.85, 0.95, 1],
                [0.55, 0.65, 1, 1], [0.8, 0.6, 1, 1], [1, 0.6, 0.85, 1], [0.75, 0.75, 0.75, 1]]
# Within a 4:3 screen's width: the glass must reach every piece there too.
PIECE_SPOTS = [(-400, 170), (-250, 30), (-80, 190), (150, 90), (370, 190), (420, 0), (-400, -110), (40, -70),
               (300, -150)]


def stack_piece(i, y):
    """One piece of the assembling part, for its own gap: let go anywhere else it goes back to its
    place on the stack, and once in its gap it leaves the stack."""
    return obj("Stack%d" % i, at(380, y, 130), [{"UIInteractiveManager": {"AutoPlayFirst": False,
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
    slots = [obj("Piece%d" % i, at(-400 + i * 100, -290, 90), [img("Art/blocks", c), {"CanvasGroup": {"alpha": 0}},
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
        obj("Bushes", at(0, 40, 960, 420), [img("Art/hill", [0.35, 0.65, 0.35, 1])]),
        obj("Tip", at(0, 250, 700, 50), say(WORDS["findPieces"], 30)),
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
            stack_piece(i, y) for i, y in enumerate((150, 10, -130))], key="stacks"),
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


if __name__ == "__main__":
    garden()
    balloon_game()
    jigsaw_game()
