#!/usr/bin/env python3
"""Writes the scene files of the bath and picnic levels ("Bath", "Picnic"):

    python3 tools/scenegen/make_toolkit_levels.py

The camera, canvas, guide, mark effect, done mark and victory view are taken from "Level1", so the
levels look and end like it; the play objects are laid out here, above the band a bottom banner takes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, Ids, at, call, full, image, localized_text, msg, path_ids, ref, stamped, write_json  # noqa: E402
from pieces import done_mark, shared  # noqa: E402

# The words a child reads, each shown in the current language: (Chinese, English).
WORDS = {"bath": ("给小鸭洗澡", "Bath time"), "picnic": ("小熊野餐", "The bear's picnic")}


def obj(i, name, rect=None, comps=None, children=None, active=True):
    """An object numbered by hand: the references below name these numbers (write() turns them into
    paths)."""
    o = {"id": i, "name": name, "rect": rect if rect is not None else {}}
    if not active:
        o["active"] = False
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def step(i, name, kind, fields=None):
    return obj(i, name, {}, [{kind: fields or {}}])


# The pieces taken from Level1, by their ids there (their paths).
CAMERA, CANVAS, MARK, MARK_EFFECT, GUIDE, VICTORY = (
    "Main Camera", "Canvas", "Canvas/Room/Mark", "Canvas/MarkEffect", "Canvas/Guide", "Canvas/Victory")


def level1_parts():
    """A level's pieces (pieces.py), numbered past the ids of this file."""
    camera, canvas, (mark_effect, guide, victory) = shared()
    return {CAMERA: camera, CANVAS: canvas, MARK: done_mark(Ids(95000)), MARK_EFFECT: mark_effect, GUIDE: guide,
            VICTORY: victory}


def progress_bar(i):
    """The scene's bar over a slider, filled from the left (ids i .. i+3)."""
    return obj(i, "ProgressBar", at(0, 318, 540, 40), [
        image("Art/button", [0.2, 0.2, 0.35, 0.8], ray=False),
        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
        {"Slider": {"fillRect": ref(i + 2), "interactable": False}},
        {"ProgressBar": {"slider": ref(i), "IsInstance": True}}], [
        obj(i + 1, "Fill Area", full(), children=[
            obj(i + 2, "Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
                [image("Art/button", [0.45, 0.8, 1, 1], ray=False)])]),
        obj(i + 3, "Star", at(290, 0, 70, 70), [image("Art/star", [1, 0.85, 0.2, 1], ray=False)])])


def particle_manager(i):
    return obj(i, "ParticleManager", {}, [{"ParticleManager": {
        "canvas": ref(CANVAS),
        "particlePathArray": ["Particle/Star", "Particle/Sparkles"],
        "SmallSuccessPathArray": ["Particle/SmallSuccess1", "Particle/SmallSuccess2"],
        "SuccessPathArray": ["Particle/SuccessBurst"], "BigSuccessPathArray": ["Particle/BigSuccess1"]}}])


def sparkle(i, name="Sparkle"):
    """An effect template kept hidden in the scene."""
    return obj(i, name, {}, [{"ParticleSystem": {
        "duration": 1, "looping": False, "playOnAwake": True, "startLifetime": [0.5, 0.9], "startSpeed": [1, 2.5],
        "startSize": [0.12, 0.25], "startColor": "#FFF6B0FF", "maxParticles": 40, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 14}], "shape": "Circle", "shapeRadius": 0.3,
        "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.5, 1], [1, 0]]},
        "sprite": "Particle/sparkle", "sortingOrder": 40}}], active=False)


def shell(parts, room_children, extra_canvas, extra_roots):
    canvas = parts[CANVAS]
    mark = parts[MARK]
    room = obj(100, "Room", full(), children=room_children + [mark])
    canvas["children"] = [room] + extra_canvas + [parts[MARK_EFFECT], parts[GUIDE], parts[VICTORY]]
    return {"objects": [parts[CAMERA], canvas] + extra_roots}


def bath():
    p = level1_parts()
    p[CAMERA]["components"][0]["Camera"]["backgroundColor"] = [0.82, 0.93, 1, 1]
    mud = [(-40, 30), (30, 50), (50, -10), (-20, -30), (-60, -5)]
    mud_ids = [360 + k for k in range(len(mud))]
    mud_objs = [obj(mid, "Mud%d" % k, at(x, y, 56, 56), [
        image("Art/mud", ray=False), {"CanvasGroup": {}},
        {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}},
        {"BoxCollider": {"size": [56, 56]}},
        {"TriggerActivation": {"oneTime": True, "OnTrigger": [call(mid, "Hide", "ViewItemDisplay"), call(340, "FinishCheck")]}}])
        for k, ((x, y), mid) in enumerate(zip(mud, mud_ids))]
    # The tap, the duck waiting under it and the sponge below stand in one column 390 left of the middle,
    # within a 4:3 screen (500 units each side), the duck clear of the sponge and both above the banner.
    duck = obj(330, "Duck", at(-510, 50, 150, 150), [
        image("Art/duck"), {"CanvasGroup": {}}, {"ItemDisplayAnim": {}},
        {"TweenPath": {"autoPlay": False, "relative": True, "duration": 1.2, "ease": "InOutSine",
                       "waypoints": [[0, 0.25, 0], [0, 0, 0]]}}], mud_objs)
    tub = obj(310, "Tub", at(120, -90, 460, 290), [image("Art/tub", ray=False)], [
        obj(311, "Water", at(0, 110, 300, 40), [
            {"Slider": {"fillRect": ref(313), "interactable": False, "value": 0.15}}], [
            obj(312, "Fill Area", full(), children=[
                obj(313, "Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [0, 0]},
                    [image("Art/water", ray=False)])])]),
        obj(314, "DuckSpot", at(0, 30, 100, 100), children=[
            obj(315, "Ripple", {}, [{"GuideParticleRound": {"prefab": ref(316), "interval": 0.8}}]),
            obj(316, "RippleRing", at(0, 0, 120, 120), [image("Art/ring", [0.6, 0.85, 1, 0.8], ray=False),
                                                        {"CanvasGroup": {}}], active=False)]),
        obj(317, "DuckHome", {"position": [0, 30]}, children=[duck])])
    tap = obj(320, "Tap", at(-390, 190, 160, 160), [
        image("Art/tap"),
        {"TouchBtn": {"touchTime": 3, "valueChangeEvent": [call(311, "SetValue", "Slider", arg=True)]}}])
    # A canvas of its own: the rubbing step raises it over the scene while it is held.
    sponge = obj(350, "Sponge", at(-390, -155, 150, 120), [
        image("Art/sponge"), {"CanvasGroup": {}}, {"Canvas": {}}, {"PointerReceiver": {}}, {"PointerDown": {}},
        {"UILongTimeReminder": {}}])
    rub_hint = obj(370, "RubHint", full(), [
        {"CanvasGroup": {"alpha": 0}},
        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}},
        {"XiaoShouMove": {"xiaoshou": ref(371), "point": ref(372), "m_time": 1.2}}], [
        obj(372, "HintPoint", at(120, -60, 10, 10)),
        obj(371, "HintHand", at(-390, -165, 96, 120), [image("Art/hand", ray=False)])])
    sponge_steps = obj(380, "SpongeSteps", {}, [
        {"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
        step(381, "ShowHint", "SendMessageOneTime", {"myMessage": msg(370, "Show", "ViewItemDisplay")}),
        step(382, "Rub", "FollowMouse", {
            "InteractiveItem": ref(350), "followStartType": "ClickStart", "NotCancel": True,
            "isTriggerCheck": True, "targetTriggers": [ref(m) for m in mud_ids], "triggerSound": "shua",
            "triggerEffectPrefab": ref(391), "triggerExportPoint": ref(350),
            "dragStartMsg": msg(370, "Hide", "ViewItemDisplay")})])
    scrub = obj(340, "Scrub", {}, [{"ItemDrag2Trigger": {
        "StartBtn": ref(400), "Hand": ref(380), "GoodsArray": [ref(m) for m in mud_ids]}}])
    cheer = obj(385, "Cheer", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}],
                [step(386, "Hooray", "UIItemSound", {"soundName": "hecai"})])
    steps = obj(400, "Steps", at(0, 0, 10, 10), [{"UIInteractiveManager": {
        "effectWhenFinish": True, "MarkWhenFinish": True, "mark": ref(MARK), "ShakeWhenDisable2": False}}], [
        step(401, "Hello", "UIItemSound", {"soundName": "chuxian"}),
        step(402, "TubIn", "MoveOutScreen", {"InteractiveItem": ref(310), "direction": "Right", "isOut": False}),
        step(403, "TapWater", "ClickOneTime", {"InteractiveItem": ref(320), "clickEvent": msg(330, "AnimPlay"),
                                               "guideInfo": {"guideType": "Click", "clickTran": ref(320)}}),
        step(404, "DuckPops", "DelayOneTime", {"delayTime": 1}),
        # A tap hint stays until pressed; the tap is done with, so its hint goes.
        step(415, "HintsOff", "SendMessageOneTime", {"myMessage": msg(GUIDE, "End")}),
        step(405, "DuckIn", "DragOneTime", {"InteractiveItem": ref(330), "targetPosGO": ref(314)}),
        step(406, "Scrub", "CallExternalMethod", {"messageInfo": msg(380, "Play")}),
        step(407, "Shine", "ParticleDisplay", {"InteractiveItem": ref(330), "prefab": ref(390)}),
        step(408, "SpongeAway", "UIItemFade", {"InteractiveItem": ref(350)}),
        step(409, "DuckSettles", "UIPosReset", {"InteractiveItem": ref(330)}),
        step(410, "DuckBobs", "PathMove", {"InteractiveItem": ref(330)}),
        step(411, "Hooray", "ItemRelay", {"endItem": ref(380), "startItem": ref(385)}),
        step(412, "Pause", "UIItemScale"),
        step(413, "TubOut", "MoveOutScreen", {"InteractiveItem": ref(310), "direction": "Right"}),
        step(414, "Win", "SendMessageOneTime", {"myMessage": msg(VICTORY, "Victory")})])
    templates = obj(389, "Templates", {}, children=[sparkle(390), sparkle(391, "Bubbles")])
    title = obj(395, "Title", at(0, 250, 600, 80), localized_text(WORDS["bath"], 52, [0.25, 0.45, 0.75, 1]))
    room = [
        obj(301, "Wall", full(), [image(color=[0.8, 0.92, 1, 1], ray=False)]),
        obj(302, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 260]},
            [image(color=[0.72, 0.85, 0.95, 1], ray=False)]),
        title, tub, tap, sponge, rub_hint]
    extra = [progress_bar(420), sponge_steps, scrub, cheer, steps, templates]
    return shell(p, room, extra, [particle_manager(430)])


def picnic():
    p = level1_parts()
    p[CAMERA]["components"][0]["Camera"]["backgroundColor"] = [0.85, 0.95, 0.8, 1]
    # Everything the child handles lies within 490 units of the middle, so it stays on a 4:3 screen.
    fruits = [("Apple", "Art/apple", (-420, 200)), ("Grape", "Art/grape", (-420, 40)),
              ("Honey", "Art/honey", (-420, -120)), ("Carrot", "Art/carrot", (-270, -160))]
    # A canvas of its own: the carrying step raises it over the scene while it is held.
    carried = [{"Canvas": {}}, {"PointerReceiver": {}}]
    fruit_objs = [obj(520 + k, name, at(x, y, 120, 120), [image(sprite), {"CanvasGroup": {}}] + carried)
                  for k, (name, sprite, (x, y)) in enumerate(fruits)]
    fruit_steps = [step(612 + k, "Carry" + name, "FollowMouse", {
        "InteractiveItem": ref(520 + k), "followStartType": "ClickStart", "NotCancel": True, "targetPosGOArray": [ref(512), ref(511)],
        "actionMessage": msg(510, "AddItem"), "actionOneTimeDestory": True})
        for k, (name, _, _) in enumerate(fruits)]
    basket = obj(510, "Basket", at(-120, 60, 260, 195), [
        image("Art/basket"), {"CanvasGroup": {}},
        {"ItemInventory": {"itemCountMax": 4, "displayArray": [ref(513), ref(514)],
                           "fullEvent": [call(540, "Show", "ItemDisplayAnim3")]}},
        {"ItemDisplayAnim2": {"movePath": ref(515)}}], [
        obj(511, "Inside", at(0, 0, 200, 100)),
        obj(512, "Mouth", at(0, 70, 180, 60)),
        obj(513, "Lower", at(0, 40, 200, 70), children=[
            obj(516, "A", at(-50, 0, 80, 80), [image("Art/apple", ray=False)]),
            obj(517, "G", at(40, 0, 80, 80), [image("Art/grape", ray=False)])]),
        obj(514, "Upper", at(0, 80, 200, 70), children=[
            obj(518, "H", at(-40, 0, 80, 80), [image("Art/honey", ray=False)]),
            obj(519, "C", at(50, 0, 80, 80), [image("Art/carrot", ray=False)])])])
    path = obj(515, "BasketPath", {}, [{"UIMovePath": {"moveTran": ref(510), "posArray": [ref(508), ref(509)],
                                                       "UniformSpeed": False, "timeArray": [0, 1]}}], [
        obj(508, "From", {"position": [-900, 60]}), obj(509, "To", {"position": [-120, 60]})])
    plate = obj(540, "Plate", at(240, -40, 220, 220), [
        image("Art/plate"), {"CanvasGroup": {}}, {"ItemDisplayAnim3": {"scaleEndValue": 1}}], [
        obj(541, "Crumbs", at(0, 10, 180, 90), [image("Art/crumbs", ray=False), {"CanvasGroup": {}},
                                               {"BoxCollider": {"size": [180, 90]}}, {"TriggerActivation": {}}]),
        obj(542, "Shine", at(0, 10, 160, 160), [image("Art/star", [1, 1, 0.7, 0.8], ray=False),
                                               {"CanvasGroup": {"alpha": 0}}])])
    bowl = obj(550, "Bowl", at(110, 210, 130, 130), [
        image("Art/honey_bowl"), {"CanvasGroup": {}},
        {"ItemDisplayAnimWithGuide": {"defAlpha": 1, "xuXian": ref(551)}}], [
        obj(551, "Dashes", at(0, 0, 170, 170), [image("Art/dashes", [1, 0.55, 0.2, 1], ray=False),
                                                {"CanvasGroup": {"alpha": 0}}])])
    spoon = obj(560, "Spoon", at(430, -140, 80, 160), [
        {"DragItem": {"UIIcon": ref(561), "DragImage": ref(562),
                      "finEvent": [call(617, "GoOn")]}},
        {"DragItemTrigger1Time": {"triggerPos": ref(550), "triggerEvent": [call(550, "AnimPlay", "ItemDisplayAnimWithGuide")]}},
        {"DragItemSound": {"soundName": "doudou"}}, {"CanvasGroup": {}}], [
        obj(561, "Icon", full(), [image("Art/spoon")]),
        obj(562, "DragPicture", full(), [image("Art/spoon", ray=False)]),
        obj(563, "Trigger", {}, [{"ItemActionTrigger2": {
            "targetTrans": [ref(550)], "distance": 80,
            "triggerEvent": [call(560, "Action", "DragItemTrigger1Time"), call(550, "HideGuide")]}}])])
    bear = obj(570, "Bear", at(340, 160, 220, 210), [image("Art/bear"), {"DragItemAnimLauncher": {}},
                                                     {"DragItemRub": {"displayTran": ref(571)}}], [
        obj(571, "Cheeks", at(0, -20, 120, 60), [image("Art/circle", [1, 0.6, 0.6, 0.35], ray=False)])])
    napkin = obj(580, "Napkin", at(425, 5, 110, 90), [
        {"DragItem": {"UIIcon": ref(581), "DragImage": ref(582), "finEvent": [call(618, "GoOn")]}},
        {"DragItemAnimReceiver": {}}, {"DragItemGuide": {}}, {"DragItemSound": {"soundName": "doudou"}},
        {"DragItemRangeArea": {"leftTop": ref(591), "rightBottom": ref(592)}}, {"CanvasGroup": {}}], [
        obj(581, "Icon", full(), [image("Art/napkin")]),
        obj(582, "DragPicture", full(), [image("Art/napkin", ray=False)]),
        obj(583, "Trigger", {}, [{"ItemActionTrigger": {
            "targetTrans": [ref(570)], "distance": 90, "triggerEvent": [call(570, "AnimPlay", "DragItemRub")]}}])])
    cloth = obj(600, "Cloth", at(20, -170, 120, 90), [image("Art/sponge", [0.7, 0.9, 1, 1]), {"CanvasGroup": {}}] + carried)
    wipe_hint = obj(601, "WipeHint", at(240, -40, 240, 240), [
        image("Art/ring", [1, 1, 1, 0.8], ray=False), {"CanvasGroup": {"alpha": 0}},
        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}}])
    wipe_tip = obj(602, "WipeTip", at(375, -40, 60, 60), [image("Art/arrow", [1, 0.5, 0.3, 1], ray=False)])
    wipe_steps = obj(590, "WipeSteps", {}, [{"UIInteractiveManager": {"AutoPlayFirst": False, "ShakeWhenDisable2": False}}], [
        step(593, "Wiping", "FollowMouse", {
            "InteractiveItem": ref(600), "followStartType": "ClickStart", "NotCancel": True, "isTriggerCheck": True,
            "targetTriggers": [ref(541)], "InTriggerMessage": msg(594, "FloatValueAdd"), "triggerSound": "shua"}),
        step(595, "Hold", "DelayOneTime", {"delayTime": 100})])
    wipe = obj(594, "Wipe", {}, [{"DragWithFloatValue2": {
        "UI": ref(590), "DragItem": ref(590), "targetPos": ref(541), "displayItems": [ref(542)], "hideItems": [ref(541)],
        "guideView": ref(601), "guideUI": ref(602), "finMsg": msg(619, "GoOn")}}])
    corners = [obj(591, "BlanketTopLeft", {"position": [-600, 330]}), obj(592, "BlanketBottomRight", {"position": [620, -330]})]
    # The first bubble keeps clear of the title's words, in either language.
    bubbles = [obj(630 + k, "Bubble%d" % k, at(x, y, 90, 90), [
        image("Art/circle", [0.75, 0.9, 1, 0.7]), {"CanvasGroup": {}},
        {"ClickBoom": {"effectPrefab": ref(639), "soundName": "chuxian"}}])
        for k, (x, y) in enumerate([(-270, 240), (385, 320), (-420, 320)])]
    steps = obj(610, "Steps", at(0, 0, 10, 10), [{"UIInteractiveManager": {
        "effectWhenFinish": True, "MarkWhenFinish": True, "mark": ref(MARK), "ShakeWhenDisable2": False}}], [
        step(611, "BasketIn", "SendMessageOneTime", {"myMessage": msg(510, "Show", "ItemDisplayAnim2")}),
        step(616, "BasketArrives", "DelayOneTime", {"delayTime": 1.2})] + fruit_steps[:0] + fruit_steps + [
        step(620, "PlateShows", "DelayOneTime", {"delayTime": 1.2}),
        step(617, "Spoon", "CallExternalMethod", {"messageInfo": msg(560, "Play", "DragItemTrigger1Time")}),
        step(618, "Napkin", "CallExternalMethod", {"messageInfo": msg(580, "Play", "DragItem")}),
        step(619, "Wiping", "CallExternalMethod", {"messageInfo": msg(594, "Play")}),
        step(621, "Win", "SendMessageOneTime", {"myMessage": msg(VICTORY, "Victory")})])
    templates = obj(638, "Templates", {}, children=[sparkle(639, "Pop")])
    # Deep enough a green to read on the grass (by more than 3:1).
    title = obj(605, "Title", at(0, 320, 600, 80), localized_text(WORDS["picnic"], 52, [0.2, 0.4, 0.15, 1]))
    # The fruits over the later steps' tools: one let go on the cloth or the spoon lies on top, where a
    # finger finds it again.
    room = [
        obj(501, "Grass", full(), [image(color=[0.7, 0.9, 0.6, 1], ray=False)]),
        obj(502, "Blanket", at(60, -20, 1000, 560), [image("Art/blanket", [1, 0.95, 0.95, 1], ray=False)]),
        title, bear, bowl, plate, basket, path] + corners + [spoon, napkin, cloth, wipe_hint, wipe_tip] + fruit_objs + bubbles
    extra = [progress_bar(650), wipe_steps, wipe, steps, templates]
    return shell(p, room, extra, [particle_manager(660)])


def write(name, scene):
    write_json(os.path.join(SCENES, name + ".json"), stamped({**scene, "objects": path_ids(scene["objects"])}))


if __name__ == "__main__":
    write("Bath", bath())
    write("Picnic", picnic())
