#!/usr/bin/env python3
"""Writes the pet house's bathroom (浴室):

    python3 tools/scenegen/pet_bathroom.py

The room builds the bedroom's furniture, with its words, from tools/scenegen/pet_furniture.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pet_rooms_common import (  # noqa: E402
    CHANGE_OFFER, FURNITURE, KITCHEN_OFFER, LIANGE_OFFER, ROOMS, SCENES, Ids, at, burst, camera, canvas, full,
    furniture, image, node, obj, offers, photos, pin, point, quiet, ref, tail, typed, write)
from common import call  # noqa: E402
from marks import mark_faces, whole_mark  # noqa: E402


def rub_step(ids, name, icon, color, pos, zone, shows=(), hides=()):
    """A rubbing tool: its icon follows the finger over the pet's zone; each contact adds a tenth.
    Let go, it is back in its place on the panel, never left lying on the pet; and when its step ends
    with the finger still rubbing, it goes back there by itself (the last step, once the hold is over)."""
    o = obj(ids, name, at(pos[0], pos[1], 130, 130), [{"ViewItemDisplay": {"displayAnimType": "Scale"}}])
    picture = obj(ids, "Icon", at(0, 0, 120, 120), [image(icon, color), {"CanvasGroup": {}}])
    tip = obj(ids, "Tip", at(0, 90, 50, 50), [quiet("Art/arrow", [1, 0.5, 0.3, 1])])
    steps = obj(ids, "Steps", full(), [{"UIInteractiveManager": {"AutoPlayFirst": False,
                                                                 "ShakeWhenDisable2": False}}], [
        obj(ids, "Rubbing", full(), [{"FollowMouse": {
            "InteractiveItem": ref(picture), "followStartType": "ClickStart", "NotCancel": True,
            "positionResetWhenUntouch": True, "isTriggerCheck": True, "targetTriggers": [ref(zone)],
            "InTriggerMessage": {"TargetGO": ref(o), "MessageName": "FloatValueAdd"}}}]),
        obj(ids, "Hold", full(), [{"DelayOneTime": {"delayTime": 100}}]),
        obj(ids, "GoHome", full(), [{"UIPosReset": {"InteractiveItem": ref(picture)}}]),
    ])
    o["components"].append({"DragWithFloatValue2": {
        "UI": ref(steps), "DragItem": ref(steps), "targetPos": ref(zone), "displayItems": [ref(x) for x in shows],
        "hideItems": [ref(x) for x in hides], "guideUI": ref(tip)}})
    o["children"] = [steps, picture, tip]
    return o


def tool(ids, name, icon, color, pos, target=None, trigger1=False, patches=()):
    """A dragged tool: the body wash aimed at its patches, or a one-use tool aimed at the pet."""
    picture = obj(ids, "Icon", full(), [image(icon, color)])
    mark = obj(ids, "Mark", at(40, -40, 50, 50), [quiet("Art/tick", [0.3, 0.8, 0.4, 1]), {"CanvasGroup": {"alpha": 0}}])
    comps = [{"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
             {"DragItem": {"UIIcon": ref(picture), "mark": ref(mark)}}]
    o = obj(ids, name, at(pos[0], pos[1], 120, 120), comps)
    trig = {"distance": 90}
    if trigger1:
        comps.append({"ViewItemDisplay": {"displayAnimType": "Scale"}})
        comps.append({"DragItemTrigger1Time": {"triggerPos": ref(target)}})
        trig["targetTrans"] = [ref(target)]
        trig["triggerEvent"] = [call(o, "Action", "DragItemTrigger1Time")]
        trigger = obj(ids, "Trigger", {}, [{"ItemActionTrigger2": trig}])
    else:
        comps.append({"DragItemAnimReceiver": {}})
        trig["targetTrans"] = [ref(p) for p in patches]
        trigger = obj(ids, "Trigger", {}, [{"ItemActionTrigger": trig}])
    o["children"] = [picture, trigger, mark]
    return o


def bugs_game(ids):
    bugs = []
    # Over the pet's fur, at its place: the body, the top of its head, its side; never over its face.
    paths = [((-70, -90), (60, -110)), ((50, -70), (-60, -55)), ((-80, 105), (-25, 122)), ((95, 100), (40, 120)),
             ((115, -55), (90, -115))]
    for i, (a, b) in enumerate(paths):
        normal = obj(ids, "Normal", full(), [quiet("Art/PetHouse/bug")])
        dead = obj(ids, "Dead", full(), [quiet("Art/PetHouse/bug_squashed"), {"CanvasGroup": {"alpha": 0}}])
        start, end = point(ids, "Bug%dFrom" % i, a[0], a[1]), point(ids, "Bug%dTo" % i, b[0], b[1])
        bugs.append(obj(ids, "Bug%d" % i, at(a[0], a[1], 70, 70), [image(None, [1, 1, 1, 0.01]), {"FightBugItemCtrl": {
            "noraml": ref(normal), "dead": ref(dead), "startPos": ref(start), "endPos": ref(end)}}], [normal, dead]))
        bugs += [start, end]
    li_zi = obj(ids, "LiZi", at(0, 0, 10, 10), [burst("#FFFFFFFF", 40)], active=False)
    return obj(ids, "FightBugsGame", at(PET[0], PET[1], 420, 360), [{"ViewItemDisplay": {"displayAnimType": "Fade"}},
                                                                   {"FightBugsGame": {"liZi": ref(li_zi)}}], [
        obj(ids, "Lens", at(0, 0, 460, 460), [quiet("Art/ring", [1, 1, 1, 0.7])]),
        *bugs,
        li_zi,
    ])


def nails_game(ids):
    nails = []
    for i in range(4):
        x = -150 + i * 100
        nail = obj(ids, "Nail", at(0, 0, 34, 60), [quiet("Art/panel", [1, 0.95, 0.9, 1])])
        slot = point(ids, "Slot", 0, -20)
        nails.append(obj(ids, "Nail%d" % i, at(x, 40, 70, 90), [{"ZhiJiaJianAnim": {"slot": ref(slot),
                                                                                   "zhiJia": ref(nail)}}],
                         [nail, slot]))
    blade1 = obj(ids, "Blade1", at(0, 0, 26, 110, pivot=[0.5, 0.1]), [quiet("Art/panel", [0.7, 0.75, 0.85, 1])])
    blade2 = obj(ids, "Blade2", at(0, 0, 26, 110, pivot=[0.5, 0.1]), [quiet("Art/panel", [0.6, 0.65, 0.78, 1])])
    blades = obj(ids, "Blades", at(0, 0, 100, 100), [{"JianDaoCtrl": {"item1": ref(blade1), "item2": ref(blade2)}}],
                 [blade1, blade2])
    picture = obj(ids, "Icon", full(), [image("Art/circle", [1, 1, 1, 0.01])], [blades])
    clipper = obj(ids, "Clipper", at(330, -150, 120, 120), [
        {"Canvas": {}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
        {"DragItem": {"UIIcon": ref(picture)}}, {"DragItemAnimReceiver": {}},
        {"ViewItemDisplay": {"displayAnimType": "Scale"}}], [
        picture,
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"distance": 70, "IsTriggerInOrder": True,
                                                        "targetTrans": [ref(n) for n in nails]}}]),
    ])
    li_zi = obj(ids, "LiZi", at(0, 40, 10, 10), [burst("#FFF2A0FF", 40)], active=False)
    return obj(ids, "JianZhiJiaGame", full(), [{"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"JianZhiJiaGame": {
        "dragitem": typed(clipper, "DragItem"), "liZi": ref(li_zi)}}], [
        obj(ids, "Shade", full(), [image(None, [0.2, 0.25, 0.4, 0.6])]),
        obj(ids, "Paw", at(0, -60, 520, 360), [quiet("Art/PetHouse/paw", [0.86, 0.62, 0.38, 1])]),
        *nails, clipper,
        li_zi,
    ])


# The pet in its tub, left of the tools' panel at every width.
PET = (-120, -20)


def bathroom():
    ids = Ids(0)
    fur = furniture(ids, FURNITURE)
    # Its one offer beside the pet, clear of its ears (the tools have gone by then).
    offers(ids, fur, [("BedroomOffer", "卧室", "Art/PetHouse/bedroom", ROOMS["bedroom"]), LIANGE_OFFER, KITCHEN_OFFER,
                      CHANGE_OFFER], slots_at=[(170, 170), (170, 170)])
    # The foam, the dirt and the leaves lie on the fur: the top of the head and the body, never the
    # eyes, nose and mouth. The arrow that shows the next patch stands on it, pointing down: the belly's
    # patch lies low enough for its arrow to stay below the mouth.
    patches = [obj(ids, "Patch%d" % i, at(x, y, 100, 100), [quiet("Art/cloud", [1, 1, 1, 0.95]),
                                                            {"ViewItemDisplay": {"displayAnimType": "Scale"}},
                                                            {"YuShiPaoPaoAnim": {}}])
               for i, (x, y) in enumerate([(-60, 110), (70, 105), (0, -135)])]
    dirt = [obj(ids, "Dirt%d" % i, at(x, y, 46, 46), [quiet("Art/circle", [0.5, 0.35, 0.2, 0.8])])
            for i, (x, y) in enumerate([(-85, 85), (70, 95), (-60, -100), (65, -105), (0, -125)])]
    leaves = [obj(ids, "Leaf%d" % i, at(x, y, 50, 50), [quiet("Art/PetHouse/leaf")])
              for i, (x, y) in enumerate([(-115, 55), (110, 60), (-25, 118), (40, -95)])]
    old_nails = obj(ids, "OldNails", at(0, -130, 160, 40), [quiet("Art/panel", [1, 0.95, 0.9, 1]), {"CanvasGroup": {}}])
    zone = obj(ids, "Zone", at(0, 0, 300, 300), [{"BoxCollider": {"size": [280, 280]}}, {"TriggerActivation": {}}])
    pet = mark_faces(obj(ids, "Pet", at(PET[0], PET[1], 300, 300),
                         children=[photos(ids, 300), old_nails, zone, *patches, *dirt, *leaves]))
    room = obj(ids, "Room", full(), children=[
        obj(ids, "Tiles", full(), [quiet(None, [0.7, 0.86, 0.95, 1])]),
        obj(ids, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 170]},
            [quiet(None, [0.85, 0.9, 0.95, 1])]),
        obj(ids, "Mirror", at(-400, 140, 150, 210), [quiet("Art/PetHouse/mirror"), whole_mark()]),
        obj(ids, "Tub", at(PET[0], -210, 560, 200), [quiet("Art/panel", [1, 1, 1, 1])]),
        pet,
        obj(ids, "TubFront", at(PET[0], -260, 580, 110), [quiet("Art/panel", [0.95, 0.97, 1, 1])]),
        obj(ids, "Duck", at(-345, -175, 90, 90), [quiet("Art/duck")]),  # on the tub's rim
    ])
    # The panel's top, and the arrow over the tool due (90 above its middle), stay below the progress
    # bar's moon, which a 4:3 screen brings over the panel's side.
    wash = tool(ids, "BodyWash", "Art/PetHouse/bodywash", None, (-60, 190), patches=patches)
    shower = rub_step(ids, "Shower", "Art/PetHouse/shower", None, (60, 190), zone)
    dryer = rub_step(ids, "Dryer", "Art/PetHouse/dryer", None, (-60, 40), zone)
    comb = rub_step(ids, "Comb", "Art/PetHouse/comb", [0.9, 0.6, 0.8, 1], (60, 40), zone)
    glass = tool(ids, "Magnifier", "Art/PetHouse/magnifier", None, (-60, -110), pet, trigger1=True)
    clip = tool(ids, "NailClipper", "Art/PetHouse/clipper", None, (60, -110), pet, trigger1=True)
    tools = pin(obj(ids, "Tools", at(470, -30, 260, 600), [quiet("Art/panel", [1, 1, 1, 0.5]),
                                                         {"ViewItemDisplay": {"displayAnimType": "Scale"}}],
                    [wash, shower, dryer, comb, glass, clip]), "r")
    # The wash tools show themselves; the shower rinses the foam off with the dirt, the comb the leaves.
    rinsed = [patches[0], dirt[0], dirt[1], patches[1], dirt[2], dirt[3], patches[2], dirt[4]]
    shower_ctrl = node(ids, "ShowerCtrl", [{"PetShowerCtrl": {"huaSa": typed(shower, "DragWithFloatValue2"),
                                                              "shuYeArray": [ref(o) for o in rinsed]}}])
    comb_ctrl = node(ids, "CombCtrl", [{"PetShowerCtrl": {"huaSa": typed(comb, "DragWithFloatValue2"),
                                                          "shuYeArray": [ref(o) for o in leaves]}}])
    bugs, nails = bugs_game(ids), nails_game(ids)
    manager = node(ids, "YuShi", [{"YuShiGameManager": {
        "uiView": typed(tools, "ViewItemDisplay"), "muYuLu": typed(wash, "DragItem"),
        "huaSa": typed(shower_ctrl, "PetShowerCtrl"), "chuiFengJi": typed(dryer, "DragWithFloatValue2"),
        "shuZi": typed(comb_ctrl, "PetShowerCtrl"), "fangDaJing": typed(glass, "DragItemTrigger1Time"),
        "fangDaJingGame": typed(bugs, "FightBugsGame"), "zhiJiaJian": typed(clip, "DragItemTrigger1Time"),
        "zhiJiaJianGame": typed(nails, "JianZhiJiaGame"), "zhiJiaOld": ref(old_nails)}}])
    cam = camera(ids, [0.7, 0.86, 0.95, 1])
    roots = [cam, canvas(ids, cam, [room, bugs, tools, nails, *fur]), shower_ctrl, comb_ctrl, manager,
             *tail(ids, manager)]
    write(os.path.join(SCENES, "浴室.json"), roots)


if __name__ == "__main__":
    bathroom()
