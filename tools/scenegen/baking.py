#!/usr/bin/env python3
"""Writes assets/scenes/Baking.json, the cake bakery ("做蛋糕"):

    python3 tools/scenegen/baking.py

One sequence: a hand carries strawberries into the bowl; flour, milk, sprinkles and chocolate chips
fly in, are dragged above the bowl, pour and leave; the batter is stirred and cranked smooth; the
oven knob is turned and the oven tapped; a hand moves cookies from the jar onto the plates; a hand
lights the candles; an icing bag ices the cupcakes and opens the cake box; the victory view leads
back to the map. The cookie hand is stored as its authoring set-up leaves it.

What the child handles lies within 480 units of the middle, so it stays on a 4:3 screen (1000 units
wide); each hand, the spoon and the batter show only while their part of the cake is made."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import cg, Ids, ref, obj, at, full, image, call, msg, on_level, write, localized_text  # noqa: E402
from pieces import shared, particle_manager, victory_of  # noqa: E402

# The words a child reads, each shown in the current language: (Chinese, English).
WORDS = {"title": ("做蛋糕", "Bake a cake")}

ids = Ids(2000)
camera, canvas, pieces = shared()
victory = victory_of(pieces)


def shown_in_step(hidden=True):
    return {"ViewItemDisplay": {"HideAtStart": hidden, "displayAnimType": "Fade", "SoundDelayTime": -1}}


floor = obj(ids, "Floor", full(), [image(None, [1, 0.93, 0.85, 1], ray=False)])
counter = obj(ids, "Counter", at(0, -200, 1334, 350), [image("Art/panel", [0.85, 0.7, 0.55, 1], ray=False)])
# The title stands in the middle of the top, below the edge, between where a pour tool is held up
# over the bowl (to its left) and where the tools fly in (to its right), so nothing comes over its words.
title = obj(ids, "Title", at(15, 320, 300, 64), localized_text(WORDS["title"], 44, (0.45, 0.28, 0.2, 1)))

# --- the bowl and its opening --------------------------------------------------------------
BX = -170  # the bowl's middle
bowl = obj(ids, "Bowl", at(BX, 60, 260, 180), [image("Art/Food/bowl", [0.88, 0.9, 0.98, 1], ray=False)])
batter_lumpy = obj(ids, "Lumpy", at(0, 20, 200, 100), [image("Art/cloud", [0.95, 0.85, 0.6, 1], ray=False), cg(0)])
batter_smooth = obj(ids, "Smooth", at(0, 20, 200, 100), [image("Art/circle", [1, 0.9, 0.7, 1], ray=False), cg(0)])
# The batter comes when the milk pours on the flour; the crank's cross-fade works inside it.
batter = obj(ids, "Batter", at(BX, 60, 200, 140), [cg(), shown_in_step()], [batter_lumpy, batter_smooth])
flour_in = obj(ids, "FlourIn", at(BX, 100, 160, 60), [image("Art/cloud", [1, 1, 1, 1], ray=False), cg(0)])
inner = obj(ids, "Inner", at(0, -20, 10, 10))
entrance = obj(ids, "Entrance", at(0, 60, 10, 10))
bowl_top = obj(ids, "BowlTop", at(BX, 120, 220, 90),
               [image("Art/ring", [1, 0.8, 0.3, 0.8]), cg(0), {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
                {"ItemEntersInventory": {"Entranc": ref(entrance), "Inner": ref(inner), "soundName": "doudou"}}],
               [entrance, inner])

# --- 1. strawberries carried by a hand ------------------------------------------------------
berries = [obj(ids, "Strawberry%d" % i, at(x, y, 70, 70), [image("Art/Food/strawberry")])
           for i, (x, y) in enumerate([(-450, 180), (-380, 250), (-310, 180)])]
berry_holder = obj(ids, "Berries", full(), None, berries)
hand1_pic = obj(ids, "Picture", full(), [image("Art/hand", ray=False)])
carry = obj(ids, "Carry", {}, [{"ItemCarry": {"myTriggerCheck": {"targetTriggers": [ref(b) for b in berries]},
                                              "myTriggerCheck2": {"targetTriggers": [ref(bowl_top)]},
                                              "Hand": ref(hand1_pic), "InventoryGO": ref(bowl_top)}}])
hand1 = obj(ids, "BerryHand", at(-420, 0, 90, 90),
            [image(None, [1, 1, 1, 0.01]), cg(), shown_in_step(),
             {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}],
            [hand1_pic, carry])
berry_tap = obj(ids, "Tap", {}, [{"ClickOneTime": {"InteractiveItem": ref(hand1), "IsPointerDown": True, "oneTimeFinish": False,
                                                   "clickEvent": msg(hand1, "Play", "UIInteractiveManager"),
                                                   "guideInfo": {"guideType": "Click", "clickTran": ref(hand1)}}}])
berry_start = obj(ids, "BerryStart", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}],
                  [berry_tap])
berry_done = obj(ids, "BerryDone", {}, [{"ItemDrag2Inventory": {"StartBtn": ref(berry_start), "Hand": ref(hand1),
                                                                "GoodsParent": ref(berry_holder), "Inventory": ref(bowl_top)}}])


# --- 2. four pour tools ---------------------------------------------------------------------
def flyer(name, tool_comps, tool_children, sprite, colour, y_in):
    start = obj(ids, "Start", at(900, y_in, 10, 10))
    in_pos = obj(ids, "In", at(380, y_in, 10, 10))
    standby = obj(ids, "StandBy", at(BX, 290, 140, 140))
    use = obj(ids, "Use", {"position": [BX + 90, 230], "size": [10, 10], "rotation": [0, 0, 40]})
    out = obj(ids, "Out", {"position": [900, 300], "size": [10, 10], "rotation": [0, 0, -20]})
    tool = obj(ids, "Tool", {"size": [120, 120]}, [image(sprite, colour)] + tool_comps, tool_children)
    slot = obj(ids, "Slot", {"position": [900, y_in]}, None, [tool])
    f = obj(ids, name, full(), [{"ItemFlyInOut": {"startPos": ref(start), "inPos": ref(in_pos), "standByPos": ref(standby),
                                                  "usePos": ref(use), "outPos": ref(out), "mainItem": ref(tool),
                                                  "mainItemSlot": ref(slot)}}],
            [start, in_pos, standby, use, out, slot])
    return f, tool


flour_idle = obj(ids, "Full", full(), [image("Art/Food/flour_heap", ray=False)])
flour_pour = obj(ids, "Pouring", full(), [image("Art/Food/flour_low", ray=False)])
flour_dust = obj(ids, "Dust", at(0, -80, 40, 40), [{"ParticleSystem": {"duration": 2, "looping": True, "playOnAwake": False,
                                                                      "startLifetime": [0.5, 0.8], "startSpeed": [1, 2],
                                                                      "startSize": [0.1, 0.2], "startColor": "#FFFFFFFF",
                                                                      "maxParticles": 40, "rateOverTime": 30, "shape": "Point",
                                                                      "sprite": "Particle/sparkle", "sortingOrder": 30}}])
flour, flour_tool = flyer("Flour", [{"DaoLiZi": {"InsideIdleImage": None, "InsidePouringImage": None,
                                                 "OutsideParticle": None, "showItem": ref(flour_in)}}],
                          [flour_idle, flour_pour, flour_dust], "Art/Food/flour_bag", None, 230)
d = flour_tool["components"][1]["DaoLiZi"]
d["InsideIdleImage"], d["InsidePouringImage"], d["OutsideParticle"] = ref(flour_idle), ref(flour_pour), ref(flour_dust)

milk_idle = obj(ids, "Full", full(), [image("Art/Food/milk_full", ray=False)])
milk_pour = obj(ids, "Pouring", full(), [image("Art/Food/milk_low", ray=False)])
milk_stream = obj(ids, "Stream", {"position": [0, -130], "size": [24, 160], "pivot": [0.5, 1]},
                  [image(None, [1, 1, 1, 1], ray=False, type="Filled", fillMethod="Vertical", fillOrigin=1, fillAmount=0)])
milk, milk_tool = flyer("Milk", [{"DaoYeTi": {"waterInsideIdleImage": ref(milk_idle), "waterInsidePouringImage": ref(milk_pour),
                                              "waterOutsideImage": ref(milk_stream),
                                              "startMsg": msg(batter, "Show", "ViewItemDisplay")}}],
                        [milk_idle, milk_pour, milk_stream], "Art/Food/milk_bottle", None, 230)

kinds = obj(ids, "Kinds", full(), None,
            [obj(ids, "Sprinkle%d" % k, {"size": [18, 18]}, [image("Art/circle", c, ray=False)])
             for k, c in enumerate([[1, 0.3, 0.5, 1], [0.3, 0.8, 1, 1], [1, 0.9, 0.2, 1]])])
spout = obj(ids, "Spout", at(0, -60, 10, 10))
sprinkles_on = obj(ids, "SprinklesOn", at(BX, 100, 180, 50), [image("Art/star", [1, 0.5, 0.7, 1], ray=False), cg(0)])
sprinkles, sprinkle_tool = flyer("Sprinkles", [{"DaoGuTi": {"export": ref(spout), "movePos": ref(bowl), "prefsbParent": ref(kinds),
                                                            "prefabCount": 10, "delay": 0.1, "showItem": ref(sprinkles_on),
                                                            "soundName": "shua"}}],
                                 [kinds, spout], "Art/Food/shaker", None, 230)

chips = obj(ids, "Chips", full(), None, [obj(ids, "Chip%d" % k, at(-30 + 20 * k, 20, 20, 20), [image("Art/circle", [0.35, 0.2, 0.1, 1], ray=False)])
                                         for k in range(4)])
chips_tool_children = [chips]
chip_bowl = obj(ids, "ChipBowl", at(BX, 90, 10, 10))
choc, choc_tool = flyer("Chips", [{"DaoGuTi2": {"moveItemParent": ref(chips), "moveTargetParent": ref(chip_bowl), "PlayingTime": 2.5}}],
                        chips_tool_children, "Art/Food/chips_bag", None, 230)

# --- 3. stir and crank ------------------------------------------------------------------------
spoon = obj(ids, "Spoon", at(70, 0, 128, 32), [image("Art/Food/wooden_spoon", ray=False)])
pivot = obj(ids, "Pivot", at(BX, 60, 10, 10), [cg(), shown_in_step()], [spoon])
stir_area = obj(ids, "StirArea", at(BX, 60, 260, 180), [image(None, [1, 1, 1, 0.01]), cg(0, False)])
stir_hint = obj(ids, "StirHint", at(BX, 170, 80, 60), [image("Art/arrow", [1, 0.5, 0.3, 1], ray=False), cg(0)])
stir = obj(ids, "Stir", full(), [{"RotatingTouchControl2": {"touchArea": ref(stir_area), "touchRotate": ref(pivot),
                                                            "guideArrow": ref(stir_hint), "rotateItem": ref(spoon)}}],
           [stir_area, stir_hint, pivot])
crank_handle = obj(ids, "Handle", at(0, 0, 128, 32), [image("Art/Food/crank", ray=False)])
crank = obj(ids, "Crank", at(50, 60, 170, 170),
            [image("Art/ring", [0.5, 0.5, 0.55, 1]), cg(0, False),
             {"RotatingTouchControl": {"rotateItem": ref(crank_handle), "ItemRotateAngle": -36}},
             {"RotatingTouchValueEvent": {"ToHideItem": ref(batter_lumpy), "ToShowItem": ref(batter_smooth)}}],
            [crank_handle])

# --- 4. the oven ----------------------------------------------------------------------------
dial_mark = obj(ids, "Mark", at(0, 16, 8, 20), [image("Art/panel", [1, 1, 1, 1], ray=False)])
dial = obj(ids, "Dial", at(0, 0, 56, 56), [image("Art/circle", [0.3, 0.3, 0.3, 1], ray=False)], [dial_mark])
knob = obj(ids, "Knob", at(400, 95, 110, 110),
           [image("Art/ring", [1, 0.8, 0.3, 0.9]), cg(0, False),
            {"RotatingTouchControl": {"rotateItem": ref(dial), "ItemRotateAngle": -36, "durationTime": 0.5,
                                      "ShowProgressBar": False}}])
oven_door = obj(ids, "Door", at(310, -20, 190, 130), [image("Art/panel", [0.25, 0.25, 0.3, 1])])
oven = obj(ids, "Oven", at(0, 0, 0, 0), None, [obj(ids, "Body", at(330, 20, 290, 250), [image("Art/panel", [0.55, 0.55, 0.6, 1], ray=False)]),
                                             oven_door, dial, knob])
dial["rect"]["position"] = [400, 95]

# --- 5. cookies from the jar onto two plates (the set-up's result) ----------------------------
jar_cookies = [obj(ids, "Cookie%d" % k, at(-40 + 40 * k, -10, 36, 36), [image("Art/Food/cookie", ray=False)])
               for k in range(3)]
jar = obj(ids, "Jar", at(-410, -280, 150, 110), [image("Art/Food/jar"),
                                               {"ItemInventory": {"itemCount": 3, "itemCountMax": 3,
                                                                  "displayArray": [ref(c) for c in jar_cookies]}}], jar_cookies)
plates = []
for p, (x, cap) in enumerate([(-200, 1), (-20, 2)]):
    shown = [obj(ids, "Cookie%d" % k, at(-25 + 50 * k, 0, 36, 36), [image("Art/Food/cookie", ray=False)])
             for k in range(cap)]
    plates.append(obj(ids, "Plate%d" % p, at(x, -280, 150, 80), [image("Art/plate"),
                                                               {"ItemInventory": {"itemCountMax": cap,
                                                                                  "displayArray": [ref(c) for c in shown]}}],
                      shown))
check_point = obj(ids, "CheckPoint", at(0, 0, 10, 10))
with_goods = obj(ids, "WithCookie", full(), [image("Art/hand", [1, 0.85, 0.6, 1], ray=False)])
empty_hand = obj(ids, "Empty", full(), [image("Art/hand", ray=False)])
cookie_hand = obj(ids, "CookieHand", at(130, -280, 90, 90),
                  [image(None, [1, 1, 1, 0.01]), cg(), shown_in_step(),
                   {"ItemCarryHand2": {"touchDisplay": ref(with_goods), "cancelDisplay": ref(empty_hand)}},
                   {"ItemCarry2": {"followStartType": "ClickStart", "Hand": None,
                                   "StartingPoint": {"targetTriggers": [ref(jar)], "checkPoint": ref(check_point)},
                                   "EndPoint": {"targetTriggers": [ref(p) for p in plates], "checkPoint": ref(check_point)}}}],
                  [with_goods, empty_hand, check_point])
next(c for c in cookie_hand["components"] if "ItemCarry2" in c)["ItemCarry2"]["Hand"] = ref(cookie_hand)
cookies = obj(ids, "Cookies", full(), [{"ItemDrag2InventoryType2": {"StartInvs": [ref(jar)], "EndInvs": [ref(p) for p in plates],
                                                                    "Hand": ref(cookie_hand)}}],
              [jar] + plates + [cookie_hand])

# --- 6. candles lit by a hand ---------------------------------------------------------------
# The hand touches the flames' places; each flame pops in when the hand's action is over.
sticks = [obj(ids, "Stick%d" % k, at(230 + 50 * k, -190, 24, 70), [image("Art/panel", [1, 0.95, 0.7, 1], ray=False)])
          for k in range(3)]
candles = [obj(ids, "Flame%d" % k, at(230 + 50 * k, -135, 40, 50),
               [image("Art/Food/flame", ray=False), {"ItemDisplayAnim": {"soundName": "小成功"}}])
           for k in range(3)]
candle_holder = obj(ids, "Candles", full(), None, sticks + candles)
cake = obj(ids, "Cake", at(280, -260, 220, 110), [image("Art/Food/cake", ray=False)])
hand2_pic = obj(ids, "Picture", full(), [image("Art/hand", ray=False)])
light = obj(ids, "Light", {}, [{"ItemTrigger": {"myTriggerCheck": {"targetTriggers": [ref(c) for c in candles]},
                                               "Hand": ref(hand2_pic), "finishCheckMsg": None}}])
hand2 = obj(ids, "CandleHand", at(440, -280, 90, 90),
            [image(None, [1, 1, 1, 0.01]), cg(), shown_in_step(),
             {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}],
            [hand2_pic, light])
candle_tap = obj(ids, "Tap", {}, [{"ClickOneTime": {"InteractiveItem": ref(hand2), "IsPointerDown": True, "oneTimeFinish": False,
                                                    "clickEvent": msg(hand2, "Play", "UIInteractiveManager")}}])
candle_start = obj(ids, "CandleStart", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}],
                   [candle_tap])
candles_done = obj(ids, "CandlesDone", {}, [{"ItemDrag2Nothing": {"StartBtn": ref(candle_start), "Hand": ref(hand2),
                                                                  "GoodsParent": ref(candle_holder)}}])
light["components"][0]["ItemTrigger"]["finishCheckMsg"] = msg(candles_done, "FinishCheck")

# --- 7. cupcakes iced again and again, and a cake box that opens ------------------------------
cupcakes = []
for k in range(3):
    plain = obj(ids, "Plain", full(), [image("Art/Food/cupcake", ray=False)])
    iced = obj(ids, "Iced", full(), [image("Art/Food/cupcake_iced", ray=False)])
    plain["components"].append({"DisplayChangeWithTrigger": {"tranArray1": [ref(plain)], "tranArray2": [ref(iced)]}})
    cupcakes.append(obj(ids, "Cupcake%d" % k, at(-420 + 115 * k, -120, 90, 90),
                        [image(None, [1, 1, 1, 0.01], ray=False), {"BoxCollider": {"size": [90, 90]}}, {"TriggerActivation": {}},
                         {"ItemFinish": {}}], [plain, iced]))
left_half = obj(ids, "Left", at(-30, 0, 60, 90), [image("Art/Food/box_left", ray=False)])
right_half = obj(ids, "Right", at(30, 0, 60, 90), [image("Art/Food/box_right", ray=False)])
lid = obj(ids, "Lid", full(), [image(None, [1, 1, 1, 0.01], ray=False), {"BoxCollider": {"size": [120, 90]}},
                               {"TriggerActivation": {}}, {"ItemFinish": {}}])
box = obj(ids, "CakeBox", at(-60, -120, 120, 90), [{"CutOpen": {"left": ref(left_half), "right": ref(right_half)}}],
          [left_half, right_half, lid])
targets = obj(ids, "Cupcakes", full(), None, cupcakes + [box])
bag_glow = obj(ids, "Glow", full(), [image("Art/ring", [1, 1, 0.5, 0.8], ray=False)], active=False)
bag_follow = obj(ids, "Follow", {}, [{"FollowMouse": {"followStartType": "ClickStart", "NotCancel": True, "positionResetWhenUntouch": True,
                                                      "isTriggerCheck": True, "targetTriggers": [ref(c) for c in cupcakes] + [ref(lid)],
                                                      "triggerSound": "shua"}}])
bag = obj(ids, "Bag", at(110, -120, 90, 90),
          [image("Art/Food/icing_bag"), {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}},
           {"RepeatedlyDragItem": {}}, {"ParticleGuide": {"liZi": ref(bag_glow)}}], [bag_glow, bag_follow])
bags = obj(ids, "Bags", at(0, 0, 0, 0), None, [bag])
icing = obj(ids, "Icing", full(), [{"RepeatedlyDragItemToChange": {"DragItemParent": ref(bags), "TargetParent": ref(targets),
                                                                   "closeWhenFinish": False, "useAnim": True}},
                                   {"StepFinish": {}}], [targets, bags])

# --- the sequence ---------------------------------------------------------------------------
mark = obj(ids, "Mark", at(440, 320, 70, 70), [image("Art/tick", ray=False)], active=False)


def wait_for(name, target, message, component=None):
    return obj(ids, name, {}, [{"CallExternalMethod": {"messageInfo": msg(target, message, component)}}])


def send(name, target, message, component=None):
    return obj(ids, name, {}, [{"SendMessageOneTime": {"myMessage": msg(target, message, component)}}])


def shown_for(tool, step_):
    """A tool shown when its step starts and hidden when it ends."""
    n = step_["name"]
    return [send("Show" + n, tool, "Show", "ViewItemDisplay"), step_, send("Hide" + n, tool, "Hide", "ViewItemDisplay")]


s = [*shown_for(hand1, wait_for("Berries", berry_start, "Play", "UIInteractiveManager")),
     wait_for("Flour", flour, "Play", "ItemFlyInOut"),
     wait_for("Milk", milk, "Play", "ItemFlyInOut"),
     wait_for("Sprinkles", sprinkles, "Play", "ItemFlyInOut"),
     wait_for("Chips", choc, "Play", "ItemFlyInOut"),
     *shown_for(pivot, wait_for("Stir", stir, "Play", "RotatingTouchControl2")),
     wait_for("Crank", crank, "Play", "RotatingTouchControl"),
     wait_for("Knob", knob, "Play", "RotatingTouchControl"),
     obj(ids, "Oven", {}, [{"ClickOneTime": {"InteractiveItem": ref(oven_door), "guideInfo": {"guideType": "Click", "clickTran": ref(oven_door)}}}]),
     *shown_for(cookie_hand, wait_for("Cookies", cookies, "Play", "ItemDrag2InventoryType2")),
     *shown_for(hand2, wait_for("Candles", candle_start, "Play", "UIInteractiveManager")),
     wait_for("Icing", icing, "Play", "RepeatedlyDragItemToChange"),
     obj(ids, "Win", {}, [{"SendMessageOneTime": {"myMessage": msg(victory, "Victory")}}])]
steps = obj(ids, "Steps", {}, [{"UIInteractiveManager": {"AutoPlayFirst": True, "effectWhenFinish": True, "MarkWhenFinish": True,
                                                         "mark": ref(mark), "ShakeWhenDisable2": False}}], s)
by = {o["name"]: o for o in s}

berry_done["components"][0]["ItemDrag2Inventory"]["finMsg"] = msg(by["Berries"], "GoOn")
for name, f in (("Flour", flour), ("Milk", milk), ("Sprinkles", sprinkles), ("Chips", choc)):
    f["components"][0]["ItemFlyInOut"]["finishMessage"] = msg(by[name], "GoOn")
stir["components"][0]["RotatingTouchControl2"]["finMsg"] = msg(by["Stir"], "GoOn")
crank["components"][2]["RotatingTouchControl"]["finMsg"] = msg(by["Crank"], "GoOn")
knob["components"][2]["RotatingTouchControl"]["finMsg"] = msg(by["Knob"], "GoOn")
cookies["components"][0]["ItemDrag2InventoryType2"]["finishMessage"] = msg(by["Cookies"], "GoOn")
candles_done["components"][0]["ItemDrag2Nothing"]["finMsg"] = msg(by["Candles"], "GoOn")
icing["components"][1]["StepFinish"]["finishMessage"] = msg(by["Icing"], "GoOn")

bar_fill = obj(ids, "Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]},
               [image("Art/button", [0.4, 0.85, 0.4, 1], ray=False)])
# Under the title: the crank's bar fills while its words stay in sight.
bar = obj(ids, "ProgressBar", at(0, 245, 400, 36), [image("Art/button", [0.2, 0.2, 0.35, 0.8], ray=False),
                                                   {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}}], [bar_fill])
bar["components"] += [{"Slider": {"fillRect": ref(bar_fill), "interactable": False}}, {"ProgressBar": {"slider": ref(bar), "IsInstance": True}}]

on_level(canvas, [floor, counter, title, bowl, flour_in, batter, sprinkles_on, chip_bowl, bowl_top,
                  berry_holder, oven, cookies, cake, candle_holder, icing, crank, stir, hand1, hand2,
                  flour, milk, sprinkles, choc, berry_start, candle_start, berry_done, candles_done, steps, mark, bar]
         + pieces + [particle_manager(ids)])
write("Baking", [camera, canvas])
print("wrote Baking")
