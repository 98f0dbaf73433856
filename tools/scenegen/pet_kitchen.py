#!/usr/bin/env python3
"""Writes the pet house's kitchen (厨房):

    python3 tools/scenegen/pet_kitchen.py

The room builds the bedroom's furniture, with its words, from tools/scenegen/pet_furniture.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import call  # noqa: E402
from pet_rooms_common import (  # noqa: E402
    FURNITURE, LIANGE_OFFER, ROOMS, SCENES, Ids, at, burst, camera, canvas, full, furniture, image,
    localized_text, msg, node, obj, offers, pin, plate, point, puppets, quiet, ref, sparkle, tail, typed, write)
from marks import mark_faces, whole_mark  # noqa: E402

# The foods' names on their packages, by the food: (Chinese, English); a text shows the current language.
WORDS = {
    "苹果": ("苹果", "Apple"),
    "胡萝卜": ("胡萝卜", "Carrot"),
    "蜂蜜": ("蜂蜜", "Honey"),
    "葡萄": ("葡萄", "Grapes"),
    "饼干": ("饼干", "Biscuit"),
}


FOODS = [("苹果", "Art/apple", 160), ("胡萝卜", "Art/carrot", 160), ("蜂蜜", "Art/honey", 160),
         ("葡萄", "Art/grape", 128), ("饼干", "Art/PetHouse/biscuit", 128)]
CAT_TINT = [1, 0.9, 0.95, 1]
KITCHEN_OFFERS = [LIANGE_OFFER, ("GardenOffer", "花园", "Art/sun", ROOMS["garden"])]


def food_row(ids, size, tint=None, active=True):
    """One picture per food, named after it; the manager shows the wanted one."""
    return [obj(ids, name, at(0, 0, size, size), [quiet(sprite, tint)], active=active) for name, sprite, _ in FOODS]


def drag_item(ids, name, pos, size, icon, color, targets, extra=(), trigger_extra=None, kids=(), receiver=True,
              shake=True):
    """size: a side, or (width, height) for a picture that is not square."""
    w, h = size if isinstance(size, tuple) else (size, size)
    picture = obj(ids, "Icon", full(), [image(icon, color)], list(kids))
    trig = {"distance": 90, "targetTrans": [ref(t) for t in targets]}
    trig.update(trigger_extra or {})
    drag = {"UIIcon": ref(picture)}
    if not shake:  # the room answers a locked press itself
        drag["ShakeWhenDisable"] = False
    comps = [{"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}}, {"DragItem": drag}]
    if receiver:
        comps.append({"DragItemAnimReceiver": {}})
    return obj(ids, name, at(pos[0], pos[1], w, h), comps + list(extra), [
        picture,
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": trig}]),
    ])


def go_on(step):
    """The message a tool's end sends its step of the opening."""
    return {"TargetGO": ref(step), "MessageName": "GoOn"}


def kitchen_opening(ids, spoon_mouth, fullness, manager):
    """The tidy-up before the meal: sweep the crumbs, carry the insect out with the tweezers, give the
    pet three spoonfuls of porridge; then the room's manager serves."""
    crumbs = [obj(ids, "Crumb%d" % i, at(x, y, 70, 36), [quiet("Art/crumbs"), {"CanvasGroup": {}}])
              for i, (x, y) in enumerate([(-50, 0), (20, 14), (60, -10)])]
    dustpan = pin(obj(ids, "Dustpan", at(560, -170, 120, 80), [
        quiet("Art/PetHouse/dustpan"), {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}]), "r")
    broom_slot = obj(ids, "BroomSlot", at(-60, 40, 10, 10))
    broom_pos, dustpan_pos = point(ids, "BroomPos", 60, 40), point(ids, "DustpanPos", 110, -10)
    dust = obj(ids, "Dust", at(0, 0, 10, 10), [burst("#D9C7A8FF", 20, 0.6)], active=False)
    heap = pin(obj(ids, "Crumbs", at(330, -250, 200, 90), [
        {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}, {"SaoBaAnim": {
            "boQi": ref(dustpan), "boQiPos": ref(dustpan_pos), "saoBaRotateSlot": ref(broom_slot),
            "saoBaPos": ref(broom_pos), "saoBaLiZi": ref(dust), "lajiArray": [ref(c) for c in crumbs]}}],
        [*crumbs, broom_slot, broom_pos, dustpan_pos, dust]), "r")
    broom = pin(drag_item(ids, "Broom", (560, -60), 130, "Art/PetHouse/broom", None, [heap],
                          extra=[{"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}]), "r")

    shadow = obj(ids, "Shadow", at(0, -30, 60, 16), [quiet("Art/circle", [0, 0, 0, 0.25])])
    bug = obj(ids, "Insect", at(300, -120, 70, 70), [quiet("Art/PetHouse/bug"),
                                                     {"ChongMove": {"OffsetY": 0, "OffsetX": 60, "timeMin": 2,
                                                                    "timeMax": 3, "shadow": ref(shadow)}}], [shadow])
    pin(bug, "r")
    bugs = obj(ids, "Insects", full(), children=[bug])
    entrance = obj(ids, "Entrance", at(0, 40, 10, 10))
    inner = obj(ids, "Inner", at(0, -10, 10, 10))
    jar = pin(obj(ids, "Jar", at(-560, -40, 140, 168), [
        quiet("Art/PetHouse/jar"), {"CanvasGroup": {"alpha": 0}},
        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
        {"ItemEntersInventory": {"Entranc": ref(entrance), "Inner": ref(inner), "soundName": "doudou"}}],
        [entrance, inner]), "l")
    # Two steel arms joined at the top, their tips apart: the left arm is the right one mirrored.
    arms = [obj(ids, "Arm%d" % i, at(-9 + 18 * i, 0, 24, 100, pivot=[0.5, 0.95], scale=[1 - 2 * (i == 0), 1, 1]),
                [quiet("Art/PetHouse/tweezers_arm")]) for i in range(2)]
    hinge = obj(ids, "Hinge", at(0, 2, 30, 14), [quiet("Art/button", [0.5, 0.53, 0.6, 1])])
    tweezers_pic = obj(ids, "Tweezers", full(), [{"NieZiCtrl": {"n0": ref(arms[0]), "n1": ref(arms[1])}}],
                       [*arms, hinge])
    carry = obj(ids, "Carry", {}, [{"ItemCarry": {"myTriggerCheck": {"targetTriggers": [ref(bug)]},
                                                  "myTriggerCheck2": {"targetTriggers": [ref(jar)]},
                                                  "Hand": ref(tweezers_pic), "InventoryGO": ref(jar)}}])
    # Above the broom, its tips clear of the broom's handle, below the window.
    hand = pin(obj(ids, "TweezersHand", at(560, 130, 100, 100), [
        image(None, [1, 1, 1, 0.01]), {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}},
        {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}], [tweezers_pic, carry]), "r")
    tap = obj(ids, "Tap", {}, [{"ClickOneTime": {"InteractiveItem": ref(hand), "IsPointerDown": True,
                                                 "oneTimeFinish": False,
                                                 "clickEvent": msg(hand, "Play", "UIInteractiveManager"),
                                                 "guideInfo": {"guideType": "Click", "clickTran": ref(hand)}}}])
    tweezers_start = obj(ids, "TweezersStart", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False,
                                                                             "ShakeWhenDisable2": False}}], [tap])
    carried = {"StartBtn": ref(tweezers_start), "Hand": ref(hand), "GoodsParent": ref(bugs), "Inventory": ref(jar)}
    tweezers_done = obj(ids, "TweezersDone", {}, [{"ItemDrag2Inventory": carried}])

    fills = [obj(ids, "Fill%d" % i, at(0, 10 - 8 * i, 130 - 20 * i, 60), [quiet("Art/cloud", [1, 0.93, 0.7, 1]),
                                                                          {"CanvasGroup": {}}])
             for i in range(4)]
    pot = pin(obj(ids, "Pot", at(-330, -230, 170, 110), [
        quiet("Art/plate", [1, 0.95, 0.8, 1]), {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}},
        {"ShaoZiFoodInAnim": {"displayArray": [ref(f) for f in fills]}}], fills), "l")
    porridge = obj(ids, "Porridge", at(0, 50, 60, 36), [quiet("Art/cloud", [1, 0.93, 0.7, 1]), {"CanvasGroup": {}}])
    # As tall as two of it wide, as its picture is drawn.
    spoon = pin(drag_item(ids, "Spoon", (-560, -230), (60, 120), "Art/spoon", None, [pot], extra=[
        {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}},
        {"ShaoZiManager": {"ShaoZiFoodInAnim": ref(pot), "ShaoZiFoodOutAnim": ref(spoon_mouth),
                           "contentDisplay": ref(porridge)}}], kids=[porridge]), "l")

    def step(name, target, method, component):
        return obj(ids, name, {}, [{"CallExternalMethod": {"messageInfo": msg(target, method, component)}}])

    def once(name, target, method, component):
        return obj(ids, name, {}, [{"SendMessageOneTime": {"myMessage": msg(target, method, component)}}])

    sweep = step("Sweep", broom, "Play", "DragItem")
    carry_out = step("Insect", tweezers_start, "Play", "UIInteractiveManager")
    feed = step("Spoon", spoon, "Play", "DragItem")
    broom["components"][3]["DragItem"]["finMsg"] = go_on(sweep)
    carried["finMsg"] = go_on(carry_out)
    spoon["components"][3]["DragItem"]["finMsg"] = go_on(feed)
    steps = obj(ids, "Opening", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
        sweep, carry_out, once("SpoonInit", spoon, "Init", "ShaoZiManager"), feed,
        # The tidy-up's tools go before the meal: the floor is the packages' then.
        *[once("PutAway" + name, o, "Hide", "ViewItemDisplay")
          for name, o in (("Crumbs", heap), ("Dustpan", dustpan), ("Broom", broom), ("Tweezers", hand), ("Pot", pot),
                          ("Spoon", spoon), ("Fullness", fullness))],
        once("Serve", manager, "Play", "CanTingGameManager"),
    ])
    return [heap, dustpan, pot, bugs, jar], [broom, hand, spoon, tweezers_start, tweezers_done, steps]


def kitchen():
    ids = Ids(0)
    fur = furniture(ids, FURNITURE)
    offers(ids, fur, KITCHEN_OFFERS, row=["练歌", "花园"], slots_at=[(-340, -60), (240, -60)])
    by = {o["name"]: o for o in fur}
    room = obj(ids, "Room", full(), children=[
        obj(ids, "Wall", full(), [quiet(None, [1, 0.93, 0.8, 1])]),
        obj(ids, "Tiles", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 230]},
            [quiet(None, [0.92, 0.8, 0.66, 1])]),
        pin(obj(ids, "Cupboard", at(-470, 160, 260, 200), [quiet("Art/PetHouse/cupboard")]), "l"),
        # In the corner, clear of the thought bubble and the tweezers on a 4:3 screen.
        pin(obj(ids, "Window", at(557, 225, 180, 140), [quiet("Art/PetHouse/window"), whole_mark()]), "r"),
        # Below the progress bar, in large dark letters the child reads from across the room.
        obj(ids, "Label", at(0, 252, 320, 60), localized_text(ROOMS["kitchen"], 44, [0.3, 0.18, 0.42, 1])),
    ])
    pet = puppets(ids, 260, (-60, 80))
    for puppet in pet["children"]:
        mark_faces(puppet)
    mouth = obj(ids, "Mouth", at(-60, 50, 120, 120), [{"EatFoodMouthCtrl": {}}, {"DragItemAnimLauncher": {}}])
    # How full the pet is: three paws, one more filled at each spoonful (one look shows at a time), beside
    # the pet, clear of the cupboard; put away with the tidy-up's tools.
    paw_on, paw_off = [1, 0.6, 0.5, 1], [1, 0.86, 0.8, 0.8]
    fulls = [obj(ids, "Full%d" % k, full(), [{"CanvasGroup": {}}], [
        obj(ids, "Paw%d" % i, at(-40 + 40 * i, 0, 30, 30), [quiet("Art/PetHouse/paw", paw_on if i < k else paw_off)])
        for i in range(3)]) for k in range(4)]
    fullness = obj(ids, "Fullness", at(150, 20, 150, 30),
                   [{"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}], fulls)
    spoon_slot = point(ids, "Slot", 40, -20)
    spoon_mouth = obj(ids, "SpoonMouth", at(-60, 50, 10, 10), [{"ShaoZiFoodOutAnim": {
        "slot": ref(spoon_slot), "displayArray": [ref(f) for f in fulls]}}], [spoon_slot])
    think_dog, think_cat = food_row(ids, 110), food_row(ids, 110, CAT_TINT)
    thought_dog = obj(ids, "Dog", at(0, 0, 120, 120), children=think_dog)
    thought_cat = obj(ids, "Cat", at(0, 0, 120, 120), children=think_cat)
    thought = obj(ids, "Thought", at(190, 218, 200, 155), [quiet("Art/cloud"),
                                                           {"ViewItemDisplay": {"displayAnimType": "Scale"}}],
                  [thought_dog, thought_cat])
    bowl_foods = [obj(ids, name, at(0, 30, 100, 100), [quiet(sprite), {"CanvasGroup": {}}, {"ImageChange": {
        "width": px, "height": px, "originTexture": sprite, "Hide2Display": False, "AutoConnect": False}}],
        active=False) for name, sprite, px in FOODS]
    tool_dog, tool_cat = food_row(ids, 90), food_row(ids, 90, CAT_TINT)
    carried_dog = obj(ids, "Dog", full(), children=tool_dog)
    carried_cat = obj(ids, "Cat", full(), children=tool_cat)
    food_item = drag_item(ids, "FoodItem", (0, 40), 120, None, [1, 1, 1, 0.01], [mouth], shake=False,
                          trigger_extra={"triggerEvent": [
                              *[call(p, "Eat", "CanTingPetCtrl") for p in pet["children"]],
                              call(mouth, "Finish1Time", "EatFoodMouthCtrl")]},
                          kids=[carried_dog, carried_cat])
    # Unseen until the right food is in the bowl (the bowl shows it then); a press on it still answers.
    food_item["components"][2]["CanvasGroup"]["alpha"] = 0
    foods = obj(ids, "Foods", full(), children=bowl_foods)
    bowl_slot = point(ids, "Slot", 0, 90)
    bowl = obj(ids, "Bowl", at(-60, -115, 240, 120), [quiet("Art/plate", [0.95, 0.6, 0.5, 1]), {"DaoGouLiangAnim": {
        "shiWuPack": ref(foods), "slot": ref(bowl_slot), "mouthCtrl": typed(mouth, "EatFoodMouthCtrl"),
        "dragItem": typed(food_item, "DragItem"), "guidePos": ref(mouth)}}], [foods, bowl_slot, food_item])
    packages = [drag_item(ids, name, (-360 + 180 * i, 0), 130, "Art/basket", [0.95, 0.85, 0.6, 1], [],
                          kids=[obj(ids, "Food", at(0, 8, 80, 80), [quiet(sprite)]),
                                *plate(ids, WORDS[name], 120, -52)])
                for i, (name, sprite, _) in enumerate(FOODS)]
    panel = obj(ids, "Packages", at(0, -285, 940, 150), [quiet("Art/panel", [1, 1, 1, 0.5]),
                                                         {"ViewItemDisplay": {"displayAnimType": "Scale"}}], packages)
    # They fall straight down: to either side of the pet, never over its face.
    star_x = (-420, -290, 170, 305, 440)
    stars = [obj(ids, "Star%d" % i, at(x, 460, 100, 100), [{"Canvas": {}}, {"PointerReceiver": {}},
                                                           image("Art/PetHouse/star_gold")],
                 [obj(ids, "Sparkle", at(0, 0, 10, 10), [sparkle()], active=False)]) for i, x in enumerate(star_x)]
    star_slots = [point(ids, "Start%d" % i, x, 460) for i, x in enumerate(star_x)]
    star_end = point(ids, "End", 0, 120)
    star_game = obj(ids, "Stars", full(), [{"CanTingJianXingXingGame": {
        "xingXingItemArray": [ref(s) for s in stars], "startSlots": [ref(s) for s in star_slots],
        "endPos": ref(star_end), "flyPos": ref(by["StarTarget"]),
        "finEvent": [{**call(food_item, "ChangeTarget", "DragItem"), "arg": ref(mouth)}]}}],
        [*star_slots, star_end, *stars])
    manager = node(ids, "CanTing", [])
    back, front = kitchen_opening(ids, spoon_mouth, fullness, manager)
    pot, spoon, opening = back[2], front[2], front[-1]
    manager["components"].append({"CanTingGameManager": {
        "dogPack": [ref(thought_dog), ref(carried_dog)], "catPack": [ref(thought_cat), ref(carried_cat)],
        "xiangFaKuangArray1": [ref(o) for o in think_dog], "xiangFaKuangArray2": [ref(o) for o in think_cat],
        "shaoZhongShiWu1": [ref(o) for o in tool_dog], "shaoZhongShiWu2": [ref(o) for o in tool_cat],
        "dragItems": [typed(p, "DragItem") for p in packages],
        "uiView1": typed(panel, "ViewItemDisplay"), "shiWuXiangFaView": typed(thought, "ViewItemDisplay"),
        "daoGouLiangAnim": typed(bowl, "DaoGouLiangAnim"), "shiWuContent": ref(foods),
        "shaoZiDragItem": typed(spoon, "DragItem"), "shaoZiFoodInAnims": [typed(pot, "ShaoZiFoodInAnim")],
        "shaoZiFoodOutAnim": typed(spoon_mouth, "ShaoZiFoodOutAnim"), "shaoZiManager": typed(spoon, "ShaoZiManager"),
        "mouthCtrl": typed(mouth, "EatFoodMouthCtrl"), "shiWuDragItem": typed(food_item, "DragItem"),
        "canTingJianXingXingGame": typed(star_game, "CanTingJianXingXingGame")}})
    cam = camera(ids, [1, 0.93, 0.8, 1])
    roots = [cam, canvas(ids, cam, [room, *back, pet, fullness, thought, bowl, mouth, spoon_mouth, panel, *front,
                                    *fur[:2], star_game, *fur[2:]]), manager, *tail(ids, opening, "music_kitchen")]
    write(os.path.join(SCENES, "厨房.json"), roots)


if __name__ == "__main__":
    kitchen()
