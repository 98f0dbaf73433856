"""The publishing shell's templates: the recommended-game tile, the "new" badge, the two more-games
lists and the reward lock overlay; and the pieces of the start canvases and play scenes built from
them (exit and game-over dialogs, animated more-games buttons). Placeholder art."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Ids, RESOURCES, at, full, image, localized_text, obj, path_ids, ref, stamped, write_json  # noqa: E402

TILE = "publishing/RecommendedGameItem"
# The overseas list's grid tile: six to a row of 900 units (the list's rows are 178 apart).
GRID_TILE = "publishing/RecommendedGameItemSmall"
BADGE = "publishing/MarkNew"

# The words of the shell's dialogs, lists and badges: (Chinese, English[, English font size]).
WORDS = {
    "quit": ("退出", "Quit"),
    "more_games": ("更多游戏", "More Games"),
    "more": ("更多", "More"),
    "new": ("新", "NEW"),
    "leaving": ("要走了吗？", "Leaving already?"),
    "another": ("再玩一个吧！", "Try another game!"),
    "no_apps": ("连上网络，就能看到更多好玩的游戏", "Connect to the internet to see more games"),
}
INK = (0.2, 0.2, 0.3, 1)


def text(s, size=24, color=INK):
    """A text without words: an app's name from the studio's servers, a close mark."""
    return {"Text": {"text": s, "fontSize": size, "alignment": "MiddleCenter", "color": list(color),
                     "raycastTarget": False}}


def say(words, size=24, color=INK):
    """A text a player reads, in the current language."""
    return localized_text(words, size, color)


def tile(ids, name="Item", x=0, y=0, w=180, h=220):
    pic = obj(ids, "Picture", at(0, 0, w - 20, w - 20), [image(color=[1, 1, 1, 1], ray=False)])
    frame = obj(ids, "Frame", at(0, 0, w - 12, w - 12),
                [image("Art/publishing/tile_frame", color=[1, 1, 1, 1], ray=False)])
    # Empty until the app's picture is in: nothing shows and the tile takes no touch.
    pack = obj(ids, "ImagePack", at(0, 20, w - 20, w - 20), None, [pic, frame], active=False)
    label = obj(ids, "Name", at(0, -(h // 2) + 18, w, 34), [text("")])
    wait = obj(ids, "Wait", at(0, 20, 60, 60), [image("Art/publishing/wait", color=[0.6, 0.6, 0.7, 1], ray=False)],
               active=False)
    root = obj(ids, name, at(x, y, w, h), [image(color=[1, 1, 1, 0.01]), {"Button": {}}, {"CanvasGroup": {"blocksRaycasts": False}}],
               [pack, label, wait])
    root["components"].append({"RecommendedGameDisplayItem": {
        "image": {"ref": pic["id"], "type": "Image"}, "yuanJiao": {"ref": frame["id"], "type": "Image"},
        "txt": {"ref": label["id"], "type": "Text"}, "imagePack": ref(pack), "waitImage": ref(wait)}})
    return root


# The lists and dialogs live under the start canvases, kept across scenes, and draw at orders of their
# own: over every scene and over the start scene's consent page (900), so the back key's exit dialog
# and the list it opens can be answered there, under the loader (1000).
# The newest on top: the overseas exit dialog opens its list over itself; a domestic dialog, which opens
# none, comes over an open list (Vivo's back key leaves the list open beneath its exit dialog).
DIALOG_ORDER = 950
LIST_ORDER = 960
DOMESTIC_DIALOG_ORDER = 970


def own_canvas(order=LIST_ORDER):
    return {"Canvas": {"renderMode": "ScreenSpaceOverlay", "overrideSorting": True, "sortingOrder": order}}


def button(ids, name, x, y, w, h, label, color):
    """A button with a label: words, or a mark without words ("X")."""
    comps = say(label, 26, (1, 1, 1, 1)) if isinstance(label, tuple) else [text(label, 26, (1, 1, 1, 1))]
    return obj(ids, name, at(x, y, w, h), [image(color=color), {"Button": {}}], [obj(ids, "Label", full(), comps)])


def view(ids, name, children, color, fade=True):
    return obj(ids, name, full(), [image(color=color), {"CanvasGroup": {}},
                                   {"ViewItemDisplay": {"displayAnimType": "Fade" if fade else "Scale"}}], children)


# The lists fit the narrowest landscape screen (1000 of 750 units), their close buttons in its corner.
def domestic_list(ids):
    tops = [tile(ids, "Top%d" % (i + 1), -300 + 300 * i, 180) for i in range(3)]
    grid = obj(ids, "Grid", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5], "size": [920, 0]})
    content = obj(ids, "Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [920, 0]},
                  None, [grid])
    scroll = obj(ids, "Scroll", at(0, -160, 960, 420), [image(color=[0.95, 0.95, 1, 1]), {"RectMask": {}},
                                                          {"ScrollRect": {"content": ref(content), "horizontal": False}}],
                 [content])
    back = button(ids, "Back", 440, 300, 90, 90, "X", [0.85, 0.3, 0.3, 1])
    panel = view(ids, "Panel", tops + [scroll, back], [1, 0.97, 0.9, 1], fade=False)
    bg = view(ids, "BG", [], [0, 0, 0, 0.55])
    root = obj(ids, "RecommendedGameList", full(), [own_canvas(), {"CanvasScaler": {}}, {"PointerReceiver": {}},
                                                    {"RecommendedGameListCtrl": {}}], [bg, panel])
    root["components"][3]["RecommendedGameListCtrl"] = {
        "BGView": {"ref": bg["id"], "type": "ViewItemDisplay"}, "scaleView": {"ref": panel["id"], "type": "ViewItemDisplay"},
        "backBtn": {"ref": back["id"], "type": "Button"}, "topViewItems": [{"ref": t["id"], "type": "RecommendedGameDisplayItem"} for t in tops],
        "itemPrefab": {"asset": TILE}, "subViewContent": ref(grid), "ScrollViewContent": ref(content),
        "markNew": {"asset": BADGE}}
    return root


def overseas_list(ids):
    # Five top tiles in a row under the close button's corner; the grid's rows of six in smaller tiles.
    tops = [tile(ids, "Top%d" % (i + 1), -370 + 185 * i, 140, 170, 210) for i in range(5)]
    grid = obj(ids, "Grid", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [900, 0],
                             "position": [0, -10]})
    content = obj(ids, "Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [900, 0]},
                  None, [grid])
    scroll = obj(ids, "Scroll", at(0, -175, 940, 330), [image(color=[0.93, 0.97, 1, 1]), {"RectMask": {}},
                                                          {"ScrollRect": {"content": ref(content), "horizontal": False}}],
                 [content])
    back = button(ids, "Back", 430, 300, 90, 90, "X", [0.85, 0.3, 0.3, 1])
    center = obj(ids, "Center", {})
    out = obj(ids, "Out", at(0, -1400, 10, 10))
    panel = obj(ids, "Panel", at(0, -1400, 980, 700), [image(color=[1, 1, 1, 1]), {"CanvasGroup": {}}],
                tops + [scroll, back])
    bg = obj(ids, "BG", full(), [image(color=[0, 0, 0, 0.55])], active=False)
    root = obj(ids, "RecommendedGameList_HonorOverseas", full(), [own_canvas(), {"CanvasScaler": {}}, {"PointerReceiver": {}}, {"RecommendedGameListCtrl_HonorOverseas": {
        "backBtn": {"ref": back["id"], "type": "Button"}, "BG": ref(bg), "moveItem": ref(panel),
        "centerPos": ref(center), "outScreenPos": ref(out),
        "topViewItems": [{"ref": t["id"], "type": "RecommendedGameDisplayItem"} for t in tops],
        "itemPrefab": {"asset": GRID_TILE}, "subViewContent": ref(grid), "ScrollViewContent": ref(content),
        "markNew": {"asset": BADGE}}}], [bg, center, out, panel])
    return root


def dialog(ids, kind, name):
    """An exit or game-over dialog with three tiles; kind is the component's type name. The card
    stands above the banner band (the bottom 150 of 750): a title, the tiles (or, while none holds an
    app, a note in their place), its buttons in one row inside it."""
    card_y = 75
    tiles = [tile(ids, "Item%d" % (i + 1), -260 + 260 * i, card_y + 45) for i in range(3)]
    back = button(ids, "Back", 420, card_y + 200, 80, 80, "X", [0.85, 0.3, 0.3, 1])
    title = obj(ids, "Title", at(0, card_y + 212, 680, 56),
                say(WORDS["another"] if kind == "GameOverWithRecommendedGame" else WORDS["leaving"], 36))
    note = obj(ids, "NoApps", at(0, card_y + 45, 820, 120), say(WORDS["no_apps"], 30), active=False)
    children = [title] + tiles + [note, back]
    fields = {"backBtn": {"ref": back["id"], "type": "Button"},
              "displayItems": [{"ref": t["id"], "type": "RecommendedGameDisplayItem"} for t in tiles],
              "emptyNote": ref(note)}
    row = card_y - 190
    if kind == "ExitWithRecommendedGame":
        quit_btn = button(ids, "Exit", 0, row, 240, 80, WORDS["quit"], [0.4, 0.5, 0.9, 1])
        children.append(quit_btn)
        fields["exitBtn"] = {"ref": quit_btn["id"], "type": "Button"}
    if kind == "ExitWithRecommendedGame_HonorOverseas":
        quit_btn = button(ids, "Exit", -290, row, 240, 80, WORDS["quit"], [0.4, 0.5, 0.9, 1])
        more = button(ids, "MoreGame", 0, row, 240, 80, WORDS["more_games"], [0.18, 0.55, 0.27, 1])
        more2 = button(ids, "MoreGame2", 290, row, 240, 80, WORDS["more"], [0.3, 0.6, 0.5, 1])
        children += [quit_btn, more, more2]
        fields["exitBtn"] = {"ref": quit_btn["id"], "type": "Button"}
        fields["moreGameBtn"] = {"ref": more["id"], "type": "Button"}
        fields["moreGameBtn2"] = {"ref": more2["id"], "type": "Button"}
    panel = view(ids, "Panel", [obj(ids, "Card", at(0, card_y, 960, 520), [image(color=[1, 0.97, 0.9, 1])])] + children,
                 [1, 1, 1, 0], fade=False)
    bg = view(ids, "BG", [], [0, 0, 0, 0.55])
    fields["BGView"] = {"ref": bg["id"], "type": "ViewItemDisplay"}
    fields["scaleView"] = {"ref": panel["id"], "type": "ViewItemDisplay"}
    order = DIALOG_ORDER if kind == "ExitWithRecommendedGame_HonorOverseas" else DOMESTIC_DIALOG_ORDER
    return obj(ids, name, full(), [own_canvas(order), {"CanvasScaler": {}}, {"PointerReceiver": {}}, {kind: fields}],
               [bg, panel])


def anim_button(ids, kind, name, x, y):
    """An animated more-games button: a tab that slides to its place, then a strip of three tiles
    beside it, in one row 124 units high."""
    start1 = obj(ids, "Start1", at(-300, 0, 10, 10))
    start2 = obj(ids, "Start2", at(-300, 0, 10, 10))
    end2 = obj(ids, "End2", at(210, 0, 10, 10))
    tab = obj(ids, "Tab", at(0, 0, 100, 56), [image(color=[0.85, 0.42, 0.08, 1]), {"CanvasGroup": {}}],
              [obj(ids, "Label", full(), say(WORDS["more"], 22, (1, 1, 1, 1)))])
    tiles = [tile(ids, "Item%d" % (i + 1), -100 + 100 * i, 0, 90, 112) for i in range(3)]
    strip = obj(ids, "Strip", at(210, 0, 310, 124), [image(color=[1, 1, 1, 0.9]), {"CanvasGroup": {}}], tiles)
    fields = {"moveItem1": ref(tab), "startPos1": ref(start1), "endPos1": ref(tab), "moveItem2": ref(strip),
              "startPos2": ref(start2), "endPos2": ref(end2),
              "items": [{"ref": t["id"], "type": "RecommendedGameDisplayItem"} for t in tiles]}
    return obj(ids, name, at(x, y, 10, 10), [{"CanvasGroup": {}}, {kind: fields}], [start1, start2, end2, tab, strip])


def reward_overlay(ids):
    return obj(ids, "RewardAdBtnPrefab", at(0, 0, 160, 160), [image(color=[0.1, 0.1, 0.2, 0.55]), {"Button": {}}], [
        obj(ids, "VideoIcon", at(0, 0, 120, 90), [image("Art/publishing/reward_video", color=[1, 0.85, 0.2, 1], ray=False)])])


def badge(ids):
    return obj(ids, "MarkNew", at(70, 70, 64, 36), [image(color=[0.95, 0.2, 0.2, 1], ray=False)],
               [obj(ids, "Label", full(), say(WORDS["new"], 18, (1, 1, 1, 1)))])


def write(path, root):
    write_json(os.path.join(RESOURCES, path + ".json"), stamped({"objects": path_ids([root])}))


def main():
    write(TILE, tile(Ids(0)))
    write(GRID_TILE, tile(Ids(0), w=140, h=170))
    write(BADGE, badge(Ids(0)))
    write("publishing/RecommendedGameList", domestic_list(Ids(0)))
    write("publishing/RecommendedGameList_HonorOverseas", overseas_list(Ids(0)))
    write("RewardAdBtnPrefab", reward_overlay(Ids(0)))
    write("publishing/MoreGameBtnAnim", anim_button(Ids(0), "MoreGameBtnAnim", "MoreGameBtnAnim", 0, 0))
    write("publishing/MoreGameBtnAnim_guoNei", anim_button(Ids(0), "MoreGameBtnAnim_guoNei", "MoreGameBtnAnim_guoNei", 0, 0))
    for kind in ("GameOverWithRecommendedGame", "ExitWithRecommendedGame", "ExitWithRecommendedGame_HonorOverseas"):
        write("publishing/" + kind, dialog(Ids(0), kind, kind))


if __name__ == "__main__":
    main()
