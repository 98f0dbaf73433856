#!/usr/bin/env python3
"""Writes "Level1", the first level of the map: the bear's room, where the child drags the apple, the
carrot and the honey from the shelf to the bear, after the opening dialogue and comic, and then sees
the report card and the victory view back to the map:

    python3 tools/scenegen/level1.py

What the child taps and reads stays on the narrowest landscape screen (4:3: 1000 of 750 units
wide), clear of the shell's column at the right edge and of the banner band (the bottom 150 units).
The shell's pack (back key, Like, more-games, the video-locked stickers, the no-video notice) comes
from shell_buttons.py's builder, which Level2 shares; the victory view, drawn over everything else
of the level (tools carried on top, stickers left on the screen), is the one the other levels take
(common.shared()). References name objects by their path in this file (to("Canvas/Room/Bear")):
each object's id is its path."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, SCENES, at_path, image, localize, obj, path_ids, stamped, write_json  # noqa: E402
from shell_buttons import level_pack  # noqa: E402

NAME = "Level1"
# The victory view's words, Level2's too and those of every level that takes this view.
VICTORY_WORDS = {
    "Canvas/Victory/group_1_Scale/Panel/Words": ("太棒了！", "Well done!"),
    "Canvas/Victory/group_1_Scale/Panel/NextBtn/Label": ("下一步", "Next"),
}
# The victory view is drawn over the sticker (88) and arrow (90) canvases a carried tool gets; the
# shell's no-video notice dims the level, but not the victory view.
VICTORY_ORDER = 100
NOTICE_ORDER = 95
# The words a child reads, by object path: (Chinese, English).
WORDS = {
    "Canvas/Room/Title": ("把好吃的喂给小熊", "Feed the bear"),
    "Canvas/Room/Praise/Word": ("好吃！", "Yummy!"),
    "Canvas/ReportCard/group_1_Scale/Card/Heading": ("成绩单", "Report card"),
    **{"Canvas/ReportCard/group_1_Scale/Card/Row%d/Name" % k: w for k, w in enumerate([
        ("小兔", "Bunny"), ("小猫", "Kitty"), ("小狗", "Puppy"), ("小鸭", "Duckling"), ("小猪", "Piggy"),
        ("小熊", "Little Bear")])},
    **VICTORY_WORDS,
}


def own_canvas(o, order):
    """A canvas of the object's own, drawn at order over the level, taking its own taps."""
    o["components"] = [c for c in o["components"] if "Canvas" not in c and "PointerReceiver" not in c]
    o["components"] += [{"Canvas": {"overrideSorting": True, "sortingOrder": order}}, {"PointerReceiver": {}}]


def to(path, **more):
    """A reference to the object at that path of the scene (its id once written)."""
    return dict({"ref": path}, **more)


def main_camera(ids):
    return {"id": ids(), "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {"backgroundColor": [1, 0.94, 0.82, 1]}}]}


def room(ids):
    return obj(ids, "Room", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, None, [
        obj(ids, "Floor", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 310]}, [image(color=[0.87, 0.7, 0.5, 1], ray=False), {"UIScaleWithScreen": {}}]),
        obj(ids, "Rug", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [215, 200], "size": [470, 120]}, [image("Art/circle", [0.95, 0.55, 0.55, 0.8], ray=False)]),
        obj(ids, "Window", {"position": [-355, 190], "size": [220, 160]}, [image("Art/panel", [0.7, 0.88, 1, 1], ray=False)], [
            obj(ids, "Cloud", {"position": [10, 10], "size": [150, 75]}, [image("Art/cloud", ray=False)]),
            obj(ids, "Drips", {"position": [0, -70], "size": [200, 20]}, [{"ShuiZhuMove": {"time": 1.6}}], [
                obj(ids, "Drop0", {"position": [-60, 0], "size": [14, 18]}, [image("Art/circle", [0.45, 0.7, 1, 1], ray=False), {"CanvasGroup": {"alpha": 0.7, "blocksRaycasts": False}}]),
                obj(ids, "Drop1", {"position": [10, 0], "size": [14, 18]}, [image("Art/circle", [0.45, 0.7, 1, 1], ray=False), {"CanvasGroup": {"alpha": 0.7, "blocksRaycasts": False}}]),
                obj(ids, "Drop2", {"position": [70, 0], "size": [14, 18]}, [image("Art/circle", [0.45, 0.7, 1, 1], ray=False), {"CanvasGroup": {"alpha": 0.7, "blocksRaycasts": False}}]),
            ]),
            obj(ids, "Rain", {"position": [0, 0], "size": [0, 0]}, [{"LinYuShuiZhuAnim": {"moveItem": to("Canvas/Room/Window/Rain/Streaks")}}], [
                obj(ids, "Streaks", {"size": [200, 120]}, [{"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}], [
                    obj(ids, "Streak0", {"position": [-40, 0], "size": [6, 60]}, [image(color=[0.9, 0.95, 1, 0.8], ray=False)]),
                    obj(ids, "Streak1", {"position": [40, 0], "size": [6, 60]}, [image(color=[0.9, 0.95, 1, 0.8], ray=False)]),
                ]),
            ]),
        ]),
        obj(ids, "Title", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 110]}, [{"Text": {"text": "把好吃的喂给小熊", "fontSize": 48, "alignment": "MiddleCenter", "color": [0.45, 0.28, 0.2, 1], "raycastTarget": False}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False}}, {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}]),
        obj(ids, "Bear", {"position": [215, 20], "size": [320, 300]}, [image("Art/bear"), {"DragItemAnimLauncher": {}}, {"UIJumpAnim": {"autoStart": False, "isLoop": False, "jumpPower": 40, "durationMin": 0.5, "durationMax": 0.5, "startLiZiPrefab": {"asset": "Particle/SmallSuccess1"}}}], [
            obj(ids, "Lids", {"position": [3, -2], "size": [0, 0]}, [{"AwakeStartPos": {}}], [
                obj(ids, "LidL", {"position": [-45, 5], "size": [34, 34]}, [image("Art/circle", [0.67, 0.45, 0.28, 1], ray=False, type="Filled", fillMethod="Vertical", fillOrigin=1, fillAmount=0), {"EyeWinkAnim": {"eyelid": to("Canvas/Room/Bear/Lids/LidL")}}]),
                obj(ids, "LidR", {"position": [45, 5], "size": [34, 34]}, [image("Art/circle", [0.67, 0.45, 0.28, 1], ray=False, type="Filled", fillMethod="Vertical", fillOrigin=1, fillAmount=0), {"EyeWinkAnim": {"eyelid": to("Canvas/Room/Bear/Lids/LidR")}}]),
            ]),
        ]),
        obj(ids, "Shelf", {"position": [-255, -115], "size": [500, 150]}, [image("Art/panel", [0.7, 0.48, 0.3, 1], ray=False)]),
        obj(ids, "Plant", {"position": [35, -150], "size": [110, 130]}, [image("Art/circle", [0.35, 0.7, 0.35, 1], ray=False), {"CharacterSampleAnim_idle": {"sizeMin": 0.97, "sizeMax": 1.04, "timeMin": 1.5, "timeMax": 2.5}}]),
        obj(ids, "Balloon", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "position": [-80, 160], "size": [90, 110]}, [image("Art/circle", [0.95, 0.35, 0.4, 1], ray=False), {"Animi": {"m_time": 1.2}}], [
            obj(ids, "String", {"position": [0, -85], "size": [4, 70]}, [image(color=[0.5, 0.4, 0.35, 1], ray=False)]),
        ]),
        obj(ids, "Praise", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"WordFlowEffect": {"MoveItem": to("Canvas/Room/Praise/Word"), "startPos": to("Canvas/Room/Praise/From"), "endPos": to("Canvas/Room/Praise/To"), "soundName": "good"}}], [
            obj(ids, "Word", {"position": [215, 175], "size": [260, 70]}, [{"Text": {"text": "好吃！", "fontSize": 56, "alignment": "MiddleCenter", "color": [0.85, 0.28, 0.22, 1], "raycastTarget": False}}, {"CanvasGroup": {"alpha": 0}}]),
            obj(ids, "From", {"position": [215, 175]}),
            obj(ids, "To", {"position": [215, 225]}),
        ]),
        obj(ids, "Steps", {"size": [10, 10]}, [{"UIInteractiveManager": {"AutoPlayFirst": True, "effectWhenFinish": True, "MarkWhenFinish": True, "mark": to("Canvas/Room/Mark"), "ShakeWhenDisable2": False}}], [
            obj(ids, "Step1", {}, [{"UIInteractiveItem": {}}]),
            obj(ids, "Step2", {}, [{"UIInteractiveItem": {}}]),
            obj(ids, "Step3", {}, [{"UIInteractiveItem": {}}]),
        ]),
        obj(ids, "Mark", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-90, -80], "size": [110, 110]}, [image("Art/tick", ray=False)]),
        obj(ids, "Trails", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}),
        obj(ids, "Apple", {"position": [-405, -105], "size": [140, 140]}, [{"DragItem": {"UIIcon": to("Canvas/Room/Apple/Icon"), "DragImage": to("Canvas/Room/Apple/DragPicture"), "AutoPlay": False, "ChildActionStartEvent": [{"target": to("Canvas/Room/Apple"), "method": "HideGuideLoop"}], "finEvent": [{"target": to("Canvas/Room/Steps/Step1"), "method": "NextStep"}, {"target": to("Canvas/Room/Apple"), "method": "Hide", "component": "ViewItemDisplay"}, {"target": to("Canvas/Room/Carrot"), "method": "Play", "component": "DragItem"}, {"target": to("Canvas/Room/Carrot"), "method": "ShowGuideLoop"}]}}, {"DragItemAnimReceiver": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}], [
            obj(ids, "Icon", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/apple")]),
            obj(ids, "DragPicture", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [40, 40]}, [image("Art/apple", ray=False), {"MySpriteTail": {"tailParent": to("Canvas/Room/Trails")}}]),
            obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"targetTrans": [to("Canvas/Room/Bear")], "distance": 160, "triggerEvent": [{"target": to("Canvas/Room/Bear"), "method": "PlayOneTime"}, {"target": to("Canvas/Room/Praise"), "method": "Play"}]}}]),
        ]),
        obj(ids, "Carrot", {"position": [-255, -105], "size": [140, 140]}, [{"DragItem": {"UIIcon": to("Canvas/Room/Carrot/Icon"), "DragImage": to("Canvas/Room/Carrot/DragPicture"), "AutoPlay": False, "ChildActionStartEvent": [{"target": to("Canvas/Room/Carrot"), "method": "HideGuideLoop"}], "finEvent": [{"target": to("Canvas/Room/Steps/Step2"), "method": "NextStep"}, {"target": to("Canvas/Room/Carrot"), "method": "Hide", "component": "ViewItemDisplay"}, {"target": to("Canvas/Room/Honey"), "method": "Play", "component": "DragItem"}, {"target": to("Canvas/Room/Honey"), "method": "ShowGuideLoop"}]}}, {"DragItemAnimReceiver": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}], [
            obj(ids, "Icon", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/carrot")]),
            obj(ids, "DragPicture", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [40, 40]}, [image("Art/carrot", ray=False), {"MySpriteTail": {"tailParent": to("Canvas/Room/Trails")}}]),
            obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"targetTrans": [to("Canvas/Room/Bear")], "distance": 160, "triggerEvent": [{"target": to("Canvas/Room/Bear"), "method": "PlayOneTime"}, {"target": to("Canvas/Room/Praise"), "method": "Play"}]}}]),
        ]),
        obj(ids, "Honey", {"position": [-105, -105], "size": [140, 140]}, [{"DragItem": {"UIIcon": to("Canvas/Room/Honey/Icon"), "DragImage": to("Canvas/Room/Honey/DragPicture"), "AutoPlay": False, "ChildActionStartEvent": [{"target": to("Canvas/Room/Honey"), "method": "HideGuideLoop"}], "finEvent": [{"target": to("Canvas/Room/Steps/Step3"), "method": "NextStep"}, {"target": to("Canvas/Room/Honey"), "method": "Hide", "component": "ViewItemDisplay"}, {"target": to("Canvas/Comic"), "method": "Play", "component": "ComicShow"}]}}, {"DragItemAnimReceiver": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale", "HideAtStart": False}}], [
            obj(ids, "Icon", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/honey")]),
            obj(ids, "DragPicture", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [40, 40]}, [image("Art/honey", ray=False), {"MySpriteTail": {"tailParent": to("Canvas/Room/Trails")}}]),
            obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"targetTrans": [to("Canvas/Room/Bear")], "distance": 160, "triggerEvent": [{"target": to("Canvas/Room/Bear"), "method": "PlayOneTime"}, {"target": to("Canvas/Room/Praise"), "method": "Play"}]}}]),
        ]),
        obj(ids, "FirstHint", {}, [{"MyGameStart": {"myMessage": {"TargetGO": to("Canvas/Room/Apple"), "MessageName": "ShowGuideLoop"}, "delayTime": 0.5}}]),
    ], active=False)


def mark_effect(ids):
    return obj(ids, "MarkEffect", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"MarkDisplayEffect": {"prefab": to("Canvas/MarkEffect/Templates/FlyingStar"), "screenCenterPos": to("Canvas/MarkEffect/Centre")}}], [
        obj(ids, "Templates", {}, None, [
            obj(ids, "FlyingStar", {"size": [70, 70]}, [image("Art/star", [1, 0.85, 0.2, 1], ray=False)], [
                obj(ids, "Spin", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"UIRotate": {"AutoStart": True}}]),
            ]),
        ], active=False),
        obj(ids, "Centre", {}),
    ])


def guide(ids):
    return obj(ids, "Guide", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Guide": {"hand": to("Canvas/Guide/Hand"), "finger": to("Canvas/Guide/Hand/Finger"), "circle": to("Canvas/Guide/Circle"), "ClickPosition": to("Canvas/Guide/ClickPosition"), "arrow": to("Canvas/Guide/Arrow"), "arrowLeft": to("Canvas/Guide/ArrowLeft"), "particleCircle": to("Canvas/Guide/ParticleCircle")}}], [
        obj(ids, "Circle", {"size": [110, 110]}, [image("Art/ring", [1, 1, 1, 0.8], ray=False)]),
        obj(ids, "ClickPosition", {"size": [140, 140]}),
        obj(ids, "Arrow", {"pivot": [0.5, 0], "size": [70, 94]}, [image("Art/arrow", [1, 0.45, 0.3, 1], ray=False)]),
        obj(ids, "ArrowLeft", {"size": [94, 70]}, [image("Art/arrow", [1, 0.6, 0.3, 1], ray=False), {"CanvasGroup": {"alpha": 0}}]),
        obj(ids, "ParticleCircle", {"size": [110, 110]}, [image("Art/circle", [1, 0.9, 0.3, 0.45], ray=False)], active=False),
        obj(ids, "Hand", {"pivot": [0.4, 0.95], "size": [96, 120]}, [image("Art/hand", ray=False)], [
            obj(ids, "Finger", {"pivot": [0.5, 0], "position": [0, 40], "size": [20, 40]}),
        ]),
    ])


def dialogue(ids):
    return obj(ids, "Dialogue", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CanvasGroup": {}}, {"PlotDialogueDisplayCreater": {"finMsg": {"TargetGO": to("Canvas/Transition"), "MessageName": "Play"}, "characters": [to("Canvas/Dialogue/CBear"), to("Canvas/Dialogue/CBunny")], "texts": [to("Canvas/Dialogue/T1"), to("Canvas/Dialogue/T2"), to("Canvas/Dialogue/T3")], "bgs": [to("Canvas/Dialogue/BG")], "nextBtn": to("Canvas/Dialogue/nextBtn")}}], [
        obj(ids, "BG", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.78, 0.92, 1, 1], ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}}], [
            obj(ids, "Hill", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 300]}, [image("Art/hill", [0.55, 0.82, 0.45, 1], ray=False)]),
            obj(ids, "Sun", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-105, -90], "size": [130, 130]}, [image("Art/sun", ray=False)]),
        ]),
        obj(ids, "CBear", {"position": [-300, -60], "size": [300, 282]}, [image("Art/bear", ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Move", "SoundDelayTime": -1}}]),
        obj(ids, "CBunny", {"position": [300, -60], "size": [272, 272]}, [image("Art/bunny", ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Move", "SoundDelayTime": -1}}]),
        obj(ids, "T1", {"position": [150, 165], "size": [440, 170]}, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}}], [
            obj(ids, "Shape", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "scale": [-1, 1, 1]}, [image("Art/bubble", ray=False)]),
            obj(ids, "Words", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 16], "size": [-50, -60]}, [{"Text": {"text": "小熊，你怎么啦？", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}, {"MyLocalizationTextItem": {"chineseValue": "小熊，你怎么啦？", "englishValue": "Little Bear, what's wrong?"}}]),
        ]),
        obj(ids, "T2", {"position": [-150, 165], "size": [440, 170]}, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}}], [
            obj(ids, "Shape", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/bubble", ray=False)]),
            obj(ids, "Words", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 16], "size": [-50, -60]}, [{"Text": {"text": "我的肚子饿得咕咕叫！", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}, {"MyLocalizationTextItem": {"chineseValue": "我的肚子饿得咕咕叫！", "englishValue": "My tummy is rumbling!"}}]),
        ]),
        obj(ids, "T3", {"position": [150, 165], "size": [440, 170]}, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}}], [
            obj(ids, "Shape", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "scale": [-1, 1, 1]}, [image("Art/bubble", ray=False)]),
            obj(ids, "Words", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 16], "size": [-50, -60]}, [{"Text": {"text": "我们一起喂小熊吧！", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}, {"MyLocalizationTextItem": {"chineseValue": "我们一起喂小熊吧！", "englishValue": "Let's feed Little Bear!"}}]),
        ]),
        obj(ids, "nextBtn", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[1, 1, 1, 0]), {"Button": {}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "FadeFast", "SoundDelayTime": -1}}]),
    ])


def comic(ids):
    return obj(ids, "Comic", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"ComicShow": {"finMsg": {"TargetGO": to("Canvas/ReportCard"), "MessageName": "Play"}, "wenZiView": to("Canvas/Comic/Caption"), "wenZiViewCloseBtn": to("Canvas/Comic/nextBtn")}}], [
        obj(ids, "Backdrop", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.12, 0.1, 0.2, 0.75], ray=False)]),
        obj(ids, "Picture", {"position": [0, 105], "size": [700, 420]}, [image("Art/panel", [1, 0.96, 0.86, 1], ray=False)], [
            obj(ids, "Bear", {"position": [-140, -10], "size": [300, 280]}, [image("Art/bear", ray=False)]),
            obj(ids, "Honey", {"position": [150, -90], "size": [170, 170]}, [image("Art/honey", ray=False)]),
            obj(ids, "Apple", {"position": [170, 80], "size": [110, 110]}, [image("Art/apple", ray=False)]),
            obj(ids, "Carrot", {"position": [280, -10], "size": [110, 110]}, [image("Art/carrot", ray=False)]),
        ]),
        obj(ids, "Caption", {"position": [0, -165], "size": [760, 100]}, [image("Art/panel", [1, 1, 1, 1], ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {"SoundDelayTime": -1}}], [
            obj(ids, "Words", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -20]}, [{"Text": {"text": "小熊吃得饱饱的，真开心！", "fontSize": 40, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}, {"MyLocalizationTextItem": {"chineseValue": "小熊吃得饱饱的，真开心！", "englishValue": "Little Bear is full and happy!"}}]),
        ]),
        obj(ids, "nextBtn", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[1, 1, 1, 0]), {"Button": {}}]),
    ])


def report_card(ids):
    return obj(ids, "ReportCard", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"ViewDisplay": {}}, {"MyScreenShowCtrl": {"BeforeShowMsg": {"TargetGO": to("Canvas/ReportCard/group_1_Scale/Card"), "MessageName": "Play2"}, "AfterHideMsg": {"TargetGO": to("Canvas/Victory"), "MessageName": "Victory"}}}], [
        obj(ids, "group_0_Fade", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, None, [
            obj(ids, "Dim", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.1, 0.1, 0.25, 0.5])]),
        ]),
        obj(ids, "group_1_Scale", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, None, [
            obj(ids, "Card", {"size": [600, 580], "position": [0, 70]}, [image("Art/panel", [1, 0.99, 0.94, 1], ray=False), {"ChengJiDanCtrl": {"items": [to("Canvas/ReportCard/group_1_Scale/Card/Row0"), to("Canvas/ReportCard/group_1_Scale/Card/Row1"), to("Canvas/ReportCard/group_1_Scale/Card/Row2"), to("Canvas/ReportCard/group_1_Scale/Card/Row3"), to("Canvas/ReportCard/group_1_Scale/Card/Row4"), to("Canvas/ReportCard/group_1_Scale/Card/Row5")], "Rankings": [to("Canvas/ReportCard/group_1_Scale/Card/Row0/Rank"), to("Canvas/ReportCard/group_1_Scale/Card/Row1/Rank"), to("Canvas/ReportCard/group_1_Scale/Card/Row2/Rank"), to("Canvas/ReportCard/group_1_Scale/Card/Row3/Rank"), to("Canvas/ReportCard/group_1_Scale/Card/Row4/Rank"), to("Canvas/ReportCard/group_1_Scale/Card/Row5/Rank")], "scoreTxt": to("Canvas/ReportCard/group_1_Scale/Card/Score"), "liZiArray": [to("Canvas/ReportCard/group_1_Scale/Card/Sparkle0"), to("Canvas/ReportCard/group_1_Scale/Card/Sparkle1")], "finEvent": [{"target": to("Canvas/ReportCard"), "method": "End", "component": "MyScreenShowCtrl"}]}}], [
                obj(ids, "Heading", {"position": [0, 240.8], "size": [560, 70]}, [{"Text": {"text": "成绩单", "fontSize": 44, "alignment": "MiddleCenter", "color": [0.85, 0.4, 0.3, 1], "raycastTarget": False}}]),
                obj(ids, "Score", {"position": [0, 176.3], "size": [400, 80]}, [{"Text": {"text": "1000", "fontSize": 64, "alignment": "MiddleCenter", "color": [0.75, 0.4, 0, 1], "raycastTarget": False}}]),
                obj(ids, "Row0", {"position": [0, 103.2], "size": [520, 58]}, [image("Art/panel", [1, 0.85, 0.9, 1], ray=False)], [
                    obj(ids, "Rank", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [45, 0], "size": [70, 58]}, [{"Text": {"text": "1", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.7, 0.3, 0.1, 1], "raycastTarget": False}}]),
                    obj(ids, "Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [120, 0], "size": [52, 52]}, [image("Art/circle", [0.7, 0.75, 0.9, 1], ray=False)]),
                    obj(ids, "Name", {"position": [40, 0], "size": [300, 58]}, [{"Text": {"text": "小兔", "fontSize": 32, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "Row1", {"position": [0, 46.4], "size": [520, 58]}, [image("Art/panel", [1, 0.93, 0.75, 1], ray=False)], [
                    obj(ids, "Rank", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [45, 0], "size": [70, 58]}, [{"Text": {"text": "2", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.7, 0.3, 0.1, 1], "raycastTarget": False}}]),
                    obj(ids, "Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [120, 0], "size": [52, 52]}, [image("Art/circle", [0.7, 0.75, 0.9, 1], ray=False)]),
                    obj(ids, "Name", {"position": [40, 0], "size": [300, 58]}, [{"Text": {"text": "小猫", "fontSize": 32, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "Row2", {"position": [0, -10.3], "size": [520, 58]}, [image("Art/panel", [0.85, 0.93, 1, 1], ray=False)], [
                    obj(ids, "Rank", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [45, 0], "size": [70, 58]}, [{"Text": {"text": "3", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.7, 0.3, 0.1, 1], "raycastTarget": False}}]),
                    obj(ids, "Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [120, 0], "size": [52, 52]}, [image("Art/circle", [0.7, 0.75, 0.9, 1], ray=False)]),
                    obj(ids, "Name", {"position": [40, 0], "size": [300, 58]}, [{"Text": {"text": "小狗", "fontSize": 32, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "Row3", {"position": [0, -67.1], "size": [520, 58]}, [image("Art/panel", [1, 0.97, 0.7, 1], ray=False)], [
                    obj(ids, "Rank", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [45, 0], "size": [70, 58]}, [{"Text": {"text": "4", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.7, 0.3, 0.1, 1], "raycastTarget": False}}]),
                    obj(ids, "Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [120, 0], "size": [52, 52]}, [image("Art/circle", [0.7, 0.75, 0.9, 1], ray=False)]),
                    obj(ids, "Name", {"position": [40, 0], "size": [300, 58]}, [{"Text": {"text": "小鸭", "fontSize": 32, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "Row4", {"position": [0, -123.8], "size": [520, 58]}, [image("Art/panel", [1, 0.85, 0.85, 1], ray=False)], [
                    obj(ids, "Rank", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [45, 0], "size": [70, 58]}, [{"Text": {"text": "5", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.7, 0.3, 0.1, 1], "raycastTarget": False}}]),
                    obj(ids, "Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [120, 0], "size": [52, 52]}, [image("Art/circle", [0.7, 0.75, 0.9, 1], ray=False)]),
                    obj(ids, "Name", {"position": [40, 0], "size": [300, 58]}, [{"Text": {"text": "小猪", "fontSize": 32, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "Row5", {"position": [0, -180.6], "size": [520, 58]}, [image("Art/panel", [0.8, 0.95, 0.75, 1], ray=False)], [
                    obj(ids, "Rank", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [45, 0], "size": [70, 58]}, [{"Text": {"text": "6", "fontSize": 38, "alignment": "MiddleCenter", "color": [0.7, 0.3, 0.1, 1], "raycastTarget": False}}]),
                    obj(ids, "Icon", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [120, 0], "size": [52, 52]}, [image("Art/bear", ray=False)]),
                    obj(ids, "Name", {"position": [40, 0], "size": [300, 58]}, [{"Text": {"text": "小熊", "fontSize": 32, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "Sparkle0", {"position": [-220, 215.0]}, [{"ParticleSystem": {"duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [1.2, 2], "startSpeed": [3, 6], "startSize": [0.2, 0.45], "startRotation": [0, 360], "startColor": "#FFD54AFF", "maxParticles": 64, "rateOverTime": 0, "bursts": [{"time": 0, "count": 30}], "shape": "Point", "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.7, 1], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 0.6], [0.2, 1], [1, 0.5]]}, "sprite": "Particle/star", "sortingOrder": 60, "gravityModifier": 0.6}}], active=False),
                obj(ids, "Sparkle1", {"position": [220, 215.0]}, [{"ParticleSystem": {"duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [1.2, 2], "startSpeed": [3, 6], "startSize": [0.2, 0.45], "startRotation": [0, 360], "startColor": "#FF8AB4FF", "maxParticles": 64, "rateOverTime": 0, "bursts": [{"time": 0, "count": 30}], "shape": "Point", "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.7, 1], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 0.6], [0.2, 1], [1, 0.5]]}, "sprite": "Particle/star", "sortingOrder": 60, "gravityModifier": 0.6}}], active=False),
            ]),
        ]),
    ])


def particles(ids):
    """The level's particle manager: the music notes, stars and sparkles, and the cheers by size."""
    return obj(ids, "Particles", {}, [{"ParticleManager": {"particlePathArray": ["Particle/音乐1S", "Particle/Star", "Particle/Sparkles"], "SmallSuccessPathArray": ["Particle/SmallSuccess1", "Particle/SmallSuccess2"], "SuccessPathArray": ["Particle/SuccessBurst"], "BigSuccessPathArray": ["Particle/BigSuccess1"]}}])


def victory(ids):
    return obj(ids, "Victory", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"ViewDisplay": {}}, {"DisplayWithSS": {"IsSameDisplay": False}}, {"VictoryView": {"particles": [to("Canvas/Victory/Confetti0"), to("Canvas/Victory/Confetti1"), to("Canvas/Victory/Confetti2")], "nextSceneName": "Map", "nextBtn": to("Canvas/Victory/group_1_Scale/Panel/NextBtn")}}, {"Canvas": {"overrideSorting": True, "sortingOrder": 100}}, {"PointerReceiver": {}}], [
        obj(ids, "group_0_Fade", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, None, [
            obj(ids, "Dim", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.1, 0.1, 0.25, 0.45])]),
        ]),
        obj(ids, "group_1_Scale", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, None, [
            obj(ids, "Panel", {"size": [640, 440]}, [image("Art/panel", [1, 0.98, 0.9, 1])], [
                obj(ids, "Stars", {"position": [0, 150], "size": [360, 120]}, None, [
                    obj(ids, "Star0", {"position": [-120, -10], "size": [90, 90]}, [image("Art/star", [1, 0.8, 0.2, 1], ray=False), {"UIScaleAnim": {"scaleMin": [0.9, 0.9, 1], "scaleMax": [1.1, 1.1, 1]}}]),
                    obj(ids, "Star1", {"position": [0, 10], "size": [120, 120]}, [image("Art/star", [1, 0.8, 0.2, 1], ray=False), {"UIScaleAnim": {"scaleMin": [0.9, 0.9, 1], "scaleMax": [1.1, 1.1, 1]}}]),
                    obj(ids, "Star2", {"position": [120, -10], "size": [90, 90]}, [image("Art/star", [1, 0.8, 0.2, 1], ray=False), {"UIScaleAnim": {"scaleMin": [0.9, 0.9, 1], "scaleMax": [1.1, 1.1, 1]}}]),
                ]),
                obj(ids, "Bear", {"position": [-190, -30], "size": [170, 170]}, [image("Art/bear", ray=False)]),
                obj(ids, "Words", {"position": [80, 10], "size": [380, 110]}, [{"Text": {"text": "太棒了！", "fontSize": 50, "alignment": "MiddleCenter", "color": [0.9, 0.4, 0.3, 1], "raycastTarget": False}}]),
                obj(ids, "NextBtn", {"position": [80, -130], "size": [280, 120]}, [image("Art/button", [0.2, 0.6, 0.22, 1]), {"Button": {}}, {"MyButtonClickAnim": {}}], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "下一步", "fontSize": 46, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ]),
            ]),
        ]),
        obj(ids, "Confetti0", {"position": [-300, 200]}, [{"ParticleSystem": {"duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [1.2, 2], "startSpeed": [3, 6], "startSize": [0.2, 0.45], "startRotation": [0, 360], "startColor": "#FFD54AFF", "maxParticles": 64, "rateOverTime": 0, "bursts": [{"time": 0, "count": 30}], "shape": "Point", "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.7, 1], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 0.6], [0.2, 1], [1, 0.5]]}, "sprite": "Particle/star", "sortingOrder": 40, "gravityModifier": 0.6}}], active=False),
        obj(ids, "Confetti1", {"position": [300, 200]}, [{"ParticleSystem": {"duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [1.2, 2], "startSpeed": [3, 6], "startSize": [0.2, 0.45], "startRotation": [0, 360], "startColor": "#FF8AB4FF", "maxParticles": 64, "rateOverTime": 0, "bursts": [{"time": 0, "count": 30}], "shape": "Point", "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.7, 1], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 0.6], [0.2, 1], [1, 0.5]]}, "sprite": "Particle/star", "sortingOrder": 40, "gravityModifier": 0.6}}], active=False),
        obj(ids, "Confetti2", {"position": [0, 200]}, [{"ParticleSystem": {"duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [1.2, 2], "startSpeed": [3, 6], "startSize": [0.2, 0.45], "startRotation": [0, 360], "startColor": "#8AD4FFFF", "maxParticles": 64, "rateOverTime": 0, "bursts": [{"time": 0, "count": 30}], "shape": "Point", "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.7, 1], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 0.6], [0.2, 1], [1, 0.5]]}, "sprite": "Particle/star", "sortingOrder": 40, "gravityModifier": 0.6}}], active=False),
    ])


def canvas(ids):
    return obj(ids, "Canvas", {}, [{"Canvas": {"renderMode": "Camera", "worldCamera": to("Main Camera")}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}], [
        room(ids),
        mark_effect(ids),
        guide(ids),
        dialogue(ids),
        obj(ids, "Transition", {}, [{"BlackViewTransition": {"canvasOld": to("Canvas/Dialogue"), "canvasNew": to("Canvas/Room"), "afterOpenMsg": {"TargetGO": to("Canvas/Room/Apple"), "MessageName": "Play", "ComponentName": "DragItem"}}}]),
        comic(ids),
        report_card(ids),
        victory(ids),
        particles(ids),
    ])


def opening(ids):
    return {"id": ids(), "name": "Opening", "components": [{"MyGameStart": {"myMessage": {"TargetGO": to("Canvas/Dialogue"), "MessageName": "Play"}, "delayTime": 0.5}}]}


def scene(ids=None):
    """The scene's objects, numbered by ids (a counter of common.py) and referring to each other by path."""
    ids = ids or Ids()
    doc = {"objects": [main_camera(ids), canvas(ids), opening(ids)]}
    level_pack(Ids(31000), doc)
    # The no-video notice dims the level, its toys included, but not the victory view.
    own_canvas(at_path(doc["objects"], "Canvas/ShellPack/MissRewardView"), NOTICE_ORDER)
    for path, words in WORDS.items():
        localize(at_path(doc["objects"], path), words)
    return doc


def main():
    doc = scene()
    # Here the arrow shows the bear, whose face fills its picture: it stands over the bear's head,
    # pointing down at it from 180 above the spot, never over its eyes and mouth. The levels that take
    # this level's guide (common.shared()) show other things, with the arrow on the spot.
    at_path(doc["objects"], "Canvas/Guide/Arrow")["rect"]["pivot"] = [0.5, -1.9]
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(doc["objects"])}))


if __name__ == "__main__":
    main()
