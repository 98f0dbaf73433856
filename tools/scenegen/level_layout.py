#!/usr/bin/env python3
"""Places the own pieces of the second level ("Level2"; level1.py writes the first one placed) so
that what the child taps and reads stays on the narrowest landscape screen (4:3: 1000 of 750 units
wide), clear of the shell's column at the right edge and of the banner band (the bottom 150 units),
and gives its victory view a canvas above everything else of the level (tools drawn on top while
carried, stickers left on the screen) and the shell's no-video notice one just under it, and shows
its words in the current language:

    python3 tools/scenegen/level_layout.py

Run after shell_buttons.py, before the generators that take their pieces from Level2. Moves only
placement and looks; rerun after the scenes change. Level1 takes its victory words and the
no-video notice's canvas from here."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import load, localize, save  # noqa: E402


# The words a child reads, by scene and object path, each shown in the current language:
# (Chinese, English). The victory view's are Level1's too (level1.py), whose view the other levels take.
VICTORY_WORDS = {
    "Canvas/Victory/group_1_Scale/Panel/Words": ("太棒了！", "Well done!"),
    "Canvas/Victory/group_1_Scale/Panel/NextBtn/Label": ("下一步", "Next"),
}
WORDS = {
    "Level2": {
        "Canvas/Title": ("把玩具放进箱子", "Tidy up the toys"),
        "Canvas/Praise/Word": ("真棒！", "Great!"),
        "Canvas/CountDown/Numbers/Go/Label": ("开始", "Go"),
        "Canvas/Projector/Skip/Label": ("跳过", "Skip"),
        "Canvas/PhotoPanel/group_1_Fade/Hint": ("拍张照片吧！", "Take a photo!"),
        "Canvas/PhotoPanel/group_1_Fade/Done/Label": ("完成", "Done"),
        "Canvas/Preview/Save/Label": ("保存", "Save"),
        "Canvas/Preview/Share/Label": ("分享", "Share"),
        "Canvas/Preview/Discard/Label": ("丢弃", "Discard"),
        **VICTORY_WORDS,
    },
}
# The slide show's captions, by slide, by scene and projector path: typed in the current language.
CAPTIONS = {
    "Level2": {
        "Canvas/Projector": [
            ("小熊的玩具撒了一地！", "Toys everywhere!"),
            ("一分钟内收拾好吧！", "Tidy up in one minute!"),
            ("收拾好就有金币哦！", "Tidy up, win coins!"),
        ],
    },
}

# Colours a child can read: buttons deep enough under their white words, dark enough words on pale
# cards (3:1 or more), by scene and object path: (component, colour).
GREEN, ORANGE, BLUE = [0.2, 0.6, 0.22, 1], [0.85, 0.42, 0.08, 1], [0.2, 0.45, 0.85, 1]
# The praise words on the pale wall.
PRAISE = [0.85, 0.28, 0.22, 1]
VICTORY_COLOURS = {"Canvas/Victory/group_1_Scale/Panel/NextBtn": ("Image", GREEN)}
COLOURS = {
    "Level2": {
        "Canvas/Praise/Word": ("Text", PRAISE),
        "Canvas/CountDown/Numbers/2": ("Image", ORANGE),
        "Canvas/CountDown/Numbers/1": ("Image", BLUE),
        "Canvas/CountDown/Numbers/Go": ("Image", GREEN),
        "Canvas/Projector/Skip": ("Image", ORANGE),
        "Canvas/PhotoPanel/group_1_Fade/Done": ("Image", GREEN),
        "Canvas/Preview/Save": ("Image", GREEN),
        "Canvas/Preview/Share": ("Image", BLUE),
        "Canvas/Preview/Discard": ("Image", [0.8, 0.3, 0.25, 1]),
        "Canvas/TopBar/Coins/Count": ("Text", [0.6, 0.38, 0.05, 1]),
        **VICTORY_COLOURS,
    },
}

# Over the sticker (88) and arrow (90) canvases a carried tool gets.
VICTORY_ORDER = 100
# The shell's no-video notice dims the level, its toys and count-down included, but not the victory.
NOTICE_ORDER = 95


def at(scene, path):
    """The object at a path of names from a root object."""
    names = path.split("/")
    level = scene["objects"]
    found = None
    for n in names:
        found = next((o for o in level if o["name"] == n), None)
        if found is None:
            raise SystemExit("no object %s" % path)
        level = found.get("children", [])
    return found


def component(o, kind):
    for c in o.get("components", []):
        if kind in c:
            return c[kind]
    raise SystemExit("%s has no %s" % (o["name"], kind))


def move(scene, path, position, size=None, **rect):
    r = at(scene, path)["rect"]
    r["position"] = position
    if size is not None:
        r["size"] = size
    r.update(rect)


def centred(scene, path, position, size):
    move(scene, path, position, size, anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5])


def own_canvas(o, order):
    """A canvas of the object's own, drawn at order over the level, taking its own taps."""
    o["components"] = [c for c in o["components"] if "Canvas" not in c and "PointerReceiver" not in c]
    o["components"] += [{"Canvas": {"overrideSorting": True, "sortingOrder": order}}, {"PointerReceiver": {}}]


def room(scene, prefix, items, middle):
    """The shared room: the window and the shelf on the left with the three things on it, the thing
    they go to in the middle right, clear of the shell's column."""
    move(scene, prefix + "Window", [-355, 190], [220, 160])
    move(scene, prefix + "Shelf", [-255, -115], [500, 150])
    for k, name in enumerate(items):
        move(scene, prefix + name, [-405 + 150 * k, -105], [140, 140])
    move(scene, prefix + middle, [215, 20])
    move(scene, prefix + "Rug", [215, 200], [470, 120])
    # The praise word floats up over the thing in the middle, below the title (whose band starts
    # 110 under the top, at 265) and left of the shell's column.
    at(scene, prefix + "Praise/Word")["rect"]["size"] = [260, 70]
    for part, y in (("Word", 175), ("From", 175), ("To", 225)):
        move(scene, prefix + "Praise/" + part, [215, y])


def level2():
    scene = load("Level2")
    room(scene, "Canvas/", ["Ball", "Duck", "Blocks"], "ToyBox")
    move(scene, "Canvas/Clock", [-175, 205], [140, 140])
    move(scene, "Canvas/Think", [-15, 215])
    move(scene, "Canvas/Bubbles", [215, 110])
    # What rises from the toy box are soap bubbles, round and clear as the picnic's, not empty speech
    # bubbles.
    for k in range(3):
        component(at(scene, "Canvas/Bubbles/Bubble%d" % k), "Image").update({"sprite": "Art/circle", "color": [0.75, 0.9, 1, 0.7]})
    # The title is drawn over the bubbles that rise from the box and float up past it.
    kids = at(scene, "Canvas")["children"]
    title = at(scene, "Canvas/Title")
    kids.remove(title)
    kids.insert(kids.index(at(scene, "Canvas/Bubbles")) + 1, title)
    move(scene, "Canvas/Twinkle", [-255, -20])
    # The rainbow the window's cloud brings stands in the window, over its sky (a world sprite: 100
    # canvas units to a world unit, the window centred at (-355, 190)), not over the top bar.
    rainbow = at(scene, "Rainbow")
    rainbow["transform"].update({"position": [-3.55, 2.0, 0], "scale": [0.78, 0.78, 1]})
    # Its own colours, untinted; hidden until the cloud is tapped.
    component(rainbow, "SpriteRenderer").update({"sprite": "Art/rainbow", "color": [1, 1, 1, 0]})
    # On a notched screen the timer steps in from the edge; the scoreboard beside it steps with it, or
    # it would cover the timer's digits.
    board = at(scene, "Canvas/TopBar/Board")
    if not any("UIMargin" in c for c in board["components"]):
        board["components"].append({"UIMargin": {"direction": "Left"}})
    # The title between the top bar's counters, in two lines where the screen is narrow.
    title = at(scene, "Canvas/Title")
    title["rect"] = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [-8, 0], "size": [-640, 110]}
    component(title, "Text")["fontSize"] = 40
    # The slide show's strip and caption above the banner band.
    move(scene, "Canvas/Projector/Strip", [0, 105])
    for slide in ("Slide1", "Slide2", "Slide3"):
        at(scene, "Canvas/Projector/Strip/" + slide)["rect"]["size"] = [800, 380]
    move(scene, "Canvas/Projector/CaptionBar", [0, 215], [940, 100])
    component(at(scene, "Canvas/Projector/CaptionBar/Caption"), "Text")["fontSize"] = 36
    # Photo mode: a hint a child can read on the pale sky, and a done button unlike the level's tick.
    panel = "Canvas/PhotoPanel/group_1_Fade/"
    component(at(scene, panel + "Hint"), "Text")["color"] = [0.4, 0.25, 0.2, 1]
    done = at(scene, panel + "Done")
    done["rect"]["size"] = [190, 96]
    component(done, "Image").update({"sprite": "Art/button", "color": GREEN})
    if not done.get("children"):
        done["children"] = [{"id": 19200, "name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                             "components": [{"Text": {"text": "完成 Done", "fontSize": 34, "alignment": "MiddleCenter",
                                                      "color": [1, 1, 1, 1], "raycastTarget": False}}]}]
    own_canvas(at(scene, "Canvas/Victory"), VICTORY_ORDER)
    own_canvas(at(scene, "Canvas/ShellPack/MissRewardView"), NOTICE_ORDER)
    notch_shade(scene)
    # On a notched screen the buttons at the side edges step in, out of the notch's strips.
    for path, side in (("Canvas/Projector/Skip", "Right"), (panel + "Done", "Right"), (panel + "FrameBtns/FrameBtn1", "Left"),
                       (panel + "FrameBtns/FrameBtn2", "Left"), (panel + "FrameBtns/FrameBtn3", "Left")):
        o = at(scene, path)
        o["components"] = [c for c in o["components"] if "UIMargin" not in c] + [{"UIMargin": {"direction": side}}]
    save("Level2", scene)


def notch_shade(scene):
    """The notch shade over the strip of the screen's left edge (where the notch is when the phone is
    turned to the left), its whole height, not inside the top bar, which steps in beside the strip."""
    canvas = at(scene, "Canvas")
    bar = at(scene, "Canvas/TopBar")
    shade = next((c for c in bar.get("children", []) if c["name"] == "NotchShade"), None)
    if shade:
        bar["children"].remove(shade)
        canvas["children"].insert(canvas["children"].index(bar) + 1, shade)
    shade = at(scene, "Canvas/NotchShade")
    shade["rect"] = {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [64, 0]}


def words(name):
    scene = load(name)
    for path, (kind, colour) in COLOURS[name].items():
        component(at(scene, path), kind)["color"] = colour
    for path, w in WORDS[name].items():
        localize(at(scene, path), w)
    for path, slides in CAPTIONS.get(name, {}).items():
        projector = component(at(scene, path), "SlideProjector")
        projector["texts"] = [c for c, _ in slides]
        projector.pop("englishTexts", None)
        # next to the Chinese, where a reader of the scene file looks for it
        order = list(projector)
        order.insert(order.index("texts") + 1, "englishTexts")
        projector["englishTexts"] = [e for _, e in slides]
        projector.update({k: projector.pop(k) for k in order[order.index("englishTexts") + 1:]})
    save(name, scene)


def main():
    level2()
    for name in WORDS:
        words(name)


if __name__ == "__main__":
    main()
