#!/usr/bin/env python3
"""Writes "Level1", the first level of the map: the bear's room, where the child drags the apple, the
carrot and the honey from the shelf to the bear, after the opening dialogue and comic, and then sees
the report card and the victory view back to the map:

    python3 tools/scenegen/level1.py

What the child taps and reads stays on the narrowest landscape screen (4:3: 1000 of 750 units
wide), clear of the shell's column at the right edge and of the banner band (the bottom 150 units).
The shell's pack (back key, Like, more-games, the video-locked stickers, the no-video notice), the
guide, the report card and the victory view, drawn over everything else of the level (tools carried
on top, stickers left on the screen), are pieces.py's, which the other levels share."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (  # noqa: E402
    Ids, SCENES, anchored, at, at_path, band, call, camera, canvas, cg, child, full, image, localize, localized_text, msg, node, obj,
    path_ids, pinned, ref, stamped, text, write_json)
from pieces import (  # noqa: E402
    NOTICE_ORDER, guide, level_pack, mark_effect, own_canvas, particle_manager, praise, report_card, shelf_items, shown, steps,
    victory)
from marks import mark_faces, whole_mark  # noqa: E402

NAME = "Level1"
WORDS = {"title": ("把好吃的喂给小熊", "Feed the bear"), "praise": ("好吃！", "Yummy!"),
         "ask": ("小熊，你怎么啦？", "Little Bear, what's wrong?"), "hungry": ("我的肚子饿得咕咕叫！", "My tummy is rumbling!"),
         "feed": ("我们一起喂小熊吧！", "Let's feed Little Bear!"), "full": ("小熊吃得饱饱的，真开心！", "Little Bear is full and happy!")}
INK = [0.3, 0.2, 0.15, 1]
# The food on the shelf, in the order the bear eats it.
FOOD = ["Apple", "Carrot", "Honey"]


def window(ids):
    """The window with a cloud, rain drops that fall and streaks of rain that pass."""
    drops = [obj(ids, "Drop%d" % i, at(x, 0, 14, 18), [image("Art/circle", [0.45, 0.7, 1, 1], ray=False), cg(0.7, False)])
             for i, x in enumerate((-60, 10, 70))]
    streaks = obj(ids, "Streaks", {"size": [200, 120]}, [cg(0, False)],
                  [obj(ids, "Streak%d" % i, at(x, 0, 6, 60), [image(color=[0.9, 0.95, 1, 0.8], ray=False)])
                   for i, x in enumerate((-40, 40))])
    return obj(ids, "Window", at(-355, 190, 220, 160), [image("Art/panel", [0.7, 0.88, 1, 1], ray=False), whole_mark()], [
        obj(ids, "Cloud", at(10, 10, 150, 75), [image("Art/cloud", ray=False)]),
        obj(ids, "Drips", at(0, -70, 200, 20), [{"ShuiZhuMove": {"time": 1.6}}], drops),
        obj(ids, "Rain", at(0, 0, 0, 0), [{"LinYuShuiZhuAnim": {"moveItem": ref(streaks)}}], [streaks])])


def bear(ids):
    """The bear the food goes to; it jumps at each bite and winks."""
    def lid(name, x):
        o = obj(ids, name, at(x, 5, 34, 34), [image("Art/circle", [0.67, 0.45, 0.28, 1], ray=False, type="Filled",
                                                   fillMethod="Vertical", fillOrigin=1, fillAmount=0)])
        o["components"].append({"EyeWinkAnim": {"eyelid": ref(o)}})
        return o
    jump = {"autoStart": False, "isLoop": False, "jumpPower": 40, "durationMin": 0.5, "durationMax": 0.5,
            "startLiZiPrefab": {"asset": "Particle/SmallSuccess1"}}
    return mark_faces(obj(ids, "Bear", at(215, 20, 320, 300), [image("Art/bear"), {"DragItemAnimLauncher": {}}, {"UIJumpAnim": jump}], [
        obj(ids, "Lids", at(3, -2, 0, 0), [{"AwakeStartPos": {}}], [lid("LidL", -45), lid("LidR", 45)])]))


def room(ids, comic_):
    """The bear's room: the child feeds the bear the apple, the carrot and the honey, one after another,
    and the comic follows."""
    title = obj(ids, "Title", band("top", 110), [text(WORDS["title"][0], 48, [0.45, 0.28, 0.2, 1])]
                + shown("Fade", HideAtStart=False) + [{"DisplayWithSS": {"IsActive": True, "IsSameDisplay": False}}])
    localize(title, WORDS["title"])
    bear_, praise_ = bear(ids), praise(ids, WORDS["praise"])
    mark = obj(ids, "Mark", pinned(1, 1, -90, -80, 110, 110), [image("Art/tick", ray=False)])
    steps_, each = steps(ids, mark, len(FOOD))
    trails = obj(ids, "Trails", full())
    # Each one eaten wakes the next; the last brings the comic.
    items = shelf_items(ids, FOOD, each, [call(comic_, "Play", "ComicShow")], bear_, praise_, trails)
    return obj(ids, "Room", full(), None, [
        obj(ids, "Floor", band("bottom", 310), [image(color=[0.87, 0.7, 0.5, 1], ray=False), {"UIScaleWithScreen": {}}]),
        obj(ids, "Rug", anchored((0.5, 0), None, 215, 200, 470, 120), [image("Art/circle", [0.95, 0.55, 0.55, 0.8], ray=False)]),
        window(ids), title, bear_,
        obj(ids, "Shelf", at(-255, -115, 500, 150), [image("Art/panel", [0.7, 0.48, 0.3, 1], ray=False)]),
        obj(ids, "Plant", at(35, -150, 110, 130), [image("Art/circle", [0.35, 0.7, 0.35, 1], ray=False), {"CharacterSampleAnim_idle": {
            "sizeMin": 0.97, "sizeMax": 1.04, "timeMin": 1.5, "timeMax": 2.5}}]),
        obj(ids, "Balloon", pinned(0.5, 0.5, -80, 160, 90, 110), [image("Art/circle", [0.95, 0.35, 0.4, 1], ray=False), {"Animi": {"m_time": 1.2}}],
            [obj(ids, "String", at(0, -85, 4, 70), [image(color=[0.5, 0.4, 0.35, 1], ray=False)])]),
        praise_,
        steps_, mark, trails] + items + [
        obj(ids, "FirstHint", {}, [{"MyGameStart": {"myMessage": msg(items[0], "ShowGuideLoop"), "delayTime": 0.5}}])], active=False)


def bubble(ids, name, x, words, flipped):
    """A speech bubble of the dialogue, its tail towards the one who speaks."""
    shape = full(scale=[-1, 1, 1]) if flipped else full()
    return obj(ids, name, at(x, 165, 440, 170), shown(SoundDelayTime=-1), [
        obj(ids, "Shape", shape, [image("Art/bubble", ray=False)]),
        obj(ids, "Words", full(-50, -60, 0, 16), localized_text(words, 38, INK))])


def dialogue(ids):
    """The opening: the bunny asks the bear what is wrong, one bubble a tap."""
    bg = obj(ids, "BG", full(), [image(color=[0.78, 0.92, 1, 1], ray=False)] + shown("Fade", SoundDelayTime=-1), [
        obj(ids, "Hill", band("bottom", 300), [image("Art/hill", [0.55, 0.82, 0.45, 1], ray=False)]),
        obj(ids, "Sun", pinned(1, 1, -105, -90, 130, 130), [image("Art/sun", ray=False)])])
    bear_ = mark_faces(obj(ids, "CBear", at(-300, -60, 300, 282), [image("Art/bear", ray=False)] + shown("Move", SoundDelayTime=-1)))
    bunny = mark_faces(obj(ids, "CBunny", at(300, -60, 272, 272), [image("Art/bunny", ray=False)] + shown("Move", SoundDelayTime=-1)))
    texts = [bubble(ids, "T1", 150, WORDS["ask"], True), bubble(ids, "T2", -150, WORDS["hungry"], False),
             bubble(ids, "T3", 150, WORDS["feed"], True)]
    next_btn = obj(ids, "nextBtn", full(), [image(color=[1, 1, 1, 0]), {"Button": {}}] + shown("FadeFast", SoundDelayTime=-1))
    fields = {"finMsg": None, "characters": [ref(bear_), ref(bunny)], "texts": [ref(t) for t in texts], "bgs": [ref(bg)],
              "nextBtn": ref(next_btn)}
    return obj(ids, "Dialogue", full(), [cg(), {"PlotDialogueDisplayCreater": fields}], [bg, bear_, bunny] + texts + [next_btn])


def comic(ids, card):
    """The bear full and happy, in a picture with a caption; a tap on it brings the report card."""
    caption = obj(ids, "Caption", at(0, -165, 760, 100), [image("Art/panel", [1, 1, 1, 1], ray=False)] + shown(SoundDelayTime=-1),
                  [obj(ids, "Words", full(-40, -20), localized_text(WORDS["full"], 40, INK))])
    next_btn = obj(ids, "nextBtn", full(), [image(color=[1, 1, 1, 0]), {"Button": {}}])
    pictures = [obj(ids, name, at(x, y, w, h), [image("Art/" + name.lower(), ray=False)])
                for name, x, y, w, h in (("Bear", -140, -10, 300, 280), ("Honey", 150, -90, 170, 170),
                                         ("Apple", 170, 80, 110, 110), ("Carrot", 280, -10, 110, 110))]
    mark_faces(pictures[0])
    show = {"finMsg": msg(card), "wenZiView": ref(caption), "wenZiViewCloseBtn": ref(next_btn)}
    return obj(ids, "Comic", full(), shown("Fade") + [{"ComicShow": show}], [
        obj(ids, "Backdrop", full(), [image(color=[0.12, 0.1, 0.2, 0.75], ray=False)]),
        obj(ids, "Picture", at(0, 105, 700, 420), [image("Art/panel", [1, 0.96, 0.86, 1], ray=False)], pictures),
        caption, next_btn])


def level_canvas(ids, cam):
    win = victory(ids)
    card = report_card(ids, win)
    comic_ = comic(ids, card)
    room_ = room(ids, comic_)
    talk = dialogue(ids)
    apple = child(room_, FOOD[0])
    transition = obj(ids, "Transition", {}, [{"BlackViewTransition": {"canvasOld": ref(talk), "canvasNew": ref(room_),
                                                                       "afterOpenMsg": msg(apple, "Play", "DragItem")}}])
    talk["components"][1]["PlotDialogueDisplayCreater"]["finMsg"] = msg(transition)
    return canvas(ids, cam, [
        room_,
        mark_effect(ids),
        # Here the arrow shows the bear, whose face fills its picture: it stands over the bear's head,
        # pointing down at it from 180 above the spot, never over its eyes and mouth. The levels that take
        # the guide show other things, with the arrow on the spot.
        guide(ids, (0.5, -1.9)),
        talk, transition, comic_, card, win,
        particle_manager(ids, ["Particle/音乐1S", "Particle/Star", "Particle/Sparkles"], "Particles")])


def scene(ids=None):
    """The scene's objects, numbered by ids (a counter of common.py)."""
    ids = ids or Ids()
    cam = camera(ids, [1, 0.94, 0.82, 1])
    ui = level_canvas(ids, cam)
    doc = {"objects": [cam, ui, node(ids, "Opening", [{"MyGameStart": {"myMessage": msg(at_path([ui], "Canvas/Dialogue")),
                                                                        "delayTime": 0.5}}])]}
    level_pack(Ids(31000), doc)
    # The no-video notice dims the level, its toys included, but not the victory view.
    own_canvas(at_path(doc["objects"], "Canvas/ShellPack/MissRewardView"), NOTICE_ORDER)
    return doc


def main():
    write_json(os.path.join(SCENES, NAME + ".json"), stamped({"objects": path_ids(scene()["objects"])}))


if __name__ == "__main__":
    main()
