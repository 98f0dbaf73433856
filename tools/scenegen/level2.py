#!/usr/bin/env python3
"""Writes "Level2", the second level of the map: the bear's toys lie about the room and the child
drops the ball, the duck and the blocks into the toy box against the clock, after a slide show, then
takes a photo and sees the victory view back to the map:

    python3 tools/scenegen/level2.py

What the child taps and reads stays on the narrowest landscape screen (4:3: 1000 of 750 units
wide), clear of the shell's column at the right edge and of the banner band (the bottom 150 units);
on a notched screen the pieces at the side edges step in, out of the notch's strips. The shell's pack
comes from pieces.py's builder, as Level1's does. The dress-up scenes and the pet house's photo
room copy its end (victory view, photo mode, preview, capture). References name objects by their
path in this file (to("Canvas/ToyBox")): each object's id is its path."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, SCENES, at_path, image, localize, obj, path_ids, stamped, write_json  # noqa: E402
from pieces import NOTICE_ORDER, guide, mark_effect, own_canvas, particle_manager, photo_mode, victory  # noqa: E402
from pieces import level_pack  # noqa: E402

NAME = "Level2"
# The words a child reads, by object path: (Chinese, English). The slide show's captions are the
# projector's texts and englishTexts, typed in the current language.
WORDS = {
    "Canvas/Title": ("把玩具放进箱子", "Tidy up the toys"),
    "Canvas/Praise/Word": ("真棒！", "Great!"),
    "Canvas/CountDown/Numbers/Go/Label": ("开始", "Go"),
    "Canvas/Projector/Skip/Label": ("跳过", "Skip"),
}


def to(path, **more):
    """A reference to the object at that path of the scene (its id once written)."""
    return dict({"ref": path}, **more)


def main_camera(ids):
    return {"id": ids(), "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {"backgroundColor": [0.9, 0.95, 1, 1]}}]}


def window(ids):
    # The rainbow the cloud brings rises in the window's sky behind the cloud, hidden until it is tapped.
    return obj(ids, "Window", {"position": [-355, 190], "size": [220, 160]}, [image("Art/panel", [0.7, 0.88, 1, 1], ray=False)], [
        obj(ids, "Glow", {"size": [200, 130]}, [image("Art/circle", [1, 0.95, 0.6, 1], ray=False), {"CanvasGroup": {"blocksRaycasts": False}}, {"Canvas_Animi": {"isDOFade": True, "m_time": 1.2}}]),
        obj(ids, "Rainbow", {"position": [0, -6], "size": [196, 101]}, [image("Art/rainbow", ray=False), {"CanvasGroup": {"blocksRaycasts": False}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}}]),
        obj(ids, "Cloud", {"position": [10, 10], "size": [150, 75]}, [image("Art/cloud"), {"Button": {"onClick": [{"target": to("Canvas/Window/Rainbow"), "method": "Show", "component": "ViewItemDisplay"}]}}, {"Click_Animi": {}}]),
    ])


def clock(ids):
    return obj(ids, "Clock", {"position": [-175, 205], "size": [140, 140]}, [image("Art/clock", ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {}}, {"ClockCtrl": {"rotate1": to("Canvas/Clock/LongHand"), "rotate2": to("Canvas/Clock/ShortHand")}}], [
        obj(ids, "LongHand", {"pivot": [0.5, 0.08], "size": [10, 62]}, [image("Art/clockhand", [0.3, 0.2, 0.15, 1], ray=False)], [
            obj(ids, "Tip", {"position": [0, 60], "size": [22, 22]}, [image("Art/star", [1, 0.8, 0.2, 1], ray=False), {"BlenderAnim": {"UnRotateSlot": to("Canvas/Clock/LongHand/Tip")}}]),
        ]),
        obj(ids, "ShortHand", {"pivot": [0.5, 0.08], "size": [14, 44]}, [image("Art/clockhand", [0.6, 0.35, 0.2, 1], ray=False)]),
    ])


def think(ids):
    return obj(ids, "Think", {"position": [-15, 215], "size": [150, 100]}, [{"xiangfakuangRand": {"index": 2, "time": 3}}], [
        obj(ids, "Bubble", {"size": [170, 100]}, [image("Art/cloud", ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}]),
        obj(ids, "Toys", {"size": [0, 0]}, None, [
            obj(ids, "Ball", {"size": [64, 64]}, [image("Art/ball", ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}]),
            obj(ids, "Duck", {"size": [64, 64]}, [image("Art/duck", ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}]),
        ]),
        obj(ids, "Bricks", {"size": [0, 0]}, None, [
            obj(ids, "Blocks", {"size": [64, 64]}, [image("Art/blocks", ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}]),
        ]),
    ])


def bubbles(ids):
    # What rises from the toy box are soap bubbles, round and clear as the picnic's, not empty speech
    # bubbles.
    return obj(ids, "Bubbles", {"position": [215, 110], "size": [0, 0]}, None, [
        obj(ids, "Bubble0", {"position": [-40, 0], "size": [54, 54]}, [image("Art/circle", [0.75, 0.9, 1, 0.7], ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}, {"RanomMove": {"speed": 14}}]),
        obj(ids, "Bubble1", {"position": [10, 0], "size": [54, 54]}, [image("Art/circle", [0.75, 0.9, 1, 0.7], ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}, {"RanomMove": {"speed": 20}}]),
        obj(ids, "Bubble2", {"position": [60, 0], "size": [54, 54]}, [image("Art/circle", [0.75, 0.9, 1, 0.7], ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}, {"RanomMove": {"speed": 11}}]),
    ])


def twinkle(ids):
    return obj(ids, "Twinkle", {"position": [-255, -20], "size": [300, 60]}, [{"LoopDisplayItem": {"time": 0.4}}], [
        obj(ids, "Star0", {"position": [-100, 0], "size": [40, 40]}, [image("Art/star", [1, 0.9, 0.4, 1], ray=False)]),
        obj(ids, "Star1", {"position": [0, 0], "size": [40, 40]}, [image("Art/star", [1, 0.9, 0.4, 1], ray=False)]),
        obj(ids, "Star2", {"position": [100, 0], "size": [40, 40]}, [image("Art/star", [1, 0.9, 0.4, 1], ray=False)]),
    ])


def praise(ids):
    return obj(ids, "Praise", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"WordFlowEffect": {"MoveItem": to("Canvas/Praise/Word"), "startPos": to("Canvas/Praise/From"), "endPos": to("Canvas/Praise/To"), "soundName": "good"}}], [
        obj(ids, "Word", {"position": [215, 175], "size": [260, 70]}, [{"Text": {"text": "真棒！", "fontSize": 56, "alignment": "MiddleCenter", "color": [0.85, 0.28, 0.22, 1], "raycastTarget": False}}, {"CanvasGroup": {"alpha": 0}}]),
        obj(ids, "From", {"position": [215, 175]}),
        obj(ids, "To", {"position": [215, 225]}),
    ])


def steps(ids):
    return obj(ids, "Steps", {"size": [10, 10]}, [{"UIInteractiveManager": {"AutoPlayFirst": True, "effectWhenFinish": True, "MarkWhenFinish": True, "mark": to("Canvas/Mark"), "ShakeWhenDisable2": False}}], [
        obj(ids, "Step1", {}, [{"UIInteractiveItem": {}}]),
        obj(ids, "Step2", {}, [{"UIInteractiveItem": {}}]),
        obj(ids, "Step3", {}, [{"UIInteractiveItem": {}}]),
    ])


def ball(ids):
    return obj(ids, "Ball", {"position": [-405, -105], "size": [140, 140]}, [{"DragItem": {"UIIcon": to("Canvas/Ball/Icon"), "DragImage": to("Canvas/Ball/DragPicture"), "AutoPlay": False, "ChildActionStartEvent": [{"target": to("Canvas/Ball"), "method": "HideGuideLoop"}], "finEvent": [{"target": to("Canvas/Steps/Step1"), "method": "NextStep"}, {"target": to("Canvas/Ball"), "method": "Hide", "component": "ViewItemDisplay"}, {"target": to("Canvas/Duck"), "method": "Play", "component": "DragItem"}, {"target": to("Canvas/Duck"), "method": "ShowGuideLoop"}]}}, {"DragItemAnimReceiver": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}], [
        obj(ids, "Icon", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/ball")]),
        obj(ids, "DragPicture", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [40, 40]}, [image("Art/ball", ray=False)]),
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"targetTrans": [to("Canvas/ToyBox")], "distance": 160, "triggerEvent": [{"target": to("Canvas/ToyBox"), "method": "PlayOneTime"}, {"target": to("Canvas/Praise"), "method": "Play"}]}}]),
    ])


def duck(ids):
    return obj(ids, "Duck", {"position": [-255, -105], "size": [140, 140]}, [{"DragItem": {"UIIcon": to("Canvas/Duck/Icon"), "DragImage": to("Canvas/Duck/DragPicture"), "AutoPlay": False, "ChildActionStartEvent": [{"target": to("Canvas/Duck"), "method": "HideGuideLoop"}], "finEvent": [{"target": to("Canvas/Steps/Step2"), "method": "NextStep"}, {"target": to("Canvas/Duck"), "method": "Hide", "component": "ViewItemDisplay"}, {"target": to("Canvas/Blocks"), "method": "Play", "component": "DragItem"}, {"target": to("Canvas/Blocks"), "method": "ShowGuideLoop"}]}}, {"DragItemAnimReceiver": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}], [
        obj(ids, "Icon", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/duck")]),
        obj(ids, "DragPicture", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [40, 40]}, [image("Art/duck", ray=False)]),
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"targetTrans": [to("Canvas/ToyBox")], "distance": 160, "triggerEvent": [{"target": to("Canvas/ToyBox"), "method": "PlayOneTime"}, {"target": to("Canvas/Praise"), "method": "Play"}]}}]),
    ])


def blocks(ids):
    return obj(ids, "Blocks", {"position": [-105, -105], "size": [140, 140]}, [{"DragItem": {"UIIcon": to("Canvas/Blocks/Icon"), "DragImage": to("Canvas/Blocks/DragPicture"), "AutoPlay": False, "ChildActionStartEvent": [{"target": to("Canvas/Blocks"), "method": "HideGuideLoop"}], "finEvent": [{"target": to("Canvas/Steps/Step3"), "method": "NextStep"}, {"target": to("Canvas/Blocks"), "method": "Hide", "component": "ViewItemDisplay"}, {"target": to("Canvas/Victory"), "method": "VictoryWithSrceenShotModel"}, {"target": to("Canvas/TopBar/Timer"), "method": "Stop", "component": "CountDown2"}, {"target": to("Canvas/TopBar/Coins"), "method": "CoinAdd", "arg": 3}, {"target": to("Canvas/TopBar/Board"), "method": "ToNum", "arg": 30}]}}, {"DragItemAnimReceiver": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}], [
        obj(ids, "Icon", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/blocks")]),
        obj(ids, "DragPicture", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [40, 40]}, [image("Art/blocks", ray=False)]),
        obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"targetTrans": [to("Canvas/ToyBox")], "distance": 160, "triggerEvent": [{"target": to("Canvas/ToyBox"), "method": "PlayOneTime"}, {"target": to("Canvas/Praise"), "method": "Play"}]}}]),
    ])


# A digit's wheel is as wide as its digit, the two side by side: the board reads as one number ("00"),
# not as two zeros apart.
DIGIT_W = 30


def digit_wheel(ids, name, x):
    """One of the scoreboard's digits: a strip of 0 to 9 and 0 again, 55 apart, rolled behind a mask."""
    return obj(ids, name, {"position": [x, 0], "size": [DIGIT_W, 55]}, [{"RectMask": {}}, {"ScoreboardItem": {"contentRect": to("Canvas/TopBar/Board/" + name + "/Strip")}}], [
        obj(ids, "Strip", {"size": [DIGIT_W, 55]}, None, [
            obj(ids, str(i % 10), {"position": [0, -55 * i], "size": [DIGIT_W, 55]}, [{"Text": {"text": str(i % 10), "fontSize": 46, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}])
            for i in range(11)
        ]),
    ])


def top_bar(ids):
    return obj(ids, "TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 110]}, [{"LiuHaiSuoJin": {}}], [
        obj(ids, "Timer", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [90, 0], "size": [140, 86]}, [image("Art/panel", [1, 0.97, 0.85, 1], ray=False), {"CountDown2": {"timeTxt": to("Canvas/TopBar/Timer/Time")}}, {"UIMargin": {"direction": "Left"}}], [
            obj(ids, "Time", {"size": [140, 80]}, [{"Text": {"text": "60", "fontSize": 54, "alignment": "MiddleCenter", "color": [0.85, 0.35, 0.25, 1], "raycastTarget": False}}]),
        ]),
        # On a notched screen the timer steps in from the edge; the scoreboard beside it steps with it, or
        # it would cover the timer's digits.
        obj(ids, "Board", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [235, 0], "size": [130, 86]}, [image("Art/panel", [0.72, 0.86, 1, 1], ray=False), {"Scoreboard": {"scoreboardItem0": to("Canvas/TopBar/Board/Units"), "scoreboardItem1": to("Canvas/TopBar/Board/Tens")}}, {"UIMargin": {"direction": "Left"}}], [
            digit_wheel(ids, "Tens", -DIGIT_W / 2),
            digit_wheel(ids, "Units", DIGIT_W / 2),
        ]),
        obj(ids, "Coins", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "position": [-232, 0], "size": [170, 86]}, [image("Art/panel", [1, 0.95, 0.8, 1], ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {"HideAtStart": False, "ShowAtStart": True, "SoundDelayTime": -1}}, {"GoldCoinManager": {"display": to("Canvas/TopBar/Coins"), "coinCount": to("Canvas/TopBar/Coins/Count"), "displayView": to("Canvas/TopBar/Coins")}}], [
            obj(ids, "Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [40, 0], "size": [64, 64]}, [image("Art/coin", ray=False)]),
            obj(ids, "Count", {"position": [28, 0], "size": [110, 80]}, [{"Text": {"text": "0", "fontSize": 50, "alignment": "MiddleCenter", "color": [0.6, 0.38, 0.05, 1], "raycastTarget": False}}]),
        ]),
    ])


def coin_flight(ids):
    return obj(ids, "CoinFlight", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"MarkDisplayEffect2": {"prefab": to("Canvas/CoinFlight/Templates/FlyingCoin"), "screenCenterPos": to("Canvas/CoinFlight/Centre")}}], [
        obj(ids, "Templates", {}, None, [
            obj(ids, "FlyingCoin", {"size": [70, 70]}, [image("Art/coin", ray=False)]),
        ], active=False),
        obj(ids, "Centre", {}),
    ])


def count_down(ids):
    return obj(ids, "CountDown", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True, "SoundDelayTime": -1}}, {"CountDown": {"itemDisplayInOrder": {"displayTranParent": to("Canvas/CountDown/Numbers"), "displayAnimType": "Scale"}, "finishEvent": [{"target": to("Canvas/Ball"), "method": "Play", "component": "DragItem"}, {"target": to("Canvas/Ball"), "method": "ShowGuideLoop"}, {"target": to("Canvas/TopBar/Timer"), "method": "Play", "component": "CountDown2"}, {"target": to("Canvas/Clock"), "method": "Play", "component": "ClockCtrl"}, {"target": to("Canvas/CountDown"), "method": "Hide", "component": "ViewItemDisplay"}]}}], [
        obj(ids, "Numbers", {"position": [0, 40]}, None, [
            obj(ids, "3", {"size": [260, 260]}, [image("Art/circle", [0.95, 0.4, 0.35, 1], ray=False), {"CanvasGroup": {}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "3", "fontSize": 130, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
            obj(ids, "2", {"size": [260, 260]}, [image("Art/circle", [0.85, 0.42, 0.08, 1], ray=False), {"CanvasGroup": {}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "2", "fontSize": 130, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
            obj(ids, "1", {"size": [260, 260]}, [image("Art/circle", [0.2, 0.45, 0.85, 1], ray=False), {"CanvasGroup": {}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "1", "fontSize": 130, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
            obj(ids, "Go", {"size": [260, 260]}, [image("Art/circle", [0.2, 0.6, 0.22, 1], ray=False), {"CanvasGroup": {}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "开始", "fontSize": 100, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
        ]),
    ])


def projector(ids):
    return obj(ids, "Projector", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True, "SoundDelayTime": -1}}, {"SlideProjector": {"content": to("Canvas/Projector/Strip"), "items": [to("Canvas/Projector/Strip/Slide1"), to("Canvas/Projector/Strip/Slide2"), to("Canvas/Projector/Strip/Slide3")], "texts": ["小熊的玩具撒了一地！", "一分钟内收拾好吧！", "收拾好就有金币哦！"], "englishTexts": ["Toys everywhere!", "Tidy up in one minute!", "Tidy up, win coins!"], "durationTimes": [2, 2, 2], "messageTxt": to("Canvas/Projector/CaptionBar/Caption"), "finMsg": {"TargetGO": to("Canvas/CountDown"), "MessageName": "Play"}}}], [
        obj(ids, "Screen", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.16, 0.15, 0.22, 1])]),
        # The cards stand low enough that the Skip button in the corner stays clear of them on a 4:3
        # screen, and high enough to leave the caption bar its own space.
        obj(ids, "Strip", {"position": [0, 80]}, None, [
            obj(ids, "Slide1", {"position": [1334, 0], "size": [800, 340]}, [image("Art/panel", [1, 0.97, 0.88, 1], ray=False)], [
                obj(ids, "Bear", {"position": [-180, -20], "size": [260, 260]}, [image("Art/bear", ray=False)]),
                obj(ids, "Ball", {"position": [120, -90], "size": [120, 120]}, [image("Art/ball", ray=False)]),
                obj(ids, "Duck", {"position": [230, 40], "size": [110, 110]}, [image("Art/duck", ray=False)]),
                obj(ids, "Blocks", {"position": [60, 60], "size": [110, 110]}, [image("Art/blocks", ray=False)]),
            ]),
            obj(ids, "Slide2", {"position": [2668, 0], "size": [800, 340]}, [image("Art/panel", [1, 0.97, 0.88, 1], ray=False)], [
                obj(ids, "Clock", {"position": [0, 0], "size": [300, 300]}, [image("Art/clock", ray=False)]),
            ]),
            obj(ids, "Slide3", {"position": [4002, 0], "size": [800, 340]}, [image("Art/panel", [1, 0.97, 0.88, 1], ray=False)], [
                obj(ids, "Toybox", {"position": [-120, -10], "size": [280, 280]}, [image("Art/toybox", ray=False)]),
                obj(ids, "Coin", {"position": [170, 40], "size": [120, 120]}, [image("Art/coin", ray=False)]),
                obj(ids, "Coin", {"position": [230, -60], "size": [100, 100]}, [image("Art/coin", ray=False)]),
            ]),
        ]),
        obj(ids, "CaptionBar", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [0, 215], "size": [940, 100]}, [image("Art/panel", [1, 1, 1, 0.92], ray=False)], [
            obj(ids, "Caption", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -10]}, [{"Text": {"text": "", "fontSize": 36, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
        ]),
        obj(ids, "Skip", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-130, -70], "size": [200, 90]}, [image("Art/button", [0.85, 0.42, 0.08, 1]), {"Button": {"onClick": [{"target": to("Canvas/Projector"), "method": "Skip"}]}}, {"UIMargin": {"direction": "Right"}}], [
            obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "跳过", "fontSize": 34, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
        ]),
    ])


def canvas(ids, panel, view):
    return obj(ids, "Canvas", {}, [{"Canvas": {"renderMode": "Camera", "worldCamera": to("Main Camera")}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}], [
        obj(ids, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 310]}, [image(color=[0.87, 0.7, 0.5, 1], ray=False), {"UIScaleWithScreen": {}}]),
        obj(ids, "Rug", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [215, 200], "size": [470, 120]}, [image("Art/circle", [0.95, 0.55, 0.55, 0.8], ray=False), {"Scale_animi": {"speeds": 0.03, "m_time": 1.5}}]),
        window(ids),
        clock(ids),
        obj(ids, "ToyBox", {"position": [215, 20], "size": [320, 300]}, [image("Art/toybox"), {"DragItemAnimLauncher": {}}, {"UIJumpAnim": {"autoStart": False, "isLoop": False, "jumpPower": 40, "durationMin": 0.5, "durationMax": 0.5, "startLiZiPrefab": {"asset": "Particle/SmallSuccess1"}}}]),
        think(ids),
        bubbles(ids),
        # The title between the top bar's counters, in two lines where the screen is narrow, drawn over
        # the bubbles that rise from the box.
        obj(ids, "Title", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [-8, 0], "size": [-640, 110]}, [{"Text": {"text": "把玩具放进箱子", "fontSize": 40, "alignment": "MiddleCenter", "color": [0.45, 0.28, 0.2, 1], "raycastTarget": False}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}, {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}]),
        # Whole on a 4:3 screen (1000 wide), its rounded left end clear of the edge, the ball within it.
        obj(ids, "Shelf", {"position": [-245, -115], "size": [480, 150]}, [image("Art/panel", [0.7, 0.48, 0.3, 1], ray=False)]),
        twinkle(ids),
        praise(ids),
        steps(ids),
        obj(ids, "Mark", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-90, -80], "size": [110, 110]}, [image("Art/tick", ray=False)]),
        ball(ids),
        duck(ids),
        blocks(ids),
        top_bar(ids),
        obj(ids, "NotchShade", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [64, 0]}, [image(color=[0.2, 0.15, 0.1, 0.35], ray=False), {"BangScreenView2": {}}]),
        coin_flight(ids),
        mark_effect(ids),
        guide(ids),
        count_down(ids),
        projector(ids),
        panel,
        victory(ids),
        view,
        particle_manager(ids, ["Particle/音乐1S", "Particle/Star", "Particle/Sparkles"], "Particles"),
    ])


def opening(ids):
    return {"id": ids(), "name": "Opening", "components": [{"MyGameStart": {"myMessage": {"TargetGO": to("Canvas/Projector"), "MessageName": "Play"}, "delayTime": 0.5}}]}


def scene(ids=None):
    """The scene's objects, numbered by ids (a counter of common.py) and referring to each other by path."""
    ids = ids or Ids()
    panel, view, shot = photo_mode(ids)
    doc = {"objects": [main_camera(ids), canvas(ids, panel, view), opening(ids), shot]}
    level_pack(Ids(31000), doc)
    # The no-video notice dims the level, its toys and count-down included, but not the victory view.
    own_canvas(at_path(doc["objects"], "Canvas/ShellPack/MissRewardView"), NOTICE_ORDER)
    for path, words in WORDS.items():
        localize(at_path(doc["objects"], path), words)
    return doc


def main():
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(scene()["objects"])}))


if __name__ == "__main__":
    main()
