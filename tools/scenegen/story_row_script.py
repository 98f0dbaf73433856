#!/usr/bin/env python3
"""Writes two play scripts under tests/play/scripts/, from the steps of the hand-kept ones, so rerun this
after changing one of them:

    python3 tools/scenegen/story_row_script.py

story_row.json: the story game in one sitting from a fresh first start, the consent, Start, the story
sign, the opening and the story map, then levels 1 to 8 in a row, each played to its end and back on
the story map with the next level due (story_screens.json plays levels 1 and 2; story_lv<N>_screens.json
each later level from a fresh start).

spa_colouring_wardrobe.json: from a fresh first start, where children used to get stuck: level 5 page
by page (story_lv5_screens.json) and then again with the bath before the oil and the massage, back on
the story map each time; the opening's way to the map; the colouring on a 4:3 screen, its tick tapped
twice and the painting photographed; the wardrobe, clothes dropped on the bear's tummy, photographed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ROOT, SCRIPTS, read_script as load, write_script  # noqa: E402

OUT = os.path.join(SCRIPTS, "story_row.json")
STUCK_OUT = os.path.join(SCRIPTS, "spa_colouring_wardrobe.json")
LATER_LEVELS = range(3, 9)


def level_steps(n):
    """Level n's steps from its tap on the story map on: its own way there starts afresh and scrolls
    the map by hand, where in a row the map has already scrolled to the level due."""
    steps = load("story_lv%d_screens.json" % n)
    tap = {"tap": "Canvas/Scroll View/Content/guanqia/%d" % n}
    if tap not in steps:
        raise SystemExit("story_row_script: story_lv%d_screens.json never taps level %d" % (n, n))
    return steps[steps.index(tap):]


def carry(tool, onto, steps=6, wait=0.0, hold=0.0):
    """A tool pressed, carried onto a spot and let go (after holding it there)."""
    out = [{"press": tool}, {"drag": onto, "steps": steps}]
    if hold:
        out.append({"wait": hold})
    out.append({"release": None})
    if wait:
        out.append({"wait": wait})
    return out


SPA_PAGES = [["xiangxun0"], ["fangdajing"], ["jingyou", "shouzhang"], ["shitou", "fangxiangyaolei", "huaban"],
             ["huasa", "maojin", "hufushuang"]]


class Spa:
    """Level 5's panel as the child turns it with its arrows; the care steps that end turn it on."""

    def __init__(self):
        self.page = 0
        self.steps = []

    def tool(self, name):
        page = [p for p, tools in enumerate(SPA_PAGES) if name in tools][0]
        while self.page != page:
            self.steps += [{"tap": "Canvas/Right" if self.page < page else "Canvas/Left"}, {"wait": 0.6}]
            self.page += 1 if self.page < page else -1
        return "Canvas/Class1View/Table/Strip/Page%d/Tools/%s_slot/%s" % (page, name, name)

    def turned(self):
        self.page = min(self.page + 1, len(SPA_PAGES) - 1)

    def stones(self):
        self.steps += [{"press": self.tool("shitou")}]
        self.steps += [{"drag": "Canvas/fangjian/shitou_wei/shitou_wei%d" % k, "steps": 4} for k in range(8)]
        self.steps += [{"release": None}, {"wait": 5}]
        for k in range(8):
            self.steps += [{"tap": "Canvas/fangjian/shitou_biaozhudian/biaozhu%d" % k}, {"wait": 0.2}]
        self.steps.append({"wait": 1})

    def bath(self):
        self.steps += carry(self.tool("fangxiangyaolei"), "Canvas/fangjian/yugang/fangxiangyaolei", wait=1.8)
        self.steps += carry(self.tool("huaban"), "Canvas/fangjian/yugang/yushui", wait=1.5)
        self.turned()
        self.steps += carry(self.tool("huasa"), "Canvas/fangjian/yugang/yushui", wait=0.8)
        # Rubbed dry with the finger held down until the towel is used up.
        self.steps += carry(self.tool("maojin"), "Canvas/fangjian/gongzhu/shenti_drop", wait=0.5, hold=2.3)
        self.steps += carry(self.tool("hufushuang"), "Canvas/fangjian/tui/hufushuang_drop", wait=3.5)

    def oil_and_massage(self):
        self.steps += carry(self.tool("jingyou"), "Canvas/fangjian/gongzhu/beibu", wait=1.5)
        for _ in range(4):
            self.steps += carry(self.tool("shouzhang"), "Canvas/fangjian/gongzhu/beibu", wait=0.4)
        self.steps.append({"wait": 1})
        self.turned()

    def lamp(self):
        self.steps += carry(self.tool("xiangxun0"), "Canvas/fangjian/xiangxun_drop", wait=1.5)
        # The recipe is drawn at random, three flowers in rising order: only the next of them can be
        # carried, so all five are tried in order.
        for n in range(1, 6):
            self.steps += carry("Canvas/xiangxuntanchukuang/hua/%d" % n, "Canvas/xiangxuntanchukuang/xiangxundeng", wait=1.5)
        self.steps += [{"wait": 1.2}, {"expectActive": "Canvas/xiangxuntanchukuang/huochai", "active": True}]
        self.steps += carry("Canvas/xiangxuntanchukuang/huochai", "Canvas/xiangxuntanchukuang/xiangxundeng", wait=3)
        self.steps.append({"expectActive": "Canvas/mask", "active": False})
        self.turned()

    def acne(self):
        for i in range(3):
            self.steps += carry(self.tool("fangdajing"), "Canvas/fangjian/gongzhu/doudou%d_drop" % i, wait=1)
            self.steps += carry("Canvas/doudoutanchukuang/gongju/fencizhen", "Canvas/doudoutanchukuang/doudou", wait=1.4)
            for _ in range(4):
                self.steps += carry("Canvas/doudoutanchukuang/gongju/mianbang", "Canvas/doudoutanchukuang/doudou", wait=0.3)
            self.steps.append({"wait": 0.6})
            self.steps += carry("Canvas/doudoutanchukuang/gongju/yaogao", "Canvas/doudoutanchukuang/doudou", wait=1.5)
            self.steps.append({"press": "Canvas/doudoutanchukuang/doudou"})
            self.steps += [{"drag": [887 if k % 2 == 0 else 827, 375], "steps": 1} for k in range(10)]
            self.steps += [{"release": None}, {"wait": 1.2}]
        self.turned()


def spa_bath_first():
    """Level 5 tapped again on the story map and played with the bath first, then the oil and the
    massage, the lamp and the spots, to the next button and back on the story map."""
    spa = Spa()
    spa.steps = [{"wait": 1}, {"tap": "Canvas/Scroll View/Content/guanqia/5"}, {"wait": 5}, {"expectScene": "LV5"},
                 {"wait": 3.5}, {"tap": "LV5/changjing/duihuakuang/xiayiguan"}, {"wait": 1.5}]
    spa.stones()
    spa.bath()
    spa.steps.append({"screenshot": "stuck_lv5_bath_first.png"})
    spa.oil_and_massage()
    spa.lamp()
    spa.acne()
    spa.steps += [{"expectActive": "Canvas/xiayiguan", "active": True}, {"screenshot": "stuck_lv5_bath_first_done.png"},
                  {"tap": "Canvas/xiayiguan"}, {"wait": 5}, {"expectScene": "DiTu"}, {"wait": 2}]
    return spa.steps


def at_4x3(point):
    """A point of the 1334x750 layout where a 1024x768 screen shows it (the canvas keeps its height)."""
    k = 768 / 750
    return [round(512 + (point[0] - 667) * k), round(384 + (point[1] - 375) * k)]


def colouring_at_4x3():
    """The colouring from the map's tap on its level, on a 4:3 screen: the hand-kept strokes moved to
    where that screen shows the window, cards and paper; the tick tapped twice quickly; the photo."""
    steps = load("colouring_screens.json")
    tap = {"tap": "Canvas/MapZoom/Scroll/Content/7"}
    tick = {"tap": "Canvas/Painting/Brush/Done"}
    if tap not in steps or tick not in steps:
        raise SystemExit("story_row_script: colouring_screens.json no longer taps the level and the tick")
    play = steps[steps.index(tap):steps.index(tick)]
    out = []
    for step in play:
        step = dict(step)
        for key in ("press", "drag", "release"):
            if isinstance(step.get(key), list):
                step[key] = at_4x3(step[key])
        if step.get("screenshot"):
            step["screenshot"] = "stuck_colouring_4x3.png"
        out.append(step)
        if step == {"expectScene": "Colouring"}:
            out.append({"screen": [1024, 768]})
    out += [tick, {"frame": 0.1}, tick, {"wait": 2.5},
            {"expectActive": "Canvas/PhotoPanel/group_1_Fade/Shutter", "active": True},
            {"screenshot": "stuck_colouring_photo_4x3.png"},
            {"tap": "Canvas/PhotoPanel/group_1_Fade/Shutter"}, {"wait": 1}, {"screenshot": "stuck_colouring_preview_4x3.png"},
            {"tap": "Canvas/Preview/Save"}, {"wait": 1},
            {"tap": "Canvas/PhotoPanel/group_1_Fade/Done"}, {"wait": 1.5},
            {"screenshot": "stuck_colouring_victory_4x3.png"},
            {"tap": "Canvas/Victory/group_1_Scale/Panel/NextBtn"}, {"wait": 9}, {"expectScene": "Map"},
            {"screen": [1334, 750]}, {"wait": 1}]
    return out


def wardrobe_tummy():
    """From the map, open where the colouring (level 8) left it, the dress-up beside it and through its
    door into the wardrobe; a dress pulled out of the list and let go on the bear's tummy; the photo;
    the victory view back to the map."""
    cell = "Canvas/ItemList/Viewport/Items/Dress3"
    return [{"tap": "Canvas/MapZoom/Scroll/Content/6"}, {"wait": 9}, {"expectScene": "DressUp"},
            {"tap": "Canvas/WardrobeDoor"}, {"wait": 9}, {"expectScene": "Wardrobe"}, {"wait": 1},
                  {"press": cell}, {"drag": [1000, 320], "steps": 3}, {"drag": "Canvas/Bear/Body", "steps": 10},
                  {"release": None}, {"wait": 0.8}, {"screenshot": "stuck_wardrobe_tummy.png"},
                  {"expectActive": "Canvas/Finish", "active": True}, {"tap": "Canvas/Finish"}, {"wait": 2.5},
                  {"tap": "Canvas/PhotoPanel/group_1_Fade/Shutter"}, {"wait": 1}, {"tap": "Canvas/Preview/Save"},
                  {"wait": 1}, {"tap": "Canvas/PhotoPanel/group_1_Fade/Done"}, {"wait": 1.5},
                  {"tap": "Canvas/Victory/group_1_Scale/Panel/NextBtn"}, {"wait": 9}, {"expectScene": "Map"}]


def stuck_row():
    steps = load("story_lv5_screens.json")
    if steps[-3:-1] != [{"expectScene": "DiTu"}, {"wait": 2}]:
        raise SystemExit("story_row_script: story_lv5_screens.json no longer ends on the story map")
    steps = steps[:-1] + spa_bath_first()
    # The opening's way back to the map.
    steps += [{"tap": "Canvas/ButtonPackage/Setting"}, {"wait": 0.6}, {"tap": "Canvas/ButtonPackage/Start"},
              {"wait": 5}, {"expectScene": "KaiChang"}, {"wait": 3}, {"tap": "Canvas/fanhui"}, {"wait": 9},
              {"expectScene": "Map"}, {"wait": 1}]
    colouring = load("colouring_screens.json")
    scroll = colouring[colouring.index({"expectScene": "Map"}) + 2:colouring.index({"tap": "Canvas/MapZoom/Scroll/Content/7"})]
    steps += scroll + colouring_at_4x3() + wardrobe_tummy()
    # Frames of their own, so the row does not overwrite those of the scripts it borrows from.
    for step in steps:
        name = step.get("screenshot", "stuck_")
        if not name.startswith("stuck_"):
            step["screenshot"] = "stuck_" + name.split("_", 1)[1]
    names = [s["screenshot"] for s in steps if "screenshot" in s]
    if len(names) != len(set(names)):
        raise SystemExit("story_row_script: two frames of the same name in spa_colouring_wardrobe.json")
    write_script(STUCK_OUT, steps)
    print("wrote %s (%d steps)" % (os.path.relpath(STUCK_OUT, ROOT), len(steps)))


def main():
    steps = load("story_screens.json")
    for n in LATER_LEVELS:
        if {"expectScene": "DiTu"} not in steps[-3:]:
            raise SystemExit("story_row_script: the row does not end on the story map before level %d" % n)
        # The map's buttons answer once its scroll to the level due has ended.
        steps.append({"wait": 1})
        steps += level_steps(n)
    # Frames of their own, so the row does not overwrite those of the level scripts beside it.
    names = set()
    for step in steps:
        if "screenshot" in step:
            step["screenshot"] = "story_row_" + step["screenshot"][len("story_"):]
            if step["screenshot"] in names:
                raise SystemExit("story_row_script: two frames named " + step["screenshot"])
            names.add(step["screenshot"])
    write_script(OUT, steps)
    print("wrote %s (%d steps)" % (os.path.relpath(OUT, ROOT), len(steps)))
    stuck_row()


if __name__ == "__main__":
    main()
