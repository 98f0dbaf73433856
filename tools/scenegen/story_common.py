"""Helpers of the story game's generators (story.py, story_lv3.py, story_lv47.py, story_lv5.py,
story_lv68.py), built on common.py: the words every story scene shares, their particles, colours and
layout on the 1334-wide reference, the settings menu and the crown, and the scene's writing with every
Chinese text in both languages."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SCENES, at, button, cg, full, image, localize, obj, path_ids, ref, stamped, text, write_json  # noqa: E402
from pieces import particle_manager  # noqa: E402

# The words a child reads in the opening, the story map, levels 1 and 2 and what every story scene
# shares (the settings menu, the video notice): each text shows its Chinese, this gives its English.
WORDS = {"返回": "Back", "王子与公主": "The Prince and the Princess", "开始": "Start", "故事地图": "Story map",
         "开头": "Opening", "地图": "Map", "好评": "Like", "更多": "More", "好的": "OK", "视频还没准备好": "No video yet",
         "亲爱的王子": "Dear Prince", "给王子写一封信吧!": "Let's write to the prince!", "我的签名": "My name", "下一关": "Next",
         "洗发水": "Shampoo", "花洒": "Shower", "冲洗": "Rinse", "清水": "Water", "护发素": "Balm", "毛巾": "Towel",
         "洗面奶": "Wash", "剃须膏": "Foam", "剃须刀": "Razor", "粉刺针": "Needle", "消毒水": "Spray", "蒸脸器": "Steam",
         "眼贴": "Patches"}


# One list for every story scene. Read by index: 0 the level's celebration, 4 the foundation's
# sparkle, 11 the opening's start button, 12 a map level button, 13 the envelope closing.
PARTICLES = ["Particle/BigSuccess1", "Particle/Star", "Particle/SmallSuccess1", "Particle/SmallSuccess2",
             "Particle/Sparkles", "Particle/StarBurst", "Particle/SuccessBurst", "Particle/Star",
             "Particle/Sparkles", "Particle/SmallSuccess1", "Particle/StarBurst", "Particle/StarBurst",
             "Particle/Star", "Particle/SuccessBurst"]

INK = [0.35, 0.22, 0.3, 1]
WHITE = [1, 1, 1, 1]
SKIN = [1, 0.86, 0.74, 1]
# Button colours that several scenes share: the next level's, a list's arrows and tabs, a tool's.
NEXT_PINK = [1, 0.6, 0.7, 1]
TAB_PINK = [0.98, 0.62, 0.68, 1]
LIGHT_BLUE = [0.6, 0.75, 1, 1]
LILAC = [0.85, 0.75, 0.95, 1]
HAN = re.compile("[\u3400-\u9fff]")


def luminance(c):
    def channel(v):
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2])


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def on(colour):
    """The colour of words on a button of that colour: white or the ink, whichever stands out more."""
    colour = colour or WHITE
    return WHITE if contrast(WHITE, colour) >= contrast(INK, colour) else INK


def localize_all(node, words):
    """Every text with Chinese in it shows its words in the current language: the Chinese, and the
    English of the table (the level's own over the shared ones)."""
    if isinstance(node, list):
        for n in node:
            localize_all(n, words)
        return
    if not isinstance(node, dict):
        return
    for c in node.get("components", []):
        t = c.get("Text")
        if t and HAN.search(t.get("text", "")):
            zh = t["text"]
            if zh not in words:
                raise SystemExit("no English for %r on %s" % (zh, node.get("name")))
            localize(node, (zh, words[zh]))
            break
    localize_all(node.get("children", []), words)


def write(name, objects, words=None):
    # The story scenes keep their own layout: no band is kept clear for a banner.
    localize_all(objects, dict(WORDS, **(words or {})))
    path = os.path.join(SCENES, name + ".json")
    write_json(path, stamped({"objects": path_ids(objects)}))
    return path


# The layout is drawn on the 1334-wide reference; a narrower screen (4:3) loses its sides, so what stands
# at a side keeps its distance from that edge.
HALF_W = 667


def edge(side, x, y, w=100, h=100, hold=1.0, **more):
    """A rectangle at (x, y) of the reference, held to the left (side -1) or right (side 1) edge; with
    hold below 1 to a point that share of the way from the middle to that edge."""
    ax = 0.5 + side * hold / 2
    return at(x - (ax - 0.5) * 2 * HALF_W, y, w, h, anchorMin=[ax, 0.5], anchorMax=[ax, 0.5], **more)


def to_edge(o, side, hold=1.0):
    """The object's rectangle, drawn on the reference, held to a side as edge() holds it."""
    r = o["rect"]
    more = {k: v for k, v in r.items() if k not in ("position", "size")}
    o["rect"] = edge(side, r["position"][0], r["position"][1], r["size"][0], r["size"][1], hold, **more)
    return o


# The sky behind a story scene's canvas where nothing covers it.
STORY_SKY = [0.97, 0.9, 0.93, 1]


def label(ids, s, size=40, color=INK):
    return obj(ids, "Label", full(), [text(s, size, color)])


def particles(ids, ui):
    return particle_manager(ids, PARTICLES, ui=ui)


def no_banner(ids, names):
    return obj(ids, "NoBannerSceneList", None, [{"NoBannerSceneList": {"sceneNameList_NoBanner": names}}])


def shown(anim="Scale", **more):
    f = {"displayAnimType": anim}
    f.update(more)
    return [cg(0, False), {"ViewItemDisplay": f}]


def button_pack(ids, to_map=True, down=False, order=None):
    """The settings menu at the top right; it fans its buttons out to the left (with down, down the right
    edge, where the top of the screen has no room): the ways to the opening and to the story map (none
    on the story map itself), the rate button and the more-games button. With an order, the menu draws
    at that sorting order over the canvases above its own, while the mask it makes when it opens stays
    behind everything on its own canvas."""
    def item(name, sprite, colour, closed, opened, words=None, comps=()):
        def info(i):
            if down:
                return {"direction": "vertical", "index": -i if i is not None else 0, "isDisplay": i is not None}
            return {"direction": "horizonta", "index": i if i is not None else 0, "isDisplay": i is not None}
        return button(ids, name, at(0, 0, 96, 96), sprite, colour, words, 20, on(colour), comps=[cg(), {"ButtonItem": {
            "displayInfo1": info(closed), "displayInfo2": info(opened)}}] + list(comps))
    setting = item("Setting", "Art/Story/gear", [0.65, 0.55, 0.9, 1], 0, None)
    # Deep colours, so that their white words read well.
    cancel = item("Cancel", "Art/circle", [0.7, 0.28, 0.28, 1], None, 0, "X")
    start = item("Start", "Art/button", [0.75, 0.25, 0.4, 1], None, -1, "开头")
    fanned = [setting, cancel, start]
    to_map_btn = None
    if to_map:
        to_map_btn = item("Map", "Art/button", [0.18, 0.42, 0.75, 1], None, -2, "地图")
        fanned.append(to_map_btn)
    slot = -len(fanned) + 1
    # The pack gives "Like" the shell's rate button; "More" opens the edition's more-games list.
    like = item("Like", "Art/button", [0.15, 0.5, 0.25, 1], None, slot, "好评")
    more = item("More", "Art/button", [0.45, 0.32, 0.75, 1], None, slot - 1, "更多",
                comps=[{"MoreGameBtn": {}}, {"MyButtonClickAnim": {"clickSoundName": "click_btn", "particleName": ""}}])
    fanned += [like, more]
    pack = {"space": 115, "settingBtn": ref(setting), "cancelBtn": ref(cancel), "startBtn": ref(start)}
    if to_map_btn:
        pack["mapBtn"] = ref(to_map_btn)
    comps = [{"ButtonPackage": pack}, {"SceneChangeCtrl": {}}]
    if order is not None:
        comps += [{"Canvas": {"overrideSorting": True, "sortingOrder": order}}, {"PointerReceiver": {}}]
    return obj(ids, "ButtonPackage", {"anchorMin": [1, 1], "anchorMax": [1, 1], "position": [-70, -60], "size": [96, 96]},
               comps, fanned)


def crown_of(ids):
    bar = obj(ids, "24", full(), [image("Art/button", [1, 0.65, 0.2, 1], ray=False, type="Filled", fillMethod="Horizontal",
                                       fillAmount=0)])
    return obj(ids, "Crown", {"anchorMin": [0, 1], "anchorMax": [0, 1], "position": [110, -70], "size": [110, 90]},
               [image("Art/star", [1, 0.82, 0.2, 1], ray=False), {"HuangGuanJinDu": {"num": 1.0 / 7}}],
               [obj(ids, "2", at(0, -55, 130, 22), [image(None, [1, 1, 1, 0.6], ray=False)], [bar])])
