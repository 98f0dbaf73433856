#!/usr/bin/env python3
"""Writes "Start", the game's first scene: the sky, the title, the bear and the bunny, the play
button and the round detail buttons (music, help, the privacy pages), the notch shade, the edition
canvases (the Honor editions' more-games slots and their interstitial), the ad canvas, the consent,
privacy and help views, and the shell's buttons:

    python3 tools/scenegen/start.py

Nothing a child taps lies under another piece on the narrowest landscape screen (4:3: 1000 of 750
units wide), nor in the banner band (the bottom 150 units). The shell's buttons, dialogs and privacy
notes come from pieces.py's builders, which the map and the levels share; the words from
WORDS. References name objects by their path in this file (to("Canvas/Bear")): each object's id is
its path."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, SCENES, at_path, image, localize, obj, path_ids, stamped, write_json  # noqa: E402
from pieces import start_shell  # noqa: E402

NAME = "Start"
# The words by object path: (Chinese, English[, English font size]).
WORDS = {
    "Canvas/Title/TitleText": ("欢乐小熊", "Happy Bear"),
    "Canvas/StartBtn/Label": ("开始", "Play"),
    # The round buttons' English words, longer than the Chinese, in one smaller size.
    "Canvas/Detail/group_1_Fade/MusicBtn/Label": ("音乐", "Music", 22),
    "Canvas/Detail/group_1_Fade/PrivacyTextBtn/Label": ("隐私", "Privacy", 22),
    "Canvas/Detail/group_1_Fade/ServiceBtn/Label": ("客服", "Help", 22),
    "Canvas/Detail/group_1_Fade/PrivacyPageBtn/Label": ("网页", "Website", 22),
    "Canvas/Detail/group_1_Fade/YinSiBtn/Label": ("条款", "Terms", 22),
    "PrivacyCanvas/PrivacyPolicyView/Page/content/Title": ("隐私政策", "Privacy Policy"),
    "PrivacyCanvas/PrivacyPolicyView/Page/content/Body": (
        "欢迎！我们会按《隐私政策》保护你的信息。请家长阅读后点“同意”。",
        "Welcome! Please ask a parent to read our privacy policy and tap Agree."),
    "PrivacyCanvas/PrivacyPolicyView/Page/content/LinkBtn/Label": ("《隐私政策》", "Privacy Policy"),
    "PrivacyCanvas/PrivacyPolicyView/Page/content/CancelBtn/Label": ("不同意", "Disagree"),
    "PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn/Label": ("同意", "Agree"),
    "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/Title": ("个性化推荐", "Personalised ads"),
    "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/Body": (
        "开启后，广告会更贴近你的兴趣。可以随时在“客服”里更改。",
        "With this on, ads follow your interests. You can change it any time under Help."),
    "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/SwitchButton/guan/Label": ("关", "Off"),
    "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/SwitchButton/kai/Label": ("开", "On"),
    "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView/StartButton/Label": ("开始", "Start"),
    "PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Title": ("隐私政策", "Privacy Policy"),
    "PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Title": ("隐私政策", "Privacy Policy"),
    "PrivacyCanvas/CustomerServiceCtrl/content/Title": ("客服", "Help"),
    "PrivacyCanvas/CustomerServiceCtrl/content/Body": (
        "联系我们：service@studio.example\n个性化推荐：",
        "Contact us: service@studio.example\nPersonalised ads:"),
    "PrivacyCanvas/CustomerServiceCtrl/content/SwitchBtn/guan/Label": ("关", "Off"),
    "PrivacyCanvas/CustomerServiceCtrl/content/SwitchBtn/kai/Label": ("开", "On"),
    "PrivacyCanvas/CustomerServiceCtrl/content/Close/Label": ("关闭", "Close"),
}
def to(path, **more):
    """A reference to the object at that path of the scene (its id once written)."""
    return dict({"ref": path}, **more)


def main_camera(ids):
    return {"id": ids(), "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {"backgroundColor": [0.62, 0.85, 1.0, 1]}}]}


def bang_screen_view(ids):
    return obj(ids, "BangScreenView", {"anchorMin": [0, 1], "anchorMax": [1, 1], "size": [0, 9]}, [image(color=[0.15, 0.12, 0.1, 0.5], ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}, {"BangScreenView": {"BGImg": to("NotchCanvas/BangScreenView/BG"), "lineHeight": 9}}], [
        obj(ids, "BG", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, 0]}, [image(color=[0, 0, 0, 1], ray=False)]),
    ])


def notch_canvas(ids):
    return obj(ids, "NotchCanvas", {}, [{"Canvas": {"renderMode": "Overlay", "sortingOrder": 90}}, {"CanvasScaler": {}}], [
        bang_screen_view(ids),
    ])


def tap_anywhere(ids):
    return {"id": ids(), "name": "TapAnywhere", "components": [{"FullScreenNextBtn": {"clickEvent": [{"target": to("Canvas/StarShooter"), "method": "Shot"}]}}]}


def title(ids):
    # The title between the two columns of shell buttons (pieces.py), whose top row of square
    # buttons from the left meets the round detail buttons from the right in the middle at 4:3.
    return obj(ids, "Title", {"position": [0, 190], "size": [700, 140]}, [image("Art/button", [0.86, 0.3, 0.45, 1], ray=False, type="Filled", fillMethod="Horizontal", fillAmount=0), {"TitleDisplay": {"title": to("Canvas/Title"), "effect": to("Canvas/Title/SparkleA"), "effect1": to("Canvas/Title/SparkleB"), "effect3": to("Canvas/Title/Glow3"), "effect4": to("Canvas/Title/Glow4"), "effect5": to("Canvas/Title/Glow5"), "movePos": to("Canvas/Title/TitleEnd")}}], [
        obj(ids, "TitleText", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "欢乐小熊", "fontSize": 68, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}, {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale"}}]),
        obj(ids, "SparkleA", {"position": [-351.0, 9.0], "size": [63.0, 63.0]}, [image("Art/star", [1, 0.95, 0.4, 1], ray=False)]),
        obj(ids, "SparkleB", {"position": [-351.0, 54.0], "size": [41.4, 41.4]}, [image("Art/star", [1, 1, 0.75, 1], ray=False)]),
        obj(ids, "TitleEnd", {"position": [351.0, 18.0]}),
        obj(ids, "Glow3", {"position": [-360.0, 63.0], "size": [50.4, 50.4]}, [image("Art/star", [1, 0.9, 0.3, 1], ray=False), {"UIScaleAnim": {"scaleMin": [0.8, 0.8, 1], "scaleMax": [1.2, 1.2, 1]}}], active=False),
        obj(ids, "Glow4", {"position": [369.0, 72.0], "size": [57.6, 57.6]}, [image("Art/star", [1, 0.9, 0.3, 1], ray=False), {"UIScaleAnim": {"scaleMin": [0.8, 0.8, 1], "scaleMax": [1.2, 1.2, 1]}}], active=False),
        obj(ids, "Glow5", {"position": [342.0, -63.0], "size": [39.6, 39.6]}, [image("Art/star", [1, 0.9, 0.3, 1], ray=False), {"UIScaleAnim": {"scaleMin": [0.8, 0.8, 1], "scaleMax": [1.2, 1.2, 1]}}], active=False),
    ])


def bear(ids):
    # The bear and the bunny in the bottom corners above the banner band (the bottom 150 units), the
    # play button between them; on a notched screen they step in, out of the notch's strip.
    # Colours of buttons with white words are deep enough to read them (3:1 or more).
    return obj(ids, "Bear", {"anchorMin": [0, 0], "anchorMax": [0, 0], "position": [160, 290], "size": [255, 255]}, [image("Art/bear", ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale"}}, {"UIMargin": {"direction": "Left"}}], [
        obj(ids, "Eyes", {"size": [0.0, 0.0]}, [{"ZhaYan": {"m_trans": to("Canvas/Bear/Eyes/Closed"), "time": 3}}], [
            obj(ids, "EyeL", {"position": [-35.7, 4.2], "size": [30.6, 30.6]}, [image("Art/circle", ray=False)], [
                obj(ids, "Pupil", {"size": [17.0, 17.0]}, [image("Art/circle", [0.22, 0.16, 0.14, 1], ray=False), {"EyeFollowMouse": {"xMax": 6, "yMax": 5}}]),
            ]),
            obj(ids, "EyeR", {"position": [35.7, 4.2], "size": [30.6, 30.6]}, [image("Art/circle", ray=False)], [
                obj(ids, "Pupil", {"size": [17.0, 17.0]}, [image("Art/circle", [0.22, 0.16, 0.14, 1], ray=False), {"EyeFollowMouse": {"xMax": 6, "yMax": 5}}]),
            ]),
            obj(ids, "Closed", {"size": [0.0, 0.0]}, None, [
                obj(ids, "LidL", {"position": [-35.7, 4.2], "size": [34.0, 34.0]}, [image("Art/circle", [0.67, 0.45, 0.28, 1], ray=False)]),
                obj(ids, "LidR", {"position": [35.7, 4.2], "size": [34.0, 34.0]}, [image("Art/circle", [0.67, 0.45, 0.28, 1], ray=False)]),
            ], active=False),
        ]),
    ])


def start_btn(ids):
    return obj(ids, "StartBtn", {"position": [0, -130], "size": [330, 140]}, [image("Art/button", [0.2, 0.6, 0.22, 1])], [
        obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 6], "size": [0, 0]}, [{"Text": {"text": "开始", "fontSize": 60, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
    ])


def detail(ids):
    return obj(ids, "Detail", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"ViewDisplay": {}}], [
        obj(ids, "group_1_Fade", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, None, [
            # The round detail buttons in one row from the top right, 96 units each, 10 apart: music, help,
            # the website, the terms, and the privacy text (overseas only) at its inner end, so its absence
            # leaves no hole. They fade in one by one in this order, from the edge inwards, so the row
            # grows without a gap while it comes.
            obj(ids, "MusicBtn", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-68, -62], "size": [96, 96]}, [image("Art/circle", [0.85, 0.42, 0.08, 1]), {"Button": {}}, {"MusicBtnScript": {"btn": to("Canvas/Detail/group_1_Fade/MusicBtn"), "openSprite": "Art/circle", "closeSprite": "Art/ring"}}, {"UIMargin": {"direction": "Right"}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "音乐", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
            obj(ids, "ServiceBtn", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-174, -62], "size": [96, 96]}, [image("Art/circle", [0.12, 0.52, 0.45, 1]), {"Button": {}}, {"UIMargin": {"direction": "Right"}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "客服", "fontSize": 26, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
            obj(ids, "PrivacyPageBtn", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-280, -62], "size": [96, 96]}, [image("Art/circle", [0.55, 0.38, 0.78, 1]), {"Button": {}}, {"PrivacyPolicyBtn": {}}, {"UIMargin": {"direction": "Right"}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "网页", "fontSize": 26, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
            obj(ids, "YinSiBtn", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-386, -62], "size": [96, 96]}, [image("Art/circle", [0.75, 0.38, 0.28, 1]), {"Button": {}}, {"YinSiViewOpenBtn": {}}, {"UIMargin": {"direction": "Right"}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "条款", "fontSize": 26, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
            obj(ids, "PrivacyTextBtn", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-492, -62], "size": [96, 96]}, [image("Art/circle", [0.35, 0.45, 0.9, 1]), {"Button": {}}, {"UIMargin": {"direction": "Right"}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "隐私", "fontSize": 26, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
        ]),
    ])


def star_shooter(ids):
    return obj(ids, "StarShooter", {"size": [0, 0]}, [{"PrefabCreater": {"prefabs": [{"asset": "FlyingStar"}], "exports": [to("Canvas/StarShooter/LaunchLeft"), to("Canvas/StarShooter/LaunchRight")], "durationMin": 1.4, "durationMax": 2.0}}], [
        obj(ids, "LaunchLeft", {"position": [-560, -330], "rotation": [0, 0, 60], "size": [0, 0]}),
        obj(ids, "LaunchRight", {"position": [560, -330], "rotation": [0, 0, 120], "size": [0, 0]}),
    ])


def canvas(ids):
    return obj(ids, "Canvas", {}, [{"Canvas": {"renderMode": "Camera", "worldCamera": to("Main Camera")}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}], [
        obj(ids, "Sky", {"size": [1334, 750]}, [image("Art/sky", ray=False), {"UIScaleWithScreen2": {}}]),
        # A sun without a face, held to the left edge (32 units in) so no screen cuts it: the shell's
        # buttons stand over it.
        obj(ids, "Sun", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [127, 260], "size": [190, 190]}, [image("Art/sun_plain", ray=False), {"UILoopRotateAnim": {}}]),
        obj(ids, "Cloud0", {"position": [-250, 290], "size": [240.0, 120.0]}, [image("Art/cloud", [1, 1, 1, 0.95], ray=False), {"Cloud2DMoveAnim": {"durationMin": 45, "durationMax": 55}}]),
        obj(ids, "Cloud1", {"position": [300, 250], "size": [192.0, 96.0]}, [image("Art/cloud", [1, 1, 1, 0.95], ray=False), {"Cloud2DMoveAnim": {"durationMin": 35, "durationMax": 45}}]),
        obj(ids, "Cloud2", {"position": [560, 310], "size": [168.0, 84.0]}, [image("Art/cloud", [1, 1, 1, 0.95], ray=False), {"Cloud2DMoveAnim": {"durationMin": 60, "durationMax": 70}}]),
        obj(ids, "Hill0", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [-420, 0], "size": [760, 260]}, [image("Art/hill", [0.45, 0.75, 0.4, 1], ray=False)]),
        obj(ids, "Hill1", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [380, 0], "size": [860, 260]}, [image("Art/hill", [0.5, 0.8, 0.42, 1], ray=False)]),
        obj(ids, "Hill2", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [-60, 0], "size": [1000, 200]}, [image("Art/hill", [0.4, 0.7, 0.35, 1], ray=False)]),
        obj(ids, "Flower0", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [-600, 70], "size": [44, 44]}, [image("Art/star", [1, 0.55, 0.7, 1], ray=False)]),
        obj(ids, "Flower1", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [-330, 90], "size": [44, 44]}, [image("Art/star", [1, 0.65, 0.7, 1], ray=False)]),
        obj(ids, "Flower2", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [160, 70], "size": [44, 44]}, [image("Art/star", [1, 0.75, 0.7, 1], ray=False)]),
        obj(ids, "Flower3", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [470, 90], "size": [44, 44]}, [image("Art/star", [1, 0.8500000000000001, 0.7, 1], ray=False)]),
        obj(ids, "Flower4", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [620, 70], "size": [44, 44]}, [image("Art/star", [1, 0.9500000000000001, 0.7, 1], ray=False)]),
        title(ids),
        bear(ids),
        obj(ids, "Bunny", {"anchorMin": [1, 0], "anchorMax": [1, 0], "position": [-150, 285], "size": [238, 238]}, [image("Art/bunny", ray=False), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale"}}, {"UIMargin": {"direction": "Right"}}]),
        start_btn(ids),
        detail(ids),
        star_shooter(ids),
    ])


def canvas_start_honor(ids):
    return obj(ids, "Canvas_Start_Honor", {}, [{"DontDestoryGO": {}}, {"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 500}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}, {"Canvas_Start_Honor": {"moreGameViewSlot": to("Canvas_Start_Honor/MoreGameViewSlot"), "moreGameViewSlot2": to("Canvas_Start_Honor/MoreGameViewSlot2")}}], [
        obj(ids, "MoreGameViewSlot", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}),
        obj(ids, "MoreGameViewSlot2", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}),
    ])


def dh_inter_ad(ids):
    return obj(ids, "DHInterAD", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CanvasGroup": {}}, {"DHInterAD": {"moveItem": to("Canvas_Start_Honor_overseas/DHInterAD/Card"), "centerPos": to("Canvas_Start_Honor_overseas/DHInterAD/CenterPos"), "outScreenPos": to("Canvas_Start_Honor_overseas/DHInterAD/OutScreenPos"), "clickBtn": to("Canvas_Start_Honor_overseas/DHInterAD/Card/Picture"), "closeBtn": to("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"), "image": to("Canvas_Start_Honor_overseas/DHInterAD/Card/Picture")}}, image(color=[0.05, 0.05, 0.15, 0.6])], [
        obj(ids, "CenterPos", {}),
        obj(ids, "OutScreenPos", {"position": [0, -1000]}),
        obj(ids, "Card", {"position": [0, -1000], "size": [980, 600]}, [image("Art/panel", [1, 1, 1, 1])], [
            obj(ids, "Picture", {"size": [920, 520]}, [image(color=[1, 1, 1, 1]), {"Button": {}}]),
            obj(ids, "Close", {"position": [470, 280], "size": [90, 90]}, [image("Art/circle", [0.9, 0.3, 0.3, 1]), {"Button": {}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "×", "fontSize": 54, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
        ]),
    ])


def canvas_start_honor_overseas(ids):
    return obj(ids, "Canvas_Start_Honor_overseas", {}, [{"DontDestoryGO": {}}, {"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 500}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}, {"Canvas_Start_Honor_overseas": {"sceneNameList_ShowDHAD": ["level1", "level2"], "moreGameViewSlot": to("Canvas_Start_Honor_overseas/MoreGameViewSlot"), "moreGameViewSlot2": to("Canvas_Start_Honor_overseas/MoreGameViewSlot2")}}], [
        obj(ids, "MoreGameViewSlot", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}),
        obj(ids, "MoreGameViewSlot2", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}),
        dh_inter_ad(ids),
    ])


def ad_canvas(ids):
    return obj(ids, "ADCanvas", {}, [{"Canvas": {"renderMode": "Overlay"}}, {"CanvasScaler": {}}], [
        obj(ids, "MyADManager", {}, [{"MyADManager": {"aDType": "Google", "companyType": "Tavelock"}}]),
    ])


def privacy_policy_view(ids):
    return obj(ids, "PrivacyPolicyView", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"PrivacyPolicyView": {"comitBtn": to("PrivacyCanvas/PrivacyPolicyView/Page/content/ComitBtn"), "cancelBtn": to("PrivacyCanvas/PrivacyPolicyView/Page/content/CancelBtn"), "linkBtn": to("PrivacyCanvas/PrivacyPolicyView/Page/content/LinkBtn"), "kefu": to("PrivacyCanvas/CustomerServiceCtrl"), "privacyPolicyGO": to("PrivacyCanvas/PrivacyPolicyView/Page"), "content": to("PrivacyCanvas/PrivacyPolicyView/Page/content")}}], [
        obj(ids, "Page", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.05, 0.05, 0.15, 0.55])], [
            obj(ids, "content", {"position": [0, 50], "size": [900, 540]}, [image("Art/panel", [1, 0.97, 0.9, 1])], [
                obj(ids, "Title", {"position": [0, 210], "size": [800, 80]}, [{"Text": {"text": "隐私政策", "fontSize": 46, "alignment": "MiddleCenter", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                obj(ids, "Body", {"position": [0, 60], "size": [800, 200]}, [{"Text": {"text": "欢迎！我们会按《隐私政策》保护你的信息。请家长阅读后点“同意”。", "fontSize": 28, "alignment": "UpperLeft", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                obj(ids, "LinkBtn", {"position": [0, -85], "size": [360, 70]}, [image("Art/button", [0.3, 0.45, 0.9, 1]), {"Button": {}}], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "《隐私政策》", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "CancelBtn", {"position": [-200, -190], "size": [300, 100]}, [image("Art/button", [0.45, 0.45, 0.5, 1]), {"Button": {}}], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "不同意", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ]),
                obj(ids, "ComitBtn", {"position": [200, -190], "size": [300, 100]}, [image("Art/button", [0.2, 0.6, 0.22, 1]), {"Button": {}}], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "同意", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ]),
            ]),
            obj(ids, "个性化设置View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, None, [
                obj(ids, "displayView", {"position": [0, 50], "size": [900, 540]}, [image("Art/panel", [1, 0.97, 0.9, 1])], [
                    obj(ids, "Title", {"position": [0, 200], "size": [800, 80]}, [{"Text": {"text": "个性化推荐", "fontSize": 44, "alignment": "MiddleCenter", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                    obj(ids, "Body", {"position": [0, 60], "size": [800, 160]}, [{"Text": {"text": "开启后，广告会更贴近你的兴趣。可以随时在“客服”里更改。", "fontSize": 28, "alignment": "UpperLeft", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                    obj(ids, "SwitchButton", {"position": [0, -70], "size": [200, 90]}, [image("Art/button", [0.85, 0.85, 0.85, 1]), {"Button": {}}], [
                        obj(ids, "guan", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/button", [0.45, 0.45, 0.5, 1])], [
                            obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "关", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                        ], active=False),
                        obj(ids, "kai", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/button", [0.2, 0.6, 0.22, 1])], [
                            obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "开", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                        ]),
                    ]),
                    obj(ids, "StartButton", {"position": [0, -185], "size": [320, 100]}, [image("Art/button", [0.85, 0.42, 0.08, 1]), {"Button": {}}], [
                        obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "开始", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                    ]),
                ]),
            ], active=False),
        ], active=False),
    ])


def yin_si_zheng_ce_view(ids):
    return obj(ids, "YinSiZhengCeView", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}, {"YinSiZhengCeView": {"content": to("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Scroll/Content"), "txt": to("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Scroll/Content/Text"), "waitImage": to("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Wait"), "closeBtn": to("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Close"), "root": to("PrivacyCanvas"), "scrollView": to("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Scroll"), "showBtn": to("Canvas/Detail/group_1_Fade/PrivacyTextBtn")}}], [
        obj(ids, "Dim", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.05, 0.05, 0.15, 0.55])], [
            # The privacy text's card above the banner band (the overseas editions show the banner beside the
            # consent page, whose link opens it), inside the narrowest screen, the close button inside its corner.
            obj(ids, "Panel", {"position": [0, 75], "size": [960, 580]}, [image("Art/panel", [1, 0.97, 0.9, 1])], [
                obj(ids, "Title", {"position": [0, 245], "size": [740, 70]}, [{"Text": {"text": "隐私政策", "fontSize": 40, "alignment": "MiddleCenter", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                obj(ids, "Scroll", {"position": [0, -15], "size": [900, 420]}, [image(color=[1, 1, 1, 0.6]), {"RectMask": {}}, {"ScrollRect": {"content": to("PrivacyCanvas/YinSiZhengCeView/Dim/Panel/Scroll/Content"), "horizontal": False}}], [
                    obj(ids, "Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 480]}, None, [
                        obj(ids, "Text", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -10], "size": [-40, 460]}, [{"Text": {"text": "", "fontSize": 26, "alignment": "UpperLeft", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                    ]),
                ]),
                obj(ids, "Wait", {"position": [0, -15], "size": [120, 120]}, [image("Art/clock", [1, 1, 1, 1])]),
                obj(ids, "Close", {"position": [425, 240], "size": [90, 90]}, [image("Art/circle", [0.9, 0.3, 0.3, 1]), {"Button": {}}], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "×", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ]),
            ]),
        ]),
    ])


def yin_si_zheng_ce_guo_nei_view(ids):
    return obj(ids, "YinSiZhengCe_GuoNeiView", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"YinSiZhengCe_GuoNeiView": {"content": to("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Scroll/Content"), "txt": to("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Scroll/Content/Text"), "waitImage": to("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Wait"), "closeBtn": to("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Close"), "root": to("PrivacyCanvas"), "scrollView": to("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Scroll"), "displayView": to("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView")}}], [
        obj(ids, "displayView", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image(color=[0.05, 0.05, 0.15, 0.55])], [
            # The privacy text's card above the banner band (the overseas editions show the banner beside the
            # consent page, whose link opens it), inside the narrowest screen, the close button inside its corner.
            obj(ids, "Panel", {"position": [0, 75], "size": [960, 580]}, [image("Art/panel", [1, 0.97, 0.9, 1])], [
                obj(ids, "Title", {"position": [0, 245], "size": [740, 70]}, [{"Text": {"text": "隐私政策", "fontSize": 40, "alignment": "MiddleCenter", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                obj(ids, "Scroll", {"position": [0, -15], "size": [900, 420]}, [image(color=[1, 1, 1, 0.6]), {"RectMask": {}}, {"ScrollRect": {"content": to("PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Scroll/Content"), "horizontal": False}}], [
                    obj(ids, "Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 480]}, None, [
                        obj(ids, "Text", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -10], "size": [-40, 460]}, [{"Text": {"text": "", "fontSize": 26, "alignment": "UpperLeft", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
                    ]),
                ]),
                obj(ids, "Wait", {"position": [0, -15], "size": [120, 120]}, [image("Art/clock", [1, 1, 1, 1])]),
                obj(ids, "Close", {"position": [425, 240], "size": [90, 90]}, [image("Art/circle", [0.9, 0.3, 0.3, 1]), {"Button": {}}], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "×", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ]),
            ]),
        ]),
    ])


def customer_service_ctrl(ids):
    return obj(ids, "CustomerServiceCtrl", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CustomerServiceCtrl": {"bgView": to("PrivacyCanvas/CustomerServiceCtrl/bg"), "contentView": to("PrivacyCanvas/CustomerServiceCtrl/content"), "openBtn": to("Canvas/Detail/group_1_Fade/ServiceBtn"), "closeBtn": to("PrivacyCanvas/CustomerServiceCtrl/content/Close")}}], [
        obj(ids, "bg", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"CanvasGroup": {}}, image(color=[0.05, 0.05, 0.15, 0.55]), {"ViewItemDisplay": {"displayAnimType": "Fade"}}]),
        obj(ids, "content", {"size": [820, 520]}, [{"CanvasGroup": {}}, image("Art/panel", [1, 0.97, 0.9, 1]), {"ViewItemDisplay": {}}], [
            obj(ids, "Title", {"position": [0, 190], "size": [700, 80]}, [{"Text": {"text": "客服", "fontSize": 44, "alignment": "MiddleCenter", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
            obj(ids, "Body", {"position": [0, 60], "size": [700, 140]}, [{"Text": {"text": "联系我们：service@studio.example\n个性化推荐：", "fontSize": 28, "alignment": "MiddleCenter", "color": [0.2, 0.2, 0.3, 1], "raycastTarget": False}}]),
            obj(ids, "SwitchBtn", {"position": [0, -70], "size": [200, 90]}, [image("Art/button", [0.85, 0.85, 0.85, 1]), {"Button": {}}], [
                obj(ids, "guan", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/button", [0.45, 0.45, 0.5, 1])], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "关", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ], active=False),
                obj(ids, "kai", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [image("Art/button", [0.2, 0.6, 0.22, 1])], [
                    obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "开", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
                ]),
            ]),
            obj(ids, "Close", {"position": [0, -190], "size": [260, 90]}, [image("Art/button", [0.8, 0.32, 0.24, 1]), {"Button": {}}], [
                obj(ids, "Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, [{"Text": {"text": "关闭", "fontSize": 30, "alignment": "MiddleCenter", "color": [1, 1, 1, 1], "raycastTarget": False}}]),
            ]),
        ]),
    ])


def privacy_canvas(ids):
    return obj(ids, "PrivacyCanvas", {}, [{"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 900}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}], [
        privacy_policy_view(ids),
        yin_si_zheng_ce_view(ids),
        yin_si_zheng_ce_guo_nei_view(ids),
        customer_service_ctrl(ids),
    ])


def start_scene(ids):
    return {"id": ids(), "name": "StartScene", "components": [{"StartSceneTemplate": {"title": to("Canvas/Title"), "detailView": to("Canvas/Detail"), "startBtn": to("Canvas/StartBtn"), "musicBtn": to("Canvas/Detail/group_1_Fade/MusicBtn"), "BGMusic": "music_start", "EffectPrefab": {"asset": "Particle/StarBurst"}, "EffectAfterShow": to("Canvas/Title/TitleText"), "NextSceneName": "Map"}}, {"StartSceneAnim": {"item1": to("Canvas/Bear"), "item2": to("Canvas/Bunny")}}]}


def scene():
    ids = Ids()
    doc = {"objects": [main_camera(ids), notch_canvas(ids), tap_anywhere(ids), canvas(ids), canvas_start_honor(ids),
                       canvas_start_honor_overseas(ids), ad_canvas(ids), privacy_canvas(ids), start_scene(ids)]}
    start_shell(Ids(31000), doc)
    for path, words in WORDS.items():
        localize(at_path(doc["objects"], path), words)
    return doc


def main():
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(scene()["objects"])}))


if __name__ == "__main__":
    main()
