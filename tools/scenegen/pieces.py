"""The pieces several scenes share, built on common.py: a level's camera and its canvas's guide, mark
effect, victory view, report card and particle manager, and its done mark; photo mode and the end of a
level that takes a photo before its victory view; the publishing shell's pieces (the recommended-game
tile, the exit and game-over dialogs, the animated more-games buttons) and its buttons in Start, the map
and the levels; the dress-up scenes' dress-up system and what else they share. The scene generators
import them from here and never from each other, so a piece changes in one place and every scene
that shows it is written again by tools/scenegen/all.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    Ids, WHITE, at, at_path, band, button, call, camera, canvas, cg, component, find, full, image, localized_text, msg,
    localize, obj, path_ids, pinned, ref, renumber_refs, text, typed)
from marks import face_mark, guide_mark, mark_faces, whole_mark  # noqa: E402

# The sky behind a level's canvas where nothing covers it.
LEVEL_SKY = [1, 0.94, 0.82, 1]
# The victory view is drawn over the sticker (88) and arrow (90) canvases a carried tool gets, and over
# the shell's no-video notice (95), which dims the level; a house button over the victory view.
VICTORY_ORDER = 100
NOTICE_ORDER = 95
HOME_ORDER = 110

VICTORY_WORDS = {"well_done": ("太棒了！", "Well done!"), "next": ("下一步", "Next")}
GREEN = [0.2, 0.6, 0.22, 1]


def burst(color, order):
    """A burst of stars that falls as it fades, played once when its view shows."""
    return {"ParticleSystem": {
        "duration": 1.5, "looping": False, "playOnAwake": False, "startLifetime": [1.2, 2], "startSpeed": [3, 6],
        "startSize": [0.2, 0.45], "startRotation": [0, 360], "startColor": color, "maxParticles": 64, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 30}], "shape": "Point",
        "colorOverLifetime": {"colors": [[0, 1, 1, 1], [1, 1, 1, 1]], "alphas": [[0, 1], [0.7, 1], [1, 0]]},
        "sizeOverLifetime": {"keys": [[0, 0.6], [0.2, 1], [1, 0.5]]}, "sprite": "Particle/star", "sortingOrder": order,
        "gravityModifier": 0.6}}


def faded_and_scaled(ids, dim, panel):
    """A view's two groups as its ViewDisplay shows them: a dim that fades in over the whole screen, and
    the panel, which grows into place."""
    return [obj(ids, "group_0_Fade", full(), None, [obj(ids, "Dim", full(), [image(color=dim)])]),
            obj(ids, "group_1_Scale", full(), None, [panel])]


def victory(ids):
    """The view a level ends with: three stars, the bear, the praise and the button on to the map, over a
    dim, with confetti; drawn over everything else of the level (tools carried on top, stickers left)."""
    star = [image("Art/star", [1, 0.8, 0.2, 1], ray=False), {"UIScaleAnim": {"scaleMin": [0.9, 0.9, 1], "scaleMax": [1.1, 1.1, 1]}}]
    stars = obj(ids, "Stars", at(0, 150, 360, 120), None, [
        obj(ids, "Star0", at(-120, -10, 90, 90), star), obj(ids, "Star1", at(0, 10, 120, 120), star),
        obj(ids, "Star2", at(120, -10, 90, 90), star)])
    next_btn = button(ids, "NextBtn", at(80, -130, 280, 120), "Art/button", GREEN, VICTORY_WORDS["next"], 46,
                      comps=[{"MyButtonClickAnim": {}}])
    panel = obj(ids, "Panel", {"size": [640, 440]}, [image("Art/panel", [1, 0.98, 0.9, 1])], [
        stars,
        mark_faces(obj(ids, "Bear", at(-190, -30, 170, 170), [image("Art/bear", ray=False)])),
        obj(ids, "Words", at(80, 10, 380, 110), localized_text(VICTORY_WORDS["well_done"], 50, [0.9, 0.4, 0.3, 1])),
        next_btn])
    confetti = [obj(ids, "Confetti%d" % i, {"position": [x, 200]}, [burst(color, 40)], active=False)
                for i, (x, color) in enumerate([(-300, "#FFD54AFF"), (300, "#FF8AB4FF"), (0, "#8AD4FFFF")])]
    return obj(ids, "Victory", full(), [
        {"ViewDisplay": {}}, {"DisplayWithSS": {"IsSameDisplay": False}},
        {"VictoryView": {"particles": [ref(c) for c in confetti], "nextSceneName": "Map", "nextBtn": ref(next_btn)}},
        {"Canvas": {"overrideSorting": True, "sortingOrder": VICTORY_ORDER}}, {"PointerReceiver": {}}],
        faded_and_scaled(ids, [0.1, 0.1, 0.25, 0.45], panel) + confetti)


def victory_of(pieces):
    return [p for p in pieces if p["name"] == "Victory"][0]


def over_victory():
    """Components of a house button, which leads home at any moment: its own canvas, drawn and tapped over
    the victory view and its dim."""
    return [{"Canvas": {"overrideSorting": True, "sortingOrder": HOME_ORDER}}, {"PointerReceiver": {}}]


# The two first levels' rooms: what the child drags from the shelf, the words that praise it, the steps.
def shown(kind=None, **more):
    """A view that shows and hides by its display animation (kind: how; None: the plain one)."""
    fields = {"displayAnimType": kind} if kind else {}
    fields.update(more)
    return [cg(), {"ViewItemDisplay": fields}]


def praise(ids, words):
    """Words that rise over the place a thing is given, with the "good" sound."""
    word = obj(ids, "Word", at(215, 175, 260, 70), [text(words[0], 56, [0.85, 0.28, 0.22, 1]), cg(0)])
    localize(word, words)
    start, end = obj(ids, "From", {"position": [215, 175]}), obj(ids, "To", {"position": [215, 225]})
    flow = {"MoveItem": ref(word), "startPos": ref(start), "endPos": ref(end), "soundName": "good"}
    return obj(ids, "Praise", full(), [{"WordFlowEffect": flow}], [word, start, end])


def steps(ids, mark, count):
    """The level's steps, one after another, its done mark shown at the end: the manager and the steps."""
    items = [obj(ids, "Step%d" % (i + 1), {}, [{"UIInteractiveItem": {}}]) for i in range(count)]
    manager = {"AutoPlayFirst": True, "effectWhenFinish": True, "MarkWhenFinish": True, "mark": ref(mark), "ShakeWhenDisable2": False}
    return obj(ids, "Steps", {"size": [10, 10]}, [{"UIInteractiveManager": manager}], items), items


def shelf_item(ids, name, x, step, then, target, praise_, trails=None):
    """Something on the shelf (its picture "Art/<name>") the child drags to target, as a smaller picture
    (with a tail into trails, when given); let go within 160 of target it makes target jump and the
    praise rise, and its step is done: it hides and calls then."""
    sprite = "Art/" + name.lower()
    icon = obj(ids, "Icon", full(), [image(sprite)])
    tail = [{"MySpriteTail": {"tailParent": ref(trails)}}] if trails else []
    picture = obj(ids, "DragPicture", full(40, 40), [image(sprite, ray=False)] + tail)
    trigger = obj(ids, "Trigger", {}, [{"ItemActionTrigger": {"targetTrans": [ref(target)], "distance": 160, "triggerEvent": [
        call(target, "PlayOneTime"), call(praise_, "Play")]}}])
    drag = {"UIIcon": ref(icon), "DragImage": ref(picture), "AutoPlay": False, "ChildActionStartEvent": None, "finEvent": None}
    item = obj(ids, name, at(x, -105, 140, 140), [{"DragItem": drag}, {"DragItemAnimReceiver": {}}] + shown("Scale", HideAtStart=False),
               [icon, picture, trigger])
    drag["ChildActionStartEvent"] = [call(item, "HideGuideLoop")]
    drag["finEvent"] = [call(step, "NextStep"), call(item, "Hide", "ViewItemDisplay")] + then
    return item


def shelf_items(ids, names, steps_, last, target, praise_, trails=None):
    """The things on the shelf, 150 apart from x -405, in the order the child gives them: each given
    wakes the next, the last calls last."""
    items, then = [], last
    for i in reversed(range(len(names))):
        items.insert(0, shelf_item(ids, names[i], -405 + 150 * i, steps_[i], then, target, praise_, trails))
        then = [call(items[0], "Play", "DragItem"), call(items[0], "ShowGuideLoop")]
    return items


def own_canvas(o, order):
    """Gives the object a canvas of its own, drawn at order over the scene's and taking its own taps."""
    o["components"] = [c for c in o["components"] if "Canvas" not in c and "PointerReceiver" not in c]
    o["components"] += [{"Canvas": {"overrideSorting": True, "sortingOrder": order}}, {"PointerReceiver": {}}]


def mark_effect(ids):
    """The stars that fly from the middle of the screen to a level's done mark."""
    star = obj(ids, "FlyingStar", {"size": [70, 70]}, [image("Art/star", [1, 0.85, 0.2, 1], ray=False)], [
        obj(ids, "Spin", full(), [{"UIRotate": {"AutoStart": True}}])])
    centre = obj(ids, "Centre", {})
    return obj(ids, "MarkEffect", full(), [{"MarkDisplayEffect": {"prefab": ref(star), "screenCenterPos": ref(centre)}}],
               [obj(ids, "Templates", {}, None, [star], active=False), centre])


def guide(ids, arrow_pivot=(0.5, 0)):
    """The hand, ring and arrows that show a child the next step; the arrow stands on the spot shown, or,
    with its pivot below it, that far above it."""
    circle = obj(ids, "Circle", {"size": [110, 110]}, [image("Art/ring", [1, 1, 1, 0.8], ray=False)])
    spot = obj(ids, "ClickPosition", {"size": [140, 140]})
    arrow = obj(ids, "Arrow", {"pivot": list(arrow_pivot), "size": [70, 94]}, [image("Art/arrow", [1, 0.45, 0.3, 1], ray=False)])
    arrow_left = obj(ids, "ArrowLeft", {"size": [94, 70]}, [image("Art/arrow", [1, 0.6, 0.3, 1], ray=False), cg(0)])
    ring = obj(ids, "ParticleCircle", {"size": [110, 110]}, [image("Art/circle", [1, 0.9, 0.3, 0.45], ray=False)], active=False)
    finger = obj(ids, "Finger", {"pivot": [0.5, 0], "position": [0, 40], "size": [20, 40]})
    hand = obj(ids, "Hand", {"pivot": [0.4, 0.95], "size": [96, 120]}, [image("Art/hand", ray=False)], [finger])
    for picture in (circle, arrow, arrow_left, hand):
        picture["components"].append(guide_mark(spot))
    return obj(ids, "Guide", full(), [{"Guide": {
        "hand": ref(hand), "finger": ref(finger), "circle": ref(circle), "ClickPosition": ref(spot), "arrow": ref(arrow),
        "arrowLeft": ref(arrow_left), "particleCircle": ref(ring)}}], [circle, spot, arrow, arrow_left, ring, hand])


def done_mark(ids):
    """The tick at the top right that a level's steps light when the last is done."""
    return obj(ids, "Mark", pinned(1, 1, -90, -80, 110, 110), [image("Art/tick", ray=False)])


# The report card's rows, top down: the name, the row's colour, the y of the row on the card.
REPORT_ROWS = [(("小兔", "Bunny"), [1, 0.85, 0.9, 1], 103.2), (("小猫", "Kitty"), [1, 0.93, 0.75, 1], 46.4),
               (("小狗", "Puppy"), [0.85, 0.93, 1, 1], -10.3), (("小鸭", "Duckling"), [1, 0.97, 0.7, 1], -67.1),
               (("小猪", "Piggy"), [1, 0.85, 0.85, 1], -123.8), (("小熊", "Little Bear"), [0.8, 0.95, 0.75, 1], -180.6)]
INK = [0.3, 0.2, 0.15, 1]


def report_card(ids, then):
    """The card of the level's scores that comes before the victory view: a heading, the score and six
    rows of ranks, the bear's last, with a sparkle on either side; once hidden it shows then."""
    rows, ranks = [], []
    for k, (name, color, y) in enumerate(REPORT_ROWS):
        ranks.append(obj(ids, "Rank", pinned(0, 0.5, 45, 0, 70, 58), [text(str(k + 1), 38, [0.7, 0.3, 0.1, 1])]))
        icon = image("Art/bear", ray=False) if k == len(REPORT_ROWS) - 1 else image("Art/circle", [0.7, 0.75, 0.9, 1], ray=False)
        rows.append(obj(ids, "Row%d" % k, at(0, y, 520, 58), [image("Art/panel", color, ray=False)], [
            ranks[-1], obj(ids, "Icon", pinned(0, 0.5, 120, 0, 52, 52), [icon] + ([face_mark()] if k == len(REPORT_ROWS) - 1 else [])),
            obj(ids, "Name", at(40, 0, 300, 58), localized_text(name, 32, INK))]))
    score = obj(ids, "Score", at(0, 176.3, 400, 80), [text("1000", 64, [0.75, 0.4, 0, 1])])
    sparkles = [obj(ids, "Sparkle%d" % i, {"position": [x, 215.0]}, [burst(color, 60)], active=False)
                for i, (x, color) in enumerate([(-220, "#FFD54AFF"), (220, "#FF8AB4FF")])]
    tally = {"items": [ref(r) for r in rows], "Rankings": [ref(r) for r in ranks], "scoreTxt": ref(score),
             "liZiArray": [ref(s) for s in sparkles]}
    card = obj(ids, "Card", {"size": [600, 580], "position": [0, 70]}, [
        image("Art/panel", [1, 0.99, 0.94, 1], ray=False), {"ChengJiDanCtrl": tally}], [
        obj(ids, "Heading", at(0, 240.8, 560, 70), localized_text(("成绩单", "Report card"), 44, [0.85, 0.4, 0.3, 1])),
        score] + rows + sparkles)
    view = obj(ids, "ReportCard", full(), [{"ViewDisplay": {}}, {"MyScreenShowCtrl": {
        "BeforeShowMsg": msg(card, "Play2"), "AfterHideMsg": msg(then, "Victory")}}],
        faded_and_scaled(ids, [0.1, 0.1, 0.25, 0.5], card))
    tally["finEvent"] = [call(view, "End", "MyScreenShowCtrl")]
    return view


# A cheer's particles by size, the same in every scene.
CHEERS = {"SmallSuccessPathArray": ["Particle/SmallSuccess1", "Particle/SmallSuccess2"],
          "SuccessPathArray": ["Particle/SuccessBurst"], "BigSuccessPathArray": ["Particle/BigSuccess1"]}
# Entries 5 (a traced arrow's burst) and 9 (the crackle of a wire) are read by index.
PARTICLES = ["Particle/Star", "Particle/Sparkles", "Particle/SmallSuccess1", "Particle/SmallSuccess2",
             "Particle/SuccessBurst", "Particle/StarBurst", "Particle/BigSuccess1", "Particle/Star",
             "Particle/Sparkles", "Particle/Sparkles"]


def particle_manager(ids, paths=PARTICLES, name="ParticleManager", rect=None, ui=None):
    """The scene's particle manager: the effects its steps play by index (paths), and the cheers by size;
    with ui, the canvas they show on."""
    fields = {"canvas": ref(ui)} if ui else {}
    fields.update({"particlePathArray": paths, **CHEERS})
    return obj(ids, name, rect, [{"ParticleManager": fields}])


def shared(offset=90000):
    """A level's camera, its canvas (without children) and the pieces every level's canvas ends with: the
    mark effect, the guide and the victory view. Numbered from offset on, so that they meet no id of
    the level they go into."""
    ids = Ids(offset)
    cam = camera(ids, LEVEL_SKY)
    pieces = [mark_effect(ids), guide(ids), victory(ids)]
    return cam, canvas(ids, cam), pieces


PHOTO_WORDS = {"hint": ("拍张照片吧！", "Take a photo!"), "done": ("完成", "Done"), "save": ("保存", "Save"),
               "share": ("分享", "Share"), "discard": ("丢弃", "Discard")}
# The photo frames a child picks from: name, colour.
PHOTO_FRAMES = [("FrameHearts", [0.98, 0.55, 0.7, 1]), ("FrameSea", [0.35, 0.6, 0.95, 1]),
                ("FrameLeaves", [0.4, 0.75, 0.35, 1])]


def capture(ids):
    """What takes the photo and saves it ("Photo..." in the pictures' folder)."""
    me = ids()
    return {"id": me, "name": "Capture", "components": [
        {"ScreenshotTaker": {}}, {"ScreenCapture": {"taker": ref(me), "fileNamePrefix": "Photo"}}]}


def preview(ids, share):
    """The photo just taken, on a card over everything, to save, share (share: the calls that do) or
    throw away."""
    photo = obj(ids, "Photo", at(0, 40, 700, 394), [{"RawImage": {}}])
    look = [{"MyButtonClickAnim_AD": {}}]
    save = button(ids, "Save", at(-240, -215, 200, 90), "Art/button", GREEN, PHOTO_WORDS["save"], 32, comps=look)
    shares = button(ids, "Share", at(0, -215, 200, 90), "Art/button", [0.2, 0.45, 0.85, 1], PHOTO_WORDS["share"], 32,
                    comps=look, clicks=share)
    discard = button(ids, "Discard", at(240, -215, 200, 90), "Art/button", [0.8, 0.3, 0.25, 1], PHOTO_WORDS["discard"], 32,
                     comps=look)
    fields = {}
    view = obj(ids, "Preview", full(), [
        {"Canvas": {"overrideSorting": True, "sortingOrder": 60}}, {"PointerReceiver": {}}, {"CanvasGroup": {}},
        {"ViewItemDisplay": {"displayAnimType": "Scale"}}, {"MyValidationCanvas": fields}, {"ViewDisplayWithADBanner": {}}],
        [obj(ids, "Frame", {"size": [820, 560]}, [image("Art/panel", [1, 1, 1, 1]), whole_mark()]), photo, save, shares, discard])
    fields.update({"m_Canvas": ref(view), "m_Texture": ref(photo), "saveBtn": ref(save), "cancelBtn": ref(discard),
                   "shareBtn": ref(shares)})
    return view


def photo_frame(ids, name, color):
    """A coloured frame just inside the screen's edges, hidden until its button picks it."""
    strip = [image(color=color, ray=False)]
    sides = [("T", band("top", 26, -32, 0, -16)), ("B", band("bottom", 26, -32, 0, 16)),
             ("L", band("left", 26, -32, 16, 0)), ("R", band("right", 26, -32, -16, 0))]
    return obj(ids, name, full(), [cg(0, False)], [obj(ids, side, r, strip) for side, r in sides])


def photo_panel(ids, taker, preview_view):
    """Photo mode: a white edge round the screen, the hint, the shutter, the done button and three frames to
    pick from down the left edge; taker takes the photo, preview_view shows it."""
    edge = [image(color=[1, 1, 1, 0.9], ray=False)]
    frames = [photo_frame(ids, name, color) for name, color in PHOTO_FRAMES]
    picks = [obj(ids, "FrameBtn%d" % (i + 1), pinned(0, 0.5, 110, 120 - 120 * i, 96, 96), [
        image("Art/circle", color), {"Button": {}},
        {"GroupBtn": {"groupId": "Frame", "selectedDisplay": ref(frame), "defSelected": i == 0}},
        {"ButtonGroupLock": {"groupName": "Frame"}}, {"UIMargin": {"direction": "Left"}}])
        for i, ((_, color), frame) in enumerate(zip(PHOTO_FRAMES, frames))]
    hide = []
    done = button(ids, "Done", pinned(1, 0, -130, 110, 190, 96), "Art/button", GREEN, PHOTO_WORDS["done"], 34,
                  comps=[{"UIMargin": {"direction": "Right"}}], clicks=hide)
    group = obj(ids, "group_1_Fade", full(), [{"ViewDisplayWithADBanner": {}}], [
        obj(ids, "Edge%d" % i, band(side, 16), edge) for i, side in enumerate(("top", "bottom", "left", "right"))] + [
        obj(ids, "Hint", pinned(0.5, 1, 0, -70, 700, 70), localized_text(PHOTO_WORDS["hint"], 42, [0.4, 0.25, 0.2, 1])),
        obj(ids, "Shutter", pinned(0.5, 0, 0, 110, 170, 136),
            [image("Art/camera"), {"Button": {}}, {"ScreenShotBtn": {}}, {"MyButtonClickAnimAD": {}}]),
        done,
        obj(ids, "Frames", full(), None, frames),
        obj(ids, "FrameBtns", full(), None, picks)])
    panel = obj(ids, "PhotoPanel", full(), [
        {"ScreenShotManager": {"screenshotTaker": ref(taker), "validationCanvas": ref(preview_view)}}, {"ViewDisplay": {}}],
        [group])
    hide.append(call(panel, "Hide"))
    return panel


def photo_mode(ids):
    """The photo panel, the preview it shows a photo on and the capture that takes it."""
    share = []
    shot, view = capture(ids), preview(ids, share)
    panel = photo_panel(ids, shot, view)
    share.append(call(panel, "ShareImg"))
    return panel, view, shot


# The end a level with a photo takes (Level2's), by its paths there.
END = ("Canvas/MarkEffect", "Canvas/PhotoPanel", "Canvas/Victory", "Canvas/Preview", "Capture")


def end(paths=END):
    """The pieces at those paths of a level that takes a photo before its victory view, as that level holds
    them: their ids and references their paths there, so a scene that puts them at the same paths gets
    them whole and working."""
    ids = Ids()
    panel, view, shot = photo_mode(ids)
    objects = path_ids([obj(ids, "Canvas", {}, None, [mark_effect(ids), panel, victory(ids), view]), shot])
    return [at_path(objects, p) for p in paths]


# --- the publishing shell ------------------------------------------------------------------------------

# The words of the shell's buttons, dialogs, lists and badges: (Chinese, English[, English font size]).
SHELL_WORDS = {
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
    "quit": ("退出", "Quit"),
    "new": ("新", "NEW"),
    "leaving": ("要走了吗？", "Leaving already?"),
    "another": ("再玩一个吧！", "Try another game!"),
    "no_apps": ("连上网络，就能看到更多好玩的游戏", "Connect to the internet to see more games"),
}
# Each language's own name on its button, whatever the current language, so a parent finds theirs.
LANGUAGE_NAMES = {"Chinese": "中文", "English": "English"}
# Button colours deep enough that their white words stand out at 3:1 or more.
BLUE, GREY, ORANGE = [0.3, 0.55, 0.95, 1], [0.5, 0.5, 0.6, 1], [0.85, 0.42, 0.08, 1]
SHELL_GREEN = [0.18, 0.55, 0.27, 1]
CLOSE_RED = [0.85, 0.3, 0.3, 1]
SHELL_INK = (0.2, 0.2, 0.3, 1)
# The overlays of a level's canvas that stay over the shell's pack.
OVERLAYS = ("Praise", "Mark", "CoinFlight", "MarkEffect", "Guide", "CountDown", "PhotoPanel", "Preview", "Victory")
DIALOGS = ("ExitWithRecommendedGame", "GameOverWithRecommendedGame", "ExitWithRecommendedGame_HonorOverseas")

# The lists and dialogs live under the start canvases, kept across scenes, and draw at orders of their
# own: over every scene and over the start scene's consent page (900), so the back key's exit dialog
# and the list it opens can be answered there, under the loader (1000).
# The newest on top: the overseas exit dialog opens its list over itself; a domestic dialog, which opens
# none, comes over an open list (Vivo's back key leaves the list open beneath its exit dialog).
DIALOG_ORDER = 950
LIST_ORDER = 960
DOMESTIC_DIALOG_ORDER = 970


def overlay_canvas(order=LIST_ORDER):
    return {"Canvas": {"renderMode": "ScreenSpaceOverlay", "overrideSorting": True, "sortingOrder": order}}


def margin(o, side):
    """On a notched screen the object steps in from its side edge, out of the notch's strip."""
    o["components"].append({"UIMargin": {"direction": side}})
    return o


def shell_canvas(ids, name, children, order=20):
    return obj(ids, name, full(), [{"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}},
                                   {"CanvasScaler": {}}, {"PointerReceiver": {}}], children)


def shell_button(ids, name, rect, label, color, comps=(), active=True):
    """A button of the shell's, its label white: words, or a text without a language ("X", a language's
    own name)."""
    return button(ids, name, rect, None, color, label, 20, comps=comps, active=active)


# A more-games button's press shows and sounds even when the studio's list is not in yet.
PRESS = {"MyButtonClickAnim": {"clickSoundName": "click_btn", "particleName": ""}}


def more_button(ids, name, rect, label, kind, active=True):
    return shell_button(ids, name, rect, label, BLUE, [{kind: {}}, PRESS], active=active)


def display_view(ids, name, children, color, fade=True):
    """A tinted view that fades (or grows) in and out."""
    return obj(ids, name, full(), [image(color=color), {"CanvasGroup": {}},
                                   {"ViewItemDisplay": {"displayAnimType": "Fade" if fade else "Scale"}}], children)


def tile(ids, name="Item", x=0, y=0, w=180, h=220):
    """A recommended game: its picture in a frame and its name, from the studio's servers."""
    pic = obj(ids, "Picture", at(0, 0, w - 20, w - 20), [image(color=[1, 1, 1, 1], ray=False)])
    frame = obj(ids, "Frame", at(0, 0, w - 12, w - 12),
                [image("Art/publishing/tile_frame", color=[1, 1, 1, 1], ray=False)])
    # Empty until the app's picture is in: nothing shows and the tile takes no touch.
    pack = obj(ids, "ImagePack", at(0, 20, w - 20, w - 20), None, [pic, frame], active=False)
    label = obj(ids, "Name", at(0, -(h // 2) + 18, w, 34), [text("", 24, SHELL_INK)])
    wait = obj(ids, "Wait", at(0, 20, 60, 60), [image("Art/publishing/wait", color=[0.6, 0.6, 0.7, 1], ray=False)],
               active=False)
    root = obj(ids, name, at(x, y, w, h), [image(color=[1, 1, 1, 0.01]), {"Button": {}}, {"CanvasGroup": {"blocksRaycasts": False}}],
               [pack, label, wait])
    root["components"].append({"RecommendedGameDisplayItem": {
        "image": typed(pic, "Image"), "yuanJiao": typed(frame, "Image"), "txt": typed(label, "Text"), "imagePack": ref(pack),
        "waitImage": ref(wait)}})
    return root


def dialog_button(ids, name, x, y, w, h, label, color):
    return button(ids, name, at(x, y, w, h), None, color, label, 26)


def dialog(ids, kind, name):
    """An exit or game-over dialog with three tiles; kind is the component's type name. The card
    stands above the banner band (the bottom 150 of 750): a title, the tiles (or, while none holds an
    app, a note in their place), its buttons in one row inside it."""
    card_y = 75
    tiles = [tile(ids, "Item%d" % (i + 1), -260 + 260 * i, card_y + 45) for i in range(3)]
    back = dialog_button(ids, "Back", 420, card_y + 200, 80, 80, "X", CLOSE_RED)
    words = SHELL_WORDS["another"] if kind == "GameOverWithRecommendedGame" else SHELL_WORDS["leaving"]
    title = obj(ids, "Title", at(0, card_y + 212, 680, 56), localized_text(words, 36, SHELL_INK))
    note = obj(ids, "NoApps", at(0, card_y + 45, 820, 120), localized_text(SHELL_WORDS["no_apps"], 30, SHELL_INK), active=False)
    children = [title] + tiles + [note, back]
    fields = {"backBtn": typed(back, "Button"), "displayItems": [typed(t, "RecommendedGameDisplayItem") for t in tiles],
              "emptyNote": ref(note)}
    row = card_y - 190
    if kind == "ExitWithRecommendedGame":
        quit_btn = dialog_button(ids, "Exit", 0, row, 240, 80, SHELL_WORDS["quit"], [0.4, 0.5, 0.9, 1])
        children.append(quit_btn)
        fields["exitBtn"] = typed(quit_btn, "Button")
    if kind == "ExitWithRecommendedGame_HonorOverseas":
        quit_btn = dialog_button(ids, "Exit", -290, row, 240, 80, SHELL_WORDS["quit"], [0.4, 0.5, 0.9, 1])
        more = dialog_button(ids, "MoreGame", 0, row, 240, 80, SHELL_WORDS["more_games"], SHELL_GREEN)
        more2 = dialog_button(ids, "MoreGame2", 290, row, 240, 80, SHELL_WORDS["more"], [0.3, 0.6, 0.5, 1])
        children += [quit_btn, more, more2]
        fields["exitBtn"] = typed(quit_btn, "Button")
        fields["moreGameBtn"] = typed(more, "Button")
        fields["moreGameBtn2"] = typed(more2, "Button")
    panel = display_view(ids, "Panel", [obj(ids, "Card", at(0, card_y, 960, 520), [image(color=[1, 0.97, 0.9, 1])])] + children,
                         [1, 1, 1, 0], fade=False)
    bg = display_view(ids, "BG", [], [0, 0, 0, 0.55])
    fields["BGView"] = typed(bg, "ViewItemDisplay")
    fields["scaleView"] = typed(panel, "ViewItemDisplay")
    order = DIALOG_ORDER if kind == "ExitWithRecommendedGame_HonorOverseas" else DOMESTIC_DIALOG_ORDER
    return obj(ids, name, full(), [overlay_canvas(order), {"CanvasScaler": {}}, {"PointerReceiver": {}}, {kind: fields}],
               [bg, panel])


def anim_button(ids, kind, name, x, y):
    """An animated more-games button: a tab that slides to its place, then a strip of three tiles
    beside it, in one row 124 units high."""
    start1 = obj(ids, "Start1", at(-300, 0, 10, 10))
    start2 = obj(ids, "Start2", at(-300, 0, 10, 10))
    end2 = obj(ids, "End2", at(210, 0, 10, 10))
    tab = obj(ids, "Tab", at(0, 0, 100, 56), [image(color=ORANGE), {"CanvasGroup": {}}],
              [obj(ids, "Label", full(), localized_text(SHELL_WORDS["more"], 22, WHITE))])
    tiles = [tile(ids, "Item%d" % (i + 1), -100 + 100 * i, 0, 90, 112) for i in range(3)]
    strip = obj(ids, "Strip", at(210, 0, 310, 124), [image(color=[1, 1, 1, 0.9]), {"CanvasGroup": {}}], tiles)
    fields = {"moveItem1": ref(tab), "startPos1": ref(start1), "endPos1": ref(tab), "moveItem2": ref(strip),
              "startPos2": ref(start2), "endPos2": ref(end2), "items": [typed(t, "RecommendedGameDisplayItem") for t in tiles]}
    return obj(ids, name, at(x, y, 10, 10), [{"CanvasGroup": {}}, {kind: fields}], [start1, start2, end2, tab, strip])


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
    component(bar, "ProgressBarDisplay")["fill"] = typed(fill, "Image")
    component(bar, "ProgressBar2").update({
        "display": typed(bar, "ProgressBarDisplay"), "headImg": ref(head),
        "headImgStartPos": ref(head_start), "headImgEndPos": ref(head_end)})
    caption = obj(ids, "Caption", at(0, 0, 360, 22), localized_text(SHELL_WORDS["loading"], 16, (0.35, 0.25, 0.2, 1)))
    loading = obj(ids, "LoadingAnim", at(0, 97, 400, 40), [{"CanvasGroup": {"blocksRaycasts": False}}], [bar, caption])
    loading["components"].append({"LoadingAnim": {"progressBar": typed(bar, "ProgressBar2"), "valueTxt": typed(caption, "Text"),
                                                  "jinDuTiao": ref(bar)}})
    # Bound as the start scene binds it: the bar runs from the start, then fades out once full.
    run = obj(ids, "LoadingAnimPlay", {}, [{"MyGameStart": {"myMessage": msg(loading, "Play")}}])
    done = obj(ids, "LoadingAnimFinish", {}, [{"MyGameStart": {"myMessage": msg(loading, "Finish"), "delayTime": 7.2}}])
    return [loading, run, done]


def start_shell(ids, scene):
    """The shell's pieces of the start scene (start.py): its more-games lists and dialogs, the
    "ShellButtons" canvas and the privacy views' notes."""
    domestic = root(scene, "Canvas_Start_Honor")
    overseas = root(scene, "Canvas_Start_Honor_overseas")
    component(domestic, "Canvas_Start_Honor")["moreGameViewPrefab"] = {"asset": "publishing/RecommendedGameList"}
    component(overseas, "Canvas_Start_Honor_overseas")["moreGameViewPrefab"] = {
        "asset": "publishing/RecommendedGameList_HonorOverseas"}
    for start_canvas, kinds in ((domestic, DIALOGS[:2]), (overseas, DIALOGS[2:])):
        start_canvas["children"] = [c for c in start_canvas["children"] if c["name"] not in DIALOGS]
        start_canvas["children"] += [dialog(ids, k, k) for k in kinds]

    privacy_text = find(root(scene, "Canvas"), "PrivacyTextBtn")
    pack_children = [more_button(ids, n, full(), SHELL_WORDS["more"], "MoreGameBtn", active=False)
                     for n in ("google_tavq", "google_brsn", "oppoGame", "honor", "honor_海外")]
    guonei = anim_button(ids, "MoreGameBtnAnim_guoNei", "MoreGameBtnAnim_国内", -155, 20)
    guonei["components"][0]["CanvasGroup"] = {"alpha": 0, "blocksRaycasts": False}
    # A modal: the dim covers the start screen, the card above the banner band.
    close = shell_button(ids, "Close", at(0, -25, 180, 64), SHELL_WORDS["ok"], GREY)
    view = obj(ids, "LanguageView", full(), [image(color=[0, 0, 0, 0.55])], [
        obj(ids, "Card", at(0, 75, 560, 330), [image(color=[1, 0.97, 0.9, 1])]),
        obj(ids, "Title", at(0, 180, 500, 60), localized_text(SHELL_WORDS["language"], 34, SHELL_INK)),
        shell_button(ids, "Chinese", at(-130, 80, 220, 90), LANGUAGE_NAMES["Chinese"], BLUE,
                     [{"MyChangeLanguageButton": {"languageType": "Chinese"}}]),
        shell_button(ids, "English", at(130, 80, 220, 90), LANGUAGE_NAMES["English"], BLUE,
                     [{"MyChangeLanguageButton": {"languageType": "English"}}]),
        close])
    language_btn = margin(shell_button(ids, "LanguageBtn", pinned(0, 1, 174, TOP, 96, 96), SHELL_WORDS["language"],
                                       SHELL_GREEN), "Left")
    language = obj(ids, "MyLanguageSelectPack", full(), [{"MyLanguageSelectPack": {
        "view": ref(view), "blackBG": ref(view), "showBtn": typed(language_btn, "Button"), "closeBtn": typed(close, "Button")}}],
        [language_btn, view])
    switch = obj(ids, "PrivacyTextSwitch", {}, [{"EnableWithADTypeManager2": {"displayGOs": [
        {"ADType": "All", "companyType": "all", "disableGOList": [ref(privacy_text)]},
        {"ADType": "Google", "companyType": "all", "enableGOList": [ref(privacy_text)]},
        {"ADType": "HonorHaiWai", "companyType": "all", "enableGOList": [ref(privacy_text)]}]}}])
    # The second more-games slot opens a list only in the domestic editions and HonorHaiWai.
    more2 = margin(more_button(ids, "MoreGameBtn2", pinned(0, 1, 68, COLUMN[0], 96, 80), SHELL_WORDS["more_2"], "MoreGameBtn2"),
                   "Left")
    more2_switch = obj(ids, "MoreGameBtn2Switch", {}, [{"EnableWithADTypeManager2": {"displayGOs": [
        {"ADType": "All", "companyType": "all", "disableGOList": [ref(more2)]}] + [
        {"ADType": t, "companyType": "all", "enableGOList": [ref(more2)]} for t in ("Honor", "Oppo", "Vivo", "HonorHaiWai")]}}])
    children = [
        margin(more_button(ids, "MoreGameBtn", pinned(0, 1, 68, TOP, 96, 96), SHELL_WORDS["more_games"], "MoreGameBtn"), "Left"),
        more2,
        margin(shell_button(ids, "LikeBtn", pinned(0, 1, 280, TOP, 96, 96), SHELL_WORDS["rate"], SHELL_GREEN, [{"LikeBtn": {}}]),
               "Left"),
        margin(shell_button(ids, "FCMBtn", pinned(0, 1, 386, TOP, 96, 96), SHELL_WORDS["anti_addiction"], GREY,
                            [{"CanvasGroup": {"alpha": 0}}, {"FCMBtn": {}}]), "Left"),
        margin(obj(ids, "VivoShiLingYouXi", pinned(0, 1, 68, COLUMN[1], 90, 60),
                   [image(color=ORANGE, ray=False), {"CanvasGroup": {"alpha": 0, "blocksRaycasts": False}},
                    {"VivoShiLingYouXi": {}}], [obj(ids, "Label", full(), [text("8+", 24, WHITE)])]), "Left"),
        anim_button(ids, "MoreGameBtnAnim", "MoreGameBtnAnim", -155, 20),
        obj(ids, "StartViewMoreGameDisplay", full(), [{"StartViewMoreGameDisplay": {}}], [
            margin(more_button(ids, "oppoGame", pinned(1, 1, -80, COLUMN[2], 120, 84), SHELL_WORDS["game_center"], "MoreGameBtn",
                               active=False), "Right"),
            guonei]),
        margin(obj(ids, "MoreGamePackDisplay", pinned(1, 1, -80, COLUMN[0], 120, 84), [{"MoreGamePackDisplay": {}}],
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


def privacy_notes(ids, privacy_canvas):
    """The privacy text views' note for a text that did not come (offline, a bad reply), in the
    place of the text and its waiting clock."""
    for kind in ("YinSiZhengCeView", "YinSiZhengCe_GuoNeiView"):
        view = find(privacy_canvas, kind)
        panel = find(view, "Panel")
        panel["children"] = [c for c in panel["children"] if c["name"] != "FailNote"]
        note = obj(ids, "FailNote", at(0, -15, 800, 200), localized_text(SHELL_WORDS["no_policy"], 30, SHELL_INK), active=False)
        panel["children"].append(note)
        component(view, kind)["failNote"] = ref(note)


def map_shell(ids):
    """The map's "ShellButtons" canvas (map.py)."""
    cancel = shell_button(ids, "Cancel", at(-130, -120, 200, 80), SHELL_WORDS["later"], GREY)
    commit = shell_button(ids, "Commit", at(130, -120, 200, 80), SHELL_WORDS["rate"], SHELL_GREEN)
    close = shell_button(ids, "Close", at(300, 150, 70, 70), "X", CLOSE_RED)
    rate = obj(ids, "RateUs", full(), [image(color=[0, 0, 0, 0.55]), cg(0, False)], [
        obj(ids, "Card", at(0, 0, 700, 400), [image(color=[1, 0.97, 0.9, 1])],
            [obj(ids, "Title", at(0, 80, 600, 120), localized_text(SHELL_WORDS["like_game"], 30, SHELL_INK)),
             cancel, commit, close])])
    rate["components"].append({"RateUsCtrl": {"comitBtn": typed(commit, "Button"), "cancelBtn1": typed(cancel, "Button"),
                                              "cancelBtn2": typed(close, "Button")}})
    # The top band (the map's top bar, clear of the level buttons below 640): from the left the
    # more-games button, the rotating app tile, then the story sign (map.py).
    more = margin(shell_button(ids, "MoreGameBtn", pinned(0, 1, 66, -52, 92, 84), SHELL_WORDS["more_games"], BLUE, [PRESS]),
                  "Left")
    more_root = obj(ids, "MoreGameBtn_huaWeiHaiWai", full(), [{"MoreGameBtn_huaWeiHaiWai": {"moreGameBtn": typed(more, "Button")}}],
                    [more])
    item = tile(ids, "Item", 0, 0, 84, 92)
    slot = obj(ids, "RotateSlot", pinned(0, 1, 166, -56, 90, 96), [{"UIMargin": {"direction": "Left"}}], [item])
    dange = obj(ids, "DanGeMoreGameBtn", full(), [{"DanGeMoreGameBtn": {
        "rotateSlot": ref(slot), "item": typed(item, "RecommendedGameDisplayItem")}}], [slot])
    children = [obj(ids, "BackBtnAction", {}, [{"BackBtnAction": {"backActionType": "ExitGame"}}]), more_root, dange, rate]
    return shell_canvas(ids, "ShellButtons", children, order=30)


def level_pack(ids, scene):
    """The "ShellPack" canvas of a story level (level1.py, level2.py)."""
    # The column at the right edge steps in on a notched screen turned with its notch to the right.
    locks = [obj(ids, "Sticker%d" % i, pinned(1, 0.5, -60, -50 - 95 * (i - 1), 85, 85),
                 [image("Art/publishing/sticker%d" % i, color=[1, 0.8, 0.9, 1]), {"Button": {}},
                  {"RewardBtn": {"typeKey": "sticker"}}, {"UIMargin": {"direction": "Right"}}]) for i in (1, 2)]
    notice = obj(ids, "MissRewardView", full(), [image(color=[0, 0, 0, 0.5]), cg(0, False), {"MissRewardView": {}}], [
        shell_button(ids, "Ok", at(0, -80, 200, 80), SHELL_WORDS["ok"], BLUE),
        obj(ids, "Text", at(0, 60, 700, 100), localized_text(SHELL_WORDS["no_video"], 30, WHITE))])
    watch = margin(shell_button(ids, "WatchBtn", pinned(1, 0.5, -60, 30, 100, 60), SHELL_WORDS["video"], ORANGE,
                                [{"CanvasGroup": {}}, {"RewardBtnEnable": {}}]), "Right")
    more2 = margin(more_button(ids, "MoreGameBtn2", pinned(1, 0.5, -60, 110, 90, 70), SHELL_WORDS["more"], "MoreGameBtn2",
                               active=False), "Right")
    switch = obj(ids, "MoreGameSwitch", {}, [{"EnableWithADTypeManager": {"displayGOs": [
        {"ADType": t, "enableGOList": [ref(more2)]} for t in ("Honor", "Oppo", "Vivo", "HonorHaiWai")]}}])
    children = [obj(ids, "BackBtnAction", {}, [{"BackBtnAction": {"backActionType": "BackToMap"}}]),
                margin(shell_button(ids, "Like", pinned(1, 0.5, -60, 195, 90, 70), SHELL_WORDS["like"], SHELL_GREEN,
                                    [{"LikeBtn2": {}}]), "Right"),
                more2, switch, watch] + locks + [notice]
    # Inside the level's canvas, under its overlays (photo mode, victory, guide), which stay on top.
    level = root(scene, "Canvas")
    level["children"] = [c for c in level["children"] if c["name"] != "ShellPack"]
    names = [c["name"] for c in level["children"]]
    overlays = [names.index(n) for n in OVERLAYS if n in names]
    # Away in photo mode: the photo's frame lies over the screen's edges, and the photo is of the level.
    pack = obj(ids, "ShellPack", full(), [{"CanvasGroup": {}},
                                          {"ViewItemDisplay": {"HideAtStart": False, "displayAnimType": "Fade", "SoundDelayTime": -1}},
                                          {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}], children)
    level["children"].insert(min(overlays) if overlays else len(names), pack)


# --- the dress-up scenes --------------------------------------------------------------------------

# Every word a child reads in the dress-up scenes but the end they borrow, which has its own.
DRESSUP_WORDS = {
    "dressup": ("换装", "Dress up"), "colouring": ("涂色", "Colouring"), "pick": ("选一个颜色", "Pick a colour"),
    "wardrobe": ("衣柜", "Wardrobe"), "doll": ("娃娃", "Doll"), "zoom": ("放大", "Zoom"),
    "wardrobe_door": ("衣柜", "Wardrobe", 20),
    "hats": ("帽子", "Hats"), "clothes": ("衣服", "Clothes"),
    "Hat": ("帽子", "Hat"), "Dress": ("裙子", "Dress"), "Top": ("上衣", "Top"), "Pants": ("裤子", "Pants"),
    "Hair": ("头发", "Hair"), "Sticker": ("贴纸", "Sticker"),
}
BORROWED = ("Victory", "PhotoPanel", "Preview", "MarkEffect")

# Button colours a white label reads on at 3.5:1 or better, and the ink of a label on a pale button.
PINK_BTN = [0.86, 0.36, 0.52, 1]
GREEN_BTN = [0.18, 0.58, 0.28, 1]
RED_BTN = [0.85, 0.3, 0.25, 1]
BLUE_BTN = [0.3, 0.42, 0.85, 1]
SHARE_BTN = [0.15, 0.45, 0.85, 1]
DRESSUP_INK = (0.4, 0.25, 0.1, 1)
DRESSUP_SKY = [0.96, 0.92, 0.98, 1]
# The borrowed end's buttons, which carry white labels.
BORROWED_COLOURS = {"Done": GREEN_BTN, "NextBtn": GREEN_BTN, "Save": GREEN_BTN, "Share": SHARE_BTN,
                    "Discard": RED_BTN}


class Scene(Ids):
    """common.Ids numbering the objects from 1 in the order they are made, which keeps each one's id by
    its key (its name when none is given) for the references; the files get ids from the paths."""
    def __init__(self):
        super().__init__(0)
        self.ids = {}

    def keep(self, o, key=None):
        """The object, its id kept by its key."""
        self.ids[key or o["name"]] = o["id"]
        return o

    def obj(self, name, rect=None, comps=None, children=None, active=True, key=None, transform=None):
        """common.obj's object; with a transform (a root object off the canvas) in place of its rect."""
        o = self.keep(obj(self, name, rect, comps, children, active), key)
        if transform is not None:
            o = {("transform" if k == "rect" else k): (transform if k == "rect" else v) for k, v in o.items()}
        return o

    def button(self, name, rect, sprite=None, color=None, label=None, size=30, ink=WHITE, comps=(), children=(),
               clicks=None, active=True, key=None):
        """common.button's button, its id kept by its key."""
        return self.keep(button(self, name, rect, sprite, color, label, size, ink, comps, children, clicks, active), key)

    def ref(self, key):
        return ref(self.ids[key])


HALF_WIDTH = 667  # of the 1334x750 layout; a 4:3 screen shows only 500 either side of the middle


def edge(x, y=0, w=100, h=100, **more):
    """A rectangle placed as at 1334x750 but held to the nearer side edge, so that it stays on a 4:3
    screen and goes out to the sides of a wide one."""
    side = 0 if x < 0 else 1
    return at(x + HALF_WIDTH if side == 0 else x - HALF_WIDTH, y, w, h, anchorMin=[side, 0.5],
              anchorMax=[side, 0.5], **more)


def words_text(key, size=40, color=(0.3, 0.25, 0.2, 1)):
    """A text of DRESSUP_WORDS in the current language: the Chinese until its localized item first runs."""
    return localized_text(DRESSUP_WORDS[key], size, color)


def borrowed():
    """The shared end of a level, as Level2 writes it: its pieces of the canvas and its roots."""
    pieces = end()
    out_canvas = [o for o in pieces if o["name"] in BORROWED]
    out_roots = [o for o in pieces if o["name"] == "Capture"]
    for o in out_canvas:
        recolour_borrowed(o)
    return out_canvas, out_roots


def recolour_borrowed(o):
    if o["name"] in BORROWED_COLOURS:
        for c in o.get("components", []):
            if "Image" in c:
                c["Image"]["color"] = list(BORROWED_COLOURS[o["name"]])
    for ch in o.get("children", []):
        recolour_borrowed(ch)


# The photo panel's done button clear of its frame's right strip (42 from the edge), not on it.
DONE_INSET = (-150, 110)


def place_photo_controls(canvas_kids, places):
    """Moves controls of the borrowed photo panel clear of what the scene photographs: places maps an
    object's name to its anchor and position."""
    def walk(o):
        if o["name"] in places:
            anchor, position = places[o["name"]]
            o["rect"].update({"anchorMin": list(anchor), "anchorMax": list(anchor), "position": list(position)})
        for ch in o.get("children", []):
            walk(ch)
    for o in canvas_kids:
        if o["name"] == "PhotoPanel":
            walk(o)


# The victory card beside the bear, not over its face: the bear's head reaches 80 right of the middle,
# a 4:3 screen 500; the card, a little smaller, stands between them there and further in on wider ones.
# (x, scale) of the card about the screen's middle.
VICTORY_BESIDE_BEAR = (210, 0.85)


def place_victory_card(canvas_kids, place):
    x, scale = place
    for o in canvas_kids:
        if o["name"] == "Victory":
            for group in o["children"]:
                for c in group.get("children", []):
                    if c["name"] == "Panel":
                        c["rect"].update({"position": [x, 0], "scale": [scale, scale, 1]})


def dressup_particles(sc):
    return sc.keep(particle_manager(sc, ["Particle/Star", "Particle/Sparkles"], "Particles", full()))


def camera_and_canvas(sc, children):
    cam = sc.keep(camera(sc, DRESSUP_SKY))
    # These files have always kept the camera's tag last.
    cam["tag"] = cam.pop("tag")
    return cam, sc.keep(canvas(sc, cam, children))


def home(sc, x=-590, y=300):
    """The way back to the map from any moment of the scene."""
    clicks = []
    o = sc.button("HomeBtn", edge(x, y, 100, 100), "Art/circle", [0.35, 0.7, 0.95, 1],
                  comps=[{"SceneChangeCtrl": {}}] + over_victory(), clicks=clicks, children=[
        sc.obj("House", at(0, 4, 76, 76), [image("Art/PetHouse/house", None, False)], key="HomeBtn/House")])
    clicks.append({"target": ref(o), "method": "ToScence", "arg": "Map"})
    return o


def photo_hidden():
    # Away while the photo panel is open: what the child no longer uses, out of its words and buttons.
    return [{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade", "HideAtStart": False, "ShowAtStart": True}},
            {"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}]


def victory_ref():
    # Level2's victory view object, borrowed with the id of its path there.
    return {"ref": "Canvas/Victory"}


def door(sc, name, words, scene, x=-590, y=-290):
    """A round button in a free corner that takes the child to another dress-up scene."""
    clicks = []
    o = sc.button(name, edge(x, y, 110, 110), "Art/circle", [1, 0.85, 0.55, 1], DRESSUP_WORDS[words], 30, DRESSUP_INK,
                  comps=[{"SceneChangeCtrl": {}}], clicks=clicks)
    clicks.append({"target": ref(o), "method": "ToScence", "arg": scene})
    return o


# --- the dress-up system -----------------------------------------------------------------------------

# Within 500 of the middle, all of it shows on a 4:3 screen: the model left, the lists right of it,
# the tool column and the buttons held to the side edges.
MODEL_X = -230
LISTS_X, LISTS_W = 120, 440

PARTS = [  # type, item, sprite size, position on the model
    ("Pants", "pants1", (170, 130), (0, -200)), ("Pants", "pants2", (170, 130), (0, -200)),
    ("Dress", "dress1", (220, 240), (0, -150)), ("Dress", "dress2", (220, 240), (0, -150)),
    ("Top", "top1", (200, 150), (0, -105)), ("Top", "top2", (200, 150), (0, -105)),
    ("Hair", "hair1", (180, 120), (0, 185)),
    # A reveal part listed before a plain one of the same item.
    ("Hair", "hair2", (180, 120), (0, 185)), ("Hair", "bow2", (90, 60), (70, 235)),
    ("Hat", "hat1", (170, 110), (0, 235)), ("Hat", "hat2", (170, 110), (0, 235)),
    ("Sticker", "sticker1", (120, 120), (90, -120)),
]
TYPES = ["Hat", "Dress", "Top", "Pants", "Hair", "Sticker"]
ITEMS = {"Hat": ["Clear", "hat1", "hat2"], "Dress": ["dress1", "dress2"], "Top": ["Clear", "top1", "top2"],
         "Pants": ["pants1", "pants2"], "Hair": ["Clear", "hair1", "hair2"], "Sticker": ["Clear", "sticker1"]}
TYPE_COLOURS = {"Hat": [0.93, 0.33, 0.36, 1], "Dress": PINK_BTN, "Top": [0.3, 0.5, 0.9, 1],
                "Pants": [0.3, 0.4, 0.7, 1], "Hair": [0.55, 0.32, 0.16, 1], "Sticker": [0.85, 0.4, 0.05, 1]}


def dressup_system(sc):
    """DressUp's dress-up system (its model, the category and item lists, the sticker's frame, the hair's
    tools, the crown and the finish), numbered by the Scene sc, its ids kept there by key."""
    sys_key = "DressUp"
    entry = lambda layer, t, i="": {"DressUpDataItem": {"dressUpLayer": layer, "typeName": t, "itemName": i}}

    # The sticker's adjustment frame, on the model over the sticker, so that it zooms with it.
    frame = sc.obj("StickerFrame", at(90, -120, 160, 160), [
        image("Art/DressUp/frame", [1, 1, 1, 1]), {"CanvasGroup": {}},
        {"ViewItemDisplay": {"displayAnimType": "Scale"}}, {"TipQuanBtn": {}}], [
        sc.button("add", at(70, 70, 56, 56), "Art/circle", GREEN_BTN, "+", 40, key="Frame/add"),
        sc.button("reduce", at(-70, 70, 56, 56), "Art/circle", RED_BTN, "-", 40, key="Frame/reduce"),
        sc.button("ok", at(70, -70, 56, 56), "Art/tick", key="Frame/ok"),
        sc.obj("TurnLeft", at(-70, -70, 56, 56), [image("Art/circle", BLUE_BTN), {"EventTrigger": {}}],
               [sc.obj("Label", full(), [text("<", 36, WHITE)], key="Frame/TurnLeft/Label")], key="Frame/TurnLeft"),
        sc.obj("TurnRight", at(0, -90, 56, 56), [image("Art/circle", BLUE_BTN), {"EventTrigger": {}}],
               [sc.obj("Label", full(), [text(">", 36, WHITE)], key="Frame/TurnRight/Label")], key="Frame/TurnRight"),
    ], key="Frame")

    groups = []
    for t in ["Pants", "Dress", "Top", "Hair", "Hat", "Sticker"]:
        kids = []
        for pt, part, (w, h), (x, y) in PARTS:
            if pt != t:
                continue
            item = "hair2" if part == "bow2" else part
            comps = [image("Art/DressUp/" + part.rstrip("2") if part == "bow2" else "Art/DressUp/" + part, None, False),
                     entry("Entity", t, item), {"DressUpEntityCtrl": {"modelManager": None}}]
            if part.startswith("hair"):
                tint = [1, 0.8, 0.35, 1] if part == "hair2" else None
                comps = [image(None, tint, False), entry("Entity", t, item),
                         {"ImageChange": {"width": w, "height": h, "originTexture": "Art/DressUp/hair1",
                                          "drawRange": 22}},
                         {"TriggerActivation": {}}, {"BoxCollider": {"size": [w, h], "isTrigger": True}},
                         {"DressUpEntityCtrl": {"modelManager": None, "isPoint": True, "isSmall": True}}]
            if t == "Sticker":
                comps.append({"TipEnable": {"go": None}})
            kids.append(sc.obj(part, at(x, y, w, h), comps, key="Part/" + part))
        groups.append(sc.obj("Group_" + t, full(), [{"CanvasGroup": {}}], kids, key="Group/" + t))
    # Zoomed for a hat or hair, the head comes down under the lists, clear of them and of the tools.
    body = sc.obj("Body", at(0, -130, 240, 280), [image("Art/circle", [0.67, 0.45, 0.28, 1], False)])
    head = sc.obj("Head", at(0, 120, 300, 300), [image("Art/bear", None, False)])
    model = mark_faces(sc.obj("Model", at(MODEL_X, -10, 520, 640), [{"ScaleController": {
        "normalPos": [MODEL_X, -10, 0], "zoomScale": [1.25, 1.25, 1], "zoomPos": [MODEL_X + 40, -340, 0],
        "durationTime": 0.6}}], [
        body, head,
        sc.obj("Point1", at(-60, 200, 10, 10), key="Point1"),
        sc.obj("Point2", at(60, 200, 10, 10), key="Point2"),
    ] + groups + [frame]), head)

    # Categories on two pages of a table, items in a scroll list.
    pages = []
    for page in range(2):
        row = []
        for j, t in enumerate(TYPES[page * 3:page * 3 + 3]):
            x = -120 + 120 * j
            row.append(sc.obj("Class_" + t, at(x, 0, 90, 90), [
                image("Art/circle", TYPE_COLOURS[t]), entry("Class1", t),
                {"DressUpClass1BtnClick": {"modelManager": None, "isScale": True, "startVector": [x, 0, 0]}}],
                [sc.obj("Label", full(), words_text(t, 22, WHITE), key="Class/" + t + "/Label")], key="Class/" + t))
        pages.append(sc.obj("Page%d" % page, at(LISTS_W * page, 0, LISTS_W, 120), [
            {"ScrollRectTableItem": {"horizontal": True, "vertical": False, "content": None, "scrollRectTable": None}}],
            [sc.obj("Row", full(), children=row, key="Row%d" % page)], key="Page%d" % page))
    table = sc.obj("Table", full(), [{"RectMask": {}}, {"ScrollRectTable": {"content": None, "items": None,
                                                                        "leftBtn": None, "rightBtn": None}}],
                   [sc.obj("Pages", full(), children=pages, key="Pages")], key="Table")
    class1 = sc.obj("Class1View", at(LISTS_X, 285, LISTS_W, 120), [
        image("Art/panel", [1, 1, 1, 0.7]), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "MoveDown"}}],
        [table,
         sc.button("Prev", at(-LISTS_W / 2 + 24, 0, 48, 48), "Art/circle", PINK_BTN, "<", 32, comps=[{"CanvasGroup": {}}]),
         sc.button("Next", at(LISTS_W / 2 - 24, 0, 48, 48), "Art/circle", PINK_BTN, ">", 32, comps=[{"CanvasGroup": {}}])])
    items = []
    for t in TYPES:
        for i, item in enumerate(ITEMS[t]):
            sprite = "Art/DressUp/takeoff" if item == "Clear" else "Art/DressUp/" + ("hair1" if item == "hair2" else item)
            tint = [1, 0.8, 0.35, 1] if item == "hair2" else None
            kids = [sc.obj("Picture", at(0, 0, 100, 100), [image(sprite, tint, False)], key="Item/" + t + item + "/Pic")]
            items.append(sc.obj("Item_" + t + "_" + item, at(-140 + 140 * i, 0, 130, 130), [
                image("Art/panel", [1, 0.97, 0.9, 1]), entry("Class2", t, item),
                {"DressUpClass2BtnClick": {"modelManager": None, "isTemp": t == "Sticker"}}], kids,
                key="Item/" + t + "/" + item, active=False))
    class2 = sc.obj("Class2View", at(LISTS_X, 100, LISTS_W, 190), [
        image("Art/panel", [1, 1, 1, 0.55]), {"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}},
        {"RectMask": {}}, {"ScrollRect": {"horizontal": True, "vertical": False, "content": None}},
        {"SampleScrollView2": {"m_content": None}}],
        [sc.obj("Content", full(), children=items, key="Items")], key="Class2View")

    brush = sc.obj("Tool_Hair_Brush", edge(-600, -130, 110, 110), children=[
        sc.obj("Brush", at(0, 0, 110, 110), [image("Art/DressUp/brush"), {"FollowMouse": {
            "followStartType": "ClickStart", "isTriggerCheck": True, "NotCancel": True,
            "positionResetWhenUntouch": True, "checkDistance": 6, "isShowGuide": False}}], key="Brush")])
    tools = sc.obj("Tools", full(), photo_hidden(), children=[brush], key="Tools")
    # The hair category's own button, which jumps to point at the brush's work: the hair, not a second brush.
    tool_icon = sc.obj("Tool_Hair", edge(-600, 20, 110, 110), [
        image("Art/circle", [1, 0.9, 0.75, 1]), entry("Class1", "Hair"),
        {"DressUpClass1BtnClick": {"modelManager": None, "isjump": True, "moveY_num": 0, "startVector": [67, 20, 0]}},
        {"DressUpUseToolAnim": {"item": None}}] + photo_hidden(),
        [sc.obj("Picture", at(0, 0, 90, 60), [image("Art/DressUp/hair1", None, False)], key="ToolIcon/Pic")],
        key="ToolIcon")

    # The crown's bar: its fill over a pale track, so that a part filled reads as a part of the way.
    crown = sc.obj("Crown", edge(-600, 180, 110, 90), [image("Art/star", [1, 0.8, 0.2, 1], False), {"HuangGuanJinDu": {}}]
                   + photo_hidden(), [
        sc.obj("2", at(0, -60, 120, 20), [image("Art/button", [1, 1, 1, 0.7], False)], children=[
            sc.obj("24", full(), [{"Image": {"sprite": "Art/button", "color": [1, 0.6, 0.2, 1], "type": "Filled",
                                           "fillAmount": 0, "raycastTarget": False}}], key="CrownBar")], key="Crown2")])
    hide_all = sc.obj("HideAll", at(MODEL_X, 0, 460, 750), [image(None, [1, 1, 1, 0]), {"CanvasGroup": {}},
                                                            {"ViewItemDisplay": {"displayAnimType": "FadeFast"}}])
    show_cls = sc.button("ShowClass", edge(580, 290, 100, 90), "Art/button", PINK_BTN, "▼",
                         comps=[{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Fade"}}])
    list_up = sc.button("ListHide", edge(580, -130, 100, 90), "Art/button", BLUE_BTN, "▲",
                        comps=[{"UpAndDownBtn": {"isShow": False}}] + photo_hidden())
    list_down = sc.button("ListShow", edge(580, -130, 100, 90), "Art/button", GREEN_BTN, "▼",
                          comps=[{"UpAndDownBtn": {"isShow": True}}] + photo_hidden(), active=False)
    # Where the toggle goes down to: clear of the finish button under it.
    toggle_pos = sc.obj("ListTogglePos", edge(580, -190, 10, 10))
    finish = sc.button("Finish", edge(580, -300, 110, 100), "Art/tick",
                       comps=[{"CanvasGroup": {}}, {"ViewItemDisplay": {"displayAnimType": "Scale"}}])
    # The selection's glow waits here, out of sight, until the first item is chosen: parked on the
    # category row it would light a category whose list is not open.
    park = sc.obj("HighlightPark", at(0, 0, 10, 10), active=False)
    root = sc.obj("DressUp", full(), [{"DressUpSystemCreate2": {}}, {"DressUpFinishCheck": {
        "targetTypeNames": ["Hat", "Dress", "Top"], "isPlay": True}}],
        [hide_all, model, tool_icon, tools, class1, class2, show_cls, list_up, list_down, toggle_pos, finish,
         crown, park], key=sys_key)

    # Wiring, now that every id is known.
    R = sc.ref
    me = [{"type1List": ["Dress"], "type2List": ["Top", "Pants"]}]
    system = root["components"][0]["DressUpSystemCreate2"]
    system.update({
        "Class1View": R("Class1View"), "class2View_": None, "classAllHideBtn": R("HideAll"),
        "class1ShowBtnView": R("ShowClass"), "class1ShowBtn": R("ShowClass"), "class2View": R("Class2View"),
        "ShowAllClass1": True,
        "scaleController1": R("Model"), "scale1TypeNames": ["Hat", "Hair"], "MEList": me,
        "DefItemList": [R("Item/Dress/dress1")], "finishBtn": R("Finish"),
        # The whole bear in the photo, not a close-up of its head nor the sticker's frame.
        "finEvent": [{"target": R("Model"), "method": "ToNormal"}, {"target": R("Frame"), "method": "_Ok"},
                     {"target": victory_ref(), "method": "VictoryWithSrceenShotModel"}],
        "autoLoad": True, "dragItemParent": R("Tools"), "dragImageChangeTypes": [R("ToolIcon")],
        "class1DataList": [R("Class/" + t) for t in TYPES],
        "class2DataList": [R("Item/" + t + "/" + i) for t in TYPES for i in ITEMS[t]],
        "entityDataList": [R("Part/" + part) for _, part, _, _ in sorted(PARTS, key=lambda p: TYPES.index(p[0]))],
        "entityParentList": [R("Group/" + t) for t in TYPES], "canvas": R("HighlightPark"),
    })
    del system["class2View_"]

    def fill(o):
        for c in o.get("components", []):
            for k, v in c.items():
                if "modelManager" in v:
                    v["modelManager"] = R(sys_key)
                if k == "TipEnable":
                    v["go"] = R("Frame")
                if k == "TipQuanBtn":
                    v["parent"] = R("Part/sticker1")
                if k == "DressUpUseToolAnim":
                    v["item"] = R("ToolIcon")
                if k == "DressUpEntityCtrl" and v.get("isPoint"):
                    v["point1"], v["point2"] = R("Point1"), R("Point2")
                if k == "UpAndDownBtn":
                    other = "ListShow" if o["name"] == "ListHide" else "ListHide"
                    v.update({"Target": R(other), "Targetpos": R("ListTogglePos"), "Class1View": R("Class1View")})
        for ch in o.get("children", []):
            fill(ch)
    fill(root)
    for name, down, up in (("TurnLeft", "_LeftDown", "_LeftUp"), ("TurnRight", "_RightDown", "_RightUp")):
        trig = [o for o in frame["children"] if o["name"] == name][0]["components"][1]["EventTrigger"]
        trig["onPress"] = [{"target": R("Frame"), "method": down}]
        trig["onRelease"] = [{"target": R("Frame"), "method": up}]
    frame["active"] = True
    tab = table["components"][1]["ScrollRectTable"]
    tab.update({"content": R("Pages"), "items": [R("Page0"), R("Page1")], "leftBtn": R("Prev"), "rightBtn": R("Next")})
    for page in pages:
        page["components"][0]["ScrollRectTableItem"].update({"content": R("Row" + page["name"][-1]),
                                                              "scrollRectTable": R("Table")})
    class2["components"][4]["ScrollRect"]["content"] = R("Items")
    class2["components"][5]["SampleScrollView2"]["m_content"] = R("Items")
    # Choosing hair (or opening its category, or tapping its tool) arms the brush.
    for name in ("Item_Hair_hair1", "Item_Hair_hair2", "Class_Hair", "Tool_Hair"):
        o = find(root, name)
        o["components"] = [{"Button": {"onClick": [{"target": R("Brush"), "method": "Play"}]}}] + o["components"]

    # The column at the left edge steps in from the notch strip of a notched screen.
    for o in (crown, tool_icon, brush):
        o.setdefault("components", []).append({"UIMargin": {"direction": "Left"}})
    return root


def dressup_system_copy(ids):
    """DressUp's dress-up system for another scene to dress its own model with: its objects numbered afresh
    by ids, so that they meet none of that scene's, and its references to them by those numbers."""
    root = dressup_system(Scene())
    new = {}

    def number(o):
        new[o["id"]] = o["id"] = ids()
        for c in o.get("children", []):
            number(c)

    def outside(node):
        raise SystemExit("the dress-up system names an object outside it: %r" % (node,))

    number(root)
    renumber_refs([root], new, outside)
    return root
