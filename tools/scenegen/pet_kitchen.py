#!/usr/bin/env python3
"""Writes the pet house's kitchen (厨房):

    python3 tools/scenegen/pet_kitchen.py

Run tools/scenegen/pet_bedroom.py first: the room takes the bedroom's furniture and its words."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_keyed import (  # noqa: E402
    FULL, FURNITURE, LIANGE_OFFER, R, ROOMS, SCENES, at, burst, camera, canvas, furniture, img, obj, offers, pin, plate,
    puppets, say, sparkle, tail, write)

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
    heap = pin(obj("Crumbs", at(330, -250, 200, 90), [{"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}, {"SaoBaAnim": {
        "boQi": R("dustpan"), "boQiPos": R("dustpanPos"), "saoBaRotateSlot": R("broomSlot"), "saoBaPos": R("broomPos"),
        "saoBaLiZi": R("dust"), "lajiArray": [R("crumb%d" % i) for i in range(3)]}}], [
        *crumbs,
        obj("BroomSlot", at(-60, 40, 10), key="broomSlot"),
        obj("BroomPos", at(60, 40), key="broomPos"),
        obj("DustpanPos", at(110, -10), key="dustpanPos"),
        obj("Dust", at(0, 0, 10), [burst("#D9C7A8FF", 20, 0.6)], key="dust", active=False),
    ], key="crumbs"), "r")
    dustpan = pin(obj("Dustpan", at(560, -170, 120, 80), [img("Art/PetHouse/dustpan"), {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}], key="dustpan"), "r")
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
    jar = pin(obj("Jar", at(-560, -40, 140, 168), [img("Art/PetHouse/jar"), {"CanvasGroup": {"alpha": 0}},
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
    hand = pin(obj("TweezersHand", at(560, 100, 100),
               [img(None, [1, 1, 1, 0.01], ray=True), {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}},
                {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}],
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

    pot = pin(obj("Pot", at(-330, -230, 170, 110), [img("Art/plate", [1, 0.95, 0.8, 1]), {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}},
                                                {"ShaoZiFoodInAnim": {"displayArray": [R("pot%d" % i) for i in range(4)]}}],
              [obj("Fill%d" % i, at(0, 10 - 8 * i, 130 - 20 * i, 60), [img("Art/cloud", [1, 0.93, 0.7, 1]),
                                                                      {"CanvasGroup": {}}], key="pot%d" % i)
               for i in range(4)], key="pot"), "l")
    spoon = pin(drag_item("Spoon", (-560, -230), 110, "Art/spoon", None, ["pot"], "spoon",
                          extra=[{"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}, {"ShaoZiManager": {"ShaoZiFoodInAnim": R("pot"), "ShaoZiFoodOutAnim": R("spoonMouth"),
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
        # The tidy-up's tools go before the meal: the floor is the packages' then.
        *[obj("PutAway" + name, {}, [{"SendMessageOneTime": {"myMessage": {
            "TargetGO": R(key), "MessageName": "Hide", "ComponentName": "ViewItemDisplay"}}}])
          for name, key in (("Crumbs", "crumbs"), ("Dustpan", "dustpan"), ("Broom", "broom"), ("Tweezers", "tweezersHand"),
                            ("Pot", "pot"), ("Spoon", "spoon"))],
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
        pin(obj("Cupboard", at(-470, 160, 260, 200), [img("Art/PetHouse/cupboard")]), "l"),
        # In the corner, clear of the thought bubble and the tweezers on a 4:3 screen.
        pin(obj("Window", at(557, 225, 180, 140), [img("Art/PetHouse/window")]), "r"),
        obj("Label", at(0, 262, 160, 40), say(ROOMS["kitchen"], 30)),  # below the progress bar
    ])
    pet = puppets("kitchen", 260, (-60, 80))
    mouth = obj("Mouth", at(-60, 50, 120), [{"EatFoodMouthCtrl": {}}, {"DragItemAnimLauncher": {}}], key="mouth")
    spoon_mouth = obj("SpoonMouth", at(-60, 50, 10), [{"ShaoZiFoodOutAnim": {"slot": R("spoonSlot"),
                                                                             "displayArray": [R("full%d" % i) for i in range(4)]}}],
                      [obj("Slot", at(40, -20), key="spoonSlot")], key="spoonMouth")
    fullness = obj("Fullness", at(150, 20, 150, 30), [], [  # beside the pet, clear of the cupboard
        obj("Full%d" % i, at(-60 + 40 * i, 0, 30), [img("Art/PetHouse/paw", [1, 0.6, 0.5, 1]), {"CanvasGroup": {}}],
            key="full%d" % i) for i in range(4)])
    thought = obj("Thought", at(190, 218, 200, 155), [img("Art/cloud"), {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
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
    # Unseen until the right food is in the bowl (the bowl shows it then); a press on it still answers.
    food_item["components"][2]["CanvasGroup"]["alpha"] = 0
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
                      kids=[obj("Food", at(0, 8, 80), [img(sprite)]), *plate(WORDS[name], 120, -52)])
        packages.append(p)
    panel = obj("Packages", at(0, -285, 940, 150), [img("Art/panel", [1, 1, 1, 0.5]),
                                                    {"ViewItemDisplay": {"displayAnimType": "Scale"}}], packages,
                key="packages")
    stars = []
    # They fall straight down: to either side of the pet, never over its face.
    star_x = (-420, -290, 170, 305, 440)
    for i, x in enumerate(star_x):
        stars.append(obj("Star%d" % i, at(x, 460, 100), [{"Canvas": {}}, {"PointerReceiver": {}},
                                                         img("Art/PetHouse/star_gold", ray=True)],
                         [obj("Sparkle", at(0, 0, 10), [sparkle()], active=False)], key="star%d" % i))
    star_slots = [obj("Start%d" % i, at(x, 460), key="starStart%d" % i) for i, x in enumerate(star_x)]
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


if __name__ == "__main__":
    kitchen()
