"""The pieces several scenes share, built on common.py: a level's camera and its canvas's guide, mark
effect, victory view, report card and particle manager, and its done mark; photo mode and the end of a
level that takes a photo before its victory view. The scene generators
import them from here and never from each other, so a piece changes in one place and every scene
that shows it is written again by tools/scenegen/all.py."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    Ids, anchored, at, at_path, band, button, call, camera, canvas, cg, full, image, localized_text, msg, obj,
    path_ids, ref, text)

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
        obj(ids, "Bear", at(-190, -30, 170, 170), [image("Art/bear", ray=False)]),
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
    return obj(ids, "Guide", full(), [{"Guide": {
        "hand": ref(hand), "finger": ref(finger), "circle": ref(circle), "ClickPosition": ref(spot), "arrow": ref(arrow),
        "arrowLeft": ref(arrow_left), "particleCircle": ref(ring)}}], [circle, spot, arrow, arrow_left, ring, hand])


def done_mark(ids):
    """The tick at the top right that a level's steps light when the last is done."""
    return obj(ids, "Mark", anchored((1, 1), x=-90, y=-80, w=110, h=110), [image("Art/tick", ray=False)])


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
        ranks.append(obj(ids, "Rank", anchored((0, 0.5), x=45, y=0, w=70, h=58), [text(str(k + 1), 38, [0.7, 0.3, 0.1, 1])]))
        icon = image("Art/bear", ray=False) if k == len(REPORT_ROWS) - 1 else image("Art/circle", [0.7, 0.75, 0.9, 1], ray=False)
        rows.append(obj(ids, "Row%d" % k, at(0, y, 520, 58), [image("Art/panel", color, ray=False)], [
            ranks[-1], obj(ids, "Icon", anchored((0, 0.5), x=120, y=0, w=52, h=52), [icon]),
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
        [obj(ids, "Frame", {"size": [820, 560]}, [image("Art/panel", [1, 1, 1, 1])]), photo, save, shares, discard])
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
    picks = [obj(ids, "FrameBtn%d" % (i + 1), anchored((0, 0.5), x=110, y=120 - 120 * i, w=96, h=96), [
        image("Art/circle", color), {"Button": {}},
        {"GroupBtn": {"groupId": "Frame", "selectedDisplay": ref(frame), "defSelected": i == 0}},
        {"ButtonGroupLock": {"groupName": "Frame"}}, {"UIMargin": {"direction": "Left"}}])
        for i, ((_, color), frame) in enumerate(zip(PHOTO_FRAMES, frames))]
    hide = []
    done = button(ids, "Done", anchored((1, 0), x=-130, y=110, w=190, h=96), "Art/button", GREEN, PHOTO_WORDS["done"], 34,
                  comps=[{"UIMargin": {"direction": "Right"}}], clicks=hide)
    group = obj(ids, "group_1_Fade", full(), [{"ViewDisplayWithADBanner": {}}], [
        obj(ids, "Edge%d" % i, band(side, 16), edge) for i, side in enumerate(("top", "bottom", "left", "right"))] + [
        obj(ids, "Hint", anchored((0.5, 1), x=0, y=-70, w=700, h=70), localized_text(PHOTO_WORDS["hint"], 42, [0.4, 0.25, 0.2, 1])),
        obj(ids, "Shutter", anchored((0.5, 0), x=0, y=110, w=170, h=136),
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
