#!/usr/bin/env python3
"""Writes the pet house's bathroom (浴室):

    python3 tools/scenegen/pet_bathroom.py

Run tools/scenegen/pet_bedroom.py first: the room takes the bedroom's furniture and its words."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_keyed import (  # noqa: E402
    CHANGE_OFFER, FULL, FURNITURE, KITCHEN_OFFER, LIANGE_OFFER, R, ROOMS, SCENES, at, burst, camera, canvas,
    furniture, img, obj, offers, photos, pin, tail, write)

def rub_step(key, name, icon, color, pos, shows=(), hides=()):
    """A rubbing tool: its icon follows the finger over the pet's zone; each contact adds a tenth.
    Let go, it is back in its place on the panel, never left lying on the pet; and when its step ends
    with the finger still rubbing, it goes back there by itself (the last step, once the hold is over)."""
    k = "bath" + key
    return obj(name, at(pos[0], pos[1], 130), [
        {"ViewItemDisplay": {"displayAnimType": "Scale"}},
        {"DragWithFloatValue2": {"UI": R(k + "Steps"), "DragItem": R(k + "Steps"), "targetPos": R("bathPetZone"),
                                 "displayItems": [R(x) for x in shows], "hideItems": [R(x) for x in hides],
                                 "guideUI": R(k + "Tip")}}], [
        obj("Steps", FULL, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
            obj("Rubbing", FULL, [{"FollowMouse": {
                "InteractiveItem": R(k + "Icon"), "followStartType": "ClickStart", "NotCancel": True,
                "positionResetWhenUntouch": True, "isTriggerCheck": True, "targetTriggers": [R("bathPetZone")],
                "InTriggerMessage": {"TargetGO": R(k), "MessageName": "FloatValueAdd"}}}]),
            obj("Hold", FULL, [{"DelayOneTime": {"delayTime": 100}}]),
            obj("GoHome", FULL, [{"UIPosReset": {"InteractiveItem": R(k + "Icon")}}]),
        ], key=k + "Steps"),
        obj("Icon", at(0, 0, 120), [img(icon, color, ray=True), {"CanvasGroup": {}}], key=k + "Icon"),
        obj("Tip", at(0, 90, 50), [img("Art/arrow", [1, 0.5, 0.3, 1])], key=k + "Tip"),
    ], key=k)


def tool(key, name, icon, color, pos, target, trigger1=False, patches=None):
    """A dragged tool: the body wash aimed at its patches, or a one-use tool aimed at the pet."""
    k = "bath" + key
    comps = [{"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
             {"DragItem": {"UIIcon": R(k + "Icon"), "mark": R(k + "Mark")}}]
    trig = {"distance": 90}
    if trigger1:
        comps.append({"ViewItemDisplay": {"displayAnimType": "Scale"}})
        comps.append({"DragItemTrigger1Time": {"triggerPos": R(target)}})
        trig["targetTrans"] = [R(target)]
        trig["triggerEvent"] = [{"target": R(k), "method": "Action", "component": "DragItemTrigger1Time"}]
        trigger = obj("Trigger", {}, [{"ItemActionTrigger2": trig}])
    else:
        comps.append({"DragItemAnimReceiver": {}})
        trig["targetTrans"] = [R(p) for p in patches]
        trigger = obj("Trigger", {}, [{"ItemActionTrigger": trig}])
    return obj(name, at(pos[0], pos[1], 120), comps, [
        obj("Icon", FULL, [img(icon, color, ray=True)], key=k + "Icon"),
        trigger,
        obj("Mark", at(40, -40, 50), [img("Art/tick", [0.3, 0.8, 0.4, 1]), {"CanvasGroup": {"alpha": 0}}], key=k + "Mark"),
    ], key=k)


def bugs_game():
    bugs = []
    # Over the pet's fur, at its place: the body, the top of its head, its side; never over its face.
    paths = [((-70, -90), (60, -110)), ((50, -70), (-60, -55)), ((-80, 105), (-25, 122)), ((95, 100), (40, 120)),
             ((115, -55), (90, -115))]
    for i, (a, b) in enumerate(paths):
        k = "bug%d" % i
        bugs.append(obj("Bug%d" % i, at(a[0], a[1], 70), [img(None, [1, 1, 1, 0.01], ray=True),
                                                         {"FightBugItemCtrl": {
                                                             "noraml": R(k + "Normal"), "dead": R(k + "Dead"),
                                                             "startPos": R(k + "From"), "endPos": R(k + "To")}}], [
            obj("Normal", FULL, [img("Art/PetHouse/bug")], key=k + "Normal"),
            obj("Dead", FULL, [img("Art/PetHouse/bug_squashed"), {"CanvasGroup": {"alpha": 0}}], key=k + "Dead"),
        ], key=k))
        bugs.append(obj("Bug%dFrom" % i, at(a[0], a[1]), key=k + "From"))
        bugs.append(obj("Bug%dTo" % i, at(b[0], b[1]), key=k + "To"))
    return obj("FightBugsGame", at(PET[0], PET[1], 420, 360), [{"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                                         {"FightBugsGame": {"liZi": R("bugsLiZi")}}], [
        obj("Lens", at(0, 0, 460), [img("Art/ring", [1, 1, 1, 0.7])]),
        *bugs,
        obj("LiZi", at(0, 0, 10), [burst("#FFFFFFFF", 40)], key="bugsLiZi", active=False),
    ], key="bugsGame")


def nails_game():
    nails = []
    for i in range(4):
        k = "nail%d" % i
        x = -150 + i * 100
        nails.append(obj("Nail%d" % i, at(x, 40, 70, 90), [{"ZhiJiaJianAnim": {"slot": R(k + "Slot"),
                                                                              "zhiJia": R(k + "Nail")}}], [
            obj("Nail", at(0, 0, 34, 60), [img("Art/panel", [1, 0.95, 0.9, 1])], key=k + "Nail"),
            obj("Slot", at(0, -20), key=k + "Slot"),
        ], key=k))
    blades = obj("Blades", at(0, 0, 100), [{"JianDaoCtrl": {"item1": R("blade1"), "item2": R("blade2")}}], [
        obj("Blade1", at(0, 0, 26, 110, pivot=[0.5, 0.1]), [img("Art/panel", [0.7, 0.75, 0.85, 1])], key="blade1"),
        obj("Blade2", at(0, 0, 26, 110, pivot=[0.5, 0.1]), [img("Art/panel", [0.6, 0.65, 0.78, 1])], key="blade2"),
    ])
    clipper = obj("Clipper", at(330, -150, 120), [
        {"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
        {"DragItem": {"UIIcon": R("clipperIcon")}}, {"DragItemAnimReceiver": {}},
        {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        obj("Icon", FULL, [img("Art/circle", [1, 1, 1, 0.01], ray=True)], [blades], key="clipperIcon"),
        obj("Trigger", {}, [{"ItemActionTrigger": {"distance": 70, "IsTriggerInOrder": True,
                                                   "targetTrans": [R("nail%d" % i) for i in range(4)]}}]),
    ], key="clipper")
    return obj("JianZhiJiaGame", FULL, [{"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                        {"JianZhiJiaGame": {"dragitem": R("clipper", "DragItem"), "liZi": R("nailsLiZi")}}], [
        obj("Shade", FULL, [img(None, [0.2, 0.25, 0.4, 0.6], ray=True)]),
        obj("Paw", at(0, -60, 520, 360), [img("Art/PetHouse/paw", [0.86, 0.62, 0.38, 1])]),
        *nails, clipper,
        obj("LiZi", at(0, 40, 10), [burst("#FFF2A0FF", 40)], key="nailsLiZi", active=False),
    ], key="nailsGame")


# The pet in its tub, left of the tools' panel at every width.
PET = (-120, -20)


def bathroom():
    fur = furniture("f", FURNITURE)
    # Its one offer beside the pet, clear of its ears (the tools have gone by then).
    offers(fur, "f", [("BedroomOffer", "卧室", "Art/PetHouse/bedroom", ROOMS["bedroom"]), LIANGE_OFFER, KITCHEN_OFFER,
                      CHANGE_OFFER], slots_at=[(170, 170), (170, 170)])
    # The foam, the dirt and the leaves lie on the fur: the top of the head and the body, never the
    # eyes, nose and mouth.
    patches = [obj("Patch%d" % i, at(x, y, 100), [img("Art/cloud", [1, 1, 1, 0.95]),
                                                  {"ViewItemDisplay": {"displayAnimType": "Scale"}},
                                                  {"YuShiPaoPaoAnim": {}}], key="patch%d" % i)
               for i, (x, y) in enumerate([(-60, 110), (70, 105), (0, -100)])]
    dirt = [obj("Dirt%d" % i, at(x, y, 46), [img("Art/circle", [0.5, 0.35, 0.2, 0.8])], key="dirt%d" % i)
            for i, (x, y) in enumerate([(-85, 85), (70, 95), (-60, -100), (65, -105), (0, -125)])]
    leaves = [obj("Leaf%d" % i, at(x, y, 50), [img("Art/PetHouse/leaf")], key="leaf%d" % i)
              for i, (x, y) in enumerate([(-115, 55), (110, 60), (-25, 118), (40, -95)])]
    room = obj("Room", FULL, [], [
        obj("Tiles", FULL, [img(None, [0.7, 0.86, 0.95, 1])]),
        obj("Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 170]},
            [img(None, [0.85, 0.9, 0.95, 1])]),
        obj("Mirror", at(-400, 140, 150, 210), [img("Art/PetHouse/mirror")]),
        obj("Tub", at(PET[0], -210, 560, 200), [img("Art/panel", [1, 1, 1, 1])]),
        obj("Pet", at(PET[0], PET[1], 300), [], [
            photos("bath", 300),
            obj("OldNails", at(0, -130, 160, 40), [img("Art/panel", [1, 0.95, 0.9, 1]), {"CanvasGroup": {}}],
                key="zhiJiaOld"),
            obj("Zone", at(0, 0, 300), [{"BoxCollider": {"size": [280, 280]}}, {"TriggerActivation": {}}],
                key="bathPetZone"),
            *patches, *dirt, *leaves,
        ], key="bathPet"),
        obj("TubFront", at(PET[0], -260, 580, 110), [img("Art/panel", [0.95, 0.97, 1, 1])]),
        obj("Duck", at(-345, -175, 90), [img("Art/duck")]),  # on the tub's rim
    ])
    tools = pin(obj("Tools", at(470, 0, 260, 660), [img("Art/panel", [1, 1, 1, 0.5]),
                                                    {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        tool("Wash", "BodyWash", "Art/PetHouse/bodywash", None, (-60, 220), None,
             patches=["patch0", "patch1", "patch2"]),
        rub_step("Shower", "Shower", "Art/PetHouse/shower", None, (60, 220)),
        rub_step("Dryer", "Dryer", "Art/PetHouse/dryer", None, (-60, 70)),
        rub_step("Comb", "Comb", "Art/PetHouse/comb", [0.9, 0.6, 0.8, 1], (60, 70)),
        tool("Glass", "Magnifier", "Art/PetHouse/magnifier", None, (-60, -80), "bathPet", trigger1=True),
        tool("Clip", "NailClipper", "Art/PetHouse/clipper", None, (60, -80), "bathPet", trigger1=True),
    ], key="bathTools"), "r")
    # The wash tools show themselves; the shower rinses the foam off with the dirt, the comb the leaves.
    rinsed = ["patch0", "dirt0", "dirt1", "patch1", "dirt2", "dirt3", "patch2", "dirt4"]
    showers = [obj("ShowerCtrl", None, [{"PetShowerCtrl": {"huaSa": R("bathShower", "DragWithFloatValue2"),
                                                           "shuYeArray": [R(k) for k in rinsed]}}],
                   key="showerCtrl"),
               obj("CombCtrl", None, [{"PetShowerCtrl": {"huaSa": R("bathComb", "DragWithFloatValue2"),
                                                         "shuYeArray": [R("leaf%d" % i) for i in range(4)]}}],
                   key="combCtrl")]
    roots = [camera([0.7, 0.86, 0.95, 1]),
             canvas([room, bugs_game(), tools, nails_game(), *fur])]
    by = {o["name"]: o for o in fur}
    roots += showers
    roots.append(obj("YuShi", None, [{"YuShiGameManager": {
        "uiView": R("bathTools", "ViewItemDisplay"), "muYuLu": R("bathWash", "DragItem"),
        "huaSa": R("showerCtrl", "PetShowerCtrl"), "chuiFengJi": R("bathDryer", "DragWithFloatValue2"),
        "shuZi": R("combCtrl", "PetShowerCtrl"), "fangDaJing": R("bathGlass", "DragItemTrigger1Time"),
        "fangDaJingGame": R("bugsGame", "FightBugsGame"), "zhiJiaJian": R("bathClip", "DragItemTrigger1Time"),
        "zhiJiaJianGame": R("nailsGame", "JianZhiJiaGame"), "zhiJiaOld": R("zhiJiaOld")}}], key="yuShi"))
    roots += tail("yuShi", "浴室")
    write(os.path.join(SCENES, "浴室.json"), roots)


if __name__ == "__main__":
    bathroom()
