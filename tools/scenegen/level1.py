#!/usr/bin/env python3
"""Writes "Level1", the first level of the map: the bear's room, where the child drags the apple, the
carrot and the honey from the shelf to the bear, after the opening dialogue and comic, and then sees
the report card and the victory view back to the map:

    python3 tools/scenegen/level1.py

What the child taps and reads stays on the narrowest landscape screen (4:3: 1000 of 750 units
wide), clear of the shell's column at the right edge and of the banner band (the bottom 150 units).
The shell's pack (back key, Like, more-games, the video-locked stickers, the no-video notice) comes
from pieces.py's builder, which Level2 shares; the victory view, drawn over everything else
of the level (tools carried on top, stickers left on the screen), is the one the other levels take
(common.shared()). References name objects by their path in this file (to("Canvas/Room/Bear")):
each object's id is its path."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, SCENES, at_path, image, localize, obj, path_ids, stamped, write_json  # noqa: E402
from pieces import NOTICE_ORDER, guide, mark_effect, own_canvas, particle_manager, report_card, victory  # noqa: E402
from pieces import level_pack  # noqa: E402

NAME = "Level1"
# The words a child reads, by object path: (Chinese, English).
WORDS = {
    "Canvas/Room/Title": ("把好吃的喂给小熊", "Feed the bear"),
    "Canvas/Room/Praise/Word": ("好吃！", "Yummy!"),
}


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


def canvas(ids):
    win = victory(ids)
    return obj(ids, "Canvas", {}, [{"Canvas": {"renderMode": "Camera", "worldCamera": to("Main Camera")}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}], [
        room(ids),
        mark_effect(ids),
        # Here the arrow shows the bear, whose face fills its picture: it stands over the bear's head,
        # pointing down at it from 180 above the spot, never over its eyes and mouth. The levels that take
        # the guide show other things, with the arrow on the spot.
        guide(ids, (0.5, -1.9)),
        dialogue(ids),
        obj(ids, "Transition", {}, [{"BlackViewTransition": {"canvasOld": to("Canvas/Dialogue"), "canvasNew": to("Canvas/Room"), "afterOpenMsg": {"TargetGO": to("Canvas/Room/Apple"), "MessageName": "Play", "ComponentName": "DragItem"}}}]),
        comic(ids),
        report_card(ids, win),
        win,
        particle_manager(ids, ["Particle/音乐1S", "Particle/Star", "Particle/Sparkles"], "Particles"),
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
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(doc["objects"])}))


if __name__ == "__main__":
    main()
