"""Builds the publishing shell's buttons for the scene generators: the more-games lists and the
dialogs under the start canvases, a "ShellButtons" canvas in Start (more-games, language, rate,
anti-addiction, age badge, back key; for start.py), one in Map (back key, rate-us, more-games; for
map.py) and a "ShellPack" canvas in the story levels (back key, Like, more-games, two video-locked
stickers, the no-video notice; for level1.py and level2.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import component, find, at, full, image, obj, ref  # noqa: E402
from publishing_templates import anim_button, dialog, say, text, tile  # noqa: E402

OVERLAYS = ("Praise", "Mark", "CoinFlight", "MarkEffect", "Guide", "CountDown", "PhotoPanel", "Preview", "Victory")
DIALOGS = ("ExitWithRecommendedGame", "GameOverWithRecommendedGame", "ExitWithRecommendedGame_HonorOverseas")

# The words of the shell's buttons and panels: (Chinese, English[, English font size]).
WORDS = {
    "more": ("更多", "More"),
    "more_games": ("更多游戏", "More Games"),
    "more_2": ("更多 2", "More 2"),
    "rate": ("好评", "Rate us"),
    "anti_addiction": ("防沉迷", "Play time"),
    "game_center": ("游戏中心", "Game Center"),
    "loading": ("加载中", "Loading"),
    "language": ("语言", "Language"),
    "ok": ("好的", "OK"),
    "like_game": ("喜欢这个游戏吗？", "Do you like this game?"),
    "later": ("以后", "Later"),
    "like": ("好评", "Like"),
    "video": ("视频", "Video"),
    "no_video": ("视频还没准备好", "The video is not ready yet"),
    "no_policy": ("隐私政策现在打不开，请连上网络后再试。",
                  "The privacy policy cannot be shown now. Please connect to the internet and try again."),
}
# Each language's own name on its button, whatever the current language, so a parent finds theirs.
LANGUAGE_NAMES = {"Chinese": "中文", "English": "English"}
# Button colours deep enough that their white words stand out at 3:1 or more.
BLUE, GREEN, GREY, ORANGE = [0.3, 0.55, 0.95, 1], [0.18, 0.55, 0.27, 1], [0.5, 0.5, 0.6, 1], [0.85, 0.42, 0.08, 1]


def corner(x, y, w, h, ax, ay):
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "position": [x, y], "size": [w, h]}


def margin(o, side):
    """On a notched screen the object steps in from its side edge, out of the notch's strip."""
    o["components"].append({"UIMargin": {"direction": side}})
    return o


def shell_canvas(ids, name, children, order=20):
    return obj(ids, name, full(), [{"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
                                   {"CanvasScaler": {}}, {"PointerReceiver": {}}], children)


def small(ids, name, rect, label, color, comps=(), active=True):
    """A button with a label: words (a WORDS entry), or a text without a language ("X", a language's
    own name)."""
    white = (1, 1, 1, 1)
    words = say(label, 20, white) if isinstance(label, tuple) else [text(label, 20, white)]
    return obj(ids, name, rect, [image(color=color), {"Button": {}}] + list(comps),
               [obj(ids, "Label", full(), words)], active=active)


# A more-games button's press shows and sounds even when the studio's list is not in yet.
PRESS = {"MyButtonClickAnim": {"clickSoundName": "click_btn", "particleName": ""}}


def more_button(ids, name, rect, label, kind, active=True):
    return small(ids, name, rect, label, BLUE, [{kind: {}}, PRESS], active=active)


def root(scene, name):
    for o in scene["objects"]:
        if o["name"] == name:
            return o
    raise SystemExit("no root object %s" % name)


def replace_root(scene, new, before=None):
    names = [o["name"] for o in scene["objects"]]
    if new["name"] in names:
        # a rerun keeps the block where it stands, so the scene file does not churn
        scene["objects"][names.index(new["name"])] = new
        return
    at_index = names.index(before) if before else len(names)
    scene["objects"].insert(at_index, new)


# The start screen's grid (units of the 750-high canvas, the narrowest landscape screen 1000 wide):
# a top row of square shell buttons from the left and round detail buttons from the right (placed by
# start.py) meet in the middle at 4:3; a column below each end; the title in the middle;
# the loading bar and the animated more-games row between the title and the play button; nothing
# in the bottom 150 (the banner).
TOP = -62
COLUMN = (-160, -246, -262)


def loading_bar(ids):
    """The start-up loading bar: a filled bar whose star travels with the fill and springs as it goes."""
    fill = obj(ids, "Fill", full(), [image(color=[0.98, 0.75, 0.25, 1], ray=False, type="Filled",
                                           fillMethod="Horizontal", fillAmount=0)])
    head_start = obj(ids, "HeadStart", at(-180, 0, 0, 0))
    head_end = obj(ids, "HeadEnd", at(180, 0, 0, 0))
    head = obj(ids, "Head", at(-180, 0, 36, 36), [image("Art/star", color=[1, 0.85, 0.2, 1], ray=False),
                                                 {"ProgressBarAnim": {}}])
    bar = obj(ids, "Bar", at(0, 0, 360, 22), [image(color=[1, 1, 1, 0.7], ray=False), {"ProgressBarDisplay": {}},
                                              {"ProgressBar2": {}}], [fill, head_start, head_end, head])
    component(bar, "ProgressBarDisplay")["fill"] = {"ref": fill["id"], "type": "Image"}
    component(bar, "ProgressBar2").update({
        "display": {"ref": bar["id"], "type": "ProgressBarDisplay"}, "headImg": ref(head),
        "headImgStartPos": ref(head_start), "headImgEndPos": ref(head_end)})
    caption = obj(ids, "Caption", at(0, 0, 360, 22), say(WORDS["loading"], 16, (0.35, 0.25, 0.2, 1)))
    root = obj(ids, "LoadingAnim", at(0, 97, 400, 40), [{"CanvasGroup": {"blocksRaycasts": False}}], [bar, caption])
    root["components"].append({"LoadingAnim": {"progressBar": {"ref": bar["id"], "type": "ProgressBar2"},
                                               "valueTxt": {"ref": caption["id"], "type": "Text"},
                                               "jinDuTiao": ref(bar)}})
    # Bound as the start scene binds it: the bar runs from the start, then fades out once full.
    run = obj(ids, "LoadingAnimPlay", {}, [{"MyGameStart": {"myMessage": {"TargetGO": ref(root), "MessageName": "Play"}}}])
    done = obj(ids, "LoadingAnimFinish", {}, [{"MyGameStart": {
        "myMessage": {"TargetGO": ref(root), "MessageName": "Finish"}, "delayTime": 7.2}}])
    return [root, run, done]


def start_shell(ids, scene):
    """The shell's pieces of the start scene (start.py): its more-games lists and dialogs, the
    "ShellButtons" canvas and the privacy views' notes."""
    domestic = root(scene, "Canvas_Start_Honor")
    overseas = root(scene, "Canvas_Start_Honor_overseas")
    component(domestic, "Canvas_Start_Honor")["moreGameViewPrefab"] = {"asset": "publishing/RecommendedGameList"}
    component(overseas, "Canvas_Start_Honor_overseas")["moreGameViewPrefab"] = {
        "asset": "publishing/RecommendedGameList_HonorOverseas"}
    for canvas, kinds in ((domestic, DIALOGS[:2]), (overseas, DIALOGS[2:])):
        canvas["children"] = [c for c in canvas["children"] if c["name"] not in DIALOGS]
        canvas["children"] += [dialog(ids, k, k) for k in kinds]

    privacy_text = find(root(scene, "Canvas"), "PrivacyTextBtn")
    blue, green, grey = BLUE, GREEN, GREY
    pack_children = [more_button(ids, n, full(), WORDS["more"], "MoreGameBtn", active=False)
                     for n in ("google_tavq", "google_brsn", "oppoGame", "honor", "honor_海外")]
    guonei = anim_button(ids, "MoreGameBtnAnim_guoNei", "MoreGameBtnAnim_国内", -155, 20)
    guonei["components"][0]["CanvasGroup"] = {"alpha": 0, "blocksRaycasts": False}
    # A modal: the dim covers the start screen, the card above the banner band.
    view = obj(ids, "LanguageView", full(), [image(color=[0, 0, 0, 0.55])], [
        obj(ids, "Card", at(0, 75, 560, 330), [image(color=[1, 0.97, 0.9, 1])]),
        obj(ids, "Title", at(0, 180, 500, 60), say(WORDS["language"], 34)),
        small(ids, "Chinese", at(-130, 80, 220, 90), LANGUAGE_NAMES["Chinese"], blue, [{"MyChangeLanguageButton": {"languageType": "Chinese"}}]),
        small(ids, "English", at(130, 80, 220, 90), LANGUAGE_NAMES["English"], blue, [{"MyChangeLanguageButton": {"languageType": "English"}}]),
        small(ids, "Close", at(0, -25, 180, 64), WORDS["ok"], grey)])
    language_btn = margin(small(ids, "LanguageBtn", corner(174, TOP, 96, 96, 0, 1), WORDS["language"], green), "Left")
    language = obj(ids, "MyLanguageSelectPack", full(), [{"MyLanguageSelectPack": {
        "view": ref(view), "blackBG": ref(view), "showBtn": {"ref": language_btn["id"], "type": "Button"},
        "closeBtn": {"ref": view["children"][4]["id"], "type": "Button"}}}], [language_btn, view])
    switch = obj(ids, "PrivacyTextSwitch", {}, [{"EnableWithADTypeManager2": {"displayGOs": [
        {"ADType": "All", "companyType": "all", "disableGOList": [ref(privacy_text)]},
        {"ADType": "Google", "companyType": "all", "enableGOList": [ref(privacy_text)]},
        {"ADType": "HonorHaiWai", "companyType": "all", "enableGOList": [ref(privacy_text)]}]}}])
    # The second more-games slot opens a list only in the domestic editions and HonorHaiWai.
    more2 = margin(more_button(ids, "MoreGameBtn2", corner(68, COLUMN[0], 96, 80, 0, 1), WORDS["more_2"], "MoreGameBtn2"), "Left")
    more2_switch = obj(ids, "MoreGameBtn2Switch", {}, [{"EnableWithADTypeManager2": {"displayGOs": [
        {"ADType": "All", "companyType": "all", "disableGOList": [ref(more2)]}] + [
        {"ADType": t, "companyType": "all", "enableGOList": [ref(more2)]} for t in ("Honor", "Oppo", "Vivo", "HonorHaiWai")]}}])
    children = [
        margin(more_button(ids, "MoreGameBtn", corner(68, TOP, 96, 96, 0, 1), WORDS["more_games"], "MoreGameBtn"), "Left"),
        more2,
        margin(small(ids, "LikeBtn", corner(280, TOP, 96, 96, 0, 1), WORDS["rate"], green, [{"LikeBtn": {}}]), "Left"),
        margin(small(ids, "FCMBtn", corner(386, TOP, 96, 96, 0, 1), WORDS["anti_addiction"], grey,
                     [{"CanvasGroup": {"alpha": 0}}, {"FCMBtn": {}}]), "Left"),
        margin(obj(ids, "VivoShiLingYouXi", corner(68, COLUMN[1], 90, 60, 0, 1),
                   [image(color=ORANGE, ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}},
                    {"VivoShiLingYouXi": {}}], [obj(ids, "Label", full(), [text("8+", 24, (1, 1, 1, 1))])]), "Left"),
        anim_button(ids, "MoreGameBtnAnim", "MoreGameBtnAnim", -155, 20),
        obj(ids, "StartViewMoreGameDisplay", full(), [{"StartViewMoreGameDisplay": {}}], [
            margin(more_button(ids, "oppoGame", corner(-80, COLUMN[2], 120, 84, 1, 1), WORDS["game_center"], "MoreGameBtn",
                               active=False), "Right"),
            guonei]),
        margin(obj(ids, "MoreGamePackDisplay", corner(-80, COLUMN[0], 120, 84, 1, 1), [{"MoreGamePackDisplay": {}}],
                   pack_children), "Right"),
    ] + loading_bar(ids) + [
        language,  # last: its panel covers the other buttons
        obj(ids, "BackBtnAction", {}, [{"BackBtnAction": {"backActionType": "ExitGame"}}]),
        switch,
        more2_switch,
    ]
    # The switches act when the scene starts, once the ad manager (created later in the file) is there.
    replace_root(scene, shell_canvas(ids, "ShellButtons", children), before="ADCanvas")
    privacy_notes(ids, root(scene, "PrivacyCanvas"))


def privacy_notes(ids, canvas):
    """The privacy text views' note for a text that did not come (offline, a bad reply), in the
    place of the text and its waiting clock."""
    for kind in ("YinSiZhengCeView", "YinSiZhengCe_GuoNeiView"):
        view = find(canvas, kind)
        panel = find(view, "Panel")
        panel["children"] = [c for c in panel["children"] if c["name"] != "FailNote"]
        note = obj(ids, "FailNote", at(0, -15, 800, 200), say(WORDS["no_policy"], 30, (0.2, 0.2, 0.3, 1)), active=False)
        panel["children"].append(note)
        component(view, kind)["failNote"] = ref(note)


def map_shell(ids):
    """The map's "ShellButtons" canvas (map.py)."""
    cancel = small(ids, "Cancel", at(-130, -120, 200, 80), WORDS["later"], [0.5, 0.5, 0.6, 1])
    commit = small(ids, "Commit", at(130, -120, 200, 80), WORDS["rate"], GREEN)
    close = small(ids, "Close", at(300, 150, 70, 70), "X", [0.85, 0.3, 0.3, 1])
    rate = obj(ids, "RateUs", full(), [image(color=[0, 0, 0, 0.55]), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}}], [
        obj(ids, "Card", at(0, 0, 700, 400), [image(color=[1, 0.97, 0.9, 1])],
            [obj(ids, "Title", at(0, 80, 600, 120), say(WORDS["like_game"], 30)),
             cancel, commit, close])])
    rate["components"].append({"RateUsCtrl": {"comitBtn": {"ref": commit["id"], "type": "Button"},
                                              "cancelBtn1": {"ref": cancel["id"], "type": "Button"},
                                              "cancelBtn2": {"ref": close["id"], "type": "Button"}}})
    # The top band (the map's top bar, clear of the level buttons below 640): from the left the
    # more-games button, the rotating app tile, then the story sign (map.py).
    more = margin(small(ids, "MoreGameBtn", corner(66, -52, 92, 84, 0, 1), WORDS["more_games"], BLUE, [PRESS]), "Left")
    more_root = obj(ids, "MoreGameBtn_huaWeiHaiWai", full(), [{"MoreGameBtn_huaWeiHaiWai": {
        "moreGameBtn": {"ref": more["id"], "type": "Button"}}}], [more])
    slot = obj(ids, "RotateSlot", corner(166, -56, 90, 96, 0, 1), [{"UIMargin": {"direction": "Left"}}],
               [tile(ids, "Item", 0, 0, 84, 92)])
    dange = obj(ids, "DanGeMoreGameBtn", full(), [{"DanGeMoreGameBtn": {
        "rotateSlot": ref(slot), "item": {"ref": slot["children"][0]["id"], "type": "RecommendedGameDisplayItem"}}}], [slot])
    children = [obj(ids, "BackBtnAction", {}, [{"BackBtnAction": {"backActionType": "ExitGame"}}]), more_root, dange, rate]
    return shell_canvas(ids, "ShellButtons", children, order=30)


def level_pack(ids, scene):
    """The "ShellPack" canvas of a story level (level1.py, level2.py)."""
    # The column at the right edge steps in on a notched screen turned with its notch to the right.
    locks = [obj(ids, "Sticker%d" % i, corner(-60, -50 - 95 * (i - 1), 85, 85, 1, 0.5),
                 [image("Art/publishing/sticker%d" % i, color=[1, 0.8, 0.9, 1]), {"Button": {}},
                  {"RewardBtn": {"typeKey": "sticker"}}, {"UIMargin": {"direction": "Right"}}]) for i in (1, 2)]
    notice = obj(ids, "MissRewardView", full(), [image(color=[0, 0, 0, 0.5]), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}},
                                                {"MissRewardView": {}}], [
        small(ids, "Ok", at(0, -80, 200, 80), WORDS["ok"], BLUE),
        obj(ids, "Text", at(0, 60, 700, 100), say(WORDS["no_video"], 30, (1, 1, 1, 1)))])
    watch = margin(small(ids, "WatchBtn", corner(-60, 30, 100, 60, 1, 0.5), WORDS["video"], ORANGE,
                         [{"CanvasGroup": {}}, {"RewardBtnEnable": {}}]), "Right")
    more2 = margin(more_button(ids, "MoreGameBtn2", corner(-60, 110, 90, 70, 1, 0.5), WORDS["more"], "MoreGameBtn2",
                               active=False), "Right")
    switch = obj(ids, "MoreGameSwitch", {}, [{"EnableWithADTypeManager": {"displayGOs": [
        {"ADType": t, "enableGOList": [ref(more2)]} for t in ("Honor", "Oppo", "Vivo", "HonorHaiWai")]}}])
    children = [obj(ids, "BackBtnAction", {}, [{"BackBtnAction": {"backActionType": "BackToMap"}}]),
                margin(small(ids, "Like", corner(-60, 195, 90, 70, 1, 0.5), WORDS["like"], GREEN, [{"LikeBtn2": {}}]), "Right"),
                more2, switch, watch] + locks + [notice]
    # Inside the level's canvas, under its overlays (photo mode, victory, guide), which stay on top.
    canvas = root(scene, "Canvas")
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "ShellPack"]
    names = [c["name"] for c in canvas["children"]]
    overlays = [names.index(n) for n in OVERLAYS if n in names]
    # Away in photo mode: the photo's frame lies over the screen's edges, and the photo is of the level.
    pack = obj(ids, "ShellPack", full(), [{"CanvasGroup": {}},
                                          {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}},
                                          {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}], children)
    canvas["children"].insert(min(overlays) if overlays else len(names), pack)
