#!/usr/bin/env python3
"""Writes "Level2", the second level of the map: the bear's toys lie about the room and the child
drops the ball, the duck and the blocks into the toy box against the clock, after a slide show, then
takes a photo and sees the victory view back to the map:

    python3 tools/scenegen/level2.py

What the child taps and reads stays on the narrowest landscape screen (4:3: 1000 of 750 units
wide), clear of the shell's column at the right edge and of the banner band (the bottom 150 units);
on a notched screen the pieces at the side edges step in, out of the notch's strips. The shell's pack,
the room's shelf and steps, photo mode and the victory view are pieces.py's, as Level1's are."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    Ids, SCENES, anchored, at, at_path, band, call, camera, canvas, cg, full, image, localize, msg, node, obj, path_ids, pinned,
    ref, stamped, text, write_json)
from pieces import (  # noqa: E402
    NOTICE_ORDER, guide, level_pack, mark_effect, own_canvas, particle_manager, photo_mode, praise, shelf_items, shown, steps,
    victory)
from marks import mark_faces, whole_mark  # noqa: E402

NAME = "Level2"
# The slide show's captions are the projector's texts and englishTexts, typed in the current language.
WORDS = {"title": ("把玩具放进箱子", "Tidy up the toys"), "praise": ("真棒！", "Great!"), "go": ("开始", "Go"), "skip": ("跳过", "Skip")}
SLIDES = [("小熊的玩具撒了一地！", "Toys everywhere!"), ("一分钟内收拾好吧！", "Tidy up in one minute!"),
          ("收拾好就有金币哦！", "Tidy up, win coins!")]
INK = [0.3, 0.2, 0.15, 1]
WHITE = [1, 1, 1, 1]
# The toys on the shelf, in the order the child puts them away.
TOYS = ["Ball", "Duck", "Blocks"]


def picture(ids, name, x, y, w, h, sprite=None):
    """A picture that takes no taps (its sprite "Art/<name>" unless given)."""
    return obj(ids, name, at(x, y, w, h), [image(sprite or "Art/" + name.lower(), ray=False)])


def window(ids):
    # The rainbow the cloud brings rises in the window's sky behind the cloud, hidden until it is tapped.
    glow = obj(ids, "Glow", {"size": [200, 130]}, [image("Art/circle", [1, 0.95, 0.6, 1], ray=False), cg(1, False),
                                                   {"Canvas_Animi": {"isDOFade": True, "m_time": 1.2}}])
    rainbow = obj(ids, "Rainbow", at(0, -6, 196, 101), [image("Art/rainbow", ray=False), cg(1, False),
                                                        {"ViewItemDisplay": {"displayAnimType": "Fade", "SoundDelayTime": -1}}])
    cloud = obj(ids, "Cloud", at(10, 10, 150, 75), [image("Art/cloud"), {"Button": {"onClick": [call(rainbow, "Show", "ViewItemDisplay")]}},
                                                    {"Click_Animi": {}}])
    return obj(ids, "Window", at(-355, 190, 220, 160), [image("Art/panel", [0.7, 0.88, 1, 1], ray=False), whole_mark()],
               [glow, rainbow, cloud])


def clock(ids):
    tip = obj(ids, "Tip", at(0, 60, 22, 22), [image("Art/star", [1, 0.8, 0.2, 1], ray=False)])
    tip["components"].append({"BlenderAnim": {"UnRotateSlot": ref(tip)}})
    long_hand = obj(ids, "LongHand", {"pivot": [0.5, 0.08], "size": [10, 62]}, [image("Art/clockhand", INK, ray=False)], [tip])
    short_hand = obj(ids, "ShortHand", {"pivot": [0.5, 0.08], "size": [14, 44]}, [image("Art/clockhand", [0.6, 0.35, 0.2, 1], ray=False)])
    return obj(ids, "Clock", at(-175, 205, 140, 140), [image("Art/clock", ray=False)] + shown() + [{"ClockCtrl": {
        "rotate1": ref(long_hand), "rotate2": ref(short_hand)}}], [long_hand, short_hand])


def think(ids):
    """The bear's thought bubble, showing by turns the toys it wants."""
    def thought(name):
        return obj(ids, name, {"size": [64, 64]}, [image("Art/" + name.lower(), ray=False), cg(0, False)])
    return obj(ids, "Think", at(-15, 215, 150, 100), [{"xiangfakuangRand": {"index": 2, "time": 3}}], [
        obj(ids, "Bubble", {"size": [170, 100]}, [image("Art/cloud", ray=False), cg(0, False)]),
        obj(ids, "Toys", {"size": [0, 0]}, None, [thought("Ball"), thought("Duck")]),
        obj(ids, "Bricks", {"size": [0, 0]}, None, [thought("Blocks")])])


def bubbles(ids):
    # What rises from the toy box are soap bubbles, round and clear as the picnic's, not empty speech
    # bubbles.
    return obj(ids, "Bubbles", at(215, 110, 0, 0), None, [
        obj(ids, "Bubble%d" % i, at(x, 0, 54, 54), [image("Art/circle", [0.75, 0.9, 1, 0.7], ray=False), cg(0, False),
                                                    {"RanomMove": {"speed": speed}}])
        for i, (x, speed) in enumerate(((-40, 14), (10, 20), (60, 11)))])


def twinkle(ids):
    return obj(ids, "Twinkle", at(-255, -20, 300, 60), [{"LoopDisplayItem": {"time": 0.4}}],
               [obj(ids, "Star%d" % i, at(x, 0, 40, 40), [image("Art/star", [1, 0.9, 0.4, 1], ray=False)])
                for i, x in enumerate((-100, 0, 100))])


# A digit's wheel is as wide as its digit, the two side by side: the board reads as one number ("00"),
# not as two zeros apart.
DIGIT_W = 30


def digit_wheel(ids, name, x):
    """One of the scoreboard's digits: a strip of 0 to 9 and 0 again, 55 apart, rolled behind a mask."""
    strip = obj(ids, "Strip", {"size": [DIGIT_W, 55]}, None,
                [obj(ids, str(i % 10), at(0, -55 * i, DIGIT_W, 55), [text(str(i % 10), 46, INK)]) for i in range(11)])
    return obj(ids, name, at(x, 0, DIGIT_W, 55), [{"RectMask": {}}, {"ScoreboardItem": {"contentRect": ref(strip)}}], [strip])


def top_bar(ids):
    """The timer, the scoreboard and the coins along the top."""
    time = obj(ids, "Time", {"size": [140, 80]}, [text("60", 54, [0.85, 0.35, 0.25, 1])])
    timer = obj(ids, "Timer", pinned(0, 0.5, 90, 0, 140, 86), [image("Art/panel", [1, 0.97, 0.85, 1], ray=False),
                                                               {"CountDown2": {"timeTxt": ref(time)}}, {"UIMargin": {"direction": "Left"}}], [time])
    tens, units = digit_wheel(ids, "Tens", -DIGIT_W / 2), digit_wheel(ids, "Units", DIGIT_W / 2)
    # On a notched screen the timer steps in from the edge; the scoreboard beside it steps with it, or
    # it would cover the timer's digits.
    board = obj(ids, "Board", pinned(0, 0.5, 235, 0, 130, 86), [image("Art/panel", [0.72, 0.86, 1, 1], ray=False), {"Scoreboard": {
        "scoreboardItem0": ref(units), "scoreboardItem1": ref(tens)}}, {"UIMargin": {"direction": "Left"}}], [tens, units])
    count = obj(ids, "Count", at(28, 0, 110, 80), [text("0", 50, [0.6, 0.38, 0.05, 1])])
    coins = obj(ids, "Coins", pinned(1, 0.5, -232, 0, 170, 86), [image("Art/panel", [1, 0.95, 0.8, 1], ray=False)]
                + shown(HideAtStart=False, ShowAtStart=True, SoundDelayTime=-1),
                [obj(ids, "Icon", pinned(0, 0.5, 40, 0, 64, 64), [image("Art/coin", ray=False)]), count])
    coins["components"].append({"GoldCoinManager": {"display": ref(coins), "coinCount": ref(count), "displayView": ref(coins)}})
    return obj(ids, "TopBar", band("top", 110), [{"LiuHaiSuoJin": {}}], [timer, board, coins])


def coin_flight(ids):
    coin = obj(ids, "FlyingCoin", {"size": [70, 70]}, [image("Art/coin", ray=False)])
    centre = obj(ids, "Centre", {})
    return obj(ids, "CoinFlight", full(), [{"MarkDisplayEffect2": {"prefab": ref(coin), "screenCenterPos": ref(centre)}}],
               [obj(ids, "Templates", {}, None, [coin], active=False), centre])


def count_down(ids, then):
    """3, 2, 1, go, before the toys can be moved; then it hides and calls then."""
    def number(name, colour, size):
        label = obj(ids, "Label", full(), [text(name, size, WHITE)])
        if name == "Go":
            localize(label, WORDS["go"])
        return obj(ids, name, {"size": [260, 260]}, [image("Art/circle", colour, ray=False), cg()], [label])
    numbers = obj(ids, "Numbers", {"position": [0, 40]}, None, [
        number("3", [0.95, 0.4, 0.35, 1], 130), number("2", [0.85, 0.42, 0.08, 1], 130), number("1", [0.2, 0.45, 0.85, 1], 130),
        number("Go", [0.2, 0.6, 0.22, 1], 100)])
    fields = {"itemDisplayInOrder": {"displayTranParent": ref(numbers), "displayAnimType": "Scale"}, "finishEvent": then}
    o = obj(ids, "CountDown", full(), shown("Fade", HideAtStart=False, ShowAtStart=True, SoundDelayTime=-1) + [{"CountDown": fields}],
            [numbers])
    fields["finishEvent"] = then + [call(o, "Hide", "ViewItemDisplay")]
    return o


def projector(ids, count):
    """The slide show the level opens with: three cards slide past, each with its caption; Skip ends it.
    The count-down follows."""
    panel = [1, 0.97, 0.88, 1]

    def slide(k, kids):
        return obj(ids, "Slide%d" % k, at(1334 * k, 0, 800, 340), [image("Art/panel", panel, ray=False)], kids)
    slides = [slide(1, [mark_faces(picture(ids, "Bear", -180, -20, 260, 260)), picture(ids, "Ball", 120, -90, 120, 120),
                        picture(ids, "Duck", 230, 40, 110, 110), picture(ids, "Blocks", 60, 60, 110, 110)]),
              slide(2, [picture(ids, "Clock", 0, 0, 300, 300)]),
              slide(3, [picture(ids, "Toybox", -120, -10, 280, 280), picture(ids, "Coin", 170, 40, 120, 120),
                        picture(ids, "Coin", 230, -60, 100, 100)])]
    # The cards stand low enough that the Skip button in the corner stays clear of them on a 4:3
    # screen, and high enough to leave the caption bar its own space.
    strip = obj(ids, "Strip", {"position": [0, 80]}, None, slides)
    caption = obj(ids, "Caption", full(-40, -10), [text("", 36, INK)])
    label = localize(obj(ids, "Label", full(), [text(WORDS["skip"][0], 34, WHITE)]), WORDS["skip"])
    skip = obj(ids, "Skip", pinned(1, 1, -130, -70, 200, 90), [image("Art/button", [0.85, 0.42, 0.08, 1]), {"Button": {"onClick": None}},
                                                              {"UIMargin": {"direction": "Right"}}], [label])
    show = {"content": ref(strip), "items": [ref(s) for s in slides], "texts": [zh for zh, _ in SLIDES],
            "englishTexts": [en for _, en in SLIDES], "durationTimes": [2, 2, 2], "messageTxt": ref(caption), "finMsg": msg(count)}
    o = obj(ids, "Projector", full(), shown("Fade", HideAtStart=False, ShowAtStart=True, SoundDelayTime=-1) + [{"SlideProjector": show}], [
        obj(ids, "Screen", full(), [image(color=[0.16, 0.15, 0.22, 1])]), strip,
        obj(ids, "CaptionBar", anchored((0.5, 0), None, 0, 215, 940, 100), [image("Art/panel", [1, 1, 1, 0.92], ray=False)], [caption]),
        skip])
    skip["components"][1]["Button"]["onClick"] = [call(o, "Skip")]
    return o


def level_canvas(ids, cam, panel, view):
    win = victory(ids)
    box = obj(ids, "ToyBox", at(215, 20, 320, 300), [image("Art/toybox"), {"DragItemAnimLauncher": {}}, {"UIJumpAnim": {
        "autoStart": False, "isLoop": False, "jumpPower": 40, "durationMin": 0.5, "durationMax": 0.5,
        "startLiZiPrefab": {"asset": "Particle/SmallSuccess1"}}}])
    # The title between the top bar's counters, in two lines where the screen is narrow, drawn over
    # the bubbles that rise from the box.
    title = obj(ids, "Title", band("top", 110, -640, -8, 0), [text(WORDS["title"][0], 40, [0.45, 0.28, 0.2, 1])]
                + shown("Fade", HideAtStart=False) + [{"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}])
    localize(title, WORDS["title"])
    praise_ = praise(ids, WORDS["praise"])
    mark = obj(ids, "Mark", pinned(1, 1, -90, -80, 110, 110), [image("Art/tick", ray=False)])
    steps_, each = steps(ids, mark, len(TOYS))
    bar, clock_ = top_bar(ids), clock(ids)
    timer, board, coins = bar["children"]
    # The last toy put away stops the clock, scores and pays, and brings photo mode before the victory view.
    last = [call(win, "VictoryWithSrceenShotModel"), call(timer, "Stop", "CountDown2"),
            {"target": ref(coins), "method": "CoinAdd", "arg": 3}, {"target": ref(board), "method": "ToNum", "arg": 30}]
    toys = shelf_items(ids, TOYS, each, last, box, praise_)
    count = count_down(ids, [call(toys[0], "Play", "DragItem"), call(toys[0], "ShowGuideLoop"), call(timer, "Play", "CountDown2"),
                             call(clock_, "Play", "ClockCtrl")])
    return canvas(ids, cam, [
        obj(ids, "Floor", band("bottom", 310), [image(color=[0.87, 0.7, 0.5, 1], ray=False), {"UIScaleWithScreen": {}}]),
        obj(ids, "Rug", anchored((0.5, 0), None, 215, 200, 470, 120), [image("Art/circle", [0.95, 0.55, 0.55, 0.8], ray=False),
                                                                      {"Scale_animi": {"speeds": 0.03, "m_time": 1.5}}]),
        window(ids), clock_, box, think(ids), bubbles(ids), title,
        # Whole on a 4:3 screen (1000 wide), its rounded left end clear of the edge, the ball within it.
        obj(ids, "Shelf", at(-245, -115, 480, 150), [image("Art/panel", [0.7, 0.48, 0.3, 1], ray=False)]),
        twinkle(ids), praise_, steps_, mark] + toys + [bar,
        obj(ids, "NotchShade", band("left", 64), [image(color=[0.2, 0.15, 0.1, 0.35], ray=False), {"BangScreenView2": {}}]),
        coin_flight(ids), mark_effect(ids), guide(ids), count, projector(ids, count), panel, win, view,
        particle_manager(ids, ["Particle/音乐1S", "Particle/Star", "Particle/Sparkles"], "Particles")])


def scene(ids=None):
    """The scene's objects, numbered by ids (a counter of common.py)."""
    ids = ids or Ids()
    panel, view, shot = photo_mode(ids)
    cam = camera(ids, [0.9, 0.95, 1, 1])
    ui = level_canvas(ids, cam, panel, view)
    opening = node(ids, "Opening", [{"MyGameStart": {"myMessage": msg(at_path([ui], "Canvas/Projector")), "delayTime": 0.5}}])
    doc = {"objects": [cam, ui, opening, shot]}
    level_pack(Ids(31000), doc)
    # The no-video notice dims the level, its toys and count-down included, but not the victory view.
    own_canvas(at_path(doc["objects"], "Canvas/ShellPack/MissRewardView"), NOTICE_ORDER)
    return doc


def main():
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(scene()["objects"])}))


if __name__ == "__main__":
    main()
