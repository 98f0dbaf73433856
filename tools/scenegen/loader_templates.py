#!/usr/bin/env python3
"""Writes the loader's two templates, landscape and portrait, words and all:

    python3 tools/scenegen/loader_templates.py

The loader is kept across scenes and its loading screen is switched off between loads, so a text item
there would miss a language change; its words are instead a Chinese and an English object each,
switched by object items on the loader's root, which is always on."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, RESOURCES, at, band, full, image, obj, path_ids, ref, stamped, text, write_json  # noqa: E402
from marks import mark_faces  # noqa: E402

# Per shape: the reference size, and how far off the screen's sides the parade starts and ends.
SHAPES = {"MySceneLoader_横屏": ((1334, 750), 900), "MySceneLoader_竖屏": ((750, 1334), 480)}
# (side, in from it, down from the top): each cloud keeps its distance from a top corner (side 0: the middle).
CLOUDS = [(-1, 180, 140), (1, 200, 200), (0, 0, 110)]
PARADE = ["Duck", "Ball", "Apple", "Carrot", "Honey"]
NAVY = [0.15, 0.25, 0.5, 1]
FADE = [0.12, 0.16, 0.32, 1]
ENGLISH = "_en"  # the English object's name: the Chinese one's, then this


def worded(ids, name, rect, words, size, color, pairs):
    """A Chinese text and its English sibling, off until the root's object item switches it on; the
    pair is noted in pairs for that item."""
    chinese = obj(ids, name, rect, [text(words[0], size, color)])
    english = obj(ids, name + ENGLISH, dict(rect), [text(words[1], size, color)], active=False)
    pairs.append((chinese, english))
    return [chinese, english]


def common_screen(ids, pairs):
    """The studio's own loading screen: the bear, the caption and the bar."""
    bear = mark_faces(obj(ids, "Bear", at(0, 70, 230, 230), [image("Art/bear", ray=False),
                                                              {"UIJumpAnim": {"jumpPower": 30, "durationMin": 0.8, "durationMax": 0.8}}]))
    caption = worded(ids, "Caption", at(0, -90, 600, 70), ("加载中…", "Loading…"), 44, NAVY, pairs)
    fill = obj(ids, "Fill", {"size": [540, 28]}, [image(None, [1, 0.62, 0.2, 1], ray=False, type="Filled",
                                                       fillMethod="Horizontal", fillAmount=0)])
    bar = obj(ids, "BarBack", at(0, -170, 560, 44), [image(None, [1, 1, 1, 0.85], ray=False)], [fill])
    percent = obj(ids, "Percent", at(0, -226, 200, 50), [text("0%", 34, NAVY)])
    return obj(ids, "tongYong", full(), [{"LoadingBarDisplay": {"fill": ref(fill), "text": ref(percent)}}],
               [bear] + caption + [bar, percent])


def native_screen(ids, pairs):
    """The loading screen of an edition whose native ad fills the frame, with the continue button."""
    ad = obj(ids, "AdFrame", at(0, 95, 600, 330), [image("Art/panel", [1, 1, 1, 0.55], ray=False)],
             worded(ids, "Label", band("top", 44, x=0, y=-2), ("广告", "Ad"), 30, [0.3, 0.35, 0.5, 1], pairs))
    di = obj(ids, "Di", at(0, -170, 560, 44), [image(None, [1, 1, 1, 0.85], ray=False)])
    fill = obj(ids, "Fill", at(0, -170, 540, 28), [image(None, [0.3, 0.75, 0.35, 1], ray=False, type="Filled",
                                                         fillMethod="Horizontal", fillAmount=0)])
    spinner = obj(ids, "Loading", at(-320, -170, 60, 60), [image("Art/star", [1, 0.8, 0.2, 1], ray=False), {"UILoopRotateAnim": {}}])
    percent = obj(ids, "Percent", at(0, -226, 200, 50), [text("0", 34, NAVY)])
    caption = worded(ids, "Caption", at(0, -114, 500, 50), ("加载中", "Loading"), 34, NAVY, pairs)
    pack = obj(ids, "Pack", full(), None, [di, fill, spinner, percent] + caption)
    hint = obj(ids, "Hint", at(110, -40, 60, 75), [image("Art/hand", ray=False)])
    label = worded(ids, "Label", full(), ("继续", "Continue"), 40, [1, 1, 1, 1], pairs)
    go_on = obj(ids, "JiXu", at(0, -190, 300, 120), [image("Art/button", [0.2, 0.6, 0.22, 1]), {"Button": {}},
                                                      {"NativeContinueBtn": {"image": ref(hint)}}], label + [hint], active=False)
    return obj(ids, "yuanSheng", full(), [{"NativeADLoadAnim": {
        "di": ref(di), "displayPack": ref(pack), "fill": ref(fill), "jiXuBtn": ref(go_on), "loading": ref(spinner),
        "loadingTxt": ref(caption[0]), "text": ref(percent), "loading_Sprite_Brisonel": "Art/star",
        "loading_Sprite_Tavelock": "Art/star", "text_Color_Brisonel": [0.45, 0.2, 0.45, 1], "text_Color_Tavelock": NAVY}}],
        [ad, pack, go_on], active=False)


def loader(size, parade_out):
    ids = Ids(0)
    pairs = []
    w, h = size[0] / 2, size[1] / 2
    clouds = [obj(ids, "Cloud%d" % i, at(side * (w - inset) if side else 0, h - down, 220, 110),
                  [image("Art/cloud", [1, 1, 1, 0.9], ray=False)]) for i, (side, inset, down) in enumerate(CLOUDS)]
    ground = obj(ids, "Ground", band("bottom", 160), [image(None, [0.55, 0.82, 0.45, 1], ray=False)])
    ends = [obj(ids, name, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [x, 80]})
            for name, x in (("ParadeStart", -parade_out), ("ParadeEnd", parade_out))]
    toys = [obj(ids, name, {"size": [70, 70]}, [image("Art/" + name.lower(), ray=False)]) for name in PARADE]
    parade = obj(ids, "Parade", {"size": [0, 0]}, [{"AnimBG": {"items": [ref(t) for t in toys], "startPos": ref(ends[0]),
                                                                "endPos": ref(ends[1]), "moveTime": 9}}], toys)
    common, native = common_screen(ids, pairs), native_screen(ids, pairs)
    screen = obj(ids, "LoadingScreen", full(), [image(None, [0.56, 0.8, 1.0, 1], raycastTarget=True)],
                 clouds + [ground] + ends + [parade, common, native], active=False)
    fade = obj(ids, "Fade", full(), [image(None, FADE, raycastTarget=True)], active=False)
    scaler = {} if size == (1334, 750) else {"referenceResolution": list(size)}
    return obj(ids, "MySceneLoader", {}, [
        {"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 1000}}, {"CanvasScaler": scaler}, {"PointerReceiver": {}},
        {"MySceneLoader": {"FadeColor": FADE, "FadeImage": ref(fade), "LoadingScreen": ref(screen), "UseSceneForLoadingScreen": False,
                           "tongYong": ref(common), "yuanSheng": ref(native)}}]
        + [{"MyLocalizationGOItem": {"chineseGO": ref(zh), "englishGO": ref(en)}} for zh, en in pairs], [screen, fade])


def main():
    for name, (size, parade_out) in SHAPES.items():
        write_json(os.path.join(RESOURCES, name + ".json"), stamped({"objects": path_ids([loader(size, parade_out)])}))


if __name__ == "__main__":
    main()
