#!/usr/bin/env python3
"""Writes "Start", the game's first scene: the sky, the title, the bear and the bunny, the play
button and the round detail buttons (music, help, the privacy pages), the notch shade, the edition
canvases (the Honor editions' more-games slots and their interstitial), the ad canvas, the consent,
privacy and help views, and the shell's buttons:

    python3 tools/scenegen/start.py

Nothing a child taps lies under another piece on the narrowest landscape screen (4:3: 1000 of 750
units wide), nor in the banner band (the bottom 150 units). The shell's buttons, dialogs and privacy
notes come from pieces.py's builders, which the map and the levels share; the words from
WORDS."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    WHITE, Ids, SCENES, anchored, at, band, button, call, camera, canvas, cg, full, image, localize, localized_text, node, obj,
    path_ids, pinned, ref, stamped, text, write_json)
from pieces import shown, start_shell  # noqa: E402
from marks import mark_faces  # noqa: E402

NAME = "Start"
# The words: (Chinese, English[, English font size]).
WORDS = {
    "title": ("欢乐小熊", "Happy Bear"), "play": ("开始", "Play"),
    "privacy": ("隐私政策", "Privacy Policy"),
    "welcome": ("欢迎！我们会按《隐私政策》保护你的信息。请家长阅读后点“同意”。",
                "Welcome! Please ask a parent to read our privacy policy and tap Agree."),
    "link": ("《隐私政策》", "Privacy Policy"), "disagree": ("不同意", "Disagree"), "agree": ("同意", "Agree"),
    "personal": ("个性化推荐", "Personalised ads"),
    "personal_body": ("开启后，广告会更贴近你的兴趣。可以随时在“客服”里更改。",
                      "With this on, ads follow your interests. You can change it any time under Help."),
    "off": ("关", "Off"), "on": ("开", "On"), "start": ("开始", "Start"), "help": ("客服", "Help"),
    "contact": ("联系我们：service@studio.example\n个性化推荐：", "Contact us: service@studio.example\nPersonalised ads:"),
    "close": ("关闭", "Close"),
}
# The round detail buttons in one row from the top right, 96 units each, 10 apart: music, help, the
# website, the terms, and the privacy text (overseas only) at its inner end, so its absence leaves no
# hole. They fade in one by one in this order, from the edge inwards, so the row grows without a gap
# while it comes. Their English words, longer than the Chinese, take one smaller size.
# (name, words, colour, Chinese size, components after the Button)
DETAILS = [("MusicBtn", ("音乐", "Music", 22), [0.85, 0.42, 0.08, 1], 30, [{"MusicBtnScript": {}}]),
           ("ServiceBtn", ("客服", "Help", 22), [0.12, 0.52, 0.45, 1], 26, []),
           ("PrivacyPageBtn", ("网页", "Website", 22), [0.55, 0.38, 0.78, 1], 26, [{"PrivacyPolicyBtn": {}}]),
           ("YinSiBtn", ("条款", "Terms", 22), [0.75, 0.38, 0.28, 1], 26, [{"YinSiViewOpenBtn": {}}]),
           ("PrivacyTextBtn", ("隐私", "Privacy", 22), [0.35, 0.45, 0.9, 1], 26, [])]
DARK = [0.2, 0.2, 0.3, 1]
DIM = [0.05, 0.05, 0.15, 0.55]
GREEN = [0.2, 0.6, 0.22, 1]
ORANGE = [0.85, 0.42, 0.08, 1]
CLOSE_RED = [0.9, 0.3, 0.3, 1]


def overlay(order=None, kind="ScreenSpaceOverlay", taps=True):
    """The components of a canvas over the camera's (at order), taking its own taps unless not."""
    fields = {"renderMode": kind}
    if order is not None:
        fields["sortingOrder"] = order
    return [{"Canvas": fields}, {"CanvasScaler": {}}] + ([{"PointerReceiver": {}}] if taps else [])


def notch_canvas(ids):
    bg = obj(ids, "BG", anchored((0, 0.5), (1, 0.5)), [image(color=[0, 0, 0, 1], ray=False)])
    shade = obj(ids, "BangScreenView", anchored((0, 1), (1, 1), w=0, h=9), [
        image(color=[0.15, 0.12, 0.1, 0.5], ray=False), cg(0, False), {"BangScreenView": {"BGImg": ref(bg), "lineHeight": 9}}], [bg])
    return obj(ids, "NotchCanvas", {}, overlay(90, "Overlay", taps=False), [shade])


def star(ids, name, x, y, size, colour, active=True, more=()):
    return obj(ids, name, at(x, y, size, size), [image("Art/star", colour, ray=False)] + list(more), active=active)


def title(ids):
    # The title between the two columns of shell buttons (pieces.py), whose top row of square
    # buttons from the left meets the round detail buttons from the right in the middle at 4:3.
    words = localize(obj(ids, "TitleText", full(), [text(WORDS["title"][0], 68, WHITE)] + shown("Scale")), WORDS["title"])
    sparkles = [star(ids, "SparkleA", -351.0, 9.0, 63.0, [1, 0.95, 0.4, 1]), star(ids, "SparkleB", -351.0, 54.0, 41.4, [1, 1, 0.75, 1])]
    end = obj(ids, "TitleEnd", {"position": [351.0, 18.0]})
    pulse = [{"UIScaleAnim": {"scaleMin": [0.8, 0.8, 1], "scaleMax": [1.2, 1.2, 1]}}]
    glows = [star(ids, "Glow%d" % k, x, y, size, [1, 0.9, 0.3, 1], False, pulse)
             for k, x, y, size in ((3, -360.0, 63.0, 50.4), (4, 369.0, 72.0, 57.6), (5, 342.0, -63.0, 39.6))]
    shows = {"title": None, "effect": ref(sparkles[0]), "effect1": ref(sparkles[1]), "effect3": ref(glows[0]), "effect4": ref(glows[1]),
             "effect5": ref(glows[2]), "movePos": ref(end)}
    o = obj(ids, "Title", at(0, 190, 700, 140), [image("Art/button", [0.86, 0.3, 0.45, 1], ray=False, type="Filled",
                                                      fillMethod="Horizontal", fillAmount=0), {"TitleDisplay": shows}],
            [words] + sparkles + [end] + glows)
    shows["title"] = ref(o)
    return o


def bear(ids):
    # The bear and the bunny in the bottom corners above the banner band (the bottom 150 units), the
    # play button between them; on a notched screen they step in, out of the notch's strip.
    # Colours of buttons with white words are deep enough to read them (3:1 or more).
    def eye(name, x):
        pupil = obj(ids, "Pupil", {"size": [17.0, 17.0]}, [image("Art/circle", [0.22, 0.16, 0.14, 1], ray=False),
                                                            {"EyeFollowMouse": {"xMax": 6, "yMax": 5}}])
        return obj(ids, name, at(x, 4.2, 30.6, 30.6), [image("Art/circle", ray=False)], [pupil])
    closed = obj(ids, "Closed", {"size": [0.0, 0.0]}, None, [
        obj(ids, name, at(x, 4.2, 34.0, 34.0), [image("Art/circle", [0.67, 0.45, 0.28, 1], ray=False)])
        for name, x in (("LidL", -35.7), ("LidR", 35.7))], active=False)
    eyes = obj(ids, "Eyes", {"size": [0.0, 0.0]}, [{"ZhaYan": {"m_trans": ref(closed), "time": 3}}],
               [eye("EyeL", -35.7), eye("EyeR", 35.7), closed])
    return mark_faces(obj(ids, "Bear", pinned(0, 0, 160, 290, 255, 255), [image("Art/bear", ray=False)] + shown("Scale")
                          + [{"UIMargin": {"direction": "Left"}}], [eyes]))


def detail(ids):
    buttons = []
    for i, (name, words, colour, size, comps) in enumerate(DETAILS):
        buttons.append(button(ids, name, pinned(1, 1, -68 - 106 * i, -62, 96, 96), "Art/circle", colour, words, size,
                              comps=[dict(c) for c in comps] + [{"UIMargin": {"direction": "Right"}}]))
    music = buttons[0]
    music["components"][2]["MusicBtnScript"] = {"btn": ref(music), "openSprite": "Art/circle", "closeSprite": "Art/ring"}
    return obj(ids, "Detail", full(), [{"ViewDisplay": {}}], [obj(ids, "group_1_Fade", full(), None, buttons)])


def star_shooter(ids):
    ends = [obj(ids, name, {"position": [x, -330], "rotation": [0, 0, turn], "size": [0, 0]})
            for name, x, turn in (("LaunchLeft", -560, 60), ("LaunchRight", 560, 120))]
    return obj(ids, "StarShooter", {"size": [0, 0]}, [{"PrefabCreater": {"prefabs": [{"asset": "FlyingStar"}], "exports": [ref(e) for e in ends],
                                                                         "durationMin": 1.4, "durationMax": 2.0}}], ends)


def main_canvas(ids, cam):
    clouds = [obj(ids, "Cloud%d" % i, at(x, y, w, w / 2), [image("Art/cloud", [1, 1, 1, 0.95], ray=False),
                                                         {"Cloud2DMoveAnim": {"durationMin": low, "durationMax": low + 10}}])
              for i, (x, y, w, low) in enumerate(((-250, 290, 240.0, 45), (300, 250, 192.0, 35), (560, 310, 168.0, 60)))]
    hills = [obj(ids, "Hill%d" % i, anchored((0.5, 0), None, x, 0, w, h, (0.5, 0)), [image("Art/hill", colour, ray=False)])
             for i, (x, w, h, colour) in enumerate(((-420, 760, 260, [0.45, 0.75, 0.4, 1]), (380, 860, 260, [0.5, 0.8, 0.42, 1]),
                                                    (-60, 1000, 200, [0.4, 0.7, 0.35, 1])))]
    flowers = [obj(ids, "Flower%d" % i, anchored((0.5, 0), None, x, y, 44, 44), [image("Art/star", [1, 0.55 + 0.1 * i, 0.7, 1], ray=False)])
               for i, (x, y) in enumerate(((-600, 70), (-330, 90), (160, 70), (470, 90), (620, 70)))]
    bunny = mark_faces(obj(ids, "Bunny", pinned(1, 0, -150, 285, 238, 238), [image("Art/bunny", ray=False)] + shown("Scale")
                           + [{"UIMargin": {"direction": "Right"}}]))
    play = obj(ids, "StartBtn", at(0, -130, 330, 140), [image("Art/button", GREEN)],
               [obj(ids, "Label", full(0, 0, 0, 6), localized_text(WORDS["play"], 60, WHITE))])
    return canvas(ids, cam, [
        obj(ids, "Sky", {"size": [1334, 750]}, [image("Art/sky", ray=False), {"UIScaleWithScreen2": {}}]),
        # A sun without a face, held to the left edge (32 units in) so no screen cuts it: the shell's
        # buttons stand over it.
        obj(ids, "Sun", pinned(0, 0.5, 127, 260, 190, 190), [image("Art/sun_plain", ray=False), {"UILoopRotateAnim": {}}])]
        + clouds + hills + flowers + [title(ids), bear(ids), bunny, play, detail(ids), star_shooter(ids)])


def slots(ids):
    return [obj(ids, "MoreGameViewSlot", full()), obj(ids, "MoreGameViewSlot2", full())]


def canvas_start_honor(ids):
    more = slots(ids)
    return obj(ids, "Canvas_Start_Honor", {}, [{"DontDestoryGO": {}}] + overlay(500) + [{"Canvas_Start_Honor": {
        "moreGameViewSlot": ref(more[0]), "moreGameViewSlot2": ref(more[1])}}], more)


def dh_inter_ad(ids):
    picture = obj(ids, "Picture", {"size": [920, 520]}, [image(color=[1, 1, 1, 1]), {"Button": {}}])
    close = button(ids, "Close", at(470, 280, 90, 90), "Art/circle", CLOSE_RED, "×", 54)
    card = obj(ids, "Card", at(0, -1000, 980, 600), [image("Art/panel", [1, 1, 1, 1])], [picture, close])
    centre, out = obj(ids, "CenterPos", {}), obj(ids, "OutScreenPos", {"position": [0, -1000]})
    return obj(ids, "DHInterAD", full(), [cg(), {"DHInterAD": {
        "moveItem": ref(card), "centerPos": ref(centre), "outScreenPos": ref(out), "clickBtn": ref(picture), "closeBtn": ref(close),
        "image": ref(picture)}}, image(color=[0.05, 0.05, 0.15, 0.6])], [centre, out, card])


def canvas_start_honor_overseas(ids):
    more = slots(ids)
    return obj(ids, "Canvas_Start_Honor_overseas", {}, [{"DontDestoryGO": {}}] + overlay(500) + [{"Canvas_Start_Honor_overseas": {
        "sceneNameList_ShowDHAD": ["level1", "level2"], "moreGameViewSlot": ref(more[0]), "moreGameViewSlot2": ref(more[1])}}],
        more + [dh_inter_ad(ids)])


def ad_canvas(ids):
    return obj(ids, "ADCanvas", {}, overlay(kind="Overlay", taps=False), [
        obj(ids, "MyADManager", {}, [{"MyADManager": {"aDType": "Google", "companyType": "Tavelock"}}])])


def words(ids, name, rect, key, size, alignment="MiddleCenter"):
    return obj(ids, name, rect, localized_text(WORDS[key], size, DARK, alignment))


def switch(ids, name):
    """The personalised-ads switch: its off and on looks, one shown at a time."""
    off = obj(ids, "guan", full(), [image("Art/button", [0.45, 0.45, 0.5, 1])],
              [obj(ids, "Label", full(), localized_text(WORDS["off"], 30, WHITE))], active=False)
    on = obj(ids, "kai", full(), [image("Art/button", GREEN)], [obj(ids, "Label", full(), localized_text(WORDS["on"], 30, WHITE))])
    return button(ids, name, at(0, -70, 200, 90), "Art/button", [0.85, 0.85, 0.85, 1], children=[off, on])


def privacy_policy_view(ids, service):
    link = button(ids, "LinkBtn", at(0, -85, 360, 70), "Art/button", [0.3, 0.45, 0.9, 1], WORDS["link"])
    cancel = button(ids, "CancelBtn", at(-200, -190, 300, 100), "Art/button", [0.45, 0.45, 0.5, 1], WORDS["disagree"])
    agree = button(ids, "ComitBtn", at(200, -190, 300, 100), "Art/button", GREEN, WORDS["agree"])
    content = obj(ids, "content", at(0, 50, 900, 540), [image("Art/panel", [1, 0.97, 0.9, 1])], [
        words(ids, "Title", at(0, 210, 800, 80), "privacy", 46), words(ids, "Body", at(0, 60, 800, 200), "welcome", 28, "UpperLeft"),
        link, cancel, agree])
    personal = obj(ids, "个性化设置View", full(), None, [
        obj(ids, "displayView", at(0, 50, 900, 540), [image("Art/panel", [1, 0.97, 0.9, 1])], [
            words(ids, "Title", at(0, 200, 800, 80), "personal", 44),
            words(ids, "Body", at(0, 60, 800, 160), "personal_body", 28, "UpperLeft"),
            switch(ids, "SwitchButton"),
            button(ids, "StartButton", at(0, -185, 320, 100), "Art/button", ORANGE, WORDS["start"])])], active=False)
    page = obj(ids, "Page", full(), [image(color=DIM)], [content, personal], active=False)
    return obj(ids, "PrivacyPolicyView", full(), [{"PrivacyPolicyView": {
        "comitBtn": ref(agree), "cancelBtn": ref(cancel), "linkBtn": ref(link), "kefu": ref(service), "privacyPolicyGO": ref(page),
        "content": ref(content)}}], [page])


def privacy_text_view(ids, name, comps, inner, last):
    """The privacy text, fetched into a scrolled card over a dim (inner: its name), with a wait sign
    until it comes and a close button; comps come before the view's own component, and last (a field
    and the object it names, None: the dim) ends its fields. Its root is set once the privacy canvas
    is built."""
    txt = obj(ids, "Text", band("top", 460, -40, 0, -10), [text("", 26, DARK, "UpperLeft")])
    content = obj(ids, "Content", band("top", 480), None, [txt])
    scroll = obj(ids, "Scroll", at(0, -15, 900, 420), [image(color=[1, 1, 1, 0.6]), {"RectMask": {}},
                                                       {"ScrollRect": {"content": ref(content), "horizontal": False}}], [content])
    wait = obj(ids, "Wait", at(0, -15, 120, 120), [image("Art/clock", [1, 1, 1, 1])])
    close = button(ids, "Close", at(425, 240, 90, 90), "Art/circle", CLOSE_RED, "×")
    # The privacy text's card above the banner band (the overseas editions show the banner beside the
    # consent page, whose link opens it), inside the narrowest screen, the close button inside its corner.
    panel = obj(ids, "Panel", at(0, 75, 960, 580), [image("Art/panel", [1, 0.97, 0.9, 1])], [
        obj(ids, "Title", at(0, 245, 740, 70), localized_text(WORDS["privacy"], 40, DARK)), scroll, wait, close])
    dim = obj(ids, inner, full(), [image(color=DIM)], [panel])
    fields = {"content": ref(content), "txt": ref(txt), "waitImage": ref(wait), "closeBtn": ref(close), "root": None,
              "scrollView": ref(scroll), last[0]: ref(last[1] or dim)}
    return obj(ids, name, full(), comps + [{name: fields}], [dim])


def customer_service_ctrl(ids, open_btn):
    close = button(ids, "Close", at(0, -190, 260, 90), "Art/button", [0.8, 0.32, 0.24, 1], WORDS["close"])
    bg = obj(ids, "bg", full(), [cg(), image(color=DIM), {"ViewItemDisplay": {"displayAnimType": "Fade"}}])
    content = obj(ids, "content", {"size": [820, 520]}, [cg(), image("Art/panel", [1, 0.97, 0.9, 1]), {"ViewItemDisplay": {}}], [
        words(ids, "Title", at(0, 190, 700, 80), "help", 44), words(ids, "Body", at(0, 60, 700, 140), "contact", 28),
        switch(ids, "SwitchBtn"), close])
    return obj(ids, "CustomerServiceCtrl", full(), [{"CustomerServiceCtrl": {
        "bgView": ref(bg), "contentView": ref(content), "openBtn": ref(open_btn), "closeBtn": ref(close)}}], [bg, content])


def privacy_canvas(ids, details):
    by_name = {b["name"]: b for b in details["children"][0]["children"]}
    service = customer_service_ctrl(ids, by_name["ServiceBtn"])
    texts = [privacy_text_view(ids, "YinSiZhengCeView", shown("Fade"), "Dim", ("showBtn", by_name["PrivacyTextBtn"])),
             privacy_text_view(ids, "YinSiZhengCe_GuoNeiView", [], "displayView", ("displayView", None))]
    o = obj(ids, "PrivacyCanvas", {}, overlay(900), [privacy_policy_view(ids, service)] + texts + [service])
    for t in texts:
        t["components"][-1][t["name"]]["root"] = ref(o)
    return o


def scene():
    ids = Ids()
    cam = camera(ids, [0.62, 0.85, 1.0, 1])
    ui = main_canvas(ids, cam)
    parts = {o["name"]: o for o in ui["children"]}
    details = parts["Detail"]
    tap = node(ids, "TapAnywhere", [{"FullScreenNextBtn": {"clickEvent": [call(parts["StarShooter"], "Shot")]}}])
    start = node(ids, "StartScene", [{"StartSceneTemplate": {
        "title": ref(parts["Title"]), "detailView": ref(details), "startBtn": ref(parts["StartBtn"]),
        "musicBtn": ref(details["children"][0]["children"][0]), "BGMusic": "music_start", "EffectPrefab": {"asset": "Particle/StarBurst"},
        "EffectAfterShow": ref(parts["Title"]["children"][0]), "NextSceneName": "Map"}},
        {"StartSceneAnim": {"item1": ref(parts["Bear"]), "item2": ref(parts["Bunny"])}}])
    doc = {"objects": [cam, notch_canvas(ids), tap, ui, canvas_start_honor(ids), canvas_start_honor_overseas(ids), ad_canvas(ids),
                       privacy_canvas(ids, details), start]}
    start_shell(Ids(31000), doc)
    return doc


def main():
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(scene()["objects"])}))


if __name__ == "__main__":
    main()
