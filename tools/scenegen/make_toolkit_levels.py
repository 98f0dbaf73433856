#!/usr/bin/env python3
"""Writes the scene files of the bath and picnic levels ("Bath", "Picnic"):

    python3 tools/scenegen/make_toolkit_levels.py

The camera, canvas, guide, mark effect, done mark and victory view are taken from "Level1", so the
levels look and end like it; the play objects are laid out here, above the band a bottom banner takes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, Ids, at, call, component, full, image, localized_text, msg, obj, path_ids, ref, stamped, write_json  # noqa: E402
from pieces import done_mark, shared  # noqa: E402
from marks import face_mark  # noqa: E402

# The words a child reads, each shown in the current language: (Chinese, English).
WORDS = {"bath": ("给小鸭洗澡", "Bath time"), "picnic": ("小熊野餐", "The bear's picnic")}


ids = Ids()


def step(name, kind, fields=None):
    return obj(ids, name, {}, [{kind: fields or {}}])


# The pieces taken from Level1, by their paths there.
CAMERA, CANVAS, MARK, MARK_EFFECT, GUIDE, VICTORY = (
    "Main Camera", "Canvas", "Canvas/Room/Mark", "Canvas/MarkEffect", "Canvas/Guide", "Canvas/Victory")


def level1_parts():
    """A level's pieces (pieces.py), numbered past the ids of this file."""
    camera, canvas, (mark_effect, guide, victory) = shared()
    return {CAMERA: camera, CANVAS: canvas, MARK: done_mark(Ids(95000)), MARK_EFFECT: mark_effect, GUIDE: guide,
            VICTORY: victory}


def progress_bar():
    """The scene's bar over a slider, filled from the left."""
    fill = obj(ids, "Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
               [image("Art/button", [0.45, 0.8, 1, 1], ray=False)])
    fill_area = obj(ids, "Fill Area", full(), children=[fill])
    star = obj(ids, "Star", at(290, 0, 70, 70), [image("Art/star", [1, 0.85, 0.2, 1], ray=False)])
    bar = obj(ids, "ProgressBar", at(0, 318, 540, 40), [
        image("Art/button", [0.2, 0.2, 0.35, 0.8], ray=False),
        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
        {"Slider": {"fillRect": ref(fill), "interactable": False}},
        {"ProgressBar": {"slider": None, "IsInstance": True}}], [fill_area, star])
    component(bar, "ProgressBar")["slider"] = ref(bar)
    return bar


def particle_manager(canvas):
    return obj(ids, "ParticleManager", {}, [{"ParticleManager": {
        "canvas": ref(canvas),
        "particlePathArray": ["Particle/Star", "Particle/Sparkles"],
        "SmallSuccessPathArray": ["Particle/SmallSuccess1", "Particle/SmallSuccess2"],
        "SuccessPathArray": ["Particle/SuccessBurst"], "BigSuccessPathArray": ["Particle/BigSuccess1"]}}])


def sparkle(name="Sparkle"):
    """An effect template kept hidden in the scene."""
    return obj(ids, name, {}, [{"ParticleSystem": {
        "duration": 1, "looping": False, "playOnAwake": True, "startLifetime": [0.5, 0.9], "startSpeed": [1, 2.5],
        "startSize": [0.12, 0.25], "startColor": "#FFF6B0FF", "maxParticles": 40, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 14}], "shape": "Circle", "shapeRadius": 0.3,
        "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.5, 1], [1, 0]]},
        "sprite": "Particle/sparkle", "sortingOrder": 40}}], active=False)


def shell(parts, room_children, extra_canvas, extra_roots):
    canvas = parts[CANVAS]
    mark = parts[MARK]
    room = obj(ids, "Room", full(), children=room_children + [mark])
    canvas["children"] = [room] + extra_canvas + [parts[MARK_EFFECT], parts[GUIDE], parts[VICTORY]]
    return {"objects": [parts[CAMERA], canvas] + extra_roots}


def finished_steps(p):
    return {"UIInteractiveManager": {"effectWhenFinish": True, "MarkWhenFinish": True, "mark": ref(p[MARK]),
                                     "ShakeWhenDisable2": False}}


def bath():
    p = level1_parts()
    p[CAMERA]["components"][0]["Camera"]["backgroundColor"] = [0.82, 0.93, 1, 1]
    mud = [obj(ids, "Mud%d" % k, at(x, y, 56, 56), [
        image("Art/mud", ray=False), {"CanvasGroup": {}},
        {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}},
        {"BoxCollider": {"size": [56, 56]}},
        {"TriggerActivation": {"oneTime": True, "OnTrigger": None}}])
        for k, (x, y) in enumerate([(-40, 30), (30, 50), (50, -10), (-20, -30), (-60, -5)])]
    # The tap, the duck waiting under it and the sponge below stand in one column 390 left of the middle,
    # within a 4:3 screen (500 units each side), the duck clear of the sponge and both above the banner.
    duck = obj(ids, "Duck", at(-510, 50, 150, 150), [
        image("Art/duck"), {"CanvasGroup": {}}, {"ItemDisplayAnim": {}},
        {"TweenPath": {"autoPlay": False, "relative": True, "duration": 1.2, "ease": "InOutSine",
                       "waypoints": [[0, 0.25, 0], [0, 0, 0]]}}], mud)
    water_fill = obj(ids, "Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]}, [image("Art/water", ray=False)])
    water = obj(ids, "Water", at(0, 110, 300, 40), [{"Slider": {"fillRect": ref(water_fill), "interactable": False, "value": 0.15}}],
                [obj(ids, "Fill Area", full(), children=[water_fill])])
    ripple_ring = obj(ids, "RippleRing", at(0, 0, 120, 120), [image("Art/ring", [0.6, 0.85, 1, 0.8], ray=False),
                                                              {"CanvasGroup": {}}], active=False)
    duck_spot = obj(ids, "DuckSpot", at(0, 30, 100, 100), children=[
        obj(ids, "Ripple", {}, [{"GuideParticleRound": {"prefab": ref(ripple_ring), "interval": 0.8}}]), ripple_ring])
    tub = obj(ids, "Tub", at(120, -90, 460, 290), [image("Art/tub", ray=False)], [
        water, duck_spot, obj(ids, "DuckHome", {"position": [0, 30]}, children=[duck])])
    tap = obj(ids, "Tap", at(-390, 190, 160, 160), [
        image("Art/tap"),
        {"TouchBtn": {"touchTime": 3, "valueChangeEvent": [call(water, "SetValue", "Slider", arg=True)]}}])
    # A canvas of its own: the rubbing step raises it over the scene while it is held.
    sponge = obj(ids, "Sponge", at(-390, -155, 150, 120), [
        image("Art/sponge"), {"CanvasGroup": {}}, {"Canvas": {}}, {"PointerReceiver": {}}, {"PointerDown": {}},
        {"UILongTimeReminder": {}}])
    hint_point = obj(ids, "HintPoint", at(120, -60, 10, 10))
    hint_hand = obj(ids, "HintHand", at(-390, -165, 96, 120), [image("Art/hand", ray=False)])
    rub_hint = obj(ids, "RubHint", full(), [
        {"CanvasGroup": {"alpha": 0}},
        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
        {"XiaoShouMove": {"xiaoshou": ref(hint_hand), "point": ref(hint_point), "m_time": 1.2}}], [hint_point, hint_hand])
    shine, rub_bubbles = sparkle(), sparkle("Bubbles")
    sponge_steps = obj(ids, "SpongeSteps", {}, [
        {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
        step("ShowHint", "SendMessageOneTime", {"myMessage": msg(rub_hint, "Show", "ViewItemDisplay")}),
        step("Rub", "FollowMouse", {
            "InteractiveItem": ref(sponge), "followStartType": "ClickStart", "NotCancel": True,
            "isTriggerCheck": True, "targetTriggers": [ref(m) for m in mud], "triggerSound": "shua",
            "triggerEffectPrefab": ref(rub_bubbles), "triggerExportPoint": ref(sponge),
            "dragStartMsg": msg(rub_hint, "Hide", "ViewItemDisplay")})])
    cheer = obj(ids, "Cheer", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}],
                [step("Hooray", "UIItemSound", {"soundName": "hecai"})])
    steps = obj(ids, "Steps", at(0, 0, 10, 10), [finished_steps(p)], [
        step("Hello", "UIItemSound", {"soundName": "chuxian"}),
        step("TubIn", "MoveOutScreen", {"InteractiveItem": ref(tub), "direction": "Right", "isOut": False}),
        step("TapWater", "ClickOneTime", {"InteractiveItem": ref(tap), "clickEvent": msg(duck, "AnimPlay"),
                                          "guideInfo": {"guideType": "Click", "clickTran": ref(tap)}}),
        step("DuckPops", "DelayOneTime", {"delayTime": 1}),
        # A tap hint stays until pressed; the tap is done with, so its hint goes.
        step("HintsOff", "SendMessageOneTime", {"myMessage": msg(p[GUIDE], "End")}),
        step("DuckIn", "DragOneTime", {"InteractiveItem": ref(duck), "targetPosGO": ref(duck_spot)}),
        step("Scrub", "CallExternalMethod", {"messageInfo": msg(sponge_steps, "Play")}),
        step("Shine", "ParticleDisplay", {"InteractiveItem": ref(duck), "prefab": ref(shine)}),
        step("SpongeAway", "UIItemFade", {"InteractiveItem": ref(sponge)}),
        step("DuckSettles", "UIPosReset", {"InteractiveItem": ref(duck)}),
        step("DuckBobs", "PathMove", {"InteractiveItem": ref(duck)}),
        step("Hooray", "ItemRelay", {"endItem": ref(sponge_steps), "startItem": ref(cheer)}),
        step("Pause", "UIItemScale"),
        step("TubOut", "MoveOutScreen", {"InteractiveItem": ref(tub), "direction": "Right"}),
        step("Win", "SendMessageOneTime", {"myMessage": msg(p[VICTORY], "Victory")})])
    scrub = obj(ids, "Scrub", {}, [{"ItemDrag2Trigger": {
        "StartBtn": ref(steps), "Hand": ref(sponge_steps), "GoodsArray": [ref(m) for m in mud]}}])
    for m in mud:
        component(m, "TriggerActivation")["OnTrigger"] = [call(m, "Hide", "ViewItemDisplay"), call(scrub, "FinishCheck")]
    templates = obj(ids, "Templates", {}, children=[shine, rub_bubbles])
    title = obj(ids, "Title", at(0, 250, 600, 80), localized_text(WORDS["bath"], 52, [0.25, 0.45, 0.75, 1]))
    room = [
        obj(ids, "Wall", full(), [image(color=[0.8, 0.92, 1, 1], ray=False)]),
        obj(ids, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 260]},
            [image(color=[0.72, 0.85, 0.95, 1], ray=False)]),
        title, tub, tap, sponge, rub_hint]
    extra = [progress_bar(), sponge_steps, scrub, cheer, steps, templates]
    return shell(p, room, extra, [particle_manager(p[CANVAS])])


def picnic():
    p = level1_parts()
    p[CAMERA]["components"][0]["Camera"]["backgroundColor"] = [0.85, 0.95, 0.8, 1]
    # Everything the child handles lies within 490 units of the middle, so it stays on a 4:3 screen.
    fruits = [("Apple", "Art/apple", (-420, 200)), ("Grape", "Art/grape", (-420, 40)),
              ("Honey", "Art/honey", (-420, -120)), ("Carrot", "Art/carrot", (-270, -160))]
    # A canvas of its own: the carrying step raises it over the scene while it is held.
    carried = [{"Canvas": {}}, {"PointerReceiver": {}}]
    fruit_objs = [obj(ids, name, at(x, y, 120, 120), [image(sprite), {"CanvasGroup": {}}] + carried)
                  for name, sprite, (x, y) in fruits]
    crumbs = obj(ids, "Crumbs", at(0, 10, 180, 90), [image("Art/crumbs", ray=False), {"CanvasGroup": {}},
                                                     {"BoxCollider": {"size": [180, 90]}}, {"TriggerActivation": {}}])
    plate_shine = obj(ids, "Shine", at(0, 10, 160, 160), [image("Art/star", [1, 1, 0.7, 0.8], ray=False),
                                                          {"CanvasGroup": {"alpha": 0}}])
    plate = obj(ids, "Plate", at(240, -40, 220, 220), [
        image("Art/plate"), {"CanvasGroup": {}}, {"ItemDisplayAnim3": {"scaleEndValue": 1}}], [crumbs, plate_shine])
    inside, mouth = obj(ids, "Inside", at(0, 0, 200, 100)), obj(ids, "Mouth", at(0, 70, 180, 60))
    lower = obj(ids, "Lower", at(0, 40, 200, 70), children=[
        obj(ids, "A", at(-50, 0, 80, 80), [image("Art/apple", ray=False)]),
        obj(ids, "G", at(40, 0, 80, 80), [image("Art/grape", ray=False)])])
    upper = obj(ids, "Upper", at(0, 80, 200, 70), children=[
        obj(ids, "H", at(-40, 0, 80, 80), [image("Art/honey", ray=False)]),
        obj(ids, "C", at(50, 0, 80, 80), [image("Art/carrot", ray=False)])])
    basket = obj(ids, "Basket", at(-120, 60, 260, 195), [
        image("Art/basket"), {"CanvasGroup": {}},
        {"ItemInventory": {"itemCountMax": 4, "displayArray": [ref(lower), ref(upper)],
                           "fullEvent": [call(plate, "Show", "ItemDisplayAnim3")]}},
        {"ItemDisplayAnim2": {"movePath": None}}], [inside, mouth, lower, upper])
    fruit_steps = [step("Carry" + name, "FollowMouse", {
        "InteractiveItem": ref(fruit), "followStartType": "ClickStart", "NotCancel": True,
        "targetPosGOArray": [ref(mouth), ref(inside)], "actionMessage": msg(basket, "AddItem"), "actionOneTimeDestory": True})
        for (name, _, _), fruit in zip(fruits, fruit_objs)]
    path_from, path_to = obj(ids, "From", {"position": [-900, 60]}), obj(ids, "To", {"position": [-120, 60]})
    path = obj(ids, "BasketPath", {}, [{"UIMovePath": {"moveTran": ref(basket), "posArray": [ref(path_from), ref(path_to)],
                                                       "UniformSpeed": False, "timeArray": [0, 1]}}], [path_from, path_to])
    component(basket, "ItemDisplayAnim2")["movePath"] = ref(path)
    dashes = obj(ids, "Dashes", at(0, 0, 170, 170), [image("Art/dashes", [1, 0.55, 0.2, 1], ray=False),
                                                     {"CanvasGroup": {"alpha": 0}}])
    bowl = obj(ids, "Bowl", at(110, 210, 130, 130), [
        image("Art/honey_bowl"), {"CanvasGroup": {}},
        {"ItemDisplayAnimWithGuide": {"defAlpha": 1, "xuXian": ref(dashes)}}], [dashes])
    spoon_icon, spoon_picture = obj(ids, "Icon", full(), [image("Art/spoon")]), obj(ids, "DragPicture", full(), [image("Art/spoon", ray=False)])
    spoon_trigger = obj(ids, "Trigger", {}, [{"ItemActionTrigger2": {
        "targetTrans": [ref(bowl)], "distance": 80, "triggerEvent": None}}])
    spoon = obj(ids, "Spoon", at(430, -140, 80, 160), [
        {"DragItem": {"UIIcon": ref(spoon_icon), "DragImage": ref(spoon_picture), "finEvent": None}},
        {"DragItemTrigger1Time": {"triggerPos": ref(bowl), "triggerEvent": [call(bowl, "AnimPlay", "ItemDisplayAnimWithGuide")]}},
        {"DragItemSound": {"soundName": "doudou"}}, {"CanvasGroup": {}}], [spoon_icon, spoon_picture, spoon_trigger])
    component(spoon_trigger, "ItemActionTrigger2")["triggerEvent"] = [call(spoon, "Action", "DragItemTrigger1Time"),
                                                                      call(bowl, "HideGuide")]
    cheeks = obj(ids, "Cheeks", at(0, -20, 120, 60), [image("Art/circle", [1, 0.6, 0.6, 0.35], ray=False)])
    bear = obj(ids, "Bear", at(340, 160, 220, 210), [image("Art/bear"), {"DragItemAnimLauncher": {}},
                                                     {"DragItemRub": {"displayTran": ref(cheeks)}}, face_mark()], [cheeks])
    corners = [obj(ids, "BlanketTopLeft", {"position": [-600, 330]}), obj(ids, "BlanketBottomRight", {"position": [620, -330]})]
    napkin_icon, napkin_picture = obj(ids, "Icon", full(), [image("Art/napkin")]), obj(ids, "DragPicture", full(), [image("Art/napkin", ray=False)])
    napkin = obj(ids, "Napkin", at(425, 5, 110, 90), [
        {"DragItem": {"UIIcon": ref(napkin_icon), "DragImage": ref(napkin_picture), "finEvent": None}},
        {"DragItemAnimReceiver": {}}, {"DragItemGuide": {}}, {"DragItemSound": {"soundName": "doudou"}},
        {"DragItemRangeArea": {"leftTop": ref(corners[0]), "rightBottom": ref(corners[1])}}, {"CanvasGroup": {}}], [
        napkin_icon, napkin_picture,
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": {
            "targetTrans": [ref(bear)], "distance": 90, "triggerEvent": [call(bear, "AnimPlay", "DragItemRub")]}}])])
    cloth = obj(ids, "Cloth", at(20, -170, 120, 90), [image("Art/sponge", [0.7, 0.9, 1, 1]), {"CanvasGroup": {}}] + carried)
    wipe_hint = obj(ids, "WipeHint", at(240, -40, 240, 240), [
        image("Art/ring", [1, 1, 1, 0.8], ray=False), {"CanvasGroup": {"alpha": 0}},
        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}}])
    wipe_tip = obj(ids, "WipeTip", at(375, -40, 60, 60), [image("Art/arrow", [1, 0.5, 0.3, 1], ray=False)])
    wiping = step("Wiping", "FollowMouse", {
        "InteractiveItem": ref(cloth), "followStartType": "ClickStart", "NotCancel": True, "isTriggerCheck": True,
        "targetTriggers": [ref(crumbs)], "InTriggerMessage": None, "triggerSound": "shua"})
    wipe_steps = obj(ids, "WipeSteps", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
        wiping, step("Hold", "DelayOneTime", {"delayTime": 100})])
    wipe = obj(ids, "Wipe", {}, [{"DragWithFloatValue2": {
        "UI": ref(wipe_steps), "DragItem": ref(wipe_steps), "targetPos": ref(crumbs), "displayItems": [ref(plate_shine)],
        "hideItems": [ref(crumbs)], "guideView": ref(wipe_hint), "guideUI": ref(wipe_tip), "finMsg": None}}])
    component(wiping, "FollowMouse")["InTriggerMessage"] = msg(wipe, "FloatValueAdd")
    pop = sparkle("Pop")
    # The first bubble keeps clear of the title's words, in either language.
    bubbles = [obj(ids, "Bubble%d" % k, at(x, y, 90, 90), [
        image("Art/circle", [0.75, 0.9, 1, 0.7]), {"CanvasGroup": {}},
        {"ClickBoom": {"effectPrefab": ref(pop), "soundName": "chuxian"}}])
        for k, (x, y) in enumerate([(-270, 240), (385, 320), (-420, 320)])]
    spoon_step = step("Spoon", "CallExternalMethod", {"messageInfo": msg(spoon, "Play", "DragItemTrigger1Time")})
    napkin_step = step("Napkin", "CallExternalMethod", {"messageInfo": msg(napkin, "Play", "DragItem")})
    wipe_step = step("Wiping", "CallExternalMethod", {"messageInfo": msg(wipe, "Play")})
    steps = obj(ids, "Steps", at(0, 0, 10, 10), [finished_steps(p)], [
        step("BasketIn", "SendMessageOneTime", {"myMessage": msg(basket, "Show", "ItemDisplayAnim2")}),
        step("BasketArrives", "DelayOneTime", {"delayTime": 1.2})] + fruit_steps + [
        step("PlateShows", "DelayOneTime", {"delayTime": 1.2}),
        spoon_step, napkin_step, wipe_step,
        step("Win", "SendMessageOneTime", {"myMessage": msg(p[VICTORY], "Victory")})])
    component(spoon, "DragItem")["finEvent"] = [call(spoon_step, "GoOn")]
    component(napkin, "DragItem")["finEvent"] = [call(napkin_step, "GoOn")]
    component(wipe, "DragWithFloatValue2")["finMsg"] = msg(wipe_step, "GoOn")
    templates = obj(ids, "Templates", {}, children=[pop])
    # Deep enough a green to read on the grass (by more than 3:1).
    title = obj(ids, "Title", at(0, 320, 600, 80), localized_text(WORDS["picnic"], 52, [0.2, 0.4, 0.15, 1]))
    # The fruits over the later steps' tools: one let go on the cloth or the spoon lies on top, where a
    # finger finds it again.
    room = [
        obj(ids, "Grass", full(), [image(color=[0.7, 0.9, 0.6, 1], ray=False)]),
        obj(ids, "Blanket", at(60, -20, 1000, 560), [image("Art/blanket", [1, 0.95, 0.95, 1], ray=False)]),
        title, bear, bowl, plate, basket, path] + corners + [spoon, napkin, cloth, wipe_hint, wipe_tip] + fruit_objs + bubbles
    extra = [progress_bar(), wipe_steps, wipe, steps, templates]
    return shell(p, room, extra, [particle_manager(p[CANVAS])])


def write(name, scene):
    write_json(os.path.join(SCENES, name + ".json"), stamped({**scene, "objects": path_ids(scene["objects"])}))


if __name__ == "__main__":
    write("Bath", bath())
    write("Picnic", picnic())
